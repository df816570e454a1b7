#include "include/formloom/scoped_disable_window.h"

#include "platform/win/window_handles.h"

IScopedDisableWindowImpl::~IScopedDisableWindowImpl() = default;

ScopedDisableWindowImpl::ScopedDisableWindowImpl() = default;
ScopedDisableWindowImpl::ScopedDisableWindowImpl(const ScopedDisableWindowImpl& other)
    : IScopedDisableWindowImpl(), m_disabledWindow(other.m_disabledWindow) {}
ScopedDisableWindowImpl::ScopedDisableWindowImpl(ScopedDisableWindowImpl&& other) noexcept
    : IScopedDisableWindowImpl(), m_disabledWindow(other.m_disabledWindow) {}

ScopedDisableWindowImpl& ScopedDisableWindowImpl::operator=(const ScopedDisableWindowImpl& other) {
    m_disabledWindow = other.m_disabledWindow;
    return *this;
}

ScopedDisableWindowImpl& ScopedDisableWindowImpl::operator=(ScopedDisableWindowImpl&& other) noexcept {
    m_disabledWindow = other.m_disabledWindow;
    return *this;
}

ScopedDisableWindowImpl::~ScopedDisableWindowImpl() = default;

void ScopedDisableWindowImpl::Init(HWND windowToDisableTemporarily) {
    if (!windowToDisableTemporarily || !isWindowEnabled(windowToDisableTemporarily))
        return;
    enableWindow(windowToDisableTemporarily, false);
    m_disabledWindow = windowToDisableTemporarily;
}

void ScopedDisableWindowImpl::Shutdown() {
    if (m_disabledWindow)
        enableWindow(m_disabledWindow, true);
}

void ScopedDisableWindowImpl::enableWindow(HWND window, bool enable) {
    win::EnableWindow(window, enable ? win::TRUE : win::FALSE);
}

bool ScopedDisableWindowImpl::isWindowEnabled(HWND window) const {
    return win::IsWindowEnabled(window) != win::FALSE;
}

ScopedDisableWindow::ScopedDisableWindow(HWND window, IScopedDisableWindowImpl* alternativeImpl)
    : m_impl(alternativeImpl ? alternativeImpl : new ScopedDisableWindowImpl()) {
    m_impl->Init(window);
}

ScopedDisableWindow::~ScopedDisableWindow() {
    m_impl->Shutdown();
    delete m_impl;
}
