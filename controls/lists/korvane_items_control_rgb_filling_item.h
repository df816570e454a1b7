#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

namespace KorvaneWpfControls {

// An RGB filling of the legacy item's own list, drawn as the host's filling rectangle beside its name.
class KorvaneItemsControlRgbFillingItem : public KorvaneItemsControlOwnerDrawItem {
public:
    using KorvaneItemsControlOwnerDrawItem::KorvaneItemsControlOwnerDrawItem;

    const QString& ItemName() const { return m_name; }
    void SetItemName(const QString& name);

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;
    QString ToString() const override { return m_name; }

private:
    QString m_name;
};

} // namespace KorvaneWpfControls
