/*
 * Wraps a template scroll bar and an optional edit box into one mask item and reports the user's
 * input through LegacyBarBuddy. The inner bar's value is copied to this bar on every change, while
 * reporting hangs on the separate UserMoved signal, so a value set by code is not reported as a
 * scroll. Scrolls are also left unreported while UpdateVisitCounter is active. The parts are
 * looked up when the template is applied, and the box and spacer are then handed to the buddy.
 */
#include "controls/sliders/korvane_scroll_bar.h"

#include "controls/edit/korvane_edit_box.h"
#include "controls/sliders/legacy_bar_buddy.h"
#include "controls/sliders/slider_templates.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "legacy/model/update_visit_counter.h"

namespace KorvaneWpfControls {

namespace {

const QString TemplateResource = QStringLiteral("res.KorvaneScrollBarControlTemplate.xaml");

// A vertical bar keeps to the left edge; a horizontal one fills the width.
ui::HorizontalAlignment InnerAlignment(Qt::Orientation orientation) {
    return orientation == Qt::Vertical ? ui::HorizontalAlignment::Left : ui::HorizontalAlignment::Stretch;
}

} // namespace

const ui::Property<bool> KorvaneScrollBar::IsTextBoxShownProperty{"IsTextBoxShown",
                                                                  &KorvaneScrollBar::staticMetaObject, false};

struct KorvaneScrollBar::Private {
    explicit Private(KorvaneScrollBar& bar)
        : buddy(bar, "KorvaneScrollBar.BuddyTextBox must be type of IntVal or DoubleVal") {}
    LegacyBarBuddy buddy;
};

KorvaneScrollBar::KorvaneScrollBar(QWidget* parent)
    : ui::ScrollBar(parent), d(std::make_unique<Private>(*this)) {
    // A value committed in the box is reported without asking UpdateVisitCounter, unlike a scroll.
    d->buddy.committed = [this] { LegacyBarBuddy::Report(this); };
    // Without a template (before initialisation) the bar's own scrolls count too.
    UserMoved.Subscribe([this] {
        if (!UpdateVisitCounter::IsActive())
            LegacyBarBuddy::Report(this);
    });
}

KorvaneScrollBar::~KorvaneScrollBar() {
    DetachExpressions();
}

KorvaneEditBox* KorvaneScrollBar::BuddyTextBox() const {
    return d->buddy.Box();
}

void KorvaneScrollBar::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

std::optional<double> KorvaneScrollBar::GetItemValue(std::uint32_t valueType) const {
    // The type must match exactly; a mask with further bits set gets no answer. An empty result
    // differs from a bar that stands at 0.
    if (valueType == KorWenState::Value)
        return Value();
    return std::nullopt;
}

bool KorvaneScrollBar::ShouldSerializeProperty(const ui::DependencyProperty& property) {
    return &property != &TemplateProperty;
}

void KorvaneScrollBar::OnInitialized() {
    ui::ScrollBar::OnInitialized();
    if (!HasLocalValue(TemplateProperty))
        SetValue(TemplateProperty, SliderTemplates::Get(TemplateResource));
    ApplyTemplate();
}

void KorvaneScrollBar::OnApplyTemplate() {
    ui::ScrollBar::OnApplyTemplate();
    if (auto* inner = dynamic_cast<ui::ScrollBar*>(GetTemplateChild(u"PART_ScrollBar"))) {
        // The policy has to come before the proxy: QWidget passes a policy on to an existing
        // proxy, which would take the focus from the inner bar too. With the proxy set, focusing
        // this bar focuses the inner one.
        setFocusPolicy(Qt::NoFocus);
        setFocusProxy(inner);
        inner->SetValue(HorizontalAlignmentProperty, InnerAlignment(GetValue(OrientationProperty)));
        inner->ValueChanged.Subscribe(
            [this](double, double value) { SetCurrentValue(ValueProperty, value); });
        inner->UserMoved.Subscribe([this] {
            if (!UpdateVisitCounter::IsActive())
                LegacyBarBuddy::Report(this);
        });
    }
    // Attached before SetShown, so that the shown state applies to the parts of this template.
    d->buddy.Attach(dynamic_cast<KorvaneEditBox*>(GetTemplateChild(u"PART_TextBox")),
                    ui::FrameworkElement::From(GetTemplateChild(u"PART_Spacer")));
    d->buddy.SetShown(GetValue(IsTextBoxShownProperty));
}

void KorvaneScrollBar::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::ScrollBar::OnPropertyChanged(change);
    // Orientation matters to both the buddy's layout and the inner bar's alignment, so either
    // change refreshes both. Without an inner bar only the buddy is updated.
    if (&change.property == &IsTextBoxShownProperty || &change.property == &OrientationProperty) {
        d->buddy.SetShown(GetValue(IsTextBoxShownProperty));
        if (auto* inner = dynamic_cast<ui::ScrollBar*>(GetTemplateChild(u"PART_ScrollBar")))
            inner->SetValue(HorizontalAlignmentProperty, InnerAlignment(GetValue(OrientationProperty)));
    }
}

} // namespace KorvaneWpfControls
