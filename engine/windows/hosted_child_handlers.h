#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/win/types.h"

namespace KorvaneWpfControls {

// Told of every command (WM_COMMAND) the hosted native child sends to its helper window.
class FORMLOOM_EXPORT IHostedChildNotifyHandler {
public:
    virtual ~IHostedChildNotifyHandler();
    // Sets `isChildControlRedrawNeeded` when the whole child must be painted again afterwards.
    virtual void OnCommand(unsigned long long wParam, long long lParam, bool& isChildControlRedrawNeeded) = 0;
};

// Receives the key messages the hosting element hands to the native child instead of using them itself.
class FORMLOOM_EXPORT IHostedChildForwardedMessageHandler {
public:
    virtual ~IHostedChildForwardedMessageHandler();
    virtual void OnForwardedMessage(unsigned wmMessage, unsigned long long wParam, long long lParam) = 0;
};

// Sends forwarded messages on to one window.
class SimpleHostedChildForwardMsgHandler final : public IHostedChildForwardedMessageHandler {
public:
    explicit SimpleHostedChildForwardMsgHandler(win::HWND target) : m_target(target) {}
    // Sends the message to the target when it is a live window.
    void OnForwardedMessage(unsigned wmMessage, unsigned long long wParam, long long lParam) override;

private:
    win::HWND m_target;
};

} // namespace KorvaneWpfControls
