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
