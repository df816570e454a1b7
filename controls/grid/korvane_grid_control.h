#pragma once

#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "services/persistence/i_korvane_persistent_control.h"
#include "services/persistence/korvane_persistence_attribute.h"

#include "platform/ui/framework_element.h"

#include <QTableView>

#include <memory>

class QCheckBox;

namespace KorvaneWpfControls {

class GridCellPanel;
class KorvaneDataGridColumn;
class KorvaneGridControlData;

// The attribute grid of legacy masks (item type 14). A host module owns the grid's contents; the grid shows
// them as a table, one row per host row and one column per attribute number, each visible cell holding a
// small control chosen by the attribute. It keeps no values of its own: every cell reads and writes the
// host's grid through the rows (KorvaneGridControlData). Every user change is reported to the enclosing
// mask window with the changed row and attribute as the grid's last change. Cell controls exist only for
// the rows in view; selection queries are answered from the selection model. GUI thread only.
class FORMLOOM_EXPORT KorvaneGridControl : public QTableView,
                                           public ui::FrameworkElement,
                                           public ITevMaskeWpfControl,
                                           public WpfGuiPersistence::IKorvanePersistentControl,
                                           public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
    Q_CLASSINFO("RequiresResources", "2")
    Q_CLASSINFO("RequiresResources", "4")
    KORVANE_PERSISTENCE("Columns", "QStringList")
public:
    // No last change: row and attribute.
    static constexpr int NoChange = -1000;
    // Legacy messages of native code to the grid.
    static constexpr int MessageNextSelectedLine = 8;
    static constexpr int MessageShowSelectionAlways = 9;
    static constexpr int MessageEnsureVisible = 10;
    static constexpr int MessageFocusMask = 11;

    // Enter in the grid ends the mask as a simulated Return.
    static const ui::Property<bool> IsCloseDialogOnProperty;
    // Enter and Escape move the focus to the dialog bar's default button.
    static const ui::Property<bool> IsAutomaticFocusOnProperty;
    // The selection stays highlighted while the grid has no focus.
    static const ui::Property<bool> ShowSelectionAlwaysProperty;

    explicit KorvaneGridControl(QWidget* parent = nullptr);
    ~KorvaneGridControl() override;

    // --- Legacy control
    void accept(ITevMaskeWpfVisitor& visitor) override;
    // The empty string.
    QString GetText() const override;
    // 14 (AttributeGrid).
    KorWEN_TypeItem GetKorvaneType() const override;
    // Messages 8 to 11.
    std::optional<int> SendItemMessage(int message, int parameter) override;

    // --- Native operations
    // Reloads the rows and refreshes every cell in view.
    void UpdateData();
    // Scrolls the row into view; ignored out of range.
    void EnsureVisible(int row);
    // GetNextSelectedLine(-1).
    int GetFocusedLine() const;
    // The first row after `row` that holds a selected cell, column by column (all rows of column 0
    // first); -1 when none.
    int GetNextSelectedLine(int row) const;
    // Reports an action of the grid to its mask window with (row, attribute) as the last change.
    void FireClickEvent(KorWEN_ActionType action, int row, int attribute);
    // The last change: the attribute first, then the row; -1000 each when none.
    void GetGridLastChange(int& attribute, int& row) const;
    void SetGridLastChange(int row, int attribute);
    void CleanUpGridLastChange();
    // Edits the cell holding `element`; true when the click was consumed.
    bool DoEdit(QWidget* element);
    // Makes `row` the actual row (-1 unselects all).
    void SetActualRow(int row);
    void DoUnselectAll();
    // A column's width before the user changes it.
    double GetDefaultColumnWidth(int column, bool acceptZero) const;

    // --- Context, storage, life cycle
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
    // "Columns": a list of "width@header" texts.
    bool OnLoadFromStorage(const QString& propertyUid, const QVariant& value) override;
    QVariant OnSaveToStorage(const QString& propertyUid) override;
    // Removes the observers and handlers the grid added and drops the header menu.
    void DialogClosed(bool closed);
    // The fixed settings are not written into exported XAML.
    static bool ShouldSerializeProperty(const ui::DependencyProperty& property);

    // --- For the cells
    KorvaneGridControlData* Data() const;
    int ColumnCount() const;
    KorvaneDataGridColumn* ColumnAt(int column) const;
    int ColumnIndexOf(const KorvaneDataGridColumn* column) const;
    // The panel of a cell in view, or null.
    GridCellPanel* GetCell(int row, int column) const;
    // Row and column of a panel; -1 when it is not found.
    int GetRow(const GridCellPanel* cell) const;
    int GetCol(const GridCellPanel* cell) const;
    bool RowIsDisabled(int row) const;
    bool CanChangeActualRowTo(int row) const;
    bool DoNotEdit() const;
    bool GetbInitSelectedItem() const;
    int GetInitSelectedItem() const;
    // How many rows hold cell controls now.
    int RowsWithCells() const;

    // Handlers of the cell controls.
    void Click(QWidget* element);
    void Checked(QCheckBox* box);
    void MoreButtonClicked(QWidget* button);
    void ComboSelectionChanged(QWidget* combo);
    void FacestyleComboSelectionChanged(QWidget* combo);
    void CellEditFinished(GridCellPanel& panel);
    // Filters the wheel of a cell control and gives labels and images clicks.
    void WatchCellControl(QWidget& control);
    void WatchClickSynthesis(QWidget& control);

protected:
    void OnLoaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
