#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

namespace KorvaneWpfControls {

// A layer of the document, or one of the special entries before the layers, shown by its short and long
// name. Not drawn.
class KorvaneItemsControlLayerItem : public KorvaneItemsControlOwnerDrawItem {
public:
    using KorvaneItemsControlOwnerDrawItem::KorvaneItemsControlOwnerDrawItem;

    int DocumentID() const { return m_document; }
    // The layer's short name ("AR_WALL").
    const QString& ShortName() const { return m_shortName; }
    void SetShortName(const QString& name);
    // The layer's long name ("Walls").
    const QString& LongName() const { return m_longName; }
    void SetLongName(const QString& name);

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;
    QString ToString() const override { return m_shortName; }
    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

private:
    int m_document = 0;
    QString m_shortName;
    QString m_longName;
};

} // namespace KorvaneWpfControls
