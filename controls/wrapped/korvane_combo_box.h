#pragma once

#include "controls/lists/korvane_item_template_selector.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/framework_element.h"

#include <QComboBox>

#include <memory>

namespace KorvaneWpfControls {

// The general legacy combo box (item type 8). A choice of the user goes to the top legacy mask window when
// the control's model asks for external responses; what native code changes is never reported back.
// Indices exchanged with native code count no separators.
class FORMLOOM_EXPORT KorvaneComboBox : public QComboBox,
                                        public ui::FrameworkElement,
                                        public ITevMaskeWpfControl,
                                        public IComboBoxWithSpecialUpperTemplate {
    Q_OBJECT
public:
    // Palette behaviour: Enter is left to the host, Escape with the drop-down closed leaves the combo.
    static const ui::Property<bool> IsPaletteKeyDownBehaviorProperty;
    // The template key of the closed combo; empty for the default.
    static const ui::Property<QString> SelectedItemTemplateNameProperty;

    // Host key codes the key routing asks about.
    static constexpr unsigned KeyEnter = 13;
    static constexpr unsigned KeyEscape = 27;
    static constexpr unsigned KeyF4 = 115;

    explicit KorvaneComboBox(QWidget* parent = nullptr);
    ~KorvaneComboBox() override;

    // Height given to new items; 0 lets them keep their own.
    int ItemHeight() const;
    void SetItemHeight(int height);

    // An editable combo that is read-only lets the user choose entries but type nothing.
    bool IsReadOnly() const;
    void SetIsReadOnly(bool readOnly);
    // Switches the text field on or off; the read-only setting holds across.
    void SetIsEditable(bool editable);

    // Appends an entry with the item height; returns its position.
    int AddItem(const QString& text, bool enabled = true);
    bool IsItemEnabled(int index) const;
    // True for an entry that only separates others.
    bool IsSeparatorItem(int index) const;

    // The position of entry `index` without the separators before it; -1 outside or on a separator.
    int SeparatorFreeIndexOf(int index) const;
    // The position among all items of the entry at separator-free position `index`; -1 when none.
    int ItemIndexOfSeparatorFree(int index) const;
    // Selects the entry at separator-free position `index`; -1 clears the selection, other positions
    // outside the entries do nothing.
    void SelectBySeparatorFreeIndex(int index);
    // The separator-free position of the selection; -1 when none.
    int SelectedSeparatorFreeIndex() const;

    // The model's displayed int value; -1 without a model or value.
    int FindSelectedValueForComboBox() const;
    // Asked by the host's key routing: whether the combo takes the key itself.
    bool WantsKeyDown(unsigned virtualKey) const;
    // Whether a selection change goes to legacy code: never while native code sets the combo, else when
    // the model asks for external responses.
    virtual bool shouldNotifyOldMasksLogicOnSelectionChanged() const;
    // The template key of the closed combo.
    QString GetSpecialUpperTemplateName() const override;
    // True for an editable, writable combo with typed text and nothing selected.
    bool HasTypedTextOnly() const;

    // The selection index an action record of the combo carries for the entry at `itemIndex`.
    virtual int ActionRecordIndex(int itemIndex) const { return itemIndex; }
    // The control type an action record of the combo carries.
    virtual KorWEN_TypeItem ActionRecordType() const { return KorWEN_TypeItem::Combobox; }

    // Legacy-control answers: type 8 (Combobox) and the shown text.
    QString GetText() const override { return currentText(); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Combobox; }
    void accept(ITevMaskeWpfVisitor& visitor) override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;
    std::optional<QString> GetItemText(std::uint32_t valueType) const override;
    std::optional<int> GetDboxIndex(int status, int number) const override;

    void showPopup() override;

protected:
    // A legacy item that is not disabled starts enabled.
    void OnInitialized() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the drop-down's clicks from its first opening on.
    void WatchDropDown();
    bool IsDropDownOpen() const;
    void OnActivated();
    void OnTextEdited(const QString& text);
    void ReportChoice();
    void ReportItemClick(int itemIndex);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
