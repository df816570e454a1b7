/*
 * Shows one icon inside an edit box and keeps the text clear of it. UpdateParts picks the picture
 * or the vector icon from the properties, creates the part if the template gave none, hides the
 * other and ends in Place. Place sizes the visible part from the box's height and sets the text
 * margin to match. Template, property and resize events all lead to Place, the last one directly
 * because it can't change which icon is shown.
 */
#include "controls/edit/korvane_edit_box_with_image.h"

#include "controls/pictures/korvane_image.h"
#include "services/converters/arithmetic_helper_converter.h"

#include "platform/ui/image.h"

#include <QPointer>
#include <QResizeEvent>

namespace KorvaneWpfControls {

namespace {

// Used both to find the template's parts and to name the parts the box creates itself.
const QString ImagePartName = QStringLiteral("image");
const QString VectorImagePartName = QStringLiteral("korvaneImage");

void SetIconMargin(QMargins& margins, bool behind, int pixels) {
    if (behind)
        margins.setRight(pixels);
    else
        margins.setLeft(pixels);
}

} // namespace

// The pointers don't own the parts. QPointer turns null when a widget is deleted, so the null
// tests below stay valid.
struct KorvaneEditBoxWithImage::Private {
    QPointer<ui::Image> image;
    QPointer<KorvaneImage> vector;
};

const ui::Property<QString> KorvaneEditBoxWithImage::ImageSourceProperty{"ImageSource", &staticMetaObject,
                                                                         QString()};
const ui::Property<QVariant> KorvaneEditBoxWithImage::IconBehindTextProperty{"IconBehindText",
                                                                             &staticMetaObject, QVariant()};
const ui::Property<QString> KorvaneEditBoxWithImage::VectorImageIdProperty{"VectorImageId", &staticMetaObject,
                                                                           QString()};

KorvaneEditBoxWithImage::KorvaneEditBoxWithImage(QWidget* parent)
    : KorvaneEditBox(parent), m(std::make_unique<Private>()) {}

// Defaulted here, where Private is complete, as unique_ptr needs the full type to delete it.
KorvaneEditBoxWithImage::~KorvaneEditBoxWithImage() = default;

int KorvaneEditBoxWithImage::IconSide(double height) {
    // The rule of the theme's binding from the box's height to the icon's size.
    WpfGuiHelpers::ArithmeticHelperConverter rule;
    rule.SetValue(WpfGuiHelpers::ArithmeticHelperConverter::OperationProperty,
                  int(WpfGuiHelpers::ArithmeticHelperConverter::SubtractNoNegative));
    const QVariant side = rule.Convert(height, QMetaType::fromType<double>(), IconInset, QLocale::c());
    // The cast drops the fraction: a height of 24.5 gives 20.5 and so a side of 20.
    return static_cast<int>(side.toDouble());
}

ui::Image* KorvaneEditBoxWithImage::ImagePart() const {
    return m->image;
}

KorvaneImage* KorvaneEditBoxWithImage::VectorImagePart() const {
    return m->vector;
}

void KorvaneEditBoxWithImage::OnApplyTemplate() {
    KorvaneEditBox::OnApplyTemplate();
    // A template part is taken when it has the right type; a missing one is skipped.
    if (auto* image = dynamic_cast<ui::Image*>(GetTemplateChild(ImagePartName)))
        m->image = image;
    if (auto* vector = dynamic_cast<KorvaneImage*>(GetTemplateChild(VectorImagePartName)))
        m->vector = vector;
    // Properties may have been set before the template came, so their values are applied to the
    // parts just found.
    UpdateParts();
}

void KorvaneEditBoxWithImage::OnPropertyChanged(const ui::PropertyChange& change) {
    KorvaneEditBox::OnPropertyChanged(change);
    const ui::DependencyProperty& p = change.property;
    // Properties are told apart by address, as each is a single static object.
    if (&p == &ImageSourceProperty || &p == &VectorImageIdProperty || &p == &IconBehindTextProperty)
        UpdateParts();
}

void KorvaneEditBoxWithImage::resizeEvent(QResizeEvent* event) {
    KorvaneEditBox::resizeEvent(event);
    Place();
}

void KorvaneEditBoxWithImage::UpdateParts() {
    const QString source = GetValue(ImageSourceProperty);
    const QString vectorId = GetValue(VectorImageIdProperty).trimmed();
    // Tests for null, not for empty: any ImageSource that is not null wins over VectorImageId.
    if (!source.isNull()) {
        if (!m->image) {
            m->image = new ui::Image(this);
            m->image->setObjectName(ImagePartName);
        }
        m->image->SetValue(ui::Image::SourceProperty, source);
        m->image->show();
        if (m->vector)
            m->vector->hide();
    } else if (!vectorId.isEmpty()) {
        if (!m->vector) {
            m->vector = new KorvaneImage(this);
            m->vector->setObjectName(VectorImagePartName);
        }
        bool numeric = false;
        const int iconId = vectorId.toInt(&numeric);
        // The id must be a whole number: " 12 " gives 12 after trimming, while "abc" gives 0.
        m->vector->SetValue(KorvaneImage::TevBitmapIdProperty, numeric ? iconId : 0);
        m->vector->show();
        if (m->image)
            m->image->hide();
    } else {
        if (m->image)
            m->image->hide();
        if (m->vector)
            m->vector->hide();
    }
    // Must come last, since Place finds the icon by which part is hidden.
    Place();
}

void KorvaneEditBoxWithImage::Place() {
    // isHidden is true only for a part hidden itself, so the icon is placed even before the box is
    // on screen, when isVisible would still be false.
    QWidget* shown = m->image && !m->image->isHidden()     ? static_cast<QWidget*>(m->image.data())
                     : m->vector && !m->vector->isHidden() ? static_cast<QWidget*>(m->vector.data())
                                                           : nullptr;
    QMargins margins = textMargins();
    const bool behind = GetValue(IconBehindTextProperty).toBool();
    if (!shown) {
        SetIconMargin(margins, behind, 0);
        setTextMargins(margins);
        return;
    }
    // A box 100 wide and 24 high gives side 20 and inset 2. The icon sits at x 2, or at 78 when
    // behind the text, and the text margin becomes 24.
    const int side = IconSide(height());
    const int inset = (height() - side) / 2;
    shown->setGeometry(behind ? width() - side - inset : inset, inset, side, side);
    // The room for the icon and a gap as wide as the inset on its inner side.
    SetIconMargin(margins, behind, side + 2 * inset);
    setTextMargins(margins);
}

} // namespace KorvaneWpfControls
