/*
 * Creates the popup strip and forwards the toolbar operations to it. Nearly every change passes
 * OwnsPopup first, so a call from another thread, or after the strip is gone, leaves it untouched.
 * User actions go the other way: button and status numbers become events through ToolbarRules,
 * events become window ids, and PostCommand or SendCommand delivers them as WM_COMMAND. Lists such
 * as scales and render types are collected from the host in full and then handed over in one call.
 */
#include "bars/toolbars/wpf_toolbar.h"

#include "bars/toolbars/toolbar_rules.h"
#include "include/tevkor/korvane_controller.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/render_parameters.h"
#include "include/tevkor/resource_store.h"
#include "include/tevkor/ui_config.h"
#include "platform/ui/stack_panel.h"
#include "platform/win/message_words.h"
#include "platform/win/messages.h"

#include <QThread>

namespace KorvaneWpfControls {

namespace {

constexpr unsigned EditRenderTypesText = 100708;
constexpr int HostTextLength = 100;
constexpr int ScaleTextLength = 255;
// Serves both as the preset result and as the end mark, so an exporter that writes no result also
// ends the loop in InitScales.
constexpr int EndOfScales = -1;

// WM_COMMAND carries the command id in the low word. The high word stays 0, as for a menu command.
win::WPARAM CommandWord(int windowId) {
    return win::LOWORD(unsigned(windowId));
}

} // namespace

WpfToolbar::WpfToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                       ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper)
    : MDIToolbar(parentHwnd, vpane, zoomStackWrapper) {
    // The qualified name states what happens in a constructor anyway: an override of
    // CreatePopupControl in a subclass is not reached from here.
    m_Popup = WpfToolbar::CreatePopupControl();
    SetRootVisual(m_Popup);
    m_RightCustomPanel = m_Popup->GetRightCustomPanel();
}

WpfToolbar::~WpfToolbar() = default;

ControlKit::WpfPopupWnd* WpfToolbar::CreatePopupControl() {
    return new ControlKit::WpfPopupWnd(ParentWidget());
}

// Qt widgets may be touched only from the thread they belong to. The result is also false once the
// strip has been destroyed, so callers need no null check of their own.
bool WpfToolbar::OwnsPopup() const {
    return m_Popup && m_Popup->thread() == QThread::currentThread();
}

QString WpfToolbar::HostText(unsigned textId) {
    // One element more than the text length leaves room for the terminator. The buffer starts
    // zeroed, so a text that is not found and not written gives an empty string.
    wchar_t buffer[HostTextLength + 1] = {};
    ll_get_text(textId, buffer, HostTextLength + 1);
    return QString::fromWCharArray(buffer);
}

int WpfToolbar::GetEventIdOfButton(int button) const {
    return ToolbarRules::ButtonEventId(button);
}

int WpfToolbar::GetEventIdOfStatus(int status) const {
    return ToolbarRules::StatusEventId(status);
}

void WpfToolbar::PostCommand(int eventId) const {
    const int windowId = GetWinIDFromEventID(eventId);
    if (windowId != -1)
        win::PostMessageW(m_ParentHwnd, win::WM_COMMAND, CommandWord(windowId), 0);
}

// Returns after the window has handled the command. The handler may remove this toolbar, so a
// caller that goes on using it must check that it still exists.
void WpfToolbar::SendCommand(int eventId) const {
    const int windowId = GetWinIDFromEventID(eventId);
    if (windowId != -1)
        win::SendMessageW(m_ParentHwnd, win::WM_COMMAND, CommandWord(windowId), 0);
}

void WpfToolbar::TakeProjectionsPopupSize(bool open) {
    // A closed popup has size 0, which GetProjectionsPopupRect then passes on.
    if (!open || !m_Popup) {
        m_ProjectionsPopupWidth = 0;
        m_ProjectionsPopupHeight = 0;
        return;
    }
    const QSize size = m_Popup->ProjectionsPopupSize();
    const double scale = GetDpiScale(false);
    // Converts Qt's logical size to physical pixels, dropping fractions: at a scale of 1.25 a
    // width of 201 becomes 251.
    m_ProjectionsPopupWidth = int(size.width() * scale);
    m_ProjectionsPopupHeight = int(size.height() * scale);
}

void WpfToolbar::AdjustDropDowns(int nearToEdge) {
    if (!m_Popup)
        return;
    const win::RECT client = ParentClientRect();
    // The opposite conversion: a client area 900 pixels high at a scale of 1.5 limits the
    // drop-downs to 600 logical units.
    m_Popup->SetPopupHeightConstraint((client.bottom - client.top) / GetDpiScale(false));
    // Drop-downs open away from the edge: downwards from a strip at the top, upwards in the other
    // cases.
    m_Popup->SetPopupPlacement(nearToEdge == ToolbarRules::EdgeTop ? ControlKit::WpfPopupWnd::PlacementBottom
                                                                   : ControlKit::WpfPopupWnd::PlacementTop);
}

void WpfToolbar::CleanUp() {
    // A strip that goes while a drop-down is open may never report its closing. A flag left set
    // would keep TopCoreViewToolbar from updating.
    m_ComboOpened = false;
    MDIToolbar::CleanUp();
}

void WpfToolbar::UpdateToolbarProperties(ViewPanes::IVPane*) {
    if (QWidget* window = m_HwndSource ? m_HwndSource->Widget() : nullptr; window && IsShown())
        window->update();
}

void WpfToolbar::SetToolbarProjection(int projection) {
    if (OwnsPopup())
        m_Popup->SetProjection(projection);
}

void WpfToolbar::SetToolbarButtonVisible(int button, bool visible) {
    if (OwnsPopup())
        m_Popup->SetToggleButtonVisibility(ControlKit::ToggleButton(button), visible);
}

void WpfToolbar::SetToolbarButtonStatus(int button, bool checked) {
    if (OwnsPopup())
        m_Popup->SetToggleButtonStatus(ControlKit::ToggleButton(button), checked);
}

bool WpfToolbar::GetToolbarButtonStatus(int button) const {
    return m_Popup && m_Popup->GetToggleButtonStatus(ControlKit::ToggleButton(button));
}

void WpfToolbar::SetToggleButtonEnabled(int button, bool enabled) {
    if (OwnsPopup())
        m_Popup->SetToggleButtonEnabled(ControlKit::ToggleButton(button), enabled);
}

// The host's answer can only be narrowed: a disabled command stays disabled, while an enabled one
// may still lack a zoom step or navigation. An enabled command with the condition ZoomNext, for
// instance, is disabled when the stack has no next entry.
void WpfToolbar::SetToolbarMappedControlEnabled(ViewPanes::KorvtopResourceIDMapper::MappedResourceID id,
                                                bool enabled) {
    if (!m_VPane || !m_ZoomStackWrapper)
        return;
    bool previous = false;
    bool next = false;
    // The zoom stack matters only for an enabled command. Without a stack both directions count as
    // unavailable.
    if (enabled) {
        if (const ViewPanes::CZoomStack* stack = m_ZoomStackWrapper->GetZoomStack()) {
            previous = stack->IsPrevious() == 1;
            next = stack->IsNext() == 1;
        }
    }
    const std::optional<ToolbarRules::MappedButton> target = ToolbarRules::MappedButtonOf(id);
    // Some host commands have no button on the strip, and for them there is nothing to do.
    if (!target)
        return;
    constexpr int CannotWalk = 2;
    bool state = enabled;
    switch (target->condition) {
    case ToolbarRules::EnableCondition::Always:
        break;
    case ToolbarRules::EnableCondition::NavigationAvailable:
        state = enabled && m_VPane->GetNavigationKind() != CannotWalk;
        break;
    case ToolbarRules::EnableCondition::ZoomPrevious:
        state = enabled && previous;
        break;
    case ToolbarRules::EnableCondition::ZoomNext:
        state = enabled && next;
        break;
    }
    SetToggleButtonEnabled(target->button, state);
}

void WpfToolbar::SetToggleButtonTooltip(int button, const QString& tooltip) {
    if (OwnsPopup())
        m_Popup->SetToggleButtonTooltip(ControlKit::ToggleButton(button), tooltip);
}

win::RECT WpfToolbar::GetProjectionsPopupRect() const {
    const int placement = m_Popup ? m_Popup->PopupPlacement() : ControlKit::WpfPopupWnd::PlacementTop;
    return ToolbarRules::ProjectionsPopupRect(GetToolbarRect(), m_ProjectionsPopupWidth,
                                              m_ProjectionsPopupHeight, placement);
}

void WpfToolbar::SetRenderType(int value) {
    m_RenderType = value;
    if (OwnsPopup())
        m_Popup->SetRenderType(value);
}

void WpfToolbar::SetDisplayScale(double value) {
    m_DisplayScale = value;
    if (OwnsPopup())
        m_Popup->SetDisplayScale(value);
}

void WpfToolbar::AddComboBoxItem(int comboType, const wchar_t* item) {
    // A null item still adds an empty entry, so the positions of later entries do not shift.
    if (OwnsPopup())
        m_Popup->AddComboBoxItem(comboType, item ? QString::fromWCharArray(item) : QString());
}

void WpfToolbar::RemoveComboBoxItemAt(int comboType, int itemIndex) {
    if (OwnsPopup())
        m_Popup->RemoveComboBoxItemAt(comboType, itemIndex);
}

void WpfToolbar::RemoveComboBoxItems(int comboType) {
    if (OwnsPopup())
        m_Popup->RemoveComboBoxItems(comboType);
}

void WpfToolbar::InitScales() {
    QStringList scales;
    const KorvaneController* controller = KorvaneController::Instance();
    if (const std::shared_ptr<IStwExport> exporter = controller ? controller->GetScaleExport() : nullptr) {
        // Asks for scale 0, 1, 2 and so on until the result is the end mark. Buffer and result are
        // reset in each round, so nothing carries over from the previous scale.
        for (int i = 0;; ++i) {
            wchar_t buffer[ScaleTextLength] = {};
            int result = EndOfScales;
            exporter->GetScaleText(buffer, ScaleTextLength, i, result);
            if (result == EndOfScales)
                break;
            // Guarantees a terminator even if the exporter filled the whole buffer; the text is
            // then cut to 254 characters.
            buffer[ScaleTextLength - 1] = L'\0';
            scales << QString::fromWCharArray(buffer).trimmed();
        }
    }
    // Also called with an empty list, so scales from an earlier call do not remain when there is
    // no exporter.
    if (OwnsPopup())
        m_Popup->InitScales(scales);
}

void WpfToolbar::InitRenderTypes(bool bModifiable, bool, bool bEnableRTrendererItems) {
    ControlKit::ViewTypeCollection types;
    // The entry for editing comes first, so in a modifiable list render set i stands at position i
    // + 1. It alone passes true as the fourth argument.
    if (bModifiable)
        types.emplace_back(HostText(EditRenderTypesText), false, false, true, true);
    const int count = RenderParametersAccessor::GetRenderParametersSize();
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromStdWString(RenderParametersAccessor::GetRenderParametersName(i));
        // Real-time sets stay in the list when they are not allowed, but disabled, so the
        // positions of the others do not change. The lookup depends on m_IsPlanPlotMode, which
        // must be up to date before the call.
        const bool enabled =
            bEnableRTrendererItems ||
            RenderParametersAccessor::GetRenderParameters(i, m_IsPlanPlotMode).kind != RenderKind::RealTime;
        // Both must agree: the list has to be modifiable and the set itself has to allow deletion.
        const bool deletable = bModifiable && RenderParametersAccessor::GetCanDeleteRenderParameters(i);
        types.emplace_back(name, deletable, bModifiable, false, enabled);
    }
    if (OwnsPopup())
        m_Popup->InitRenderTypes(types);
}

void WpfToolbar::InitLayouts(const QStringList& layouts) {
    if (OwnsPopup())
        m_Popup->InitLayouts(layouts);
}

// Does nothing for toolbars without a section selector; TopCoreViewToolbar overrides it.
void WpfToolbar::SetCurrentSection(int, int) {}

void WpfToolbar::SetNavigationModeTooltip() {
    if (OwnsPopup())
        m_Popup->SetNavigationModeTooltip();
}

} // namespace KorvaneWpfControls
