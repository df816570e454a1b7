#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"

// How a ScopedDisableWindow disables and enables its window. Slots in declaration order.
class FORMLOOM_EXPORT IScopedDisableWindowImpl {
public:
    virtual ~IScopedDisableWindowImpl();
    // Disables the window when it is enabled, and remembers it.
    virtual void Init(HWND windowToDisableTemporarily) = 0;
    // Enables the remembered window again.
    virtual void Shutdown() = 0;
};

// The standard implementation over the platform's window flags. Subclasses override the two protected
// operations to work without real windows.
class FORMLOOM_EXPORT ScopedDisableWindowImpl : public IScopedDisableWindowImpl {
public:
    ScopedDisableWindowImpl();
    // Copies and moves copy the remembered handle.
    ScopedDisableWindowImpl(const ScopedDisableWindowImpl& other);
    ScopedDisableWindowImpl(ScopedDisableWindowImpl&& other) noexcept;
    ScopedDisableWindowImpl& operator=(const ScopedDisableWindowImpl& other);
    ScopedDisableWindowImpl& operator=(ScopedDisableWindowImpl&& other) noexcept;
    ~ScopedDisableWindowImpl() override;

    // A window that is already disabled, or a null handle, is left alone and not remembered.
    void Init(HWND windowToDisableTemporarily) override;
    // Nothing when no window was disabled by Init.
    void Shutdown() override;

protected:
    // Sets the window's enabled flag.
    virtual void enableWindow(HWND window, bool enable);
    // The window's enabled flag; false for a null or stale handle.
    virtual bool isWindowEnabled(HWND window) const;

private:
    HWND m_disabledWindow = nullptr;
};

// Disables a window for exactly the lifetime of the object and enables it afterwards, unless it was
// disabled already. Not copyable: it owns its implementation.
class FORMLOOM_EXPORT ScopedDisableWindow {
public:
    // `alternativeImpl`, when given, is used in place of the standard one and deleted with this object.
    explicit ScopedDisableWindow(HWND window, IScopedDisableWindowImpl* alternativeImpl = nullptr);
    ~ScopedDisableWindow();
    ScopedDisableWindow(const ScopedDisableWindow&) = delete;
    ScopedDisableWindow& operator=(const ScopedDisableWindow&) = delete;

private:
    IScopedDisableWindowImpl* m_impl;
};
