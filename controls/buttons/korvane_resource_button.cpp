#include "controls/buttons/korvane_resource_button.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/button_content.h"
#include "controls/buttons/click_routing.h"
#include "controls/pictures/korvane_image.h"

namespace KorvaneWpfControls {

namespace {
using Kind = KorvaneResourceButton::TypeResourceButton_Type;
constexpr int SwatchPadding = 3;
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

KorvaneResourceButton::KorvaneResourceButton(QWidget* parent) : ui::Button(parent) {
    Click.Subscribe([this] { ReportClick(this); });
    // This host's style always allows greying a disabled preview.
    m_preview.SetIsDisabledEffectOn(true);
}

KorvaneResourceButton::~KorvaneResourceButton() {
    SetButtonContentWidget(*this, nullptr, 0);
}

void KorvaneResourceButton::SetGradientFillingParams(unsigned color1, unsigned color2, int colorMode,
                                                     int style, int variant, double angle) {
    m_gradient = {color1, color2, colorMode, style, variant, angle};
    m_preview.SetGradientFilling_Color1(color1);
    m_preview.SetGradientFilling_Color2(color2);
    m_preview.SetGradientFilling_ColorMode(colorMode);
    m_preview.SetGradientFilling_Style(style);
    m_preview.SetGradientFilling_Variant(variant);
    m_preview.SetGradientFilling_Angle(angle);
    if (GetValue(TypeProperty) == Kind::TYPE_GRADIENTFILLING)
        Rebuild();
    else
        SetValue(TypeProperty, Kind::TYPE_GRADIENTFILLING);
}

void KorvaneResourceButton::SetRgbColorParams(unsigned char a, unsigned char r, unsigned char g,
                                              unsigned char b) {
    SetValue(FillBrushProperty, QColor(r, g, b, a));
}

void KorvaneResourceButton::OnRebuildPropertyChanged(const int&, const int&) {
    Rebuild();
}

void KorvaneResourceButton::OnTypeChanged(const TypeResourceButton_Type&, const TypeResourceButton_Type&) {
    Rebuild();
}

void KorvaneResourceButton::OnFillBrushChanged(const QColor&, const QColor& newValue) {
    if (!newValue.isValid())
        return;
    if (GetValue(TypeProperty) == Kind::TYPE_RGBCOLOR)
        Rebuild();
    else
        SetValue(TypeProperty, Kind::TYPE_RGBCOLOR);
}

void KorvaneResourceButton::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                const WpfControlInitObjectPtr& newValue) {
    m_preview.SetInitObject(newValue);
    Rebuild();
}

void KorvaneResourceButton::Rebuild() {
    SetValue(ToolTipProperty, QVariant());
    SetButtonContentWidget(*this, nullptr, 0);
    SetValue(ContentProperty, QString());
    const Kind kind = GetValue(TypeProperty);
    if (kind == Kind::TYPE_RGBCOLOR) {
        SetButtonContentWidget(*this, std::make_unique<ColourSwatch>(GetValue(FillBrushProperty)),
                               SwatchPadding);
    } else if (kind != Kind::TYPE_NONE) {
        m_preview.SetID(GetValue(ResourceIdProperty));
        m_preview.SetBckGColorID(GetValue(ResourceBckGColorIDProperty));
        m_preview.SetResourceType(KorvaneItemsControlResourceImageItem::TypeResource_Type(kind));
        auto picture = std::make_unique<KorvaneImage>();
        picture->SetValue(KorvaneImage::IsDPIDependentDrawingProperty, true);
        picture->SetValue(KorvaneImage::ImageDrawerProperty,
                          static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(&m_preview));
        SetButtonContentWidget(*this, std::move(picture), SwatchPadding);
    }
    if (const int tip = GetValue(TooltipTextIdProperty); tip != 0)
        SetValue(ToolTipProperty, LocalizedPlainText(tip));
    updateGeometry();
}

QString KorvaneResourceButton::GetText() const {
    const QVariant content = Content();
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
    if (ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
        model && !model->IsDisabledOn())
        setEnabled(true);
}

} // namespace KorvaneWpfControls
