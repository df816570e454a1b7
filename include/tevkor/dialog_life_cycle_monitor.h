#pragma once

#include "include/tevkor/tevkor_export.h"

#include <functional>

// The control kit's dialog life-cycle monitor: controls that keep something per dialog register for the
// closing of their dialog; the framework reports every dialog that closes. GUI thread only.
class TEVKOR_EXPORT DialogLifeCycleMonitor {
public:
    using Token = unsigned long long;

    // Calls `onClosed` once when `window` closes. Returns a token for Unregister; 0 for a null window.
    static Token Register(const void* window, std::function<void()> onClosed);
    // Forgets a registration; nothing for an unknown token.
    static void Unregister(Token token);
    // Tells every registration of `window` that it closed, in registration order, and forgets them.
    static void OnWindowClosed(const void* window);
    // How many registrations wait for `window`.
    static int RegisteredFor(const void* window);
};
