/*
 * Paints one picture whose kind is picked by the resource type: a stored resource goes to the host
 * by id, a gradient is described entirely by the item's own fields. The setters store a value and
 * announce it by name, so the picture can be redrawn with the new state. DrawItem reads these
 * fields together with the document adopted in SetInitObject.
 */
#include "controls/lists/korvane_items_control_resource_image_item.h"

#include "controls/pictures/korvane_image.h"
#include "engine/windows/wpf_control_init_object.h"
#include "include/tevkor/resource_drawing.h"

#include <cmath>

namespace KorvaneWpfControls {

void KorvaneItemsControlResourceImageItem::SetResourceType(TypeResource_Type type) {
    SetNotifying(m_type, type, "ResourceType");
}

void KorvaneItemsControlResourceImageItem::SetGradientFilling_Color1(unsigned color) {
    SetNotifying(m_color1, color, "GradientFilling_Color1");
}

void KorvaneItemsControlResourceImageItem::SetGradientFilling_Color2(unsigned color) {
    SetNotifying(m_color2, color, "GradientFilling_Color2");
}

void KorvaneItemsControlResourceImageItem::SetGradientFilling_ColorMode(int mode) {
    SetNotifying(m_colorMode, mode, "GradientFilling_ColorMode");
}

void KorvaneItemsControlResourceImageItem::SetGradientFilling_Style(int style) {
    SetNotifying(m_style, style, "GradientFilling_Style");
}

void KorvaneItemsControlResourceImageItem::SetGradientFilling_Variant(int variant) {
    SetNotifying(m_variant, variant, "GradientFilling_Variant");
}

void KorvaneItemsControlResourceImageItem::SetGradientFilling_Angle(double angle) {
    // NaN is unequal even to itself, so a stored NaN would look like a new angle at each
    // comparison; infinities become 0 as well.
    SetNotifying(m_angle, std::isfinite(angle) ? angle : 0.0, "GradientFilling_Angle");
}

bool KorvaneItemsControlResourceImageItem::DrawItem(win::HDC dc, int width, int height,
                                                    KorvaneImage* target) {
    KorvaneItemsControlOwnerDrawItem::DrawItem(dc, width, height, target);
    if (!CanDraw(dc))
        return dc != nullptr;
    const bool dpi = target && target->GetValue(KorvaneImage::IsDPIDependentDrawingProperty);
    // AreaFor is bypassed here, so no margin is kept: 32 by 32 gives {0, 0, 32, 32}.
    const win::RECT all{0, 0, width, height};
    using T = TypeResource_Type;
    switch (m_type) {
    case T::TYPE_PATTERN:
        DrawMusterRect(dc, ID(), all, 0, m_document, dpi, BckGColorID());
        break;
    case T::TYPE_LINETYPE:
        DrawLineTypeRect(dc, ID(), all, 0, m_document, dpi, false);
        break;
    case T::TYPE_LINETHICKNESS:
        DrawLineWidthRect(dc, ID(), all, 0, m_document, dpi, false);
        break;
    case T::TYPE_HATCHING:
        DrawSchraffurRect(dc, ID(), all, 0, m_document, false, dpi, BckGColorID());
        break;
    case T::TYPE_FILLING:
        DrawFillingRect(dc, ID(), all, 0, dpi);
        break;
    case T::TYPE_GRADIENTFILLING:
        DrawGradientFillingRect(dc, m_color1, m_color2, m_colorMode, m_style, m_variant, m_angle, all, 0,
                                dpi);
        break;
    // Nothing is painted, but the result is still true, as the context was there.
    case T::TYPE_NONE:
        break;
    }
    return true;
}

QString KorvaneItemsControlResourceImageItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneResourceImageItemDataTemplate");
}

void KorvaneItemsControlResourceImageItem::SetInitObject(const WpfControlInitObjectPtr& initObject) {
    // The settings pointer goes to none of the draw calls above; a change to it still causes a
    // redraw.
    AdoptDrawingContext(initObject, m_document, m_settings);
}

} // namespace KorvaneWpfControls
