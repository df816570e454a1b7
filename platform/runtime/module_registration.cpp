/*
 * Gathers static registration objects in a lock-free list that is linked through the objects
 * themselves, so adding one allocates nothing.
 */
#include "platform/runtime/module_registration.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace runtime {

namespace {

// Constant-initialised, so registrations of libraries initialised before this one are never lost.
constinit std::atomic<const ModuleRegistration*> g_pending{nullptr};

} // namespace

ModuleRegistration::ModuleRegistration(const char* name, ModuleRegisterFunction registerTypes) noexcept
    : m_name(name), m_function(registerTypes) {
    m_next = g_pending.load(std::memory_order_relaxed);
    // A failed exchange loads the current head into m_next, so the next try links to that one.
    while (!g_pending.compare_exchange_weak(m_next, this, std::memory_order_release,
                                            std::memory_order_relaxed)) {
    }
}

std::vector<const ModuleRegistration*> ModuleRegistration::TakePending() {
    std::vector<const ModuleRegistration*> out;
    for (const ModuleRegistration* r = g_pending.exchange(nullptr, std::memory_order_acquire); r;
         r = r->m_next)
        out.push_back(r);
    // Each object was pushed at the head, so the list runs from newest to oldest.
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace runtime
