#pragma once

// What the host's road tests share: the framework started as the host starts it, and the objects of the
// host's modules, created through the factories those modules export.

#include "host/app/framework_host.h"
#include "include/tevkor/gui_dispatch.h"
#include "platform/win/libraries.h"
#include "platform/win/window_handles.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace formloom::test {

// Starts the framework as the host does, once for the process (the framework keeps its first main window).
inline void StartFrameworkOnce() {
    const win::HMODULE framework = win::LoadLibraryW(L"Formloom.dll");
    ASSERT_NE(framework, nullptr);
    const auto requiresInit =
        reinterpret_cast<bool (*)()>(win::GetProcAddress(framework, "ZuvaduVadovezer_RequiresInitFramework"));
    ASSERT_NE(requiresInit, nullptr);
    if (requiresInit()) {
        GuiDispatch_AttachToCurrentThread();
        const win::HWND main =
            win::CreateNativeWindow(QStringLiteral("HostMainWindow"), QStringLiteral("host"), nullptr,
                                    &host::FrameworkHost::MainWindowProc);
        QString error;
        ASSERT_TRUE(host::FrameworkHost::StartFramework(main, &error)) << error.toStdString();
    }
}

// What the factory `symbol` of the module `library` makes from `args`; null when the module or its factory
// is missing.
template <class T, class... Args>
std::unique_ptr<T> CreateFromModule(const wchar_t* library, const char* symbol, Args... args) {
    const win::HMODULE module = win::LoadLibraryW(library);
    const auto create =
        module ? reinterpret_cast<T* (*)(Args...)>(win::GetProcAddress(module, symbol)) : nullptr;
    return std::unique_ptr<T>(create ? create(args...) : nullptr);
}

} // namespace formloom::test
