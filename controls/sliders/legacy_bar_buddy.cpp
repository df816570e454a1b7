#include "controls/sliders/legacy_bar_buddy.h"

#include "controls/edit/korvane_edit_box.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/korvane_dialog.h"
#include "legacy/model/control_property.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/range_base.h"

#include <QEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace KorvaneWpfControls {

namespace {

using EditBoxType = KorvaneEditBox::EditBoxTypeEnum;

// The spacer between a shown box and a horizontal bar.
constexpr double SpacerWidth = 5.0;
// The integer box without an item model takes this many characters.
constexpr int IntegerBoxLength = 12;

// A bar's double as the integer box's value: native records may carry any double, the box holds an int.
int ClampedInt(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(value), Lowest, Highest));
}

} // namespace

LegacyBarBuddy::LegacyBarBuddy(ui::RangeBase& bar, const char* typeError)
    : m_bar(bar), m_typeError(typeError) {
    m_bar.ValueChanged.Subscribe([this](double, double) { ShowValue(); });
}

LegacyBarBuddy::~LegacyBarBuddy() = default;

void LegacyBarBuddy::Attach(KorvaneEditBox* box, ui::FrameworkElement* spacer) {
    m_box = box;
    m_spacer = spacer;
    if (!box)
        return;
    // After the box's own handling, which has checked the content and told the user what is wrong.
    box->AddHandler(
        ui::Keyboard::LostKeyboardFocusEvent,
        [this](ui::FrameworkElement&, ui::RoutedEventArgs&) { OnLostFocus(); }, true);
    box->EditationHasFinishedEvent.Subscribe([](KorvaneEditBox&, const KorvaneEditBox::EditFinishEventArgs&) {
        KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing();
    });
    Initialise();
    SetShown(m_shown);
}

void LegacyBarBuddy::Initialise() {
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(&m_bar);
    if (model && m_box->InitKorvaneEditBoxByControlProperty(model, false, true, true)) {
        ShowValue();
        return;
    }
    m_box->InitKorvaneEditBoxForIntValue(
        IntegerBoxLength, ClampedInt(std::round(m_bar.Minimum())), ClampedInt(std::round(m_bar.Maximum())),
        QVariant(), KorvaneEditBox::DisplayFormatTypeEnum::Default, QString(), QString(), QString(), true);
    ShowValue();
}

void LegacyBarBuddy::SetShown(bool shown) {
    m_shown = shown;
    if (m_box)
        m_box->SetValue(ui::FrameworkElement::VisibilityProperty,
                        shown ? ui::Visibility::Visible : ui::Visibility::Collapsed);
    if (m_spacer) {
        const bool horizontal = m_bar.GetValue(ui::RangeBase::OrientationProperty) == Qt::Horizontal;
        m_spacer->SetValue(ui::FrameworkElement::WidthProperty, shown && horizontal ? SpacerWidth : 0.0);
    }
}

void LegacyBarBuddy::ShowValue() {
    if (!m_box || m_box->hasFocus())
        return;
    const double value = m_bar.Value();
    if (m_box->EditBoxType() == EditBoxType::DoubleVal)
        m_box->SetDoubleValue(value);
    else if (m_box->EditBoxType() == EditBoxType::IntVal)
        m_box->SetIntValue(ClampedInt(value));
}

void LegacyBarBuddy::Report(QObject* bar) {
    QEvent moved(QEvent::Scroll);
    CWPFWindowHelper::instance().OnScrollChanged(bar, &moved);
}

double LegacyBarBuddy::BuddyValue(KorvaneEditBox& box, const char* typeError) {
    if (box.EditBoxType() == EditBoxType::IntVal)
        return box.GetIntValue();
    if (box.EditBoxType() == EditBoxType::DoubleVal)
        return box.GetDoubleValue();
    throw runtime::ArgumentException(QString::fromLatin1(typeError));
}

void LegacyBarBuddy::OnLostFocus() {
    if (!m_box || m_box->GetControlContentStatus() != KorvaneEditBox::ControlContentStatusEnum::Content_IsOk)
        return;
    double value = 0.0;
    try {
        value = BuddyValue(*m_box, m_typeError);
    } catch (const runtime::ArgumentException& e) {
        // A mask that pairs a bar with a text box is a programming error; the user's focus move goes on.
        qWarning().noquote() << e.Message();
        return;
    }
    const double before = m_bar.Value();
    m_bar.SetCurrentValue(ui::RangeBase::ValueProperty, value);
    if (m_bar.Value() != before && committed)
        committed();
    ShowValue();
}

} // namespace KorvaneWpfControls
