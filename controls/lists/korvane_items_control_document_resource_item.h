#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

#include <string>

namespace KorvaneWpfControls {

// A resource of a document, drawn by the host. Its name is asked of the host once, on first read, and kept
// until the entry moves to another document.
class FORMLOOM_EXPORT KorvaneItemsControlDocumentResourceItem : public KorvaneItemsControlOwnerDrawItem {
public:
    KorvaneItemsControlDocumentResourceItem() = default;
    explicit KorvaneItemsControlDocumentResourceItem(int documentId) : m_document(documentId) {}

    int DocumentID() const { return m_document; }
    // False for a number the document's resources do not define: the entry then draws nothing.
    bool IsDefinedInResources() const { return m_defined; }
    void SetIsDefinedInResources(bool defined);
    // The host's name of the resource; empty while the host does not run.
    QString ItemName() const;

    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

protected:
    // Asks the host for the name of resource `id` of document `documentId`.
    virtual void ReadItemName(int id, std::wstring& text, int documentId) const = 0;

private:
    int m_document = 0;
    bool m_defined = true;
    mutable bool m_nameRead = false;
    mutable QString m_name;
};

} // namespace KorvaneWpfControls
