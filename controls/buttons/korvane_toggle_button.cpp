/*
 * Shows an icon, given by number or by text, inside a toggle button and reports its clicks through
 * ReportClick. Setting an icon id selects the matching kind, and Rebuild then puts a new
 * KorvaneImage into the button for that kind. A vector icon is sized from the button, so
 * resizeEvent adjusts the existing image instead of building another. The common kind leaves the
 * content alone.
 */
#include "controls/buttons/korvane_toggle_button.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/button_content.h"
#include "controls/buttons/click_routing.h"
#include "controls/buttons/korvane_button.h"
#include "controls/pictures/korvane_image.h"

#include <algorithm>

namespace KorvaneWpfControls {

namespace {
using Kind = KorvaneToggleButton::TypeButton_Type;
// Pixels taken off the button's width and height for a vector icon: a 40 x 30 button gives a 32 x
// 22 image, and a side shorter than 8 gives 0.
constexpr int VectorInset = 8;
} // namespace

const ui::Property<int> KorvaneToggleButton::BitmapIdProperty{"BitmapId", 0,
                                                              &KorvaneToggleButton::OnBitmapIdChanged};
const ui::Property<QString> KorvaneToggleButton::VectorImageIdProperty{
    "VectorImageId", QString(), &KorvaneToggleButton::OnVectorImageIdChanged};
const ui::Property<KorvaneToggleButton::TypeButton_Type> KorvaneToggleButton::TypeProperty{
    "Type", Kind::TYPE_COMMON, &KorvaneToggleButton::OnTypeChanged};

KorvaneToggleButton::KorvaneToggleButton(QWidget* parent) : ui::ToggleButton(parent) {
    Click.Subscribe([this] { ReportClick(this); });
}

void KorvaneToggleButton::OnBitmapIdChanged(const int&, const int&) {
    // Any new number selects the bitmap kind, 0 included, even when a vector icon was shown
    // before.
    SwitchKindOrRebuild(Kind::TYPE_BITMAP);
}

void KorvaneToggleButton::OnVectorImageIdChanged(const QString&, const QString& newValue) {
    // A blank id is ignored, so clearing it leaves both the kind and the icon shown as they are.
    if (!newValue.trimmed().isEmpty())
        SwitchKindOrRebuild(Kind::TYPE_VECTOR);
}

void KorvaneToggleButton::OnTypeChanged(const TypeButton_Type&, const TypeButton_Type&) {
    Rebuild();
}

// A change of kind rebuilds through OnTypeChanged. When the kind is already right there is no such
// change to react to, so the new id is applied by a direct call.
void KorvaneToggleButton::SwitchKindOrRebuild(TypeButton_Type kind) {
    if (Type() == kind)
        Rebuild();
    else
        SetValue(TypeProperty, kind);
}

void KorvaneToggleButton::Rebuild() {
    switch (Type()) {
    case Kind::TYPE_COMMON:
        // The content stays as it is.
        break;
    case Kind::TYPE_BITMAP: {
        auto image = std::make_unique<KorvaneImage>();
        image->SetValue(KorvaneImage::TevBitmapIdProperty, GetValue(BitmapIdProperty));
        SetButtonContentWidget(*this, std::move(image), KorvaneButton::IconPadding);
        break;
    }
    case Kind::TYPE_VECTOR: {
        // The kind can be set before the id; until an id arrives, the previous content stays.
        if (GetValue(VectorImageIdProperty).trimmed().isEmpty())
            break;
        auto image = std::make_unique<KorvaneImage>();
        // The text is read as a decimal number: " 42 " gives 42, while text that is not a number
        // gives 0.
        image->SetValue(KorvaneImage::TevBitmapIdProperty, GetValue(VectorImageIdProperty).trimmed().toInt());
        // The size at this moment may be from before the layout has run; resizeEvent corrects it
        // later.
        image->SetValue(KorvaneImage::WidthProperty, double(std::max(0, width() - VectorInset)));
        image->SetValue(KorvaneImage::HeightProperty, double(std::max(0, height() - VectorInset)));
        SetButtonContentWidget(*this, std::move(image), KorvaneButton::VectorPadding);
        break;
    }
    }
    // New content can change the size hint, so the layout is asked to query it again.
    updateGeometry();
}

KorvaneImage* KorvaneToggleButton::InnerImage() const {
    // The cast also gives null when the content widget is something other than a KorvaneImage.
    return qobject_cast<KorvaneImage*>(ButtonContentWidget(*this));
}

QString KorvaneToggleButton::GetText() const {
    const QVariant content = Content();
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

QSize KorvaneToggleButton::sizeHint() const {
    return ButtonSizeForContent(*this, ui::ToggleButton::sizeHint());
}

void KorvaneToggleButton::resizeEvent(QResizeEvent* event) {
    ui::ToggleButton::resizeEvent(event);
    // Only vector icons follow the button's size. The image can be missing even for this kind, as
    // long as the id is blank.
    if (Type() == Kind::TYPE_VECTOR)
        if (auto* image = InnerImage()) {
            image->SetValue(KorvaneImage::WidthProperty, double(std::max(0, width() - VectorInset)));
            image->SetValue(KorvaneImage::HeightProperty, double(std::max(0, height() - VectorInset)));
        }
}

void KorvaneToggleButton::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
