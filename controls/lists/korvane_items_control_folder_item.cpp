/*
 * Holds the margin, icon and name of a folder entry; every setter goes through SetNotifying, so
 * listeners hear only real changes and already read the new value.
 */
#include "controls/lists/korvane_items_control_folder_item.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlFolderItem::SetSpaces(int spaces) {
    SetNotifying(m_spaces, spaces, "Spaces");
}

void KorvaneItemsControlFolderItem::SetBitmapId(int id) {
    SetNotifying(m_bitmapId, id, "BitmapId");
}

void KorvaneItemsControlFolderItem::SetItemName(const QString& name) {
    SetNotifying(m_name, name, "ItemName");
}

QString KorvaneItemsControlFolderItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneFolderItemDataTemplate");
}

} // namespace KorvaneWpfControls
