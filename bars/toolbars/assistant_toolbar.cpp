/*
 * Narrows the general toolbar strip to the buttons an assistant view needs and turns clicks and
 * toggles into posted commands. The constructor hides the unwanted buttons once, and
 * UpdateToolbarProperties later brings the remaining toggles into line with the user option and
 * the pane's view.
 */
#include "bars/toolbars/assistant_toolbar.h"

#include "include/tevkor/model_drawing.h"

#include <array>

namespace KorvaneWpfControls {

namespace {

using ControlKit::ButtonStatus;
using ControlKit::ToggleButton;

// The size must equal the length of the list: a larger one would be filled up with zeros and hide
// button 0 as well.
constexpr std::array<int, 15> HiddenButtons{1, 5, 6, 4, 7, 8, 9, 10, 13, 14, 15, 16, 18, 23, 24};

} // namespace

AssistantToolbar::AssistantToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                   ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper)
    : WpfToolbar(parentHwnd, vpane, zoomStackWrapper) {
    connect(m_Popup, &ControlKit::WpfPopupWnd::StatusChanged, this, &AssistantToolbar::OnStatusChanged);
    for (const int button : HiddenButtons)
        m_Popup->SetToggleButtonVisibility(ToggleButton(button), false);
    m_Popup->SetShowShortcutsInTooltips(false);
}

void AssistantToolbar::Show(int, int, int nearToEdge) {
    // The margins are dropped: Show(12, 8, 1) reaches the base as (0, 0, 1).
    WpfToolbar::Show(0, 0, nearToEdge);
}

void AssistantToolbar::UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) {
    WpfToolbar::UpdateToolbarProperties(containingVPane);
    const int option = ViewPanes::CMDIPropertiesServices::GetUserOption();
    SetToolbarButtonStatus(int(ToggleButton::Interaction), option == 1 || option == 2);
    const ViewPanes::IVPaneView* view = m_VPane ? m_VPane->GetView() : nullptr;
    // Without a pane or a view the grid toggle is unchecked.
    SetToolbarButtonStatus(int(ToggleButton::Grid), view && view->IsGridShown());
    SetToolbarProjection(HostProjection::Plan);
}

void AssistantToolbar::SetNavigationModeTooltip() {}

void AssistantToolbar::OnStatusChanged(const ControlKit::StatusEventArgs& args) {
    // Other statuses post nothing.
    if (args.Status == ButtonStatus::Clicked || args.Status == ButtonStatus::Toggled)
        PostCommand(GetEventIdOfButton(int(args.Type)));
}

} // namespace KorvaneWpfControls
