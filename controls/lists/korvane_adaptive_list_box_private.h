/*
 * Gathers the data, child-widget pointers and helper methods of a list control in one struct
 * nested in the control's class. The model, delegate and selection are held by value, so they live
 * exactly as long as the struct, while the control itself is reached through a reference. Flags
 * and indices start from the defaults given here and outlast a single call, so a handler can leave
 * a fact for a later one to read.
 */
#pragma once

#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_item_delegate.h"
#include "controls/lists/korvane_item_model.h"
#include "include/tevkor/dialog_life_cycle_monitor.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QPointer>

#include <optional>

namespace ui {
class Button;
class TextBlock;
class ToggleButton;
} // namespace ui

namespace NativeCallForwarders {
class FontSelectorControlLogicForwarder;
class IFontItemsSelector;
} // namespace NativeCallForwarders

namespace KorvaneWpfControls {

class AdaptiveListItemsView;
class CTevMaskeWpfWindow;

// The state of one adaptive list, shared by the files that make up the control.
struct KorvaneAdaptiveListBox::Private {
    explicit Private(KorvaneAdaptiveListBox& owner);
    // Must be defined where both NativeCallForwarders types are complete, because destroying the
    // unique_ptr members deletes through them. The constructor has the same need, since it
    // destroys those members if it throws part way.
    ~Private();

    KorvaneAdaptiveListBox& q;
    KorvaneItemModel model;
    KorvaneItemDelegate delegate;
    // Declared after the model, so it is constructed later and destroyed earlier; keep that order,
    // or a selection attached to the model could outlive it.
    QItemSelectionModel selection;

    int itemHeight = 0;
    bool checkboxSelection = true;
    bool alwaysActive = true;

    // Drag suppression of folder lists.
    int savedSelectedIndex = -1;
    int selectionChangeCounter = 0;
    bool prohibitSelectionChange = false;
    bool leftMouseButtonUp = true;

    int documentId = -1;
    double* stw = nullptr;
    void* arrayData = nullptr;

    int filterButtonType = LastFilterButton;
    int pendingButton = -1;
    int clickedItemIndex = -1;

    bool noTextUpdate = false;
    bool noSelectionUpdate = false;
    bool dataOnlyRefresh = false;
    // Has three states: unset, true and false. Testing the optional itself only tells whether a
    // value was set, so a stored false still passes such a test.
    std::optional<bool> addButtonVisible;
    bool inSM = false;
    bool loaded = false;
    bool keyUpDown = false;
    bool deleteBackspace = false;
    bool reportActions = true;
    bool mouseLeftDown = false;
    bool mouseSelectionChanged = false;
    bool mouseDoubleClicked = false;
    int exitStatus = 1;
    bool editFocusHandlersInstalled = false;
    bool shiftPressed = false;
    int lastClickedSelectedIndex = -1;
    // Set while the list changes the selection itself, so the mirror into the entries runs once.
    bool mirroring = false;
    // Whether the button press of the current gesture changed the selection.
    bool pressChangedSelection = false;

    // QPointer members become null when their widget is deleted, so test them before each use.
    // They do not own the widget and never delete it.
    QPointer<ui::TextBlock> aboveTitle;
    QPointer<ui::TextBlock> belowTitle;
    QPointer<KorvaneEditBox> edit;
    QPointer<ui::ToggleButton> addToggle;
    QPointer<ui::ToggleButton> filterToggle;
    QPointer<ui::Button> deleteButton;
    QPointer<ui::Button> selectAllButton;
    QPointer<ui::Button> selectNoneButton;
    QPointer<AdaptiveListItemsView> view;

    std::unique_ptr<NativeCallForwarders::FontSelectorControlLogicForwarder> fontLogic;
    std::unique_ptr<NativeCallForwarders::IFontItemsSelector> fontSelector;
    // An unset value differs from a stored empty list.
    std::optional<QStringList> storedTexts;
    DialogLifeCycleMonitor::Token lifeToken = 0;
    bool closed = false;

    // --- Parts and configuration
    void WireParts();
    void UpdatePartVisibility();
    void ConfigureEditBox();
    void SetEditText(const QString& text);
    QString EditText() const;
    bool EditBoxVisible() const;
    void ContentRefresh();
    void ApplySelectionMode();

    // --- Selection
    bool IsSeparatorRow(int row) const;
    int SeparatorFreeIndexOf(int row) const;
    // Rows and separator-free indices are both plain ints, so the compiler does not notice when
    // one is passed for the other.
    int RowOfSeparatorFree(int index) const;
    void MirrorSelection(const QItemSelection& selected, const QItemSelection& deselected);
    void OnSelectionChanged(const std::vector<int>& added, const std::vector<int>& removed);
    void ScrollFirstSelectedIntoView();
    void MirrorSelectedIntoEditBox();

    // --- Input
    void OnEditTextChanged();
    bool OnEditKey(QKeyEvent& key);
    bool IsEditBoxValueCorrect();
    void OnAddToggleClick();
    void OnFilterToggleClick();
    void OnDeleteClick();
    void OnSelectAllNone(bool all);
    void OnEditFocusIn();
    void OnEditFocusOut(QWidget* next);
    bool OnViewKey(QKeyEvent& key);
    bool OnViewMouse(QMouseEvent& mouse, QEvent::Type type);
    void OnListFocus();

    // --- Reporting
    CTevMaskeWpfWindow* MaskWindow() const;
    bool CanReport() const;
    void Report(KorWEN_ActionType action);
    bool IsDynamicMask() const;
};

} // namespace KorvaneWpfControls
