#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

#include <functional>

namespace KorvaneWpfControls {

// A pattern of the document. Its name is asked of the host once, on first read, and kept.
class FORMLOOM_EXPORT KorvaneItemsControlPatternItem : public KorvaneItemsControlOwnerDrawItem {
public:
    // Runs with the entry's id when the user clicks its delete icon.
    using DeleteCommand = std::function<void(int id)>;

    KorvaneItemsControlPatternItem() = default;
    explicit KorvaneItemsControlPatternItem(int documentId) : m_document(documentId) {}

    int DocumentID() const { return m_document; }
    // False for a number the document's resources do not define: the entry then draws nothing.
    bool IsDefinedInResources() const { return m_defined; }
    void SetIsDefinedInResources(bool defined);
    bool IsDeleteIconVisible() const { return m_deleteVisible; }
    void SetIsDeleteIconVisible(bool visible);
    const DeleteCommand& DeleteItemCommand() const { return m_delete; }
    void SetDeleteItemCommand(DeleteCommand command) { m_delete = std::move(command); }
    // The host's name of the pattern; empty while the host does not run.
    QString ItemName() const;

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;
    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

private:
    int m_document = 0;
    bool m_defined = true;
    bool m_deleteVisible = false;
    DeleteCommand m_delete;
    mutable bool m_nameRead = false;
    mutable QString m_name;
};

} // namespace KorvaneWpfControls
