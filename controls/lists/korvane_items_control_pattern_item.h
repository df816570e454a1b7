#pragma once

#include "controls/lists/korvane_items_control_document_resource_item.h"

#include <functional>

namespace KorvaneWpfControls {

// A pattern of the document, which the user may delete through the entry's icon.
class FORMLOOM_EXPORT KorvaneItemsControlPatternItem : public KorvaneItemsControlDocumentResourceItem {
public:
    // Runs with the entry's id when the user clicks its delete icon.
    using DeleteCommand = std::function<void(int id)>;

    using KorvaneItemsControlDocumentResourceItem::KorvaneItemsControlDocumentResourceItem;

    bool IsDeleteIconVisible() const { return m_deleteVisible; }
    void SetIsDeleteIconVisible(bool visible);
    const DeleteCommand& DeleteItemCommand() const { return m_delete; }
    void SetDeleteItemCommand(DeleteCommand command) { m_delete = std::move(command); }

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;

protected:
    void ReadItemName(int id, std::wstring& text, int documentId) const override;

private:
    bool m_deleteVisible = false;
    DeleteCommand m_delete;
};

} // namespace KorvaneWpfControls
