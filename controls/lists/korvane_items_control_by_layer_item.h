#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

namespace KorvaneWpfControls {

// An entry whose value may come from the layer: while IsConvertedID is set it draws ConvertedID, the
// layer's value, instead of its own ID. The by-layer combo keeps these in step with its own state.
class FORMLOOM_EXPORT KorvaneItemsControlByLayerItem : public KorvaneItemsControlOwnerDrawItem {
public:
    using KorvaneItemsControlOwnerDrawItem::KorvaneItemsControlOwnerDrawItem;

    bool IsConvertedID() const { return m_converted; }
    void SetIsConvertedID(bool converted);
    int ConvertedID() const { return m_convertedId; }
    void SetConvertedID(int id);
    // Toggled to make the pictures of the entry redraw.
    bool ChangeOfThisVariableFiresImageRedraw() const { return m_redraw; }
    void SetChangeOfThisVariableFiresImageRedraw(bool value);
    // The id the entry draws: the layer's when converted, else its own.
    int DrawnID() const { return m_converted ? m_convertedId : ID(); }

private:
    bool m_converted = false;
    int m_convertedId = 0;
    bool m_redraw = false;
};

} // namespace KorvaneWpfControls
