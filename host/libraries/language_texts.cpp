/*
 * Serves the texts and messages of the current language from two tables that are loaded together
 * on first use and dropped when the language changes. The ll_ functions that return text find it
 * through the shared LanguageState and write it to the caller's buffer through CopyOut. One mutex
 * guards the language number and both table pointers. A text id without an entry gives an empty
 * text and, unless suppressed, a trace line.
 */
#include "include/tevkor/language_texts.h"
#include "host/libraries/text_table.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>

// The threshold is warning, so the qCInfo line for a missing text appears only when logging rules
// enable it for this category.
Q_LOGGING_CATEGORY(lcLanguageTexts, "tevkor.language", QtWarningMsg)

namespace {

enum Language { German = 0, English = 1 };

struct LanguageInfo {
    Language number;
    const wchar_t* shortName;
    const char* textTable;
    const char* messageTable;
};

// The languages the host ships, by host language number.
constexpr std::array<LanguageInfo, 2> Languages{{
    {German, L"de", ":/tevkor/data/texts_de.tsv", ":/tevkor/data/messages_de.tsv"},
    {English, L"en", ":/tevkor/data/texts_en.tsv", ":/tevkor/data/messages_en.tsv"},
}};
constexpr Language DefaultLanguage = English;

const LanguageInfo* FindLanguage(int number) {
    for (const LanguageInfo& info : Languages)
        if (info.number == number)
            return &info;
    return nullptr;
}

// The current language and its tables, loaded on first use.
struct LanguageState {
    QMutex mutex;
    int language = DefaultLanguage;
    std::shared_ptr<const TextTable> texts;
    std::shared_ptr<const TextTable> messages;

    static LanguageState& Instance() {
        static LanguageState state;
        return state;
    }
    // The caller must hold the mutex. The language is known to be in Languages, since it starts as
    // the default and ll_set_language refuses other numbers; that is why info is used without a
    // null check.
    void LoadLocked() {
        const LanguageInfo* info = FindLanguage(language);
        texts = std::make_shared<TextTable>(TextTable::Load(QString::fromLatin1(info->textTable)));
        messages = std::make_shared<TextTable>(TextTable::Load(QString::fromLatin1(info->messageTable)));
    }
    // The returned shared_ptr keeps the table alive after the lock is released, even if another
    // thread switches the language meanwhile.
    std::shared_ptr<const TextTable> Texts() {
        QMutexLocker lock(&mutex);
        if (!texts)
            LoadLocked();
        return texts;
    }
    std::shared_ptr<const TextTable> Messages() {
        QMutexLocker lock(&mutex);
        if (!messages)
            LoadLocked();
        return messages;
    }
};

// A depth rather than a flag, so that nested suppressing objects work: with two alive, the end of
// the inner one leaves 1 and suppression goes on.
std::atomic<int> g_suppressDepth{0};
std::atomic<bool> g_korvaneRunning{false};

int CopyOut(const QString& text, wchar_t* buffer, int capacity) {
    if (!buffer || capacity < 1)
        return 0;
    const std::wstring wide = text.toStdWString();
    // One place is kept for the terminator: ten characters into a capacity of 4 copy three and
    // return 3.
    const int length = std::min<int>(int(wide.size()), capacity - 1);
    wide.copy(buffer, size_t(length));
    buffer[length] = L'\0';
    return length;
}

QString LookUp(unsigned textId) {
    const auto table = LanguageState::Instance().Texts();
    if (!table->Contains(textId)) {
        // A missing text is a fault of the tables; nobody is interrupted by it, the trace tells.
        if (!SuppressLangDllErrorMessages::IsSuppressed())
            qCInfo(lcLanguageTexts, "no text %u", textId);
        return {};
    }
    return table->Text(textId);
}

} // namespace

int ll_get_language() {
    QMutexLocker lock(&LanguageState::Instance().mutex);
    return LanguageState::Instance().language;
}

int ll_get_lng_shortness_International(wchar_t* buffer, int capacity) {
    const LanguageInfo* info = FindLanguage(ll_get_language());
    return CopyOut(QString::fromWCharArray(info->shortName), buffer, capacity);
}

bool ll_set_language(int language) {
    if (!FindLanguage(language))
        return false;
    LanguageState& state = LanguageState::Instance();
    QMutexLocker lock(&state.mutex);
    // Choosing the current language again keeps the loaded tables. After a real change both are
    // reset together, and the next lookup loads the new ones.
    if (state.language != language) {
        state.language = language;
        state.texts.reset();
        state.messages.reset();
    }
    return true;
}

int ll_get_text(unsigned textId, wchar_t* buffer, int capacity) {
    const QString text = LookUp(textId);
    // Only the first line is returned. Without a line break indexOf gives -1, and left(-1) is the
    // whole text.
    return CopyOut(text.left(text.indexOf(u'\n')), buffer, capacity);
}

// Goes through a fixed buffer, so a first line longer than TextLineCapacity - 1 characters is cut.
QString LanguageTextLine(unsigned textId) {
    std::array<wchar_t, TextLineCapacity> buffer{};
    const int length = ll_get_text(textId, buffer.data(), TextLineCapacity);
    return QString::fromWCharArray(buffer.data(), std::max(length, 0));
}

int ll_get_text_multiline(unsigned textId, wchar_t* buffer, int capacity) {
    return CopyOut(LookUp(textId), buffer, capacity);
}

int ll_getTextZeile(unsigned textId, int line, wchar_t* buffer, int capacity) {
    const QStringList lines = LookUp(textId).split(u'\n');
    // Lines count from 1. Splitting an empty text still gives one empty line, so a missing text
    // yields an empty result for every line number.
    if (line < 1 || line > lines.size())
        return CopyOut({}, buffer, capacity);
    return CopyOut(lines[line - 1], buffer, capacity);
}

int ll_get_message(int messageNumber, const wchar_t* parameters, wchar_t* buffer, int capacity) {
    if (messageNumber < 0)
        return CopyOut({}, buffer, capacity);
    QString message = LanguageState::Instance().Messages()->Text(quint32(messageNumber));
    QStringList values;
    if (parameters) {
        // Values are told apart by position, so an empty one in the middle keeps its place; a
        // value that is just MessageEmptyValue is turned into an empty string below.
        values = QString::fromWCharArray(parameters).split(QChar(MessageValueEnd));
        if (!values.isEmpty() && values.last().isEmpty())
            values.removeLast(); // the separator ends each value, so the last piece is empty
        for (QString& value : values)
            if (value == QChar(MessageEmptyValue))
                value.clear();
    }
    // One pass over the text: "%1" to "%9" take their value or nothing, so "%10" is the first value and a
    // "0", and a value's own "%n" stays as it is.
    if (message.contains(u'%')) {
        QString filled;
        filled.reserve(message.size());
        for (qsizetype i = 0; i < message.size(); ++i) {
            const QChar c = message[i];
            // digitValue() is -1 for anything but a digit, so a '%' before a letter, before "0" or
            // at the end is copied unchanged. With the single value "A", "%1 of %2" becomes "A of
            // ".
            const int n = i + 1 < message.size() ? message[i + 1].digitValue() : -1;
            if (c == u'%' && n >= 1) {
                if (n <= values.size())
                    filled += values[n - 1];
                ++i;
            } else {
                filled += c;
            }
        }
        message = filled;
    }
    return CopyOut(message, buffer, capacity);
}

SuppressLangDllErrorMessages::SuppressLangDllErrorMessages() {
    ++g_suppressDepth;
}

SuppressLangDllErrorMessages::~SuppressLangDllErrorMessages() {
    --g_suppressDepth;
}

void SuppressLangDllErrorMessages::SetKorvaneRunning() {
    // The flag is never set back, so suppression lasts for the rest of the process, whatever the
    // depth.
    g_korvaneRunning = true;
}

bool SuppressLangDllErrorMessages::IsSuppressed() {
    return g_korvaneRunning || g_suppressDepth > 0;
}
