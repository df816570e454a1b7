/*
 * Hands out integer handles for raw pointers under one mutex; releasing a handle clears its slot
 * but does not delete the object.
 */
#include "include/tevkor/pointer_pool.h"

#include <mutex>
#include <vector>

namespace {
std::mutex g_lock;
std::vector<void*> g_pool;
} // namespace

int put_pointer(void* pointer) {
    std::lock_guard lock(g_lock);
    // Freed slots are reused first, so an old index may later return another pointer.
    for (std::size_t i = 0; i < g_pool.size(); ++i) {
        if (!g_pool[i]) {
            g_pool[i] = pointer;
            return int(i);
        }
    }
    g_pool.push_back(pointer);
    return int(g_pool.size() - 1);
}

void* get_pointer(int index) {
    std::lock_guard lock(g_lock);
    return index >= 0 && std::size_t(index) < g_pool.size() ? g_pool[std::size_t(index)] : nullptr;
}

void release_pointer(int index) {
    std::lock_guard lock(g_lock);
    if (index >= 0 && std::size_t(index) < g_pool.size())
        g_pool[std::size_t(index)] = nullptr;
}
