/*
 * Combines two template sliders into one control with a lower and an upper value. The inner
 * sliders ignore the mouse; this control turns the pointer position into a value, picks a thumb on
 * press and moves that thumb until release. The moved inner slider reports its value to LowerValue
 * or UpperValue, and the property change then runs the rule that keeps the pair in order. A flag
 * in the private data keeps the corrections from starting that rule again.
 */
#include "controls/sliders/korvane_range_slider.h"

#include "controls/sliders/slider_rules.h"
#include "controls/sliders/slider_templates.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

const QString TemplateResource = QStringLiteral("res.KorvaneRangeSliderControlTemplate.xaml");

// The two thumbs share one track: the lower slider draws it, the upper one only its thumb.
const QString TrackLook = QStringLiteral(
    "QSlider::groove:horizontal{height:4px;background:%1;border-radius:2px;margin:0 6px;}"
    "QSlider::handle:horizontal{width:10px;margin:-7px 0;border-radius:3px;background:#FF2F6FB2;}"
    "QSlider::handle:horizontal:disabled{background:#FFB0B0B0;}");

// Turns NaN and the infinities into 0. A NaN differs even from itself, so the comparisons in
// OnPropertyChanged would take it for a change each time.
QVariant Finite(ui::DependencyObject&, const QVariant& value) {
    return QVariant(std::isfinite(value.toDouble()) ? value.toDouble() : 0.0);
}

// The value of a slider under a horizontal position of it.
double ValueUnder(const ui::Slider& slider, int x) {
    // The handle's centre follows the pointer, so it can travel the groove's width less one
    // handle. With a groove at 0, 210 wide, and a handle of 10, x = 105 gives 100 of 200 pixels,
    // the middle of the range. QStyle limits positions beyond the ends to the minimum or maximum.
    // The lower-case minimum() and maximum() are the integer range of the Qt slider; ValueAt leads
    // from there to the range of the values.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.upsideDown = slider.invertedAppearance();
    const QRect groove =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QRect handle =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    const int length = handle.width();
    const int position =
        QStyle::sliderValueFromPosition(slider.minimum(), slider.maximum(), x - groove.x() - length / 2,
                                        groove.width() - length, option.upsideDown);
    return ui::RangeBase::ValueAt(position, slider.Minimum(), slider.Maximum());
}

} // namespace

const ui::Property<double> KorvaneRangeSlider::LowerValueProperty{
    "LowerValue", &KorvaneRangeSlider::staticMetaObject, 0.0, ui::PropertyOption::BindsTwoWayByDefault, {},
    &Finite};
const ui::Property<double> KorvaneRangeSlider::UpperValueProperty{
    "UpperValue", &KorvaneRangeSlider::staticMetaObject, 0.0, ui::PropertyOption::BindsTwoWayByDefault, {},
    &Finite};
const ui::Property<bool> KorvaneRangeSlider::IsLowerEnabledProperty{
    "IsLowerEnabled", &KorvaneRangeSlider::staticMetaObject, false};
const ui::Property<bool> KorvaneRangeSlider::IsUpperEnabledProperty{
    "IsUpperEnabled", &KorvaneRangeSlider::staticMetaObject, false};

// The guarded pointers become null when a template part is destroyed, so the null checks in the
// mouse handlers also cover a part that went away during a drag.
struct KorvaneRangeSlider::Private {
    QPointer<ui::Slider> lower;
    QPointer<ui::Slider> upper;
    QPointer<ui::Slider> moving; // the thumb the pointer holds
    // True while OnPropertyChanged writes the corrected pair.
    bool pushing = false;
};

KorvaneRangeSlider::KorvaneRangeSlider(QWidget* parent) : ui::Slider(parent), d(std::make_unique<Private>()) {
    // The properties default to false, so a new slider gets both thumbs switched on here.
    SetValue(IsLowerEnabledProperty, true);
    SetValue(IsUpperEnabledProperty, true);
}

KorvaneRangeSlider::~KorvaneRangeSlider() {
    // Runs while the private data still exists, since members are destroyed only after this body.
    DetachExpressions();
}

void KorvaneRangeSlider::OnInitialized() {
    ui::Slider::OnInitialized();
    // A template set on the control itself wins over the class's own. It has to be in place before
    // ApplyTemplate.
    if (!HasLocalValue(TemplateProperty))
        SetValue(TemplateProperty, SliderTemplates::Get(TemplateResource));
    ApplyTemplate();
}

void KorvaneRangeSlider::OnApplyTemplate() {
    ui::Slider::OnApplyTemplate();
    d->lower = dynamic_cast<ui::Slider*>(GetTemplateChild(u"lowerSlider"));
    d->upper = dynamic_cast<ui::Slider*>(GetTemplateChild(u"upperSlider"));
    // The pointer is this control's: it picks the thumb nearest to where it is pressed.
    for (ui::Slider* inner : {d->lower.data(), d->upper.data()})
        if (inner)
            inner->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The template shows the values; what the user moves comes back here.
    if (d->lower)
        d->lower->ValueChanged.Subscribe(
            [this](double, double value) { SetCurrentValue(LowerValueProperty, value); });
    if (d->upper)
        d->upper->ValueChanged.Subscribe(
            [this](double, double value) { SetCurrentValue(UpperValueProperty, value); });
    if (d->lower)
        d->lower->setStyleSheet(TrackLook.arg(QStringLiteral("#FFC8CDD4")));
    if (d->upper)
        d->upper->setStyleSheet(TrackLook.arg(QStringLiteral("transparent")));
}

void KorvaneRangeSlider::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::Slider::OnPropertyChanged(change);
    // Properties are static objects, so their addresses identify them.
    const bool lowerMoved = &change.property == &LowerValueProperty;
    if ((!lowerMoved && &change.property != &UpperValueProperty) || d->pushing)
        return;
    d->pushing = true;
    // The rule gets the pair as it is after the move, and whether the other thumb is enabled. With
    // 30 and 50, moving the lower thumb to 60 passes in 60 and 50: an enabled upper thumb is
    // pushed to 60, a disabled one holds the lower thumb at 50.
    const SliderRules::RangeValues after =
        SliderRules::AfterThumbMoved({LowerValue(), UpperValue()}, lowerMoved,
                                     GetValue(lowerMoved ? IsUpperEnabledProperty : IsLowerEnabledProperty),
                                     GetValue(IsDirectionReversedProperty));
    if (after.lower != LowerValue())
        SetCurrentValue(LowerValueProperty, after.lower);
    if (after.upper != UpperValue())
        SetCurrentValue(UpperValueProperty, after.upper);
    d->pushing = false;
}

void KorvaneRangeSlider::mousePressEvent(QMouseEvent* event) {
    // Without both thumbs there is nothing to choose between, so the base class handles the press,
    // as it does for other buttons.
    if (!d->lower || !d->upper || event->button() != Qt::LeftButton) {
        ui::Slider::mousePressEvent(event);
        return;
    }
    // One value, measured on the lower slider, serves both thumbs; this relies on the two lying on
    // the same track with the same range.
    const int x = d->lower->mapFrom(this, event->position().toPoint()).x();
    const double value = ValueUnder(*d->lower, x);
    const bool lowerOn = GetValue(IsLowerEnabledProperty);
    const bool upperOn = GetValue(IsUpperEnabledProperty);
    // A tie goes to the lower thumb: with 20 and 80, a press at 50 is 30 away from both.
    const bool nearerLower = std::abs(value - LowerValue()) <= std::abs(value - UpperValue());
    // Of two thumbs on one spot, the one that can still move that way.
    const bool samePlace = LowerValue() == UpperValue();
    // With both thumbs at 40, a press at 30 picks the lower one and a press at 40 or 55 the upper
    // one.
    const bool pickLower = samePlace ? value < LowerValue() : nearerLower;
    // A disabled choice falls back to the other thumb: if the lower one is picked but off, the
    // else branch takes the upper one if that is on. With both off, nothing is held.
    if (pickLower ? lowerOn : !upperOn)
        d->moving = lowerOn ? d->lower : nullptr;
    else
        d->moving = upperOn ? d->upper : nullptr;
    if (d->moving) {
        d->moving->setFocus(Qt::MouseFocusReason);
        // The press itself already moves the thumb to the pointer; no drag is needed.
        d->moving->SetValueByUser(value);
    }
    // Accepted even when no thumb could be picked, so the press does not reach the parent.
    event->accept();
}

void KorvaneRangeSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!d->moving) {
        ui::Slider::mouseMoveEvent(event);
        return;
    }
    // The held thumb stays the same for the whole drag, even when it meets or pushes the other.
    d->moving->SetValueByUser(
        ValueUnder(*d->moving, d->moving->mapFrom(this, event->position().toPoint()).x()));
    event->accept();
}

void KorvaneRangeSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!d->moving) {
        ui::Slider::mouseReleaseEvent(event);
        return;
    }
    // The values were written during the moves, so the release only lets go of the thumb.
    d->moving = nullptr;
    event->accept();
}

} // namespace KorvaneWpfControls
