/*
 * Runs a slider whose thumb carries an edit box, so a value can be dragged, stepped or typed.
 * Applying the template finds the parts, then ConfigSliderProperties sets up the box from the
 * slider's properties and the rules for its kind and type, and ShowValue writes the value and
 * places the thumb. Mouse input and finished edits change Value or CustomDoubleValue, and that
 * change leads back to ShowValue. FinalValue follows Value except during a drag, when it waits for
 * the release. Two flags in Private, configuring and changingFinal, stop these notifications from
 * running in circles.
 */
#include "controls/sliders/korvane_edit_slider.h"

#include "controls/edit/korvane_edit_box.h"
#include "controls/sliders/edit_slider_rules.h"
#include "controls/sliders/slider_rules.h"
#include "controls/sliders/slider_templates.h"
#include "services/localization/host_text_lookup.h"

#include "platform/ui/canvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using Self = KorvaneEditSlider;
using Type = KorvaneEditSlider::SliderType;
using BoxType = KorvaneEditBoxEnums::EditBoxTypeEnum;
using Enums = KorvaneEditBoxEnums;

constexpr double DefaultCustomMaximum = 100.0;
constexpr double DefaultMaximum = 100.0;
// Characters the thumb's box takes.
constexpr int ThumbBoxLength = 40;
// The frame and the margins of the thumb's box around its text.
constexpr int ThumbTextPadding = 14;

void Reconfigure(ui::DependencyObject& object, const ui::PropertyChange&) {
    if (auto* slider = dynamic_cast<KorvaneEditSlider*>(&object))
        slider->ConfigSliderProperties();
}

// Builds a property whose change runs the whole configuration again. That ends in ShowValue, so a
// new CustomDoubleValue, for example, reaches the box without further code.
template <class T> ui::Property<T> Reconfiguring(const char* name, T value) {
    return ui::Property<T>(name, &KorvaneEditSlider::staticMetaObject, std::move(value),
                           ui::PropertyOption::None, &Reconfigure);
}

} // namespace

const ui::Property<Type> Self::TypeProperty = Reconfiguring("Type", Type::IntValue);
const ui::Property<int> Self::PrecisionProperty = Reconfiguring("Precision", 0);
const ui::Property<QString> Self::FrontTextSequenceProperty = Reconfiguring("FrontTextSequence", QString());
const ui::Property<QString> Self::EndTextSequenceProperty = Reconfiguring("EndTextSequence", QString());
const ui::Property<QString> Self::TailTextProperty = Reconfiguring("TailText", QString());
const ui::Property<Enums::DisplayedUnitTypeEnum> Self::DisplayedUnitTypeProperty =
    Reconfiguring("DisplayedUnitType", Enums::DisplayedUnitTypeEnum::UnitType_Undefined);
const ui::Property<bool> Self::IsDimensionFactorOnProperty = Reconfiguring("IsDimensionFactorOn", false);
const ui::Property<bool> Self::IsAutomaticUnitConversionRequiredProperty =
    Reconfiguring("IsAutomaticUnitConversionRequired", false);
const ui::Property<bool> Self::IsUnitDisplayedOnProperty = Reconfiguring("IsUnitDisplayedOn", false);
const ui::Property<Enums::DimensionFactorTypeEnum> Self::DimensionFactorTypeProperty =
    Reconfiguring("DimensionFactorType", Enums::DimensionFactorTypeEnum::DimensionFactorType_Length);
const ui::Property<Enums::UnitConversionTypeEnum> Self::UnitConversionTypeProperty =
    Reconfiguring("UnitConversionType", Enums::UnitConversionTypeEnum::UCT_Default);
const ui::Property<Enums::Angle_UnitTypeEnum> Self::AngleUnitTypeProperty =
    Reconfiguring("AngleUnitType", Enums::Angle_UnitTypeEnum::AUT_Radian);
const ui::Property<int> Self::ThumbWidthProperty = Reconfiguring("ThumbWidth", 0);
const ui::Property<bool> Self::IsUndefinedValueProperty = Reconfiguring("IsUndefinedValue", false);
const ui::Property<double> Self::CustomDoubleValueProperty = Reconfiguring("CustomDoubleValue", 0.0);
const ui::Property<double> Self::CustomDoubleValueMinProperty = Reconfiguring("CustomDoubleValueMin", 0.0);
const ui::Property<double> Self::CustomDoubleValueMaxProperty =
    Reconfiguring("CustomDoubleValueMax", DefaultCustomMaximum);
const ui::Property<bool> Self::IsTooltipExtensionRequiredProperty{"IsTooltipExtensionRequired",
                                                                  &KorvaneEditSlider::staticMetaObject, true};
// Has no reconfiguring callback; OnPropertyChanged passes a change on to Value instead.
const ui::Property<double> Self::FinalValueProperty{"FinalValue", &KorvaneEditSlider::staticMetaObject, 0.0,
                                                    ui::PropertyOption::BindsTwoWayByDefault};

// State of one slider and the parts its template supplied. The parts are QPointers, which turn
// null when a widget is destroyed, so each use has to allow for a missing part.
struct KorvaneEditSlider::Private {
    explicit Private(KorvaneEditSlider& q) : q(q) {}
    KorvaneEditSlider& q;
    QPointer<KorvaneEditBox> box;
    QPointer<QWidget> thumb;
    QPointer<QWidget> track;
    QPointer<QWidget> selection;
    // Set while ConfigSliderProperties runs. It writes properties whose change calls it again, and
    // the flag makes those nested calls return at once.
    bool configuring = false;
    bool editingDisabled = false;
    bool dragging = false;
    // Set while one of Value and FinalValue is being copied to the other, so the copy is not sent
    // back.
    bool changingFinal = false;
    // True between BeginEdit and EndEdit, while the box takes mouse and focus.
    bool editing = false;
    double dragStartValue = 0.0;
    QPoint dragStart;

    QRect ThumbRect() const {
        if (!thumb)
            return {};
        return QRect(thumb->mapTo(&q, QPoint(0, 0)), thumb->size());
    }
    // The value under a horizontal offset of the track.
    double ValueAtOffset(double offset) const;
    void PlaceThumb();
    void SetBoxEditable(bool editable);
    void EndEdit();
};

// Maps the left edge of the thumb to a value. The thumb can travel the track's width less its own:
// with a track of 220, a thumb of 20 and a range of 0 to 100, offset 50 gives 50 / 200 = 0.25 and
// so 25, or 75 when reversed. Offsets beyond the ends are clamped.
double KorvaneEditSlider::Private::ValueAtOffset(double offset) const {
    if (!track || !thumb)
        return q.Value();
    const double room = double(track->width() - thumb->width());
    const double lo = q.Minimum();
    const double hi = q.Maximum();
    // Without room or with an empty range there is nothing to divide by, so the present value is
    // returned and the slider stays put.
    if (!(room > 0.0) || !(hi > lo))
        return q.Value();
    double ratio = std::clamp(offset / room, 0.0, 1.0);
    if (q.GetValue(IsDirectionReversedProperty))
        ratio = 1.0 - ratio;
    return lo + ratio * (hi - lo);
}

// Sizes the thumb, moves it to the value and lays out the selection range. It needs track, thumb
// and box, and does nothing until all three are there. It has to run again after a change of
// value, range, text or track width, since each of them shifts the result.
void KorvaneEditSlider::Private::PlaceThumb() {
    if (!track || !thumb || !box)
        return;
    const int minWidth = int(box->GetValue(MinWidthProperty));
    const int fixed = q.GetValue(ThumbWidthProperty);
    const QSize hint = box->sizeHint();
    // An automatic thumb is as wide as the text it shows.
    const int textWidth = box->fontMetrics().horizontalAdvance(box->text()) + ThumbTextPadding;
    const int width = fixed > 0 ? fixed : std::max(minWidth, textWidth);
    thumb->setFixedSize(width, hint.height());
    const double lo = q.Minimum();
    const double hi = q.Maximum();
    // The value is clamped for display because an over-range slider may hold one beyond the track;
    // an empty range puts the ratio at 0.
    double ratio = hi > lo ? (ui::RangeBase::ClampValue(q.Value(), lo, hi) - lo) / (hi - lo) : 0.0;
    if (q.GetValue(IsDirectionReversedProperty))
        ratio = 1.0 - ratio;
    auto* element = ui::FrameworkElement::From(thumb);
    if (!element)
        return;
    // With a track of 220 and a thumb of 30, the middle of the range gives floor(0.5 * 190) = 95.
    // A thumb wider than the track stays at 0.
    const double left = std::floor(ratio * std::max(0, track->width() - width));
    ui::Canvas::SetLeft(*element, left);
    ui::Canvas::SetTop(*element, 0.0);
    // The canvas places its children when its own layout runs; the thumb follows the value at once.
    thumb->move(int(left), 0);
    // The track is as high as its thumb; the thin track line is centred on it.
    track->setFixedHeight(hint.height());
    if (selection) {
        auto* range = ui::FrameworkElement::From(selection);
        const bool on = q.GetValue(IsSelectionRangeEnabledProperty);
        range->SetValue(VisibilityProperty, on ? ui::Visibility::Visible : ui::Visibility::Collapsed);
        if (on && hi > lo) {
            const double room = std::max(0, track->width() - width);
            const double from = (ClampValue(q.GetValue(SelectionStartProperty), lo, hi) - lo) / (hi - lo);
            const double to = (ClampValue(q.GetValue(SelectionEndProperty), lo, hi) - lo) / (hi - lo);
            // The bar starts half a thumb in, so its ends meet the thumb's centre at those values.
            // For a track of 220, a thumb of 20 and a selection from 25 to 75 of 100, the margin
            // is 10 + 0.25 * 200 = 60 and the width 100. Start and end may come in either order.
            range->SetValue(MarginProperty, ui::Thickness(width / 2.0 + std::min(from, to) * room, 0, 0, 0));
            range->SetValue(WidthProperty, std::abs(to - from) * room);
        }
    }
}

// While the box is not editable it lets mouse events through to the slider, which then sees a
// press on the thumb as the start of a drag.
void KorvaneEditSlider::Private::SetBoxEditable(bool editable) {
    if (!box)
        return;
    editing = editable;
    box->setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
    box->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
}

// Does nothing when no edit is open, so it may be called more than once. Focus returns to the
// slider just when the box still has it; if the user has moved to another control, focus stays
// there.
void KorvaneEditSlider::Private::EndEdit() {
    if (!editing)
        return;
    const bool hadFocus = box && box->hasFocus();
    SetBoxEditable(false);
    if (hadFocus)
        q.setFocus(Qt::OtherFocusReason);
}

KorvaneEditSlider::KorvaneEditSlider(QWidget* parent)
    : ui::Slider(parent), d(std::make_unique<Private>(*this)) {
    SetValue(MinimumProperty, 0.0);
    SetValue(MaximumProperty, DefaultMaximum);
    setFocusPolicy(Qt::StrongFocus);
    ValueChanged.Subscribe(
        [this](double oldValue, double newValue) { OnSliderValueChanged(oldValue, newValue); });
}

KorvaneEditSlider::~KorvaneEditSlider() {
    DetachExpressions();
}

KorvaneEditBox* KorvaneEditSlider::EditBox() const {
    return d->box;
}

bool KorvaneEditSlider::IsDragging() const {
    return d->dragging;
}

bool KorvaneEditSlider::IsEditingDisabled() const {
    return d->editingDisabled;
}

QString KorvaneEditSlider::TemplateResource() const {
    return QStringLiteral("res.KorvaneEditSliderControlTemplate.xaml");
}

// The type after the rules of this kind have been applied. An over-range slider given MonthValue
// works as DoubleValue, so code that reads or writes the box asks here rather than at
// TypeProperty.
Type KorvaneEditSlider::EffectiveType() const {
    return EditSliderRules::SetupFor(Kind(), GetValue(TypeProperty)).type;
}

// For LogValue the custom limits are the exponentials that ConfigSliderProperties has just stored,
// so they must be written before this is called.
std::pair<double, double> KorvaneEditSlider::BoxLimits(SliderType type) const {
    if (type == SliderType::CustomDoubleValue || type == SliderType::LogValue)
        return {GetValue(CustomDoubleValueMinProperty), GetValue(CustomDoubleValueMaxProperty)};
    return {Minimum(), Maximum()};
}

void KorvaneEditSlider::OnInitialized() {
    ui::Slider::OnInitialized();
    // A template set on the slider itself takes precedence over the built-in one.
    if (!HasLocalValue(TemplateProperty))
        SetValue(TemplateProperty, SliderTemplates::Get(TemplateResource()));
    ApplyTemplate();
}

// Finds the parts by name and connects them. Without the box the method stops early and the slider
// remains unconfigured; without the track or thumb, PlaceThumb and the drag code return early.
void KorvaneEditSlider::OnApplyTemplate() {
    ui::Slider::OnApplyTemplate();
    d->box = dynamic_cast<KorvaneEditBox*>(GetTemplateChild(u"SliderEdit"));
    d->thumb = qobject_cast<QWidget*>(GetTemplateChild(u"Thumb"));
    d->track = qobject_cast<QWidget*>(GetTemplateChild(u"PART_Track"));
    d->selection = qobject_cast<QWidget*>(GetTemplateChild(u"PART_SelectionRange"));
    // A new track width changes how far the thumb can travel, so its resize and show events are
    // watched in eventFilter.
    if (d->track)
        d->track->installEventFilter(this);
    // Presses on the thumb have to reach the slider, which tells them apart by ThumbRect.
    if (d->thumb)
        d->thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!d->box)
        return;
    // Enter ends the edit here rather than moving the dialog's focus on.
    d->box->SetValue(KorvaneEditBox::IsAutomaticFocusOnProperty, false);
    d->box->EditationHasFinishedEvent.Subscribe(
        [this](KorvaneEditBox&, const KorvaneEditBox::EditFinishEventArgs&) { OnEditFinished(); });
    d->SetBoxEditable(false);
    ConfigSliderProperties();
}

// Carries the slider's properties over to the thumb's box. An undefined value takes a short path
// that strips affixes and units; otherwise the rules' setup fixes ticks and track first, then the
// box's type, limits, texts and units, and last the value is shown. The order matters, as the box
// limits are read from the track and custom limits adjusted before them.
void KorvaneEditSlider::ConfigSliderProperties() {
    KorvaneEditBox* box = d->box;
    if (!box || d->configuring)
        return;
    d->configuring = true;
    // Clears the flag on every way out, including the early return for an undefined value.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{d->configuring};

    box->SetValue(KorvaneEditBox::IsTooltipExtensionRequiredProperty,
                  GetValue(IsTooltipExtensionRequiredProperty));
    if (GetValue(IsUndefinedValueProperty)) {
        // The box's change callbacks are off while its properties are replaced as a group, and on
        // again before the undefined state itself is set.
        box->SetActivatePropertyChangedCallbackState(false);
        box->SetValue(KorvaneEditBox::FrontTextSequenceProperty, QString());
        box->SetValue(KorvaneEditBox::EndTextSequenceProperty, QString());
        box->SetValue(KorvaneEditBox::TailTextProperty, QString());
        box->SetValue(KorvaneEditBox::EditBoxTypeProperty, BoxType::StringVal);
        box->ConfigureDimensionProperties(
            false, Enums::DimensionFactorTypeEnum::DimensionFactorType_Undefined, false,
            Enums::DisplayedUnitTypeEnum::UnitType_Undefined, false,
            Enums::UnitConversionTypeEnum::UCT_Undefined, Enums::Angle_UnitTypeEnum::AUT_Undefined);
        box->SetActivatePropertyChangedCallbackState(true);
        box->SetValue(KorvaneEditBox::IsUndefinedValueProperty, true);
        d->PlaceThumb();
        return;
    }

    const EditSliderRules::TypeSetup setup = EditSliderRules::SetupFor(Kind(), GetValue(TypeProperty));
    d->editingDisabled = setup.editingDisabled;
    SetValue(IsSnapToTickEnabledProperty, setup.snaps);
    QList<double> ticks;
    if (setup.ticks)
        for (int tick = setup.ticks->first; tick <= setup.ticks->second; ++tick)
            ticks.append(tick);
    // Written even when the list is empty, so ticks left by an earlier type disappear.
    SetValue(TicksProperty, ticks);
    // The track is narrowed and never widened: for f-stops 0 to 100 becomes 1 to 32, while 5 to 20
    // stays as it is.
    if (setup.trackLimits) {
        if (Minimum() < setup.trackLimits->first)
            SetValue(MinimumProperty, setup.trackLimits->first);
        if (Maximum() > setup.trackLimits->second)
            SetValue(MaximumProperty, setup.trackLimits->second);
    }
    if (setup.logLimits) {
        // An over-range slider takes its exponentials from OverMinimum and OverMaximum, because
        // its values may lie outside the track. Asking for DoubleValue returns those limits
        // unconverted, so LogLimit is applied once.
        const auto [lo, hi] = Kind() == SliderKind::OverRange ? BoxLimits(SliderType::DoubleValue)
                                                              : std::pair{Minimum(), Maximum()};
        SetCurrentValue(CustomDoubleValueMinProperty, SliderRules::LogLimit(lo));
        SetCurrentValue(CustomDoubleValueMaxProperty, SliderRules::LogLimit(hi));
    }

    box->SetActivatePropertyChangedCallbackState(false);
    box->SetValue(KorvaneEditBox::IsUndefinedValueProperty, false);
    box->SetValue(MinWidthProperty, double(setup.minBoxWidth));
    const int thumbWidth = GetValue(ThumbWidthProperty);
    if (thumbWidth > 0)
        box->SetValue(WidthProperty, double(thumbWidth));
    // With no box type in the setup the box keeps the one it has, and the limits below follow that
    // type.
    if (setup.boxType)
        box->SetValue(KorvaneEditBox::EditBoxTypeProperty, *setup.boxType);
    box->SetValue(KorvaneEditBox::MaxStringLengthProperty, ThumbBoxLength);
    const auto [lo, hi] = BoxLimits(setup.type);
    // An integer box gets integer limits, rounded to the nearest: 0.4 to 99.6 becomes 0 to 100.
    if (box->EditBoxType() == BoxType::IntVal) {
        box->SetValue(KorvaneEditBox::MinValueProperty, QVariant(int(std::lround(lo))));
        box->SetValue(KorvaneEditBox::MaxValueProperty, QVariant(int(std::lround(hi))));
    } else {
        box->SetValue(KorvaneEditBox::MinValueProperty, QVariant(lo));
        box->SetValue(KorvaneEditBox::MaxValueProperty, QVariant(hi));
    }
    box->SetPrecision(GetValue(PrecisionProperty));
    // Plain types show bare text such as a month name, so affixes, unit and dimension factor are
    // blanked whatever the properties say.
    const QString none;
    box->SetValue(KorvaneEditBox::FrontTextSequenceProperty,
                  setup.plain ? none : GetValue(FrontTextSequenceProperty));
    box->SetValue(KorvaneEditBox::EndTextSequenceProperty,
                  setup.plain ? none : GetValue(EndTextSequenceProperty));
    box->SetValue(KorvaneEditBox::TailTextProperty, setup.plain ? none : GetValue(TailTextProperty));
    box->ConfigureDimensionProperties(
        !setup.plain && GetValue(IsDimensionFactorOnProperty), GetValue(DimensionFactorTypeProperty),
        !setup.plain && (setup.unitShown || GetValue(IsUnitDisplayedOnProperty)),
        setup.plain ? Enums::DisplayedUnitTypeEnum::UnitType_Undefined : GetValue(DisplayedUnitTypeProperty),
        GetValue(IsAutomaticUnitConversionRequiredProperty), GetValue(UnitConversionTypeProperty),
        GetValue(AngleUnitTypeProperty));
    box->SetActivatePropertyChangedCallbackState(true);
    box->ConfigureEditBoxUpToProperties(false);
    // Comes last, so the value is written to a box that already has its new type, limits and
    // texts.
    ShowValue();
}

// Returns an empty text when the position has no month. The short form is cut from the full
// localised name, so no separate short names are looked up.
QString KorvaneEditSlider::GetMonthString() const {
    const std::optional<int> id = SliderRules::MonthTextId(Value());
    if (!id)
        return QString();
    const QString month = WpfGuiHelpers::HostTextLookup::SingleLine(quint32(*id));
    return GetValue(TypeProperty) == SliderType::ShortMonthValue ? month.left(SliderRules::ShortMonthLength)
                                                                 : month;
}

// Writes the value in the form its type needs and then places the thumb, whose automatic width
// depends on that text. An undefined value leaves the text alone, but the thumb is still placed.
void KorvaneEditSlider::ShowValue() {
    KorvaneEditBox* box = d->box;
    if (box && !GetValue(IsUndefinedValueProperty)) {
        const double value = Value();
        switch (EffectiveType()) {
        case SliderType::IntValue:
            box->SetIntValue(int(std::lround(value)));
            break;
        case SliderType::DoubleValue:
            box->SetDoubleValue(value);
            break;
        case SliderType::MonthValue:
        case SliderType::ShortMonthValue:
            box->SetStringValue(GetMonthString());
            break;
        case SliderType::TimeValue:
            box->SetTimeValue(value);
            break;
        case SliderType::CustomDoubleValue:
            // This type shows its own property, not the slider's position.
            box->SetDoubleValue(GetValue(CustomDoubleValueProperty));
            break;
        case SliderType::LogValue:
            box->SetDoubleValue(SliderRules::LogShown(value));
            break;
        // The f-stop slider's override writes this text after calling here.
        case SliderType::FStopValue:
            break;
        }
    }
    d->PlaceThumb();
}

// Runs on each change of Value, whether from the mouse, the box, a binding or code. FinalValue is
// copied here unless a drag is under way, the change came from FinalValue itself, or the kind opts
// out.
void KorvaneEditSlider::OnSliderValueChanged(double, double newValue) {
    if (UpdatesFinalValue() && !d->dragging && !d->changingFinal) {
        d->changingFinal = true;
        SetCurrentValue(FinalValueProperty, newValue);
        d->changingFinal = false;
    }
    // A new value ends the undefined state. Resetting the property reconfigures the box, which
    // gets back its type, limits and texts before ShowValue writes to it.
    if (d->box && GetValue(IsUndefinedValueProperty))
        SetValue(IsUndefinedValueProperty, false);
    ShowValue();
}

// Takes the typed value over into the property its type belongs to. Month and f-stop types have
// nothing to read, as their boxes cannot be typed into.
void KorvaneEditSlider::OnEditFinished() {
    KorvaneEditBox* box = d->box;
    if (!box)
        return;
    switch (EffectiveType()) {
    case SliderType::IntValue:
        SetCurrentValue(ValueProperty, double(box->GetIntValue()));
        break;
    case SliderType::DoubleValue:
        SetCurrentValue(ValueProperty, box->GetDoubleValue());
        break;
    case SliderType::TimeValue:
        SetCurrentValue(ValueProperty, box->GetTimeValue());
        break;
    case SliderType::CustomDoubleValue:
        SetCurrentValue(CustomDoubleValueProperty, box->GetDoubleValue());
        break;
    case SliderType::LogValue:
        // A typed value without a finite logarithm leaves the slider where it is.
        if (const std::optional<double> position = SliderRules::LogPosition(box->GetDoubleValue()))
            SetCurrentValue(ValueProperty, *position);
        break;
    case SliderType::MonthValue:
    case SliderType::ShortMonthValue:
    case SliderType::FStopValue:
        break;
    }
    // Shown again even if nothing changed, so the box displays what the slider holds and not the
    // typed text, for instance after a refused logarithm.
    ShowValue();
    d->EndEdit();
}

// Opens the box for typing, unless the type forbids it or the template has no box. The undefined
// state is left first, because that reconfigures the box and rewrites its text; the text is
// selected after that, so typing replaces it.
void KorvaneEditSlider::BeginEdit() {
    if (d->editingDisabled || !d->box)
        return;
    if (GetValue(IsUndefinedValueProperty))
        SetValue(IsUndefinedValueProperty, false);
    d->SetBoxEditable(true);
    d->box->setFocus(Qt::MouseFocusReason);
    d->box->SelectText(true, true);
}

void KorvaneEditSlider::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::Slider::OnPropertyChanged(change);
    const ui::DependencyProperty& p = change.property;
    if (&p == &FinalValueProperty) {
        // Skipped when this class wrote FinalValue itself, since Value already holds that number.
        if (!d->changingFinal) {
            d->changingFinal = true;
            SetCurrentValue(ValueProperty, change.newValue.toDouble());
            d->changingFinal = false;
        }
    } else if (&p == &MinimumProperty || &p == &MaximumProperty) {
        // The box limits derive from the track, so they are renewed here. PlaceThumb follows
        // separately because the configuration returns at once when this change was made from
        // within it.
        ConfigSliderProperties();
        d->PlaceThumb();
    } else if (&p == &IsDirectionReversedProperty || &p == &IsSelectionRangeEnabledProperty ||
               &p == &SelectionStartProperty || &p == &SelectionEndProperty) {
        d->PlaceThumb();
    }
}

// Watches without consuming: the event goes on to the base class. PlaceThumb may resize the track
// in turn, which settles because the height it sets stays the same.
bool KorvaneEditSlider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->track && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        d->PlaceThumb();
    return ui::Slider::eventFilter(watched, event);
}

// A press on the thumb starts a drag and remembers where it began. A press elsewhere moves the
// value, either to the pointer or by one LargeChange.
void KorvaneEditSlider::mousePressEvent(QMouseEvent* event) {
    if (!IsTemplated() || event->button() != Qt::LeftButton) {
        ui::Slider::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (d->ThumbRect().contains(event->position().toPoint())) {
        d->dragging = true;
        d->dragStartValue = Value();
        d->dragStart = event->position().toPoint();
    } else if (d->track) {
        const QPoint inTrack = d->track->mapFrom(this, event->position().toPoint());
        // ThumbRect is in the slider's coordinates, so the track's origin is subtracted before
        // comparing with a point in the track.
        const bool before = inTrack.x() < d->ThumbRect().left() - d->track->mapTo(this, QPoint(0, 0)).x();
        const bool reversed = GetValue(IsDirectionReversedProperty);
        if (GetValue(IsMoveToPointEnabledProperty)) {
            // Half the thumb's width is taken off so that its centre, not its left edge, lands
            // under the pointer.
            SetValueByUser(d->ValueAtOffset(inTrack.x() - d->thumb->width() / 2.0));
        } else {
            const double step = GetValue(LargeChangeProperty);
            // A press before the thumb steps down, and reversal swaps the directions. From 50 with
            // a step of 10, a press to the left gives 40, or 60 when reversed.
            SetValueByUser(Value() + (before != reversed ? -step : step));
        }
    }
    event->accept();
}

void KorvaneEditSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!d->dragging || !d->track || !d->thumb) {
        ui::Slider::mouseMoveEvent(event);
        return;
    }
    const double room = double(d->track->width() - d->thumb->width());
    const double span = Maximum() - Minimum();
    if (room > 0.0 && span > 0.0) {
        // Measured from the start of the drag rather than the last move, so snapping and clamping
        // on the way do not add up. With 200 pixels of room and a range of 0 to 100, moving 50
        // pixels right from 30 gives 55.
        double delta = (event->position().x() - d->dragStart.x()) / room * span;
        if (GetValue(IsDirectionReversedProperty))
            delta = -delta;
        SetValueByUser(d->dragStartValue + delta);
    }
    event->accept();
}

void KorvaneEditSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!d->dragging) {
        ui::Slider::mouseReleaseEvent(event);
        return;
    }
    // The drag ends before the commit. FinalValue was left alone while the thumb moved, so it
    // receives the last value here, with the flag set to keep OnPropertyChanged from writing it
    // back to Value.
    d->dragging = false;
    // One committed value a drag.
    d->changingFinal = true;
    SetCurrentValue(FinalValueProperty, Value());
    d->changingFinal = false;
    event->accept();
}

void KorvaneEditSlider::mouseDoubleClickEvent(QMouseEvent* event) {
    if (IsTemplated() && d->ThumbRect().contains(event->position().toPoint())) {
        // Drops any drag begun by the press, so that later mouse moves do not change the value
        // while the user is typing.
        d->dragging = false;
        BeginEdit();
        event->accept();
        return;
    }
    ui::Slider::mouseDoubleClickEvent(event);
}

} // namespace KorvaneWpfControls
