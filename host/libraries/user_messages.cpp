/*
 * Composes numbered messages from the host's text table and either shows them or hands their
 * strings back to the caller. The senders pass a fresh GuiMessage to the installed sink, or to a
 * modal message box while no sink is set. The sink is the only mutable state here, and one mutex
 * guards it. Trace lines take their own path and do not reach the sink.
 */
#include "include/tevkor/user_messages.h"

#include "include/tevkor/general_utils.h"
#include "include/tevkor/language_texts.h"
#include "platform/win/message_box.h"

#include <cstdarg>
#include <cwchar>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int ErrorTraceCategory = 1;
constexpr int ErrorTraceLevel = 1;
constexpr int MessageCapacity = 5101;
constexpr int TitleCapacity = 21;
constexpr wchar_t MessageTitle[] = L"Korvane";

std::mutex g_sinkLock;
GuiMessageSink g_sink;

GuiMessage Compose(int messageNr, const wchar_t* parameter) {
    // The buffer is not cleared first: the table writes a terminated text, and the last place is kept
    // as the end whatever it writes.
    std::unique_ptr<wchar_t[]> text(new wchar_t[MessageCapacity]);
    // An early end mark leaves the text empty should the table write nothing.
    text[0] = L'\0';
    ll_get_message(messageNr, parameter, text.get(), MessageCapacity);
    text[MessageCapacity - 1] = L'\0';
    return GuiMessage{messageNr, MessageTitle, text.get()};
}

void Show(const GuiMessage& message) {
    // The sink is copied under the lock and called after its release, so a sink may send another
    // message or replace itself without blocking on this mutex.
    GuiMessageSink sink;
    {
        std::lock_guard lock(g_sinkLock);
        sink = g_sink;
    }
    if (sink) {
        sink(message);
        return;
    }
    win::MessageBoxW(nullptr, message.text.c_str(), message.title.c_str(), win::MB_OK);
}

void Copy(const std::wstring& text, wchar_t* buffer, int capacity) {
    if (!buffer || capacity <= 0)
        return;
    // One place is kept for the terminator: a capacity of 21 takes at most 20 characters, and the
    // rest is cut.
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1));
    std::wmemcpy(buffer, text.c_str(), n);
    buffer[n] = L'\0';
}

} // namespace

void sendGuiMessage(int messageNr, const wchar_t* parameter) {
    Show(Compose(messageNr, parameter));
}

void sendGuiMessageTimer(int messageNr, const wchar_t* parameter, int /*seconds*/) {
    Show(Compose(messageNr, parameter));
}

int getGuiMessageStrings(int messageNr, const wchar_t* parameter, wchar_t* title, int titleCapacity,
                         wchar_t* text, int textCapacity) {
    const GuiMessage message = Compose(messageNr, parameter);
    Copy(message.title.substr(0, TitleCapacity - 1), title, titleCapacity);
    Copy(message.text, text, textCapacity);
    // The full length is returned even when the copy was cut, so a result of textCapacity or more
    // tells the caller of the cut.
    return static_cast<int>(message.text.size());
}

// The previous sink is returned so that a caller can put it back; an empty sink brings the message
// box back.
GuiMessageSink SetGuiMessageSink(GuiMessageSink sink) {
    std::lock_guard lock(g_sinkLock);
    GuiMessageSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void lfperrC(const char* format, ...) {
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    const std::string line = QTR_FormatTrace(format, args);
    va_end(args);
    // The finished line goes through "%s", so a percent sign inside it is not read as a format
    // again.
    QTR_traceModul(ErrorTraceCategory, ErrorTraceLevel, "%s", line.c_str());
}
