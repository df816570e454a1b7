#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

namespace KorvaneWpfControls {

// The preview picture of one document resource (pattern, line type, pen, hatching, filling) or of a
// gradient filling, as a resource button shows it. It draws into its whole area; pattern and hatching
// previews lie on the background colour `BckGColorID`.
class FORMLOOM_EXPORT KorvaneItemsControlResourceImageItem : public KorvaneItemsControlOwnerDrawItem {
public:
    // What the picture shows; the numbers are the resource button's.
    enum class TypeResource_Type {
        TYPE_NONE = 0,
        TYPE_PATTERN = 1,
        TYPE_LINETYPE = 2,
        TYPE_LINETHICKNESS = 3,
        TYPE_HATCHING = 4,
        TYPE_FILLING = 5,
        TYPE_GRADIENTFILLING = 6
    };

    using KorvaneItemsControlOwnerDrawItem::KorvaneItemsControlOwnerDrawItem;

    TypeResource_Type ResourceType() const { return m_type; }
    void SetResourceType(TypeResource_Type type);
    // The gradient filling's two colours (0x00BBGGRR), colour mode, style, variant and angle in degrees.
    unsigned GradientFilling_Color1() const { return m_color1; }
    void SetGradientFilling_Color1(unsigned color);
    unsigned GradientFilling_Color2() const { return m_color2; }
    void SetGradientFilling_Color2(unsigned color);
    int GradientFilling_ColorMode() const { return m_colorMode; }
    void SetGradientFilling_ColorMode(int mode);
    int GradientFilling_Style() const { return m_style; }
    void SetGradientFilling_Style(int style);
    int GradientFilling_Variant() const { return m_variant; }
    void SetGradientFilling_Variant(int variant);
    double GradientFilling_Angle() const { return m_angle; }
    // A non-finite angle reads as 0.
    void SetGradientFilling_Angle(double angle);
    // Whether a disabled picture is greyed; off by default.
    bool IsDisabledEffectOn() const { return m_disabledEffect; }
    void SetIsDisabledEffectOn(bool on) { m_disabledEffect = on; }
    int DocumentID() const { return m_document; }

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    bool WantsDisabledEffect() const override { return m_disabledEffect; }
    QString GetDataTemplateName() const override;
    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

private:
    TypeResource_Type m_type = TypeResource_Type::TYPE_NONE;
    unsigned m_color1 = 0;
    unsigned m_color2 = 0;
    int m_colorMode = 0;
    int m_style = 0;
    int m_variant = 0;
    double m_angle = 0;
    bool m_disabledEffect = false;
    int m_document = 0;
    double* m_settings = nullptr;
};

} // namespace KorvaneWpfControls
