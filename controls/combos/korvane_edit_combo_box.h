#pragma once

#include "controls/combos/wpf_in_place_list.h"
#include "controls/edit/i_edit_box_parent_combo.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/lists/korvane_items_control_editable_text_item.h"

#include "platform/ui/text_block.h"

#include <functional>
#include <memory>
#include <vector>

namespace KorvaneWpfControls {

// A combo box whose text part is a KorvaneEditBox: the user types a value, which the box formats, parses
// and validates, or picks one from the list. The list is a head of fixed entries followed by a capped
// block of entries the user added (newest first), each of which the user may delete. The value lives in
// SelectedItemData, and the list selection follows it.
//
// The edit box's configuration is mirrored here under the same names and copied into the text part as a
// whole (CopyPropertiesToEditPart). GUI thread only.
class FORMLOOM_EXPORT KorvaneEditComboBox : public WPFInPlaceList, public IEditBoxParentCombo {
    Q_OBJECT
public:
    using Box = KorvaneEditBox;
    using EditableItem = KorvaneItemsControlEditableTextItem;

    // Mirrored into the text part (same names, types and meanings as on KorvaneEditBox).
    static const ui::Property<Box::ControlContentStatusEnum> ControlContentStatusProperty;
    static const ui::Property<Box::EditBoxTypeEnum> EditBoxTypeProperty;
    static const ui::Property<QString> FormatStringProperty;
    static const ui::Property<QVariant> MinValueProperty;
    static const ui::Property<QVariant> MaxValueProperty;
    static const ui::Property<bool> IsDimensionFactorOnProperty;
    static const ui::Property<bool> IsAutomaticUnitConversionRequiredProperty;
    static const ui::Property<int> MinStringLengthProperty;
    static const ui::Property<int> MaxStringLengthProperty;
    static const ui::Property<Box::DisplayFormatTypeEnum> DisplayFormatTypeProperty;
    static const ui::Property<bool> IsSelectionOnProperty;
    static const ui::Property<int> PrecisionProperty;
    static const ui::Property<int> ImperialPrecisionProperty;
    static const ui::Property<int> InputPrecisionProperty;
    static const ui::Property<bool> IsDynamicPrecisionOnProperty;
    static const ui::Property<QString> FrontTextSequenceProperty;
    static const ui::Property<QString> EndTextSequenceProperty;
    static const ui::Property<QString> TailTextProperty;
    static const ui::Property<QString> IllegalCharactersProperty;
    static const ui::Property<int> BoundedAttributeProperty;
    static const ui::Property<Box::DimensionFactorTypeEnum> DimensionFactorTypeProperty;
    static const ui::Property<bool> IsAutomaticFocusOnProperty;
    static const ui::Property<bool> IsUnitDisplayedOnProperty;
    static const ui::Property<Box::DisplayedUnitTypeEnum> DisplayedUnitTypeProperty;
    static const ui::Property<Box::UnitConversionTypeEnum> UnitConversionTypeProperty;
    static const ui::Property<Box::Metrical_UnitTypeEnum> MetricalUnitTypeProperty;
    static const ui::Property<Box::Royal_UnitTypeEnum> RoyalUnitTypeProperty;
    static const ui::Property<Box::Royal_FractionTypeEnum> RoyalFractionTypeProperty;
    static const ui::Property<Box::Angle_UnitTypeEnum> AngleUnitTypeProperty;
    static const ui::Property<Box::Currency_UnitTypeEnum> CurrencyUnitTypeProperty;
    static const ui::Property<Box::BoundaryRestrictionTypeEnum> BoundaryRestrictionTypeProperty;
    static const ui::Property<Box::InputCheckTypeEnum> InputCheckTypeProperty;
    static const ui::Property<bool> IsTooltipExtensionRequiredProperty;
    static const ui::Property<bool> IsConfigReinitialisationRequiredProperty;
    static const ui::Property<bool> IsExitFlagOnEnterProperty;
    static const ui::Property<bool> IsPreserveEmptySpacesOnProperty;
    static const ui::Property<QUuid> ConverterGuidProperty;
    static const ui::Property<QUuid> PropertyItemIdentificatorProperty;
    static const ui::Property<std::shared_ptr<IEditBoxValidator>> EditBoxValidatorProperty;
    static const ui::Property<Box::ExternalValidationTypeEnum> ExternalValidationTypeProperty;
    // Also the combo's own variable-value state: the combo stands for several differing values.
    static const ui::Property<bool> ContentIsVariableProperty;

    // Own properties.
    // Copied to the text part's IsPaletteKeyDownBehavior.
    static const ui::Property<bool> IsEditBoxPaletteKeyDownBehaviorProperty;
    // Copied to the text part's alignment.
    static const ui::Property<ui::TextBlock::TextAlignment> EditableTextAlignmentProperty;
    // The current value: a double, an int or a text by the type; null for none.
    static const ui::Property<QVariant> SelectedItemDataProperty;
    // Chooses the closed-combo template.
    static const ui::Property<bool> ShowSymbolOffProperty;
    // The number of fixed entries at the head of the list.
    static const ui::Property<int> FixedItemsCountProperty;
    // The capacity of the user block behind the fixed entries.
    static const ui::Property<int> UserAddedItemsCountProperty;
    // Whether typed values join the user block.
    static const ui::Property<bool> CanAddNewItemProperty;

    explicit KorvaneEditComboBox(QWidget* parent = nullptr);
    ~KorvaneEditComboBox() override;

    // Raised after a picked entry changed the value.
    ui::Event<> SelectionUpdated;

    // The text part, or null while the combo is not editable.
    KorvaneEditBox* GetComboEditPart() const;
    // While frozen the combo does not react to its own changes.
    bool IsUpdateFrozen() const;
    void FreezesUpdate(bool freeze);
    // The limits, normalised like the edit box's.
    QVariant MinValue() const;
    QVariant MaxValue() const;
    // Whether the combo stands for several differing values.
    bool HasVariableValue() const;

    // The command given to new deletable entries; empty for the built-in one.
    const EditableItem::DeleteCommand& DeleteItemCommand() const;
    void SetDeleteItemCommand(EditableItem::DeleteCommand command);

    // The entries. Setting them gives the combo its list; the selection then follows SelectedItemData.
    void SetItemsSource(std::vector<std::unique_ptr<EditableItem>> items);
    bool HasItemsSource() const;
    // The entry at `row`; null outside or for an entry of another kind.
    EditableItem* EditableItemAt(int row) const;

    // Copies every mirrored property into the text part and configures it as a whole.
    void CopyPropertiesToEditPart();
    // Selects the entry that matches SelectedItemData (or shows the selected entry in the text part).
    void SetSelectionIndexThroughData();
    // Shows SelectedItemData in the text part and makes it the part's default value.
    void SetSelectionAccordingTheData();
    // Puts a typed value into the user block (newest first) unless it is empty or listed already.
    void AddNewItem(const QString& text, bool isModifiableItem, bool isFixedItem);
    // The row of the entry with exactly `text`; -1 when none.
    int GetNewItemPosition(const QString& text) const;
    // Deletes the first deletable entry with the text `sender`.
    void BuiltInDeleteItemCommand(const QString& sender);

    // Whether a text counts as listed already beyond an exact match; false here.
    virtual bool IsValueAlreadyOnItemsList(const QString& text);
    // Sets up validation the combo needs beyond the mirrored properties; nothing here.
    virtual void ConfigureSpecialValidationForCombobox();
    // Takes a picked entry's value; true when the pick was handled.
    virtual bool changeSelectionThroughData(EditableItem* item);

    QString GetSpecialUpperTemplateName() const override;
    bool TakeValueFromEditPart(KorvaneEditBox& part) override;
    void showPopup() override;

    // Sets SelectedItemData without the combo reacting to it.
    void SetDataQuietly(const QVariant& value);
    // Shows `value` in the text part by its type and makes it the part's default value.
    void ShowValueInEditPart(const QVariant& value);
    // Selects `row` (-1 for none) without the combo taking it as a pick.
    void SelectRowQuietly(int row);
    // Runs a change of the list and selects the entry that was selected before, if it is still listed.
    void ChangeListKeepingSelection(const std::function<void()>& change);

protected:
    // Runs once, when the combo is first loaded: the list and the text part come into step with the data.
    virtual void OnComboLoaded();
    // The variable-value state of the text part follows the combo's when properties are copied.
    void OnInitialized() override;
    void OnLoaded() override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSelectedItemDataChanged(const QVariant& oldValue, const QVariant& newValue);
    void OnMirrorChanged(const bool& oldValue, const bool& newValue);
    void OnSelectionChanged(int index);
    void AddCurrentText();
    void ReportTypedValue();
    void WatchDeleteClicks();
    void HookEditPart();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
