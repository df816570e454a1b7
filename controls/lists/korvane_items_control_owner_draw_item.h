#pragma once

#include "controls/lists/korvane_items_control_item_base.h"
#include "controls/pictures/i_korvane_image_drawer.h"

namespace KorvaneWpfControls {

// An entry that draws its own preview through the host: every notifying change raises
// VisualAspectsChanged, so the pictures showing it redraw.
class FORMLOOM_EXPORT KorvaneItemsControlOwnerDrawItem : public KorvaneItemsControlItemBase,
                                                         public WpfGuiHelpers::IKorvaneImageDrawer {
public:
    using KorvaneItemsControlItemBase::KorvaneItemsControlItemBase;

    // Draws nothing and reports true; subclasses call the host's draw function.
    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    bool WantsDisabledEffect() const override { return true; }
    QString GetDataTemplateName() const override;
    void onVisualAspectsChanged() override;

protected:
    // The rectangle a preview is drawn into: a one-pixel margin at top and bottom (scaled to the image's
    // DPI when `target` is one), and whether the host draws DPI-dependently.
    struct DrawArea {
        win::RECT rect;
        bool dpiDependent;
    };
    static DrawArea AreaFor(int width, int height, KorvaneImage* target);
    // Whether the host may be asked to draw at all: a device context and a running host.
    static bool CanDraw(win::HDC dc);
    // The course of a host-drawn preview: when the host may draw, `draw` gets the area and draws into `dc`.
    // The answer a DrawItem gives: false only without a device context.
    template <class Draw>
    static bool DrawInArea(win::HDC dc, int width, int height, KorvaneImage* target, Draw&& draw) {
        if (!CanDraw(dc))
            return dc != nullptr;
        draw(AreaFor(width, height, target));
        return true;
    }
    // Takes the document and the settings the host draws with from `initObject`, and raises
    // VisualAspectsChanged when either differs from what the entry had. A null init object changes nothing.
    void AdoptDrawingContext(const WpfControlInitObjectPtr& initObject, int& document, double*& settings);
};

} // namespace KorvaneWpfControls
