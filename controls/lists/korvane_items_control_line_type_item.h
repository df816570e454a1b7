#pragma once

#include "controls/lists/korvane_items_control_by_layer_item.h"

namespace KorvaneWpfControls {

// A line type of the document, drawn as a sample stroke with its name.
class FORMLOOM_EXPORT KorvaneItemsControlLineTypeItem : public KorvaneItemsControlByLayerItem {
public:
    using KorvaneItemsControlByLayerItem::KorvaneItemsControlByLayerItem;

    const QString& ItemName() const { return m_name; }
    // Redraws but raises no PropertyChanged.
    void SetItemName(const QString& name);
    int DocumentID() const { return m_document; }

    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;
    QString ToString() const override {
        return m_name.isEmpty() ? KorvaneItemsControlItemBase::ToString() : m_name;
    }
    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

private:
    QString m_name;
    int m_document = 0;
    double* m_settings = nullptr;
};

} // namespace KorvaneWpfControls
