/*
 * Ties a resource entry to its document and fetches its name from the host lazily.
 */
#include "controls/lists/korvane_items_control_document_resource_item.h"

#include "engine/startup/korvane_process_state.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlDocumentResourceItem::SetIsDefinedInResources(bool defined) {
    SetNotifying(m_defined, defined, "IsDefinedInResources");
}

QString KorvaneItemsControlDocumentResourceItem::ItemName() const {
    // While the host is not running the flag stays unset, so a later call asks again.
    if (!m_nameRead && KorvaneProcessState::IsKorvaneRunning()) {
        std::wstring text;
        ReadItemName(ID(), text, m_document);
        m_name = QString::fromStdWString(text);
        m_nameRead = true;
    }
    return m_name;
}

void KorvaneItemsControlDocumentResourceItem::SetInitObject(const WpfControlInitObjectPtr& initObject) {
    // A context for the same document keeps the name already read.
    if (!initObject || m_document == initObject->KorvaneDocID)
        return;
    m_document = initObject->KorvaneDocID;
    // The name belongs to the document; a name read before the context came is read again.
    m_nameRead = false;
    // Called directly because no notifying property changed; PropertyChanged is not raised here.
    onVisualAspectsChanged();
}

} // namespace KorvaneWpfControls
