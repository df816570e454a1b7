#pragma once

#include "controls/lists/korvane_items_control_text_item.h"

#include <QVariant>

#include <functional>

namespace KorvaneWpfControls {

// An entry of the editable combo box: a text, the value it stands for, and whether it belongs to the fixed
// head of the list and may be deleted by the user.
class FORMLOOM_EXPORT KorvaneItemsControlEditableTextItem : public KorvaneItemsControlTextItem {
public:
    // Runs with the entry's text when the user clicks its delete icon.
    using DeleteCommand = std::function<void(const QString& text)>;

    KorvaneItemsControlEditableTextItem() = default;
    explicit KorvaneItemsControlEditableTextItem(const QString& text)
        : KorvaneItemsControlTextItem(0, text) {}

    // Whether the user may delete the entry; it then shows a delete icon.
    bool IsModifiableItem() const { return m_modifiable; }
    void SetIsModifiableItem(bool modifiable);
    // Whether the entry belongs to the fixed head of the list.
    bool IsFixedItem() const { return m_fixed; }
    void SetIsFixedItem(bool fixed);
    // The value the entry stands for (a double, an int or a text); null when only its text counts.
    const QVariant& ItemDataValue() const { return m_data; }
    void SetItemDataValue(const QVariant& value);
    // The delete command; empty for an entry that cannot be deleted.
    const DeleteCommand& DeleteItemCommand() const { return m_delete; }
    void SetDeleteItemCommand(DeleteCommand command) { m_delete = std::move(command); }
    // Whether the delete icon shows: a modifiable entry with a command.
    bool IsDeleteIconShown() const { return m_modifiable && bool(m_delete); }

    QString GetDataTemplateName() const override;

private:
    bool m_modifiable = false;
    bool m_fixed = false;
    QVariant m_data;
    DeleteCommand m_delete;
};

} // namespace KorvaneWpfControls
