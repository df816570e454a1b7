#include "bars/toolbars/top_core_view_toolbar.h"

#include "bars/toolbars/toolbar_rules.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/text_box_spin_control_behavior.h"
#include "include/tevkor/gr_resources.h"
#include "include/tevkor/korvane_controller.h"
#include "include/tevkor/model_drawing.h"
#include "include/tevkor/ui_config.h"
#include "include/tevkor/view_settings.h"
#include "platform/ui/stack_panel.h"
#include "platform/win/message_words.h"
#include "platform/win/messages.h"
#include "services/localization/localize_extension.h"

#include <QApplication>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using ControlKit::ToggleButton;

constexpr double ExposureMinimum = -25.0;
constexpr double ExposureMaximum = 25.0;
constexpr double ExposureStep = 0.5;
constexpr double ExposureTolerance = 0.01;
constexpr int ExposurePrecision = 1;
constexpr int ExposureTextLength = 8;
constexpr int ExposureWidth = 70;
constexpr int HelpBase = 65536;
constexpr int ExposureHelpId = 32861;
// The host text of the exposure box's tool tip.
const QString ExposureToolTipText = QStringLiteral("700025");
constexpr int ExposureEvent = 38;
constexpr win::WPARAM EscapeKey = 27;

} // namespace

struct TopCoreViewToolbar::Private {
    ui::Event<KorvaneEditBox&, const KorvaneEditBox::EditFinishEventArgs&>::Token finished = 0;
    ui::Event<KorvaneEditBox&, const KorvaneEditBox::SpinButtonUpClickedEventArgs&>::Token up = 0;
    ui::Event<KorvaneEditBox&, const KorvaneEditBox::SpinButtonDownClickedEventArgs&>::Token down = 0;
};

TopCoreViewToolbar::TopCoreViewToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                       ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper)
    : WpfToolbar(parentHwnd, vpane, zoomStackWrapper), d(std::make_unique<Private>()) {
    if (ViewPanes::IVPanesHost* host = ViewPanes::GetVPanesHostInstance())
        if (ViewPanes::IVPaneContentService* content = host->GetContentService())
            m_pSectionSelection = content->GetSectionSelection();
    connect(m_Popup, &ControlKit::WpfPopupWnd::StatusChanged, this, &TopCoreViewToolbar::OnStatusChanged);
    m_Popup->SetProjection(HostProjection::Plan);
    if (ui::StackPanel* panel = m_Popup->GetRightCustomPanel()) {
        auto* spin = new KorvaneEditBox(panel);
        spin->SetValue(KorvaneEditBox::SuppressMsgNotificationProperty, true);
        spin->SetValue(KorvaneEditBox::IsAutomaticUnitConversionRequiredProperty, false);
        spin->InitKorvaneEditBoxForDoubleValue(
            ExposureTextLength, ExposurePrecision, ExposureMinimum, ExposureMaximum, 0.0,
            KorvaneEditBox::DisplayFormatTypeEnum::Default, false, false,
            KorvaneEditBox::DimensionFactorTypeEnum::DimensionFactorType_Undefined, false,
            KorvaneEditBox::DisplayedUnitTypeEnum::UnitType_Undefined, QString(), QString(), QString(),
            false);
        spin->SetPrecision(ExposurePrecision);
        spin->SetDoubleValue(0.0);
        WpfGuiHelpers::TextBoxSpinControlBehavior::SetIncrementalStepAttached(*spin, ExposureStep);
        WpfGuiHelpers::TextBoxSpinControlBehavior::SetIsTextBoxAttached(*spin, true);
        HelpSupport::SetHelp(spin, HelpBase, ExposureHelpId);
        spin->setToolTip(WpfGuiHelpers::LocalizeExtension(ExposureToolTipText).ProvideValue());
        spin->setFixedWidth(ExposureWidth);
        panel->AddChild(spin);
        m_ExposureSpin = spin;
        d->finished = spin->EditationHasFinishedEvent.Subscribe([this](KorvaneEditBox& box, const auto&) {
            if (box.GetControlContentStatus() == KorvaneEditBox::ControlContentStatusEnum::Content_IsOk)
                ChangeExposure(false, false);
        });
        d->up = spin->SpinButtonUpClickedEvent.Subscribe(
            [this](KorvaneEditBox&, const auto&) { ChangeExposure(true, true); });
        d->down = spin->SpinButtonDownClickedEvent.Subscribe(
            [this](KorvaneEditBox&, const auto&) { ChangeExposure(true, false); });
    }
}

TopCoreViewToolbar::~TopCoreViewToolbar() {
    if (KorvaneEditBox* spin = m_ExposureSpin) {
        spin->EditationHasFinishedEvent.Unsubscribe(d->finished);
        spin->SpinButtonUpClickedEvent.Unsubscribe(d->up);
        spin->SpinButtonDownClickedEvent.Unsubscribe(d->down);
        delete spin;
    }
}

KorvaneEditBox* TopCoreViewToolbar::ExposureSpin() const {
    return m_ExposureSpin;
}

void TopCoreViewToolbar::SetExposureValue(double value) {
    if (value == m_Exposure || !std::isfinite(value))
        return;
    m_Exposure = value;
    if (m_ExposureSpin)
        m_ExposureSpin->SetDoubleValue(value);
}

void TopCoreViewToolbar::ChangeExposure(bool rounding, bool up) {
    if (!m_ExposureSpin)
        return;
    const double x = m_ExposureSpin->GetDoubleValue();
    if (!std::isfinite(x) || std::fabs(x - m_Exposure) < ExposureTolerance)
        return;
    m_Exposure = ToolbarRules::ExposureValue(x, rounding, up);
    if (rounding)
        m_ExposureSpin->SetDoubleValue(m_Exposure);
    // An event without a window id posts nothing, rather than a command word of 0xFFFF.
    const int windowId = GetWinIDFromEventID(ExposureEvent);
    if (windowId != -1)
        win::PostMessageW(m_ParentHwnd, win::WM_COMMAND, win::LOWORD(unsigned(windowId)), 0);
}

void TopCoreViewToolbar::Show(int horizMargin, int vertMargin, int nearToEdge) {
    if (!m_Popup)
        return;
    if (!m_Popup->HasShortcutCallbacks()) {
        const auto shortcut = [](int eventId) -> QString {
            const KorvaneController* controller = KorvaneController::Instance();
            const CConvertHotKey* converter = controller ? controller->GetHotKeyConverter() : nullptr;
            std::wstring text;
            if (eventId > 0 && converter && converter->getHotKeyString(eventId, text, 0))
                return QString::fromStdWString(text);
            return {};
        };
        m_Popup->ButtonShortcut = [this, shortcut](ToggleButton b) {
            return shortcut(GetEventIdOfButton(int(b)));
        };
        m_Popup->StatusShortcut = [this, shortcut](ControlKit::ButtonStatus s) {
            return shortcut(GetEventIdOfStatus(int(s)));
        };
    }
    m_Popup->SetPlanPlotMode(m_IsPlanPlotMode);
    WpfToolbar::Show(horizMargin, vertMargin, nearToEdge);
}

void TopCoreViewToolbar::SetNavigationModeTooltip() {
    WpfToolbar::SetNavigationModeTooltip();
}

bool TopCoreViewToolbar::HasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* window = m_HwndSource ? m_HwndSource->Widget() : nullptr;
    return focus && window && window->isAncestorOf(focus);
}

win::LRESULT TopCoreViewToolbar::MessageHook(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                             win::LPARAM lParam) {
    if (message == win::WM_SETFOCUS || message == win::WM_KILLFOCUS) {
        win::COPYDATASTRUCT record;
        record.dwData = CopyDataWord::ToolbarFocus;
        // The host reads gained or lost from the byte count.
        record.cbData = message == win::WM_SETFOCUS ? 0 : 1;
        record.lpData = nullptr;
        win::MSG forward;
        forward.hwnd = m_ParentHwnd;
        forward.message = win::WM_COPYDATA;
        forward.wParam = 0;
        forward.lParam = reinterpret_cast<win::LPARAM>(&record);
        ViewPanes::IVPanesHost* host = ViewPanes::GetVPanesHostInstance();
        const ViewPanes::IVPaneView* view = m_VPane ? m_VPane->GetView() : nullptr;
        if (host && view) {
            int viewId = 0;
            view->GetViewId(viewId);
            host->DispatchViewMessage(forward, viewId);
        }
    } else if (message == win::WM_KEYDOWN && wParam == EscapeKey) {
        win::SetFocus(m_ParentHwnd);
    }
    return WpfToolbar::MessageHook(hwnd, message, wParam, lParam);
}

} // namespace KorvaneWpfControls
