#pragma once

#include "controls/lists/korvane_items_control_by_layer_item.h"

namespace KorvaneWpfControls {

// A colour number, drawn as the host's colour rectangle.
class FORMLOOM_EXPORT KorvaneItemsControlColorItem : public KorvaneItemsControlByLayerItem {
public:
    // The colour count at which entries show the colour-coding layout.
    static constexpr int ColorCodingMaxColors = 257;

    using KorvaneItemsControlByLayerItem::KorvaneItemsControlByLayerItem;

    // The size of the colour table the number belongs to.
    int MaxColors() const { return m_maxColors; }
    void SetMaxColors(int maxColors);

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;

private:
    int m_maxColors = 0;
};

} // namespace KorvaneWpfControls
