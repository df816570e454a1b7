#pragma once

#include "include/tevkor/tevkor_export.h"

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
