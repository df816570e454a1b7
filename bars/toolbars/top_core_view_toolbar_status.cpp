/*
 * Receives the strip's status reports and turns each into a command for the pane's window, an
 * event of the callback centre or a change of the toolbar's own state. OnStatusChanged first picks
 * the kind of report, then the button, and hands most commands to PostUnlessHelpMode. Chosen
 * values are stored before their command goes out, so a handler that reads them back finds the new
 * ones. Since handlers can run inside these calls, the toolbar may be gone by the end of a report.
 */
#include "bars/toolbars/top_core_view_toolbar.h"

#include "include/tevkor/callback_center.h"
#include "include/tevkor/render_parameters.h"
#include "include/tevkor/ui_config.h"
#include "include/tevkor/view_settings.h"
#include "platform/win/message_words.h"
#include "platform/win/messages.h"

#include <cstdint>

namespace KorvaneWpfControls {

namespace {

using ControlKit::ButtonStatus;
using ControlKit::ToggleButton;

constexpr int PlanPlotAsDrawnEvent = 30472;
constexpr int PlanPlotAsPrintedEvent = 30473;
constexpr int EditRenderParametersEvent = 177;

} // namespace

// A window id of -1 means that the event has no command to post. Posting returns before the
// command runs, unlike SendCommand, which waits for the handler.
void TopCoreViewToolbar::PostUnlessHelpMode(int eventId) const {
    const int windowId = GetWinIDFromEventID(eventId);
    if (windowId != -1 && !IsMainFrameInContextHelpMode())
        win::PostMessageW(m_ParentHwnd, win::WM_COMMAND, win::LOWORD(unsigned(windowId)), 0);
}

void TopCoreViewToolbar::OnStatusChanged(const ControlKit::StatusEventArgs& args) {
    if (!m_ParentHwnd || !m_Popup || !m_Popup->IsLoaded())
        return;
    QPointer<TopCoreViewToolbar> self(this);
    const ToggleButton button = args.Type;
    const int buttonEvent = GetEventIdOfButton(int(button));
    auto& callbacks = TevKor_CallbackCenter::Instance();
    switch (args.Status) {
    case ButtonStatus::DropDownOpened:
    case ButtonStatus::DropDownClosed: {
        const bool open = args.Status == ButtonStatus::DropDownOpened;
        // The projections popup records its size and leaves m_ComboOpened alone, so it does not
        // hold back UpdateToolbarProperties as the other drop-downs do.
        if (button == ToggleButton::Projections)
            TakeProjectionsPopupSize(open);
        else
            m_ComboOpened = open;
        break;
    }
    case ButtonStatus::Clicked:
        if (button == ToggleButton::Navigation)
            SendCommand(buttonEvent);
        else if (button == ToggleButton::Layouts)
            callbacks.FireEvent<MainViewToolbarChanged>(int(args.Value));
        else
            PostUnlessHelpMode(buttonEvent);
        break;
    case ButtonStatus::Toggled:
        if (button == ToggleButton::Navigation) {
            SendCommand(buttonEvent);
        } else {
            if (button == ToggleButton::ClipBox)
                SetToolbarButtonVisible(int(ToggleButton::Sections), true);
            PostUnlessHelpMode(buttonEvent);
        }
        break;
    case ButtonStatus::ValueChosen:
        switch (button) {
        case ToggleButton::DisplayScale:
            m_DisplayScale = args.Value;
            PostUnlessHelpMode(buttonEvent);
            break;
        case ToggleButton::RenderType:
            // In a plan layout the list holds two draw modes instead of render types, so the value
            // becomes an event and m_RenderType is left alone. Value 1, for example, posts 30473.
            if (m_IsPlanPlotMode) {
                if (args.Value == 0)
                    PostUnlessHelpMode(PlanPlotAsDrawnEvent);
                else if (args.Value == 1)
                    PostUnlessHelpMode(PlanPlotAsPrintedEvent);
            } else {
                m_RenderType = int(args.Value);
                PostUnlessHelpMode(buttonEvent);
            }
            break;
        case ToggleButton::EditRenderType:
            RenderParametersAccessor::SetRenderParametersForEdit(args.Value);
            PostUnlessHelpMode(EditRenderParametersEvent);
            break;
        case ToggleButton::DeleteRenderType:
            // The sets are saved and the deletion announced only after it succeeded; a refused
            // deletion changes nothing.
            if (RenderParametersAccessor::DeleteRenderParameters(args.Value)) {
                RenderParametersAccessor::SaveRenderParameters();
                callbacks.FireEvent<RenderParameterSetDeleted>(
                    std::uint64_t(args.Value >= 0 ? args.Value : 0));
            }
            break;
        case ToggleButton::Layouts:
            callbacks.FireEvent<MainViewToolbarChanged>(int(args.Value));
            break;
        default:
            break;
        }
        break;
    case ButtonStatus::MouseEntered:
    case ButtonStatus::MouseLeft:
        break;
    default:
        // Sent, not posted, so that the pane is active and has the focus before the command of the
        // status is queued.
        win::SendMessageW(m_ParentHwnd, win::WM_CHILDACTIVATE, 0, 0);
        win::SetFocus(m_ParentHwnd);
        PostUnlessHelpMode(GetEventIdOfStatus(int(args.Status)));
        break;
    }
    // A handler may have removed this toolbar.
    if (self && !m_ComboOpened) {
        // Goes out when a drop-down closes, as that report has just cleared the flag, but not when
        // it opens.
        int done = 1;
        CCopyDataService::SendMessage(CopyDataWord::ToolbarDone, sizeof(done), &done);
    }
}

} // namespace KorvaneWpfControls
