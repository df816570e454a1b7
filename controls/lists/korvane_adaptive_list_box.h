#pragma once

#include "controls/lists/adaptive_list_enums.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "services/persistence/i_korvane_persistent_control.h"
#include "services/persistence/korvane_persistence_attribute.h"

#include "platform/ui/framework_element.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QItemSelectionModel;
class QListView;

namespace KorvaneWpfControls {

class KorvaneEditBox;
class KorvaneItemModel;
class KorvaneItemsControlItemBase;

// The list control of legacy masks and XAML dialogs. One control serves fifteen kinds of list: texts,
// integers and real numbers, the drawn attribute lists (colours, fillings, RGB fillings, pens, line types,
// hatchings, patterns, fonts, symbols) and folder and drawing-file lists. Above the list sit a title, an
// edit box and up to five tool buttons; the parts come from an embedded control template, and every part is
// optional. An adaptive list lets the user add and delete entries; a non-adaptive one uses its edit box to
// find and mirror entries.
//
// In a legacy mask (every mask window) the list does not edit itself: it reports each gesture to the
// waiting native code as an action and answers index queries in separator-free positions. Entries live in
// one item model; only the visible rows are drawn.
class FORMLOOM_EXPORT KorvaneAdaptiveListBox : public QWidget,
                                               public ui::FrameworkElement,
                                               public AdaptiveListEnums,
                                               public ITevMaskeWpfControl,
                                               public IWpfControlInitObjectConsumer,
                                               public WpfGuiPersistence::IKorvanePersistentControl {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
    Q_CLASSINFO("RequiresResources", "2")
    Q_CLASSINFO("RequiresResources", "4")
    KORVANE_PERSISTENCE("Items", "QStringList")
public:
    // How entries are selected, in the numbering XAML uses.
    enum class SelectionModeEnum { Single = 0, Multiple = 1, Extended = 2 };
    Q_ENUM(SelectionModeEnum)

    // The tool buttons' numbers; a pending one is reported to native code negated.
    static constexpr int SelectAllButton = 1001;
    static constexpr int SelectNoneButton = 1002;
    static constexpr int FirstFilterButton = 1003;
    static constexpr int LastFilterButton = 1006;
    static constexpr int AddButton = 1101;
    static constexpr int DeleteButton = 1102;
    // Row heights of the lists and the correction of a drawn symbol's size.
    static constexpr int TypicalItemHeight = 18;
    static constexpr int TypicalItemHeight_KorvaneSymbolTableRecource = 24;
    static constexpr int TypicalSymbolSizeCorrection = 4;
    // Names of the template parts.
    static constexpr const char* AboveTitlePart = "ListBox_AboveTitle";
    static constexpr const char* BelowTitlePart = "ListBox_BelowTitle";
    static constexpr const char* EditBoxPart = "ListBox_EditBox";
    static constexpr const char* AddButtonPart = "ListBox_AddButton";
    static constexpr const char* SelectFilteredButtonPart = "ListBox_SelectFilteredButton";
    static constexpr const char* DeleteButtonPart = "ListBox_DeleteButton";
    static constexpr const char* SelectAllButtonPart = "ListBox_SelectAllButton";
    static constexpr const char* SelectNoneButtonPart = "ListBox_SelectNoneButton";
    static constexpr const char* ItemsPresenterPart = "ListBox_ItemsPresenter";

    static const ui::Property<ListBoxTypeEnum> ListBoxTypeProperty;
    static const ui::Property<QString> ListBoxTitleProperty;
    static const ui::Property<bool> IsTitleVisibleProperty;
    static const ui::Property<bool> IsEditBoxVisibleProperty;
    static const ui::Property<bool> IsEditBoxEnabledProperty;
    static const ui::Property<bool> IsListBoxAdaptiveProperty;
    static const ui::Property<bool> IsFilterSelectButtonVisibleProperty;
    static const ui::Property<bool> IsAllNoneSelectButtonVisibleProperty;
    static const ui::Property<int> MaxStringLengthProperty;
    static const ui::Property<double> MinValueProperty;
    static const ui::Property<double> MaxValueProperty;
    static const ui::Property<int> PrecisionProperty;
    // Colours (Color) or pens (LineThickness); 0 or less takes the pens from the document.
    static const ui::Property<int> NumberOfItemsProperty;
    static const ui::Property<bool> FillingWithZeroProperty;
    static const ui::Property<bool> FillingWithTextureProperty;
    // A SymbolResourceEnum number.
    static const ui::Property<int> SymbolRecourceProperty;
    static const ui::Property<int> SymbolBehaviourProperty;
    static const ui::Property<bool> OR_FilterProperty;
    static const ui::Property<bool> ShowSymbolOffProperty;
    static const ui::Property<bool> ShowSymbolIDProperty;
    static const ui::Property<bool> SymbolID_RightProperty;
    static const ui::Property<bool> ShowNegativeNumberProperty;
    static const ui::Property<bool> IsSimulateOkButtonClickProperty;
    static const ui::Property<bool> IsSelectionByTabOnProperty;
    static const ui::Property<bool> IsAutomaticUnitConversionRequiredProperty;
    static const ui::Property<bool> IsExitFlagOnEnterProperty;
    static const ui::Property<bool> IsExitFlagOnLeftMouseButtonProperty;
    static const ui::Property<SelectionModeEnum> SelectionModeProperty;

    explicit KorvaneAdaptiveListBox(QWidget* parent = nullptr);
    ~KorvaneAdaptiveListBox() override;

    ListBoxTypeEnum ListBoxType() const { return GetValue(ListBoxTypeProperty); }
    void SetListBoxType(ListBoxTypeEnum type) { SetValue(ListBoxTypeProperty, type); }

    // Row height given to new entries; 0 lets them keep their own.
    int ItemHeight() const;
    void SetItemHeight(int height);
    // Whether text entries show a check box standing for their selection.
    bool IsCheckboxSelection() const;
    void SetIsCheckboxSelection(bool on);
    // Whether the selection keeps its active colours while the list has no focus.
    bool IsSelectionAlwaysRenderedActive() const;
    void SetIsSelectionAlwaysRenderedActive(bool on);
    // True for the lists whose entries span the list's width (Color, LineThickness, Filling).
    bool IsItemsStretchedToListBoxWidth() const;

    // --- Entries and selection
    KorvaneItemModel& ItemModel() const;
    // The view of the entries (the items presenter part); null without one.
    QListView* ItemsView() const;
    // The edit box part; null without one.
    KorvaneEditBox* EditBox() const;
    int ItemCount() const;
    KorvaneItemsControlItemBase* ItemAt(int row) const;
    // Replaces every entry at once.
    void SetItems(std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items);
    // Appends a text entry with the list's height and check-box setting; returns its row.
    int AddTextItem(const QString& text);
    // The first selected row; -1 when none.
    int SelectedIndex() const;
    // Selects only `row` (-1 clears the selection).
    void SetSelectedIndex(int row);
    // Adds `row` to the selection or takes it out.
    void SetRowSelected(int row, bool selected);
    bool IsRowSelected(int row) const;
    // The selected rows in row order.
    std::vector<int> SelectedRows() const;
    void SelectAllItems();
    void UnselectAllItems();
    SelectionModeEnum SelectionMode() const { return GetValue(SelectionModeProperty); }

    // --- Legacy side
    // Chooses the list kind from a legacy item type; see AdaptiveListRules::ListTypeFromKorwen.
    void SetListTypeFromKorwenType(KorWEN_TypeItem type);
    KorWEN_TypeItem GetKorwenTypeFromListBoxType() const;
    KorWEN_TypeItem GetKorvaneType() const override { return GetKorwenTypeFromListBoxType(); }
    // Legacy-mask mode: gestures are reported, never applied by the list itself.
    void SetListBoxInSM(bool on);
    bool IsListBoxInSM() const;
    // Native numbering: 0 extended, 1 single, 2 multiple; any other value single.
    void SetSelectionMode(int mode);
    // 1 single, 2 multiple, 0 extended.
    int GetSelectionMode() const;
    // Fill the entries from a legacy list block (`size` bytes; null for none).
    void PopulateIconList(const void* data = nullptr, std::size_t size = 0);
    void PopulateSymbolList(const void* extraCreationSymbolData, std::size_t size);
    void PopulateFolderList(const void* data, std::size_t size);
    void PopulateDocumentList(const void* data, std::size_t size);
    void SetCheckedButton(int button);
    int GetCheckedButton() const;
    void SetFilterButtonType(int type);
    // Remembered and applied: collapsed when false.
    void SetAddButtonVisibility(bool visible);
    void SetExitStatus(int status);
    int GetExitStatus() const;
    // Reporting on or off while native code changes the list.
    void SendEvents(bool on);
    bool IsSendingEvents() const;
    void ClearEditboxText();
    // A pending tool button's number negated, and clears it; -1 when none.
    int GetClickedButton();
    // The clicked entry, and resets it to -1.
    int GetClickedItemIndex();
    // A pending tool button (negated); in multiple mode the clicked entry; else the selected entry's
    // separator-free position. Reading a pending tool button clears it.
    int GetSelectedItemIndex();
    // The text native code processes: a selected entry's, or the edit text (then `action` becomes 15).
    QString GetTextToProcess(KorWEN_ActionType& action) const;
    // Entry texts evaluated as arithmetic expressions; 0 on an error or outside the entries.
    double GetDoubleValueAt(int index) const;
    double GetSelectedDoubleValueAt(int index) const;
    int GetIntValueAt(int index) const;
    int GetSelectedIntValueAt(int index) const;
    int GetDocumentID() const;
    double* GetStwPointer() const;
    void* GetArrayDataPointer() const;
    void Set_ProhibitSelectionChange(bool prohibit);
    bool Get_ProhibitSelectionChange() const;
    void Set_SavedSelectedIndex(int index);
    int Get_SavedSelectedIndex() const;
    void IncreaseSelectionChangeCounter();
    void CleanSelectionChangeCounter();
    int GetSelectionChangeCounter() const;
    void Set_LeftMouseButtonUp(bool up);
    bool Get_LeftMouseButtonUp() const;
    // Sets the edit box up from the legacy item's model (limits, length, units), as the mask builds the list;
    // without a model, or with external responses, the box asks for special validation.
    void ConfigureEditBoxFromControlProperty();
    // Whether the filling list's surface filter is active for this list's Ablauf.
    bool IsSurfaceFilterActive() const;

    // The selected entry's text; empty without selection.
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;
    std::optional<QString> GetItemText(std::uint32_t valueType) const override;
    std::optional<int> GetDboxIndex(int status, int number) const override;
    std::optional<int> SendItemMessage(int message, int parameter) override;

    // The entry's text: its Text, the ItemName of an RGB filling, else its decimal ID.
    static QString getItemText(const KorvaneItemsControlItemBase* item);
    // The ItemName of pattern, line-type, pen, hatching and symbol entries, the Text of a font; else "".
    static QString getItemAdditionalText(const KorvaneItemsControlItemBase* item);

    // --- Persistence and life cycle
    bool OnLoadFromStorage(const QString& propertyUid, const QVariant& value) override;
    QVariant OnSaveToStorage(const QString& propertyUid) override;
    // Replaces the entries of a value list by the stored ones; nothing when none were stored.
    void LoadItemDataAfterInit();
    // The dialog closed: every handler is detached and the entries cleared.
    void DialogClosed(bool closed);
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
    // What the XAML export writes; see the list of settings that are only written when they matter.
    bool ShouldSerializeProperty(const ui::DependencyProperty& property) const;

    struct Private;

protected:
    void OnInitialized() override;
    void OnLoaded() override;
    void OnApplyTemplate() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
