/*
 * Fetches host messages and text lines through fixed-size wide-character buffers and turns them
 * into Qt strings. Values travel in one packed parameter string: ParameterText packs them, Message
 * hands the string to the host as it is, and TextLine unpacks it again to fill the placeholders
 * itself.
 */
#include "controls/edit/validators/validator_texts.h"

#include "include/tevkor/language_texts.h"
#include "include/tevkor/user_messages.h"

#include <QStringList>

#include <vector>

namespace Korvane::ExternalValidator::ValidatorTexts {

namespace {

// The buffers the host's message and text functions fill.
constexpr int TitleCapacity = 21;
constexpr int MessageCapacity = 5101;
constexpr int TextLineCapacity = 101;

// Reverses ParameterText: a value is stored when its end mark is met, so characters after the last
// mark are dropped. The empty-value mark adds nothing, which leaves an empty entry and keeps the
// later values at their numbers.
QStringList Values(const std::wstring& parameter) {
    QStringList values;
    QString current;
    for (wchar_t c : parameter) {
        if (c == MessageValueEnd) {
            values.push_back(current);
            current.clear();
        } else if (c != MessageEmptyValue) {
            current += QChar(static_cast<char16_t>(c));
        }
    }
    return values;
}

} // namespace

std::wstring ParameterText(std::initializer_list<QString> values) {
    std::wstring text;
    for (const QString& value : values) {
        if (value.isEmpty())
            text += MessageEmptyValue;
        else
            text += value.toStdWString();
        // The last value gets its end mark too. For "12" and an empty string the result is "12",
        // 30, 31, 30.
        text += MessageValueEnd;
    }
    return text;
}

void Message(int number, const std::wstring& parameter, QString& title, QString& message) {
    // The vectors start zero-filled, so a buffer the host leaves untouched reads as an empty
    // string.
    std::vector<wchar_t> titleBuffer(TitleCapacity);
    std::vector<wchar_t> messageBuffer(MessageCapacity);
    getGuiMessageStrings(number, parameter.empty() ? nullptr : parameter.c_str(), titleBuffer.data(),
                         TitleCapacity, messageBuffer.data(), MessageCapacity);
    title = QString::fromWCharArray(titleBuffer.data());
    message = QString::fromWCharArray(messageBuffer.data());
}

QString TextLine(unsigned textId, int line, const std::wstring& parameter) {
    std::vector<wchar_t> buffer(TextLineCapacity);
    ll_getTextZeile(textId, line, buffer.data(), TextLineCapacity);
    QString text = QString::fromWCharArray(buffer.data());
    // With the values "3" and "9", "%1 of %2" first becomes "%1 of 9" and then "3 of 9".
    const QStringList values = Values(parameter);
    // From the highest number down, so that "%1" does not eat the start of "%10".
    for (qsizetype i = values.size(); i > 0; --i)
        text.replace(QStringLiteral("%%1").arg(i), values[i - 1]);
    return text;
}

} // namespace Korvane::ExternalValidator::ValidatorTexts
