#pragma once

#include "include/tevkor/tevkor_export.h"
#include "platform/win/types.h"

#include <cstdint>

// Sends in progress to the GUI thread. A sender registers the address of its payload record for the time
// of its send; a window procedure acts only on a payload registered here, so a forged or stale message
// calls nothing. Lock-free and without allocation: a fixed table of slots.
namespace TevKor_GuiSends {

// Registers `payload` as being sent; waits (yielding) while every slot is taken. Null is ignored.
TEVKOR_EXPORT void Begin(const void* payload);
// Withdraws `payload`; it must have been registered by the same caller.
TEVKOR_EXPORT void End(const void* payload);
// True while `payload` belongs to a send in progress.
TEVKOR_EXPORT bool IsInFlight(const void* payload);

// The data word of a GUI-thread task message (WM_COPYDATA to the host main window).
inline constexpr std::uintptr_t kTaskDataWord = 1000051;
// The byte count of its payload: {execute function, task, arguments}.
inline constexpr win::DWORD kTaskPayloadSize = 24;
// The payload's execute function, called with the payload's own address. Sender and window procedure both
// use this one type: a call through a pointer of another function type is undefined.
using TaskExecuteFunction = void (*)(void* payload);

// The host main window's handling of WM_COPYDATA: runs the payload's execute function when the record has
// the task data word, exactly 24 bytes, and a payload that belongs to a send in progress; anything else
// (a forged or stale message) runs nothing. Returns true when it ran.
TEVKOR_EXPORT bool ExecuteTaskMessage(const win::COPYDATASTRUCT* copyData);

// Registers a payload for the lifetime of the guard.
class ScopedSend {
public:
    explicit ScopedSend(const void* payload) : m_payload(payload) { Begin(payload); }
    ~ScopedSend() { End(m_payload); }
    ScopedSend(const ScopedSend&) = delete;
    ScopedSend& operator=(const ScopedSend&) = delete;

private:
    const void* m_payload;
};

} // namespace TevKor_GuiSends
