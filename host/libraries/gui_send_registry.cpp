#include "include/tevkor/gui_send_registry.h"

#include <array>
#include <atomic>
#include <thread>

namespace TevKor_GuiSends {
namespace {

// More sends than threads can be in progress only with nested sends; 256 leaves ample room.
constexpr std::size_t kSlotCount = 256;

std::array<std::atomic<const void*>, kSlotCount>& Slots() {
    static std::array<std::atomic<const void*>, kSlotCount> slots{};
    return slots;
}

} // namespace

void Begin(const void* payload) {
    if (!payload)
        return;
    auto& slots = Slots();
    for (;;) {
        for (auto& slot : slots) {
            const void* expected = nullptr;
            if (slot.load(std::memory_order_relaxed) == nullptr &&
                slot.compare_exchange_strong(expected, payload, std::memory_order_release))
                return;
        }
        std::this_thread::yield();
    }
}

void End(const void* payload) {
    if (!payload)
        return;
    for (auto& slot : Slots()) {
        const void* expected = payload;
        if (slot.compare_exchange_strong(expected, nullptr, std::memory_order_release))
            return;
    }
}

bool IsInFlight(const void* payload) {
    if (!payload)
        return false;
    for (const auto& slot : Slots()) {
        if (slot.load(std::memory_order_acquire) == payload)
            return true;
    }
    return false;
}

} // namespace TevKor_GuiSends

namespace TevKor_GuiSends {
namespace {
// The payload as the sender lays it out.
struct TaskPayload {
    TaskExecuteFunction execute;
    const void* task;
    const void* arguments;
};
static_assert(sizeof(TaskPayload) == kTaskPayloadSize);
} // namespace

bool ExecuteTaskMessage(const win::COPYDATASTRUCT* copyData) {
    if (!copyData || copyData->dwData != kTaskDataWord || copyData->cbData != kTaskPayloadSize)
        return false;
    auto* payload = static_cast<TaskPayload*>(copyData->lpData);
    // Only the payload of a send in progress names a function that a sender put there.
    if (!IsInFlight(payload) || !payload->execute)
        return false;
    payload->execute(payload);
    return true;
}

} // namespace TevKor_GuiSends
