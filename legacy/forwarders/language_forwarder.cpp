#include "legacy/forwarders/language_forwarder.h"

#include "include/tevkor/language_texts.h"
#include "include/tevkor/user_messages.h"

#include <array>
#include <memory>

namespace NativeCallForwarders {

namespace {
constexpr int TitleCapacity = 21;
constexpr int TextCapacity = 5101;
} // namespace

int LanguageForwarder::GetLanguage() {
    return ll_get_language();
}

void LanguageForwarder::SendGuiMessage(int messageNr, const QString& parameter) {
    const std::wstring wide = parameter.toStdWString();
    sendGuiMessage(messageNr, parameter.isEmpty() ? nullptr : wide.c_str());
}

QString LanguageForwarder::GetGuiMessageStrings(int messageNr, const QString& parameter) {
    return GetGuiMessageStrings(messageNr, parameter, nullptr, nullptr);
}

QString LanguageForwarder::GetGuiMessageStrings(int messageNr, const QString& parameter, QString* title,
                                                QString* text) {
    const std::wstring wide = parameter.toStdWString();
    std::array<wchar_t, TitleCapacity> titleBuffer{};
    // Not cleared first: the host writes a terminated text, and the last place is kept as the end.
    std::unique_ptr<wchar_t[]> textBuffer(new wchar_t[TextCapacity]);
    textBuffer[0] = L'\0';
    getGuiMessageStrings(messageNr, parameter.isEmpty() ? nullptr : wide.c_str(), titleBuffer.data(),
                         TitleCapacity, textBuffer.get(), TextCapacity);
    textBuffer[TextCapacity - 1] = L'\0';
    titleBuffer[TitleCapacity - 1] = L'\0';
    QString messageText = QString::fromWCharArray(textBuffer.get());
    if (title)
        title->prepend(QString::fromWCharArray(titleBuffer.data()));
    if (text)
        text->prepend(messageText);
    return messageText;
}

} // namespace NativeCallForwarders
