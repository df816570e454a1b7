#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

namespace KorvaneWpfControls {

// A hatching of the document. Its name is asked of the host once, on first read, and kept.
class FORMLOOM_EXPORT KorvaneItemsControlHatchingItem : public KorvaneItemsControlOwnerDrawItem {
public:
    KorvaneItemsControlHatchingItem() = default;
    explicit KorvaneItemsControlHatchingItem(int documentId) : m_document(documentId) {}

    int DocumentID() const { return m_document; }
    // False for a number the document's resources do not define: the entry then draws nothing.
    bool IsDefinedInResources() const { return m_defined; }
    void SetIsDefinedInResources(bool defined);
    // The host's name of the hatching; empty while the host does not run.
    QString ItemName() const;

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;
    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

private:
    int m_document = 0;
    bool m_defined = true;
    mutable bool m_nameRead = false;
    mutable QString m_name;
};

} // namespace KorvaneWpfControls
