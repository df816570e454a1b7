#pragma once

#include "controls/lists/korvane_items_control_item_base.h"

namespace KorvaneWpfControls {

// A drawing file of a document list: its number, its name and the icon of its state.
class KorvaneItemsControlDocumentItem : public KorvaneItemsControlItemBase {
public:
    using KorvaneItemsControlItemBase::KorvaneItemsControlItemBase;

    const QString& DocumentName() const { return m_name; }
    void SetDocumentName(const QString& name);
    const QString& DocumentNr() const { return m_number; }
    void SetDocumentNr(const QString& number);
    // The host icon; 0 for none.
    int BitmapId() const { return m_bitmapId; }
    void SetBitmapId(int id);

    QString GetDataTemplateName() const override;
    QString ToString() const override { return m_name; }

private:
    QString m_name;
    QString m_number;
    int m_bitmapId = 0;
};

} // namespace KorvaneWpfControls
