#pragma once

#include "controls/lists/korvane_items_control_by_layer_item.h"

namespace KorvaneWpfControls {

// A pen of the document, drawn as a line of its thickness with its name.
class FORMLOOM_EXPORT KorvaneItemsControlLineThicknessItem : public KorvaneItemsControlByLayerItem {
public:
    using KorvaneItemsControlByLayerItem::KorvaneItemsControlByLayerItem;

    const QString& ItemName() const { return m_name; }
    void SetItemName(const QString& name);
    // The pen text of the layer's pen, shown while the entry is converted.
    const QString& ConvertedItemName() const { return m_convertedName; }
    void SetConvertedItemName(const QString& name);
    // Stores whether colours and pens are coupled and redraws when that changes.
    void SetColorPenCoupling(bool coupled);
    bool ColorPenCoupling() const { return m_coupling; }
    int DocumentID() const { return m_document; }

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;
    QString ToString() const override { return m_name; }
    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

private:
    QString m_name;
    QString m_convertedName;
    bool m_coupling = false;
    int m_document = 0;
    double* m_settings = nullptr;
};

} // namespace KorvaneWpfControls
