/*
 * Runs a reduced strip with a fixed set of hidden buttons and three render types of its own. The
 * constructor sets up the popup and connects its reports, UpdateToolbarProperties copies render
 * type and projection from the pane, and OnStatusChanged posts the user's actions to the pane's
 * window. Commands are posted without regard to the help mode.
 */
#include "bars/toolbars/uni_data_view_toolbar.h"

#include "bars/toolbars/toolbar_rules.h"
#include "include/tevkor/model_drawing.h"

#include <array>

namespace KorvaneWpfControls {

namespace {

using ControlKit::ButtonStatus;
using ControlKit::ToggleButton;

constexpr std::array<int, 13> HiddenButtons{3, 5, 6, 4, 7, 8, 9, 13, 15, 16, 18, 23, 24};
constexpr std::array<unsigned, 3> RenderTypeTexts{100709, 100710, 100711};
constexpr int BottomEdge = 15;
constexpr int RenderTypeEvent = 30492;

// Without a pane or a view the first render type, 0, is used.
int RenderTypeOfPane(const ViewPanes::IVPane* pane) {
    const ViewPanes::IVPaneView* view = pane ? pane->GetView() : nullptr;
    return view ? view->GetRenderTypeIndex() : 0;
}

} // namespace

UniDataViewToolbar::UniDataViewToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                       ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper)
    : WpfToolbar(parentHwnd, vpane, zoomStackWrapper) {
    // The popup is called directly here: the base constructor has just created it on this thread,
    // so the ownership test of the forwarding methods is not needed.
    for (const int button : HiddenButtons)
        m_Popup->SetToggleButtonVisibility(ToggleButton(button), false);
    m_Popup->SetToggleButtonVisibility(ToggleButton::Openings, true);
    // The entries have to exist before SetRenderType picks one. Their order matters, as the
    // position, 0 to 2, is the render type.
    for (const unsigned text : RenderTypeTexts)
        m_Popup->AddComboBoxItem(int(ToggleButton::RenderType), HostText(text));
    SetRenderType(RenderTypeOfPane(vpane));
    m_Popup->SetShowShortcutsInTooltips(false);
    // Connected last, so reports raised during the setup do not post commands.
    connect(m_Popup, &ControlKit::WpfPopupWnd::StatusChanged, this, &UniDataViewToolbar::OnStatusChanged);
}

// Ignores the caller's placement; the strip is always shown without margins at the bottom edge.
void UniDataViewToolbar::Show(int, int, int) {
    WpfToolbar::Show(0, 0, BottomEdge);
}

void UniDataViewToolbar::UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) {
    WpfToolbar::UpdateToolbarProperties(containingVPane);
    SetRenderType(RenderTypeOfPane(m_VPane));
    int projection = HostProjection::Plan;
    if (const ViewPanes::IVPaneView* view = m_VPane ? m_VPane->GetView() : nullptr)
        view->GetProjection(projection);
    SetToolbarProjection(projection);
}

// Overridden to do nothing, so the strip keeps its tooltip where the base class would replace it.
void UniDataViewToolbar::SetNavigationModeTooltip() {}

void UniDataViewToolbar::OnStatusChanged(const ControlKit::StatusEventArgs& args) {
    if (!m_ParentHwnd)
        return;
    const int button = int(args.Type);
    switch (args.Status) {
    case ButtonStatus::DropDownOpened:
    case ButtonStatus::DropDownClosed: {
        const bool open = args.Status == ButtonStatus::DropDownOpened;
        if (args.Type == ToggleButton::Projections)
            TakeProjectionsPopupSize(open);
        else
            m_ComboOpened = open;
        return;
    }
    case ButtonStatus::Clicked:
    case ButtonStatus::Toggled:
        PostCommand(GetEventIdOfButton(button));
        return;
    case ButtonStatus::ValueChosen:
        if (args.Type == ToggleButton::RenderType) {
            // Stored before the command is posted, so its handler can read the new type from
            // GetRenderType.
            m_RenderType = int(args.Value);
            PostCommand(RenderTypeEvent);
        }
        return;
    default:
        PostCommand(GetEventIdOfStatus(int(args.Status)));
        return;
    }
}

} // namespace KorvaneWpfControls
