#pragma once

#include "controls/combos/wpf_in_place_list.h"
#include "controls/lists/korvane_items_control_symbol_item.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

#include <vector>

namespace KorvaneWpfControls {

// Point symbols from one of five sources, with the symbols used last at the top: the recent entries, a
// separator exactly while there are any, the entry for no symbol, then the source's symbols.
class FORMLOOM_EXPORT KorvaneSymbolComboBox : public WPFInPlaceList, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    // The ID of the entry for no symbol, and that of the separator.
    static constexpr int SymbolOffID = 0;
    static constexpr int SeparatorID = -1;
    // The text of the entry for no symbol of the dimension-line symbols.
    static constexpr unsigned NoSymbolTextId = 1300842;

    static const ui::Property<int> SymbolRecourceProperty;
    static const ui::Property<bool> ShowSymbolIDProperty;
    static const ui::Property<int> SymbolBehaviourProperty;
    static const ui::Property<bool> ShowSymbolOffProperty;
    // The selected symbol's name.
    static const ui::Property<QString> SelectedItemDescriptionProperty;

    explicit KorvaneSymbolComboBox(QWidget* parent = nullptr);
    ~KorvaneSymbolComboBox() override;

    SymbolResourceEnum SymbolSource() const;
    void SetSymbolSource(SymbolResourceEnum source);
    bool ShowNegativeNumber() const { return m_showNegative; }
    void SetShowNegativeNumber(bool show) { m_showNegative = show; }
    // A change refreshes every entry.
    bool OR_Filter() const { return m_orFilter; }
    void SetOR_Filter(bool orFilter);
    bool SymbolID_Right() const { return m_idRight; }
    void SetSymbolID_Right(bool right);
    // The recent symbols, most recent first; setting stores a copy and rebuilds the entries.
    const std::vector<int>& LRUList() const { return m_recent; }
    void SetLRUList(const std::vector<int>& list);
    bool LRUEnabled() const { return m_recentEnabled; }
    void SetLRUEnabled(bool enabled);
    int LRUListMaxCount() const { return m_recentMax; }
    void SetLRUListMaxCount(int count);

    // Rebuilds the entries from the symbol source.
    void PopulateIconList();
    // Source 0 only: the entries of a legacy item's symbol block (`size` bytes); nothing for another
    // source, a null block or a block without symbol data.
    void PopulateSymbolList(const void* extraCreationSymbolData, std::size_t size);
    // A symbol entry of the source; null without a document context.
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
    void refreshItemProperties(KorvaneItemsControlItemBase& item,
                               const WpfControlInitObjectPtr& init) override;
    void refreshItemProperties() override;
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;

protected:
    void showPopup() override;
    void hidePopup() override;

private:
    void ApplyProperties(KorvaneItemsControlSymbolItem& item) const;
    void OnUserChoice(int row);
    void UpdateDescription();

    WpfControlInitObjectPtr m_init;
    std::optional<int> m_document;
    bool m_showNegative = false;
    bool m_orFilter = true;
    bool m_idRight = false;
    std::vector<int> m_recent;
    bool m_hasRecentList = false;
    bool m_recentEnabled = false;
    int m_recentMax = 0;
    bool m_dropDownOpen = false;
};

} // namespace KorvaneWpfControls
