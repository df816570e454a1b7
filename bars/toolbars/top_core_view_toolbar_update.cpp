/*
 * Brings the strip in step with a pane and carries out the user's choice of a section.
 * UpdateToolbarProperties asks the host for the command states, derives from them and from the
 * view's mode which buttons show, and then refills scales, sections and render types.
 * SetCurrentSection builds the selector's choices, whose commands lead back to OnSectionSelected.
 * The two share m_CurrentArchSectionId: one stores what the pane shows, the other compares the
 * user's choice with it.
 */
#include "bars/toolbars/top_core_view_toolbar.h"

#include "bars/toolbars/toolbar_rules.h"
#include "include/tevkor/document_lock.h"
#include "include/tevkor/korvane_controller.h"
#include "include/tevkor/model_drawing.h"
#include "include/tevkor/render_parameters.h"
#include "include/tevkor/view_settings.h"
#include "platform/win/messages.h"

#include <array>

namespace KorvaneWpfControls {

namespace {

using ControlKit::ToggleButton;
using ViewPanes::KorvtopResourceIDMapper::MappedResourceID;

// The commands asked for, in order: event, host command id and the button its checked answer sets (0:
// none). The first row's event is the projection's.
struct StateRow {
    int event;
    int mapped;
    int checkedButton;
};
// Rows whose last number is 0 still matter: their enabled answer reaches a button through the host
// command id, and the checked answer of 269 decides whether button 23 shows.
constexpr std::array<StateRow, 18> StateRows{{
    {0, 14, 0},
    {44, 4, 0},
    {43, 5, 3},
    {191, 26, 5},
    {139, 27, 6},
    {100, 15, 0},
    {90, 19, 0},
    {91, 20, 0},
    {54, 2, 0},
    {30492, 30, 0},
    {49, 21, 13},
    {77, 22, 14},
    {39, 24, 15},
    {25, 87, 24},
    {158, 25, 16},
    {40, 3, 18},
    {269, 36, 0},
    {53, 23, 17},
}};
// The order in which the checked answers reach the buttons.
constexpr std::array<int, 10> CheckedOrder{3, 5, 6, 13, 14, 16, 18, 17, 24, 15};

constexpr unsigned ScaleTooltip = 3100159;
constexpr unsigned SchematicScaleTooltip = 3100457;
constexpr std::array<unsigned, 2> PlanPlotDrawModeTexts{3100743, 3100745};
constexpr int PaneWithoutNavigation = 4;

} // namespace

void TopCoreViewToolbar::UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) {
    WpfToolbar::UpdateToolbarProperties(containingVPane);
    ViewPanes::IVPane* pane = containingVPane;
    ViewPanes::IVPaneView* view = pane ? pane->GetView() : nullptr;
    // A view exists only if the pane does, so the code below may use the pane without another
    // check.
    if (!view || !IsKORVANEInitialized() || IsAppCloseing() || m_ComboOpened || HasFocus())
        return;
    ViewPanes::IVPanesHost* host = ViewPanes::GetVPanesHostInstance();
    ViewPanes::IVPaneContentService* content = host ? host->GetContentService() : nullptr;

    // Plan stands if the view does not write a projection.
    int projection = HostProjection::Plan;
    view->GetProjection(projection);
    std::array<bool, StateRows.size()> enabled{};
    std::array<bool, StateRows.size()> checked{};
    for (size_t i = 0; i < StateRows.size(); ++i) {
        const int event = i == 0 ? ToolbarRules::ProjectionEventId(projection) : StateRows[i].event;
        // Without a content service every command counts as enabled and unchecked.
        enabled[i] = true;
        checked[i] = false;
        if (content)
            content->GetCommandState(pane, event, enabled[i], checked[i]);
    }
    // Skips the first row, whose event in the table is a placeholder for the projection's. An
    // event that is not in the table counts as unchecked.
    const auto checkedOf = [&](int event) {
        for (size_t i = 1; i < StateRows.size(); ++i)
            if (StateRows[i].event == event)
                return checked[i];
        return false;
    };
    // The host's answer is not final here: for some buttons the call also asks for a zoom step or
    // for navigation, and disables them without it.
    for (size_t i = 0; i < StateRows.size(); ++i)
        SetToolbarMappedControlEnabled(MappedResourceID(StateRows[i].mapped), enabled[i]);
    SetToolbarProjection(projection);
    // Walks the buttons in their fixed order and finds the row of each. Button 3 comes first and
    // takes the checked answer of event 43. Rows with button 0 match nothing, as CheckedOrder
    // holds no 0.
    for (const int button : CheckedOrder)
        for (size_t i = 0; i < StateRows.size(); ++i)
            if (StateRows[i].checkedButton == button)
                SetToolbarButtonStatus(button, checked[i]);

    ViewPanes::IGridMode* grid = host ? host->GetGridMode() : nullptr;
    const bool g = grid && grid->IsGridSnapOn();
    const int r = view->GetRenderTypeIndex();
    const int mode = view->GetDisplayMode();
    const bool pp = mode == ViewPanes::DisplayMode::PlanPlot;
    const bool m3 = mode == ViewPanes::DisplayMode::Schematic;
    const bool k = pane->GetPaneKind() == PaneWithoutNavigation;
    const double scale = ViewPanes::GetTOPScale()->GetDisplayScale(pane);
    const bool u = GetUnifiedNavigationEnabled();
    const int kind = RenderParametersAccessor::GetRenderParameters(r, pp).kind;
    const bool rk = kind == RenderKind::HiddenLines || kind == RenderKind::RealTime;
    const int sectionId = view->GetCurrentSectionId();
    const int sectionTb = view->GetCurrentSectionTbNr();
    int sectionKey = 0;
    view->GetSectionKey(sectionKey);
    const bool n = sectionKey != 0;
    const bool f = view->IsCameraLocked();

    // Visibility is set anew on each update, for both outcomes, so a button hidden in one display
    // mode comes back when the pane changes to another.
    SetToolbarButtonVisible(1, !pp);
    SetToolbarButtonVisible(5, !(pp || m3 || u));
    SetToolbarButtonVisible(6, !(pp || m3 || u));
    SetToolbarButtonVisible(13, !(pp || m3));
    SetToolbarButtonVisible(14, !(pp || m3));
    // Buttons 15 and 17 exclude each other: 15 stands for event 39 and 17 for event 53, and while
    // one event is checked the other's button is hidden.
    SetToolbarButtonVisible(15, !(pp || checkedOf(53) || m3));
    SetToolbarButtonVisible(16, !(pp || m3));
    SetToolbarButtonVisible(18, !(pp || g || m3 || k));
    SetToolbarButtonVisible(23, checkedOf(269));
    SetToolbarButtonVisible(9, true);
    SetToolbarButtonVisible(17, !(pp || checkedOf(39) || m3));
    SetToolbarButtonVisible(22, rk && !m3);
    SetToolbarButtonVisible(24, !(n || f || pp || m3));

    InitScales();
    SetDisplayScale(scale);

    ControlKit::SectionSelector* selector = m_Popup ? m_Popup->GetSectionSelector() : nullptr;
    // BeginInit and EndInit enclose the replacing of the choices and the setting of the current
    // section. Both are called under the same condition so that they stay paired.
    if (selector && OwnsPopup())
        selector->BeginInit();
    SetCurrentSection(sectionId, sectionTb);
    if (selector && OwnsPopup())
        selector->EndInit();

    // Must be set before InitRenderTypes, which reads it to look up the render parameters.
    // OnStatusChanged also uses it to tell draw modes from render types.
    m_IsPlanPlotMode = pp;
    SetExposureValue(view->GetExposure());
    SetToggleButtonTooltip(9, HostText(m3 ? SchematicScaleTooltip : ScaleTooltip));

    if (!pp) {
        // Stays -1 when there is no current menu action; the restriction is then asked for with
        // that number.
        int t = -1;
        const KorvaneController* controller = KorvaneController::Instance();
        if (const std::shared_ptr<IMenuAction> action =
                controller ? controller->GetCurrentMenuAction() : nullptr)
            action->GetRenderTypeNumber(t);
        // Real-time entries are enabled only if the content service reports restriction 0; without
        // a service they are disabled.
        const bool realTime = content && content->GetRenderTypeRestriction(t) == 0;
        InitRenderTypes(true, false, realTime);
        SetRenderType(r);
        // Hidden by a plan layout or a schematic view before; nothing else would show it again.
        SetToolbarButtonVisible(int(ToggleButton::RenderType), true);
    } else {
        m_IsPlanPlotMode = true;
        // Outside the preview the render type list is reused for the two draw modes. The old
        // entries go first, so that positions 0 and 1 are the ones OnStatusChanged expects.
        if (!GetPlanPlotPreviewMode()) {
            RemoveComboBoxItems(int(ToggleButton::RenderType));
            SetToolbarButtonVisible(10, true);
            for (const unsigned text : PlanPlotDrawModeTexts)
                AddComboBoxItem(int(ToggleButton::RenderType), HostText(text).toStdWString().c_str());
            // Also stores the draw mode in m_RenderType, so in a plan layout GetRenderType returns
            // a draw mode.
            SetRenderType(GetPlanplotWYSIWYGDrawMode());
            SetToolbarButtonVisible(19, false);
        } else {
            SetToolbarButtonVisible(10, false);
        }
    }
    // Has to follow the branches above, because the one for other modes has just shown the render
    // types again.
    if (m3)
        SetToolbarButtonVisible(10, false);
}

// The list is built as sections, separator, choice by interactor. Two sections give four entries;
// no sections, or a lock that was not obtained, leave just the interactor entry.
void TopCoreViewToolbar::SetCurrentSection(int archSectionID, int archSectionTBNumber) {
    if (!m_Popup)
        return;
    int key = 0;
    if (const ViewPanes::IVPaneView* view = m_VPane ? m_VPane->GetView() : nullptr)
        view->GetSectionKey(key);
    std::vector<SectionSelection::SectionEntry> sections;
    if (m_pSectionSelection) {
        // Only tried: a document that is being written lists no sections this time.
        constexpr int ReadSections = 3;
        const ArrayWriteLockGuardImpl lock(ArrayWriteLockGuardImpl::TryToLock, ReadSections);
        if (lock.OwnsLock())
            m_pSectionSelection->GetSections(key, sections);
    }
    // The commands below are kept by the selector and may be called when the toolbar no longer
    // exists; the guarded pointer then turns them into no-ops.
    QPointer<TopCoreViewToolbar> self(this);
    const auto activate = [self](const ControlKit::SectionDescription& chosen) {
        if (self)
            self->OnSectionSelected(&chosen);
    };
    std::vector<ControlKit::SectionDescription> choices;
    for (const SectionSelection::SectionEntry& entry : sections) {
        ControlKit::SectionDescription choice;
        choice.SectionId = entry.first.first;
        choice.SectionTbNr = entry.first.second;
        choice.Name = QString::fromStdWString(entry.second) +
                      ControlKit::SectionDescription::ResetButtonPlaceholderAffix;
        choice.ActivationCommand = activate;
        choices.push_back(std::move(choice));
    }
    if (!choices.empty()) {
        ControlKit::SectionDescription separator;
        separator.SectionId = SectionSeparatorId;
        separator.IsSeparator = true;
        choices.push_back(std::move(separator));
    }
    ControlKit::SectionDescription byInteractor;
    byInteractor.SectionId = SectionSelectByInteractorId;
    byInteractor.ActivationCommand = activate;
    choices.push_back(std::move(byInteractor));

    // Stored ahead of the thread check, so a call from another thread still updates the id
    // although the selector keeps its old choices.
    m_CurrentArchSectionId = archSectionID;
    if (!OwnsPopup())
        return;
    ControlKit::SectionSelector* selector = m_Popup->GetSectionSelector();
    selector->SetChoices(std::move(choices));
    // Set once and kept over later refills, since it does not depend on the list.
    if (!selector->NoSelectionCommand)
        selector->NoSelectionCommand = [self] {
            if (self)
                self->OnSectionSelected(nullptr);
        };
    m_Popup->SetCurrentSection(archSectionID, archSectionTBNumber);
}

// A null description means that the selection was cleared. The host is told first and the id is
// stored last, because the actions are worked out from the section shown before the choice.
void TopCoreViewToolbar::OnSectionSelected(const ControlKit::SectionDescription* chosen) {
    const KorvaneController* controller = KorvaneController::Instance();
    const std::shared_ptr<IMenuAction> action = controller ? controller->GetCurrentMenuAction() : nullptr;
    void* document = controller ? controller->GetDocument() : nullptr;
    void* context = controller ? controller->GetViewContext() : nullptr;
    // Without a window, action, document or context nothing is sent and the stored section stays
    // as it was.
    if (!m_ParentHwnd || !action || !document || !context)
        return;
    // Copied: the commands below may refill the selector that holds the description.
    const std::optional<ControlKit::SectionDescription> d =
        chosen ? std::optional<ControlKit::SectionDescription>(*chosen) : std::nullopt;
    QPointer<TopCoreViewToolbar> self(this);
    win::SendMessageW(m_ParentHwnd, win::WM_CHILDACTIVATE, 0, 0);
    const ToolbarRules::SectionActions actions = ToolbarRules::SectionSelectionActions(
        m_CurrentArchSectionId, d ? std::optional<int>(d->SectionId) : std::nullopt,
        SectionSelectByInteractorId);
    if (actions.endAction)
        action->EndAction(document, context);
    if (actions.showClipBox)
        SetToolbarButtonVisible(int(ToggleButton::ClipBox), true);
    // Each click is sent and handled before the next. A handler may remove the toolbar, so its
    // existence is tested before every round.
    for (int i = 0; i < actions.sectionClicks && self; ++i)
        SendCommand(GetEventIdOfButton(int(ToggleButton::Sections)));
    if (!self)
        return;
    if (!d) {
        m_CurrentArchSectionId = SectionOffId;
        return;
    }
    // Positive ids are real sections. The special ids 0 and -1 skip the activation and are just
    // remembered.
    if (d->SectionId > 0) {
        action->EndAction(document, context);
        if (m_pSectionSelection)
            m_pSectionSelection->ActivateSection(m_VPane, d->SectionId, d->SectionTbNr,
                                                 SectionSelection::Activation_WithCameraChange);
    }
    m_CurrentArchSectionId = d->SectionId;
}

} // namespace KorvaneWpfControls
