/*
 * Fills a button with a preview of a document resource or with a plain colour swatch. Property
 * changes, a new init object and new gradient values lead to Rebuild, which drops the old content
 * and builds it again from the current values. Giving a gradient or a valid colour also switches
 * the kind, and the kind's change handler then does the rebuild. One preview object lives as long
 * as the button and is refilled for each resource, while the picture showing it is made anew and
 * only points to it, so the picture has to go first.
 */
#include "controls/buttons/korvane_resource_button.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/button_content.h"
#include "controls/buttons/click_routing.h"
#include "controls/lists/korvane_items_control_resource_image_item.h"
#include "controls/pictures/korvane_image.h"
#include "engine/windows/korvane_dialog.h"
#include "include/tevkor/korvane_styles.h"

namespace KorvaneWpfControls {

namespace {
using Kind = KorvaneResourceButton::TypeResourceButton_Type;
using Resource = KorvaneItemsControlResourceImageItem::TypeResource_Type;
// A button's resource kind is handed to its preview by number.
constexpr bool SameNumber(Kind kind, Resource resource) {
    return int(kind) == int(resource);
}
// TYPE_RGBCOLOR (100) has no counterpart here, because Rebuild handles it before converting the
// kind to a resource type.
static_assert(SameNumber(Kind::TYPE_NONE, Resource::TYPE_NONE) &&
              SameNumber(Kind::TYPE_PATTERN, Resource::TYPE_PATTERN) &&
              SameNumber(Kind::TYPE_LINETYPE, Resource::TYPE_LINETYPE) &&
              SameNumber(Kind::TYPE_LINETHICKNESS, Resource::TYPE_LINETHICKNESS) &&
              SameNumber(Kind::TYPE_HATCHING, Resource::TYPE_HATCHING) &&
              SameNumber(Kind::TYPE_FILLING, Resource::TYPE_FILLING) &&
              SameNumber(Kind::TYPE_GRADIENTFILLING, Resource::TYPE_GRADIENTFILLING));
constexpr int SwatchPadding = 3;
constexpr int PreviewPadding = 3;
} // namespace

const ui::Property<int> KorvaneResourceButton::ResourceIdProperty{
    "ResourceId", 0, &KorvaneResourceButton::OnRebuildPropertyChanged};
const ui::Property<int> KorvaneResourceButton::ResourceBckGColorIDProperty{
    "ResourceBckGColorID", 0, &KorvaneResourceButton::OnRebuildPropertyChanged};
const ui::Property<int> KorvaneResourceButton::TooltipTextIdProperty{
    "TooltipTextId", 0, &KorvaneResourceButton::OnRebuildPropertyChanged};
const ui::Property<KorvaneResourceButton::TypeResourceButton_Type> KorvaneResourceButton::TypeProperty{
    "Type", Kind::TYPE_NONE, &KorvaneResourceButton::OnTypeChanged};
const ui::Property<QColor> KorvaneResourceButton::FillBrushProperty{
    "FillBrush", QColor(), &KorvaneResourceButton::OnFillBrushChanged};

KorvaneResourceButton::KorvaneResourceButton(QWidget* parent)
    : ui::Button(parent), m_preview(std::make_unique<KorvaneItemsControlResourceImageItem>()) {
    Click.Subscribe([this] { ReportClick(this); });
}

// Members are destroyed before the base class, so a picture left in the button would outlive
// m_preview and keep a pointer to a drawer that is gone.
KorvaneResourceButton::~KorvaneResourceButton() {
    // The picture goes before the preview it draws.
    SetButtonContentWidget(*this, nullptr, 0);
}

void KorvaneResourceButton::SetGradientFillingParams(unsigned color1, unsigned color2, int colorMode,
                                                     int style, int variant, double angle) {
    // The values are stored before the kind is touched, since the rebuild reads them from
    // m_gradient. That is a plain member without a change handler, so a button already showing a
    // gradient has to rebuild here explicitly.
    m_gradient = {color1, color2, colorMode, style, variant, angle};
    if (GetValue(TypeProperty) == Kind::TYPE_GRADIENTFILLING)
        Rebuild();
    else
        SetValue(TypeProperty, Kind::TYPE_GRADIENTFILLING);
}

void KorvaneResourceButton::SetRgbColorParams(unsigned char a, unsigned char r, unsigned char g,
                                              unsigned char b) {
    // Alpha comes first in the parameters but last in QColor: (255, 255, 128, 0) becomes
    // QColor(255, 128, 0, 255), an opaque orange.
    SetValue(FillBrushProperty, QColor(r, g, b, a));
}

void KorvaneResourceButton::OnRebuildPropertyChanged(const int&, const int&) {
    Rebuild();
}

void KorvaneResourceButton::OnTypeChanged(const TypeResourceButton_Type&, const TypeResourceButton_Type&) {
    Rebuild();
}

void KorvaneResourceButton::OnFillBrushChanged(const QColor&, const QColor& newValue) {
    // Clearing the colour changes neither the kind nor the content; a swatch already shown stays
    // until the next rebuild.
    if (!newValue.isValid())
        return;
    if (GetValue(TypeProperty) == Kind::TYPE_RGBCOLOR)
        Rebuild();
    else
        SetValue(TypeProperty, Kind::TYPE_RGBCOLOR);
}

void KorvaneResourceButton::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                const WpfControlInitObjectPtr&) {
    // Neither argument is needed, because Rebuild asks KorvaneDialog for the button's init object
    // itself.
    Rebuild();
}

void KorvaneResourceButton::Rebuild() {
    // Tool tip and content are cleared first, so TYPE_NONE ends with an empty button and a text id
    // of 0 ends without a tool tip.
    SetValue(ToolTipProperty, QVariant());
    SetButtonContentWidget(*this, nullptr, 0);
    SetValue(ContentProperty, QString());
    const Kind kind = GetValue(TypeProperty);
    if (kind == Kind::TYPE_RGBCOLOR) {
        SetButtonContentWidget(*this, std::make_unique<ColourSwatch>(GetValue(FillBrushProperty)),
                               SwatchPadding);
    } else if (kind != Kind::TYPE_NONE) {
        // The init object is fetched on each rebuild, so the preview follows a change of document.
        m_preview->SetInitObject(KorvaneDialog::GetWpfControlInitObject(*this));
        m_preview->SetID(GetValue(ResourceIdProperty));
        m_preview->SetBckGColorID(GetValue(ResourceBckGColorIDProperty));
        // None and the RGB colour are excluded by the branches above, so the number is one of 1 to
        // 6 for the declared kinds; TYPE_HATCHING, for example, passes as 4.
        m_preview->SetResourceType(Resource(int(kind)));
        // The gradient values are handed over for each resource kind and are all 0 until
        // SetGradientFillingParams is called.
        m_preview->SetGradientFilling_Color1(m_gradient.color1);
        m_preview->SetGradientFilling_Color2(m_gradient.color2);
        m_preview->SetGradientFilling_ColorMode(m_gradient.colorMode);
        m_preview->SetGradientFilling_Style(m_gradient.style);
        m_preview->SetGradientFilling_Variant(m_gradient.variant);
        m_preview->SetGradientFilling_Angle(m_gradient.angle);
        m_preview->SetIsDisabledEffectOn(GetValue(KorvaneStyles::IsDisabledEffectAllowedProperty));
        auto picture = std::make_unique<KorvaneImage>();
        // The picture gets a plain pointer to the drawer interface; m_preview keeps the ownership.
        picture->SetValue(KorvaneImage::ImageDrawerProperty,
                          static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(m_preview.get()));
        SetButtonContentWidget(*this, std::move(picture), PreviewPadding);
    }
    if (const int tip = GetValue(TooltipTextIdProperty); tip != 0)
        SetValue(ToolTipProperty, LocalizedPlainText(tip));
    // The size hint depends on the content, so the layout has to be told to ask for it again.
    updateGeometry();
}

QString KorvaneResourceButton::GetText() const {
    const QVariant content = Content();
    // Only content that is exactly a QString counts; a number or other value is not converted and
    // gives an empty string.
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

QSize KorvaneResourceButton::sizeHint() const {
    return ButtonSizeForContent(*this, ui::Button::sizeHint());
}

void KorvaneResourceButton::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

void KorvaneResourceButton::OnInitialized() {
    ui::Button::OnInitialized();
    // The legacy item can only switch the button on here: with no item, or with a disabled one,
    // the enabled state stays as the base class left it.
    if (ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
        model && !model->IsDisabledOn())
        setEnabled(true);
}

} // namespace KorvaneWpfControls
