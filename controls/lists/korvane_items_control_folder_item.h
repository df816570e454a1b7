#pragma once

#include "controls/lists/korvane_items_control_item_base.h"

namespace KorvaneWpfControls {

// A folder of a folder list: its name, its icon and the left margin that shows its depth.
class KorvaneItemsControlFolderItem : public KorvaneItemsControlItemBase {
public:
    using KorvaneItemsControlItemBase::KorvaneItemsControlItemBase;

    // Left margin of the icon in pixels.
    int Spaces() const { return m_spaces; }
    void SetSpaces(int spaces);
    // The host icon.
    int BitmapId() const { return m_bitmapId; }
    void SetBitmapId(int id);
    const QString& ItemName() const { return m_name; }
    void SetItemName(const QString& name);

    QString GetDataTemplateName() const override;
    QString ToString() const override { return m_name; }

private:
    int m_spaces = 0;
    int m_bitmapId = 0;
    QString m_name;
};

} // namespace KorvaneWpfControls
