#pragma once

#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_item_template_selector.h"
#include "controls/wrapped/korvane_combo_box.h"

#include <memory>

namespace KorvaneWpfControls {

class KorvaneItemsControlTextItem;

// The base of the id-valued combo boxes: its entries are items of the item family in one
// KorvaneItemModel, drawn by the one delegate, and its value is the ID of the selected entry
// (SelectedValue, bindable both ways). A value that is not listed yet gets its entry on demand.
class FORMLOOM_EXPORT WPFInPlaceList : public KorvaneComboBox {
    Q_OBJECT
public:
    // The ID of the extra text entry the fills put first when ExtraValueText is set.
    static constexpr int ExtraValueItemID = 15380205;

    // The ID of the selected entry; null when nothing is selected. Setting an id selects its entry,
    // making it first when it is missing; setting null clears the selection.
    static const ui::Property<QVariant> SelectedValueProperty;

    explicit WPFInPlaceList(QWidget* parent = nullptr);
    ~WPFInPlaceList() override;

    // The entries.
    KorvaneItemModel& ItemModel() const;
    // The selected entry; null when none.
    KorvaneItemsControlItemBase* SelectedItem() const;
    // The selected entry's ID, when one is selected.
    std::optional<int> SelectedID() const;
    // Selects the entry of `id` without creating one; false when there is none.
    bool SelectID(int id);

    // Text of the extra entry the fills put first; empty for none.
    const QString& ExtraValueText() const;
    void SetExtraValueText(const QString& text);

    // Whether an entry has `id`.
    bool ItemExists(int id) const;
    // The entry a missing id gets; null here, so nothing is appended.
    virtual std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id);
    // Gives an entry the document context.
    virtual void refreshItemProperties(KorvaneItemsControlItemBase& item,
                                       const WpfControlInitObjectPtr& init);
    // Gives every entry the window's document context.
    virtual void refreshItemProperties();
    // Appends an entry (null is ignored) and returns its row, or -1.
    int AddToItems(std::unique_ptr<KorvaneItemsControlItemBase> item);
    // Replaces the entries; the selection follows SelectedValue when it is listed.
    void SetItems(std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items);
    // Makes sure an entry of `id` exists, creating one with the document context; never appends null.
    void EnsureItemExists(int id);
    // The extra text entry: ID ExtraValueItemID, the text and the item height when above 0.
    std::unique_ptr<KorvaneItemsControlTextItem> CreateExtraItem(const QString& text) const;
    // The document context of the window (or of the control itself); null when none.
    WpfControlInitObjectPtr InitObject() const;

    // Entries are reported by their ID; an in-place list reports nothing itself.
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The KorvaneComboBox rule of reporting choices, for the attribute combos that report again.
    bool ComboBoxReportingRule() const;

private:
    void OnSelectedValueChanged(const QVariant& oldValue, const QVariant& newValue);
    void OnCurrentIndexChanged(int index);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
