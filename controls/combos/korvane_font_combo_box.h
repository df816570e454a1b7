#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/forwarders/font_items_selector.h"
#include "legacy/forwarders/font_selector_control_logic_forwarder.h"

#include "platform/ui/framework_element.h"

#include <QComboBox>

#include <memory>

namespace KorvaneWpfControls {

class KorvaneItemModel;

// The fonts of the host's font logic (its vector fonts and the installed TrueType fonts), each with the
// icon of its kind. The value is the selected font's id, bindable both ways.
class FORMLOOM_EXPORT KorvaneFontComboBox : public QComboBox,
                                            public ui::FrameworkElement,
                                            public NativeCallForwarders::IFontItemsSelector {
    Q_OBJECT
public:
    // The selected font's id; null when none.
    static const ui::Property<QVariant> SelectedValueProperty;
    // The selected font's id as the owner keeps it: copied from SelectedValue on each selection, and into
    // it when the combo starts. An owner's write selects that font.
    static const ui::Property<QVariant> SelectedItemDataProperty;
    // The name of the selected font.
    static const ui::Property<QString> SelectedFontNameProperty;

    explicit KorvaneFontComboBox(QWidget* parent = nullptr);
    ~KorvaneFontComboBox() override;

    // The host's font logic behind the combo.
    NativeCallForwarders::IFontSelectorControlLogicBridge* GetLogic() const;
    KorvaneItemModel& ItemModel() const;
    // Selects the last entry of font `id`; false when the list has none.
    bool SelectFontId(int id);

    // IFontItemsSelector, for the logic.
    int FontItemCount() const override;
    int SelectedFontItem() const override;
    int SelectFontItem(int index) override;
    int FontItemId(int index) const override;
    void SetFontItemId(int index, int id) override;
    QString FontItemText(int index) const override;
    int InsertFontItem(int index, const QString& text, int separatorKind, bool enabled) override;
    void SetFontItemIcon(int index, int iconId, bool enabled) override;
    void ClearFontItems() override;
    void SetFontToolTip(const QString& text) override;

protected:
    void OnInitialized() override;

private:
    void OnCurrentIndexChanged(int index);
    void OnSelectedItemDataChanged(const QVariant& value);
    void TakeSelection();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
