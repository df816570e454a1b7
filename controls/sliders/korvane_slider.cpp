/*
 * Wraps a template slider and an optional edit box into one mask item and reports value changes
 * through LegacyBarBuddy. A move of the inner slider is copied to this slider's value, and the
 * handler of that value decides whether to report it. It reports on any value change, so code that
 * sets the value itself has to switch reporting off first, with SetInputFromUser or an active
 * UpdateVisitCounter. Applying the template connects the parts; later property changes only adjust
 * their visibility and alignment.
 */
#include "controls/sliders/korvane_slider.h"

#include "controls/edit/korvane_edit_box.h"
#include "controls/sliders/legacy_bar_buddy.h"
#include "controls/sliders/slider_templates.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "legacy/model/update_visit_counter.h"

namespace KorvaneWpfControls {

namespace {

const QString TemplateResource = QStringLiteral("res.KorvaneSliderControlTemplate.xaml");

} // namespace

const ui::Property<bool> KorvaneSlider::IsTextBoxShownProperty{"IsTextBoxShown",
                                                               &KorvaneSlider::staticMetaObject, false};

struct KorvaneSlider::Private {
    explicit Private(KorvaneSlider& slider)
        : buddy(slider, "KorvaneSlider.BuddyTextBox must be type of IntVal or DoubleVal") {}
    LegacyBarBuddy buddy;
    // Starts as true, so changes count as the user's until a caller says otherwise.
    bool inputFromUser = true;
};

KorvaneSlider::KorvaneSlider(QWidget* parent) : ui::Slider(parent), d(std::make_unique<Private>(*this)) {
    ValueChanged.Subscribe([this](double, double) {
        // What native code sets is its own knowledge, not the user's action.
        if (d->inputFromUser && !UpdateVisitCounter::IsActive())
            LegacyBarBuddy::Report(this);
    });
}

KorvaneSlider::~KorvaneSlider() {
    // The value handler and OnPropertyChanged use the private data, which still exists while this
    // body runs.
    DetachExpressions();
}

KorvaneEditBox* KorvaneSlider::BuddyTextBox() const {
    return d->buddy.Box();
}

bool KorvaneSlider::IsInputFromUser() const {
    return d->inputFromUser;
}

// The setting lasts until the next call. A caller that passes false before setting a value has to
// pass true afterwards, or the user's own moves stay unreported.
void KorvaneSlider::SetInputFromUser(bool fromUser) {
    d->inputFromUser = fromUser;
}

void KorvaneSlider::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

std::optional<double> KorvaneSlider::GetItemValue(std::uint32_t valueType) const {
    // Only an exact match is answered; any other type gives an empty result, not 0.
    if (valueType == KorWenState::Value)
        return Value();
    return std::nullopt;
}

bool KorvaneSlider::ShouldSerializeProperty(const ui::DependencyProperty& property) {
    // Compares addresses, as each property is one static object. All properties but the template
    // are written out.
    return &property != &TemplateProperty;
}

void KorvaneSlider::OnInitialized() {
    ui::Slider::OnInitialized();
    // The class's template is only a fallback for a slider that was given none of its own, and
    // must be set before ApplyTemplate builds the parts.
    if (!HasLocalValue(TemplateProperty))
        SetValue(TemplateProperty, SliderTemplates::Get(TemplateResource));
    ApplyTemplate();
}

void KorvaneSlider::OnApplyTemplate() {
    ui::Slider::OnApplyTemplate();
    // A template without this part leaves the slider with its own focus handling and value.
    auto* inner = dynamic_cast<ui::Slider*>(GetTemplateChild(u"PART_Slider"));
    if (inner) {
        // Set before the proxy, because QWidget hands a later policy on to the proxy and the inner
        // slider would then refuse the focus as well. The proxy sends focus given to this control,
        // and so the keys, to the inner slider.
        setFocusPolicy(Qt::NoFocus);
        setFocusProxy(inner);
        // The template shows the value; what the user moves comes back here.
        inner->ValueChanged.Subscribe(
            [this](double, double value) { SetCurrentValue(ValueProperty, value); });
        // Left-aligned when vertical, across the whole width when horizontal.
        const bool vertical = GetValue(OrientationProperty) == Qt::Vertical;
        inner->SetValue(HorizontalAlignmentProperty,
                        vertical ? ui::HorizontalAlignment::Left : ui::HorizontalAlignment::Stretch);
    }
    auto* box = dynamic_cast<KorvaneEditBox*>(GetTemplateChild(u"PART_TextBox"));
    if (box) {
        // The box is as high as the slider and has no padding.
        box->SetValue(HeightProperty, GetValue(HeightProperty));
        box->setContentsMargins(0, 0, 0, 0);
    }
    // The box is null here when the template has none of that type. Attaching comes first, so that
    // SetShown works on the parts just found.
    d->buddy.Attach(box, ui::FrameworkElement::From(GetTemplateChild(u"PART_Spacer")));
    d->buddy.SetShown(GetValue(IsTextBoxShownProperty));
}

void KorvaneSlider::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::Slider::OnPropertyChanged(change);
    // A turn of the slider repeats the alignment chosen in OnApplyTemplate and lets the buddy
    // arrange itself again; other properties need nothing here.
    if (&change.property == &IsTextBoxShownProperty || &change.property == &OrientationProperty) {
        d->buddy.SetShown(GetValue(IsTextBoxShownProperty));
        if (auto* inner = dynamic_cast<ui::Slider*>(GetTemplateChild(u"PART_Slider")))
            inner->SetValue(HorizontalAlignmentProperty, GetValue(OrientationProperty) == Qt::Vertical
                                                             ? ui::HorizontalAlignment::Left
                                                             : ui::HorizontalAlignment::Stretch);
    }
}

} // namespace KorvaneWpfControls
