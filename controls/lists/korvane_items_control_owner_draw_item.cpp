/*
 * Supplies what host-drawn entries share: the preview area, the check that drawing is possible and
 * the adoption of document and settings. Subclasses own the document and settings fields and hand
 * them in by reference. A change to either ends in VisualAspectsChanged.
 */
#include "controls/lists/korvane_items_control_owner_draw_item.h"

#include "controls/pictures/key_colour_rule.h"
#include "controls/pictures/korvane_image.h"
#include "engine/startup/korvane_process_state.h"

#include "include/tevkor/resource_store.h"

namespace KorvaneWpfControls {

bool KorvaneItemsControlOwnerDrawItem::DrawItem(win::HDC, int, int, KorvaneImage*) {
    return true;
}

QString KorvaneItemsControlOwnerDrawItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneOwnerDrawItemDataTemplate");
}

void KorvaneItemsControlOwnerDrawItem::onVisualAspectsChanged() {
    VisualAspectsChanged.Raise();
}

KorvaneItemsControlOwnerDrawItem::DrawArea KorvaneItemsControlOwnerDrawItem::AreaFor(int width, int height,
                                                                                     KorvaneImage* target) {
    constexpr double MarginUnits = 1.0;
    int margin = int(MarginUnits);
    bool dpi = false;
    if (target) {
        dpi = target->GetValue(KorvaneImage::IsDPIDependentDrawingProperty);
        margin = DrawnPixelSize(MarginUnits, GetDpiScale(false), dpi, false);
    }
    // RECT takes left, top, right, bottom: without a target, 100 by 20 gives {0, 1, 100, 19}. The
    // width keeps no margin.
    return {win::RECT{0, margin, width, height - margin}, dpi};
}

bool KorvaneItemsControlOwnerDrawItem::CanDraw(win::HDC dc) {
    return dc && KorvaneProcessState::IsKorvaneRunning();
}

void KorvaneItemsControlOwnerDrawItem::AdoptDrawingContext(const WpfControlInitObjectPtr& initObject,
                                                           int& document, double*& settings) {
    if (!initObject)
        return;
    // Settings are compared by address, so new values behind the same pointer raise nothing. Both
    // fields are stored before the raise, so a handler that redraws at once sees the new pair.
    if (document != initObject->KorvaneDocID || settings != initObject->KorvaneStwPointer) {
        document = initObject->KorvaneDocID;
        settings = initObject->KorvaneStwPointer;
        onVisualAspectsChanged();
    }
}

} // namespace KorvaneWpfControls
