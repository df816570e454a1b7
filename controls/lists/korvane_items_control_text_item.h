#pragma once

#include "controls/lists/korvane_items_control_item_base.h"

namespace KorvaneWpfControls {

// A plain text entry, optionally with a check box standing for its selection.
class FORMLOOM_EXPORT KorvaneItemsControlTextItem : public KorvaneItemsControlItemBase {
public:
    KorvaneItemsControlTextItem() = default;
    KorvaneItemsControlTextItem(int id, const QString& text)
        : KorvaneItemsControlItemBase(id), m_text(text) {}

    // The shown text; a change notifies but is no visual change.
    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    // Whether the entry shows a check box bound to its selection.
    bool IsCheckboxSelection() const { return m_checkbox; }
    void SetIsCheckboxSelection(bool on);

    QString GetDataTemplateName() const override;
    QString ToString() const override { return m_text; }

private:
    QString m_text;
    bool m_checkbox = false;
};

} // namespace KorvaneWpfControls
