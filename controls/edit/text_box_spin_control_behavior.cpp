/*
 * Puts an up and a down button at the right end of an edit box and steps its value on each
 * accepted click. The attached property marks the box at once, while the buttons are built when it
 * is loaded. A click takes a snapshot, works out the new value, shows and checks it, and then
 * either restores the snapshot or commits and reports. Taking, showing, comparing and restoring
 * each choose by the box's type, with text as the default case, so a type that needs its own
 * treatment has to get it in all four places.
 */
#include "controls/edit/text_box_spin_control_behavior.h"

#include "controls/edit/edit_box_adorner_support.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/korvane_spin_control.h"
#include "include/tevkor/classic_controls.h"
#include "include/tevkor/korvane_styles.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/automation_id.h"

#include <QEvent>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace WpfGuiHelpers {

using KorvaneWpfControls::KorvaneEditBox;
using KorvaneWpfControls::KorvaneSpinControl;

namespace {

constexpr char UpAutomationId[] = "KorvaneSpinControl_ButtonUp";
constexpr char DownAutomationId[] = "KorvaneSpinControl_ButtonDown";
constexpr int UpDownCtrlCurValueChange = 11;

// The value as the box holds it, before a step.
struct SpinValue {
    // Stays 0 for a box stepped through its text; Spin then reads the number from the text.
    double number = 0.0;
    QString text; // the user text, for the boxes stepped through their text
};

// Fills only the member that fits the box's type. Unchanged and Restore choose by the same type
// and so read the member filled here.
SpinValue Current(KorvaneEditBox& box) {
    SpinValue v;
    switch (box.EditBoxType()) {
    case KorvaneEditBox::EditBoxTypeEnum::DoubleVal:
        v.number = box.GetDoubleValue();
        break;
    case KorvaneEditBox::EditBoxTypeEnum::IntVal:
        v.number = box.GetIntValue();
        break;
    default:
        v.text = box.GetTextFromEditBox();
        break;
    }
    return v;
}

// Shows `value` in the box by its type; false when the box refuses it.
bool Show(KorvaneEditBox& box, double value) {
    switch (box.EditBoxType()) {
    case KorvaneEditBox::EditBoxTypeEnum::DoubleVal:
        return box.SetDoubleValue(value);
    case KorvaneEditBox::EditBoxTypeEnum::IntVal:
        // Converting a double outside the int range is undefined, so such a value is refused
        // first: 2147483647 plus a step of 1 never reaches the cast.
        if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<int>::max()))
            return false;
        // Cuts towards zero. With a step of 0.5, up from 4 gives 4.5 and shows 4, which counts as
        // unchanged and is taken back; down from 4 gives 3.5 and shows 3.
        return box.SetIntValue(static_cast<int>(std::trunc(value)));
    default:
        box.SetContentAsString(QString::number(value, 'g', KorvaneEditBox::MaximalInputPrecision));
        // The setter's result is not looked at for text; a refusal shows in the check that Spin
        // makes next.
        return true;
    }
}

// Whether the box shows what it showed before the step: a box that brings the stepped value back to its
// limit has refused the step.
bool Unchanged(KorvaneEditBox& box, const SpinValue& before) {
    switch (box.EditBoxType()) {
    case KorvaneEditBox::EditBoxTypeEnum::DoubleVal:
        // With an upper limit of 10, a box at 10 is stepped to 11 and brought back to 10, which
        // equals the snapshot.
        return box.GetDoubleValue() == before.number;
    case KorvaneEditBox::EditBoxTypeEnum::IntVal:
        return box.GetIntValue() == static_cast<int>(before.number);
    default:
        return box.GetTextFromEditBox() == before.text;
    }
}

// Writes the snapshot back with the setter for the box's type, then checks the box again, because
// the last check may have judged the refused value.
void Restore(KorvaneEditBox& box, const SpinValue& before) {
    switch (box.EditBoxType()) {
    case KorvaneEditBox::EditBoxTypeEnum::DoubleVal:
        box.SetDoubleValue(before.number);
        break;
    case KorvaneEditBox::EditBoxTypeEnum::IntVal:
        box.SetIntValue(static_cast<int>(before.number));
        break;
    default:
        box.SetTextToEditBox(before.text, false);
        break;
    }
    box.TestOfControlsContent(false, true);
}

} // namespace

const ui::Property<bool> TextBoxSpinControlBehavior::IsTextBoxAttachedProperty{
    "IsTextBoxAttached", &TextBoxSpinControlBehavior::staticMetaObject, false, ui::PropertyOption::Attached,
    [](ui::DependencyObject& element, const ui::PropertyChange& change) {
        OnIsTextBoxAttachedChanged(element, change.newValue.toBool());
    }};
// Has no change handler because the step is read at each click; a new step counts from the next
// click on.
const ui::Property<double> TextBoxSpinControlBehavior::IncrementalStepAttachedProperty{
    "IncrementalStepAttached", &TextBoxSpinControlBehavior::staticMetaObject, 1.0,
    ui::PropertyOption::Attached};
const ui::Property<bool> TextBoxSpinControlBehavior::IsValidationAndNotificationOnProperty{
    "IsValidationAndNotificationOn", &TextBoxSpinControlBehavior::staticMetaObject, false,
    ui::PropertyOption::Attached};

bool TextBoxSpinControlBehavior::GetIsTextBoxAttached(const ui::DependencyObject& element) {
    return element.GetValue(IsTextBoxAttachedProperty);
}

void TextBoxSpinControlBehavior::SetIsTextBoxAttached(ui::DependencyObject& element, bool attached) {
    element.SetValue(IsTextBoxAttachedProperty, attached);
}

double TextBoxSpinControlBehavior::GetIncrementalStepAttached(const ui::DependencyObject& element) {
    return element.GetValue(IncrementalStepAttachedProperty);
}

void TextBoxSpinControlBehavior::SetIncrementalStepAttached(ui::DependencyObject& element, double step) {
    element.SetValue(IncrementalStepAttachedProperty, step);
}

bool TextBoxSpinControlBehavior::GetIsValidationAndNotificationOn(const ui::DependencyObject& element) {
    return element.GetValue(IsValidationAndNotificationOnProperty);
}

void TextBoxSpinControlBehavior::SetIsValidationAndNotificationOn(ui::DependencyObject& element, bool on) {
    element.SetValue(IsValidationAndNotificationOnProperty, on);
}

TextBoxSpinControlBehavior* TextBoxSpinControlBehavior::Of(const KorvaneEditBox& box) {
    return box.findChild<TextBoxSpinControlBehavior*>(QString(), Qt::FindDirectChildrenOnly);
}

void TextBoxSpinControlBehavior::OnIsTextBoxAttachedChanged(ui::DependencyObject& element, bool attached) {
    KorvaneEditBox* box =
        &EditBoxAdornerSupport::RequireEditBox(element, "TextBoxSpinControlBehavior.IsTextBoxAttached");
    if (!attached) {
        // Deletes the two buttons along with their parent, and Qt drops the event filter of a
        // destroyed object. Deleting null does nothing when the box was never loaded.
        delete Of(*box);
        box->SetSpinButtonsAttached(false);
        EditBoxAdornerSupport::SetRightPadding(*box, 0);
        return;
    }
    // The box is an up-down control from now on, also for queries before it is shown.
    box->SetSpinButtonsAttached(true);
    EditBoxAdornerSupport::OnEveryLoaded(*box, "_SpinAdornerFollowsLoaded", [box] {
        // The property may have been cleared between the set-up and the loading, so it is read
        // again.
        if (GetIsTextBoxAttached(*box))
            Attach(*box);
    });
}

void TextBoxSpinControlBehavior::Attach(KorvaneEditBox& box) {
    // One pair a box: a box loaded again keeps the buttons it has.
    TextBoxSpinControlBehavior* adorner = Of(box);
    if (!adorner)
        adorner = new TextBoxSpinControlBehavior(box);
    // Set on each load, also when the buttons already exist, so that the text keeps clear of them.
    EditBoxAdornerSupport::SetRightPadding(box, static_cast<int>(AdornerSize));
    box.SetSpinButtonsAttached(true);
    adorner->Place();
    adorner->raise();
    adorner->show();
}

TextBoxSpinControlBehavior::TextBoxSpinControlBehavior(KorvaneEditBox& box)
    : QWidget(&box), m_box(&box), m_up(new KorvaneSpinControl(this)), m_down(new KorvaneSpinControl(this)) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    KorvaneStyles::SetSpinArrowDirection(*m_down, KorvaneStyles::SpinArrowDown);
    m_up->setObjectName(QLatin1StringView(UpAutomationId));
    m_down->setObjectName(QLatin1StringView(DownAutomationId));
    // The same ids are used for each box, so a search for one button has to start inside its own
    // box.
    ui::AutomationId::Set(*m_up, QLatin1StringView(UpAutomationId));
    ui::AutomationId::Set(*m_down, QLatin1StringView(DownAutomationId));
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addWidget(m_up);
    panel->addWidget(m_down);
    connect(m_up, &QPushButton::clicked, this, [this] { Spin(Direction::Up); });
    connect(m_down, &QPushButton::clicked, this, [this] { Spin(Direction::Down); });
    box.installEventFilter(this);
}

void TextBoxSpinControlBehavior::Place() {
    if (!m_box)
        return;
    const int size = static_cast<int>(AdornerSize);
    setGeometry(m_box->width() - size, 0, size, m_box->height());
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13, so no row is left
    // uncovered.
    const int half = m_box->height() / 2;
    m_up->setFixedSize(size, half);
    m_down->setFixedSize(size, m_box->height() - half);
}

bool TextBoxSpinControlBehavior::eventFilter(QObject* watched, QEvent* event) {
    // Only the size matters, since the adorner's coordinates are relative to the box and move with
    // it.
    if (watched == m_box && event->type() == QEvent::Resize)
        Place();
    return QWidget::eventFilter(watched, event);
}

void TextBoxSpinControlBehavior::Spin(Direction direction) {
    if (!m_box || m_box->isReadOnly())
        return;
    KorvaneEditBox& box = *m_box;
    // The function captures locals by reference, so it must have run before this method returns.
    EditBoxAdornerSupport::Guarded(box, [&] {
        if (!box.hasFocus())
            box.SelectText(false, true);
        // The direction only sets the sign, so a negative attached step swaps what the two buttons
        // do.
        const double step = GetIncrementalStepAttached(box) * (direction == Direction::Up ? 1.0 : -1.0);
        // Must come before anything is shown, as both the comparison and the way back rely on it.
        const SpinValue before = Current(box);
        double value = before.number;
        bool parsed = true;
        if (box.EditBoxType() != KorvaneEditBox::EditBoxTypeEnum::DoubleVal &&
            box.EditBoxType() != KorvaneEditBox::EditBoxTypeEnum::IntVal) {
            double fromText = 0.0;
            const std::wstring text = before.text.toStdWString();
            parsed = GetEditValueFromString(text.c_str(), &fromText, true, true);
            value = parsed ? fromText : 0.0;
        }
        // Text that is no number becomes 0 without a step: with a step of 1, "abc" shows 0 after
        // the first click up and 1 after the second.
        const double stepped = parsed ? value + step : value;
        // The order matters. A value that is not finite is never shown, a value the box did not
        // take is not checked, and the comparison comes last so that it sees what the box made of
        // the value.
        if (!std::isfinite(stepped) || !Show(box, stepped) || !box.TestOfControlsContent(false, true) ||
            Unchanged(box, before)) {
            Restore(box, before);
            return;
        }
        // Only an accepted step gets here, and the commit comes before the report.
        if (GetIsValidationAndNotificationOn(box))
            box.FireEvent();
        // The spin events are the fallback when the mask took no report, so a click is announced
        // in one way or the other, not both.
        if (!EditBoxAdornerSupport::ReportToMask(box, UpDownCtrlCurValueChange)) {
            if (direction == Direction::Up)
                box.Send_SpinButtonUpClickedEvent();
            else
                box.Send_SpinButtonDownClickedEvent();
        }
    });
}

} // namespace WpfGuiHelpers
