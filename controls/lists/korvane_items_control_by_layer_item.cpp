/*
 * Stores the layer state of an entry and announces each real change through SetNotifying. With ID
 * 7 and ConvertedID 3, DrawnID gives 7 until IsConvertedID is set, then 3.
 */
#include "controls/lists/korvane_items_control_by_layer_item.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlByLayerItem::SetIsConvertedID(bool converted) {
    SetNotifying(m_converted, converted, "IsConvertedID");
}

void KorvaneItemsControlByLayerItem::SetConvertedID(int id) {
    SetNotifying(m_convertedId, id, "ConvertedID");
}

void KorvaneItemsControlByLayerItem::SetChangeOfThisVariableFiresImageRedraw(bool value) {
    // Only a flip has an effect; setting the current value again notifies nobody.
    SetNotifying(m_redraw, value, "ChangeOfThisVariableFiresImageRedraw");
}

} // namespace KorvaneWpfControls
