#include "engine/windows/hosted_child_handlers.h"

#include "platform/win/messages.h"
#include "platform/win/window_handles.h"

namespace KorvaneWpfControls {

IHostedChildNotifyHandler::~IHostedChildNotifyHandler() = default;
IHostedChildForwardedMessageHandler::~IHostedChildForwardedMessageHandler() = default;

void SimpleHostedChildForwardMsgHandler::OnForwardedMessage(unsigned wmMessage, unsigned long long wParam,
                                                            long long lParam) {
    if (win::IsWindow(m_target))
        win::SendMessageW(m_target, wmMessage, win::WPARAM(wParam), win::LPARAM(lParam));
}

} // namespace KorvaneWpfControls
