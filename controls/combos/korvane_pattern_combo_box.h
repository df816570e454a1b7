#pragma once

#include "controls/combos/korvane_document_resource_combo_box.h"
#include "controls/lists/korvane_items_control_pattern_item.h"

namespace KorvaneWpfControls {

// The patterns of the document. With a delete command the patterns a user may delete show a delete icon.
class FORMLOOM_EXPORT KorvanePatternComboBox : public KorvaneDocumentResourceComboBox {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    explicit KorvanePatternComboBox(QWidget* parent = nullptr);

    // Runs with a pattern's id when its delete icon is clicked; handed to each entry.
    void SetDeleteItemCommand(KorvaneItemsControlPatternItem::DeleteCommand command);
    // Whether the entry of `id` shows the delete icon while a command is set: not for the patterns of
    // the host's own range.
    static bool IsDeletablePattern(int id);

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    KorWEN_TypeItem ActionRecordType() const override;
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;

private:
    KorvaneItemsControlPatternItem::DeleteCommand m_delete;
};

} // namespace KorvaneWpfControls
