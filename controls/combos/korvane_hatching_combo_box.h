/*
 * Declares the hatching variant of the document resource combo, which overrides only what differs
 * for hatchings and takes everything else from its base class.
 */
#pragma once

#include "controls/combos/korvane_document_resource_combo_box.h"

namespace KorvaneWpfControls {

// The hatchings of the document.
class FORMLOOM_EXPORT KorvaneHatchingComboBox : public KorvaneDocumentResourceComboBox {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    explicit KorvaneHatchingComboBox(QWidget* parent = nullptr);

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    KorWEN_TypeItem ActionRecordType() const override;
    // Returns a new entry that the caller owns.
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
};

} // namespace KorvaneWpfControls
