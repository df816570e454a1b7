/*
 * Specialises the document resource entry for hatchings by supplying the drawing, the template key
 * and the name query, while the base keeps the document number and the cached name.
 */
#pragma once

#include "controls/lists/korvane_items_control_document_resource_item.h"

namespace KorvaneWpfControls {

// A hatching of the document.
class FORMLOOM_EXPORT KorvaneItemsControlHatchingItem : public KorvaneItemsControlDocumentResourceItem {
public:
    using KorvaneItemsControlDocumentResourceItem::KorvaneItemsControlDocumentResourceItem;

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;

protected:
    void ReadItemName(int id, std::wstring& text, int documentId) const override;
};

} // namespace KorvaneWpfControls
