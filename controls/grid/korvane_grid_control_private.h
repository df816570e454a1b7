#pragma once

#include "controls/grid/grid_column_rules.h"
#include "controls/grid/korvane_data_grid_column.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/grid/korvane_grid_control_data.h"

#include <QPointer>

#include <map>
#include <memory>
#include <set>
#include <vector>

class QMenu;

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

struct KorvaneGridControl::Private {
    KorvaneGridControl* q = nullptr;
    std::unique_ptr<KorvaneGridControlData> m_data;
    std::vector<std::unique_ptr<KorvaneDataGridColumn>> m_columns;
    WpfControlInitObjectPtr m_pInitObjectBackup;
    GridFlags m_flags;
    bool m_bColumnsCreated = false;
    bool m_bIsReallyLoaded = false;
    bool m_bIsEditing = false;
    bool m_bInitSelectedItem = false;
    int m_InitSelectedItem = -1;
    bool m_bFireClickEventDisabled = false;
    std::map<QString, double> m_ColumnWidthsFromStorage;
    bool m_bCanGenerateClick = false;
    QPointer<QWidget> m_CapturedElement;
    QPointer<QMenu> m_ContextMenu;
    int m_lastRowChange = KorvaneGridControl::NoChange;
    int m_lastChange = KorvaneGridControl::NoChange;
    // The rows whose cells are built.
    std::set<int> m_rowsWithCells;
    bool m_syncing = false;

    // The enclosing mask window, or null.
    CTevMaskeWpfWindow* MaskWindow() const;
    // Column creation, once, on the first load without columns.
    void CreateColumns();
    // Builds the cells of the rows in view and drops the others.
    void SyncCells();
    void DropCells(int row);
    // Refreshes the built cells of rows first..last.
    void RefreshRows(int first, int last);
    // Applies a pending selection once the row's cells exist.
    void ApplyPendingSelection(int row);
    // The panel holding `element`, or null.
    GridCellPanel* PanelOf(QWidget* element) const;
    // Runs the cell's sub-dialog; true when it succeeded.
    bool RunSubDialog(GridCellPanel& panel);
    // The inner width of the grid (its width less its frame), NaN when the grid has no width.
    double InnerWidth() const;
    // The width limits after a column's width changed.
    void OnColumnWidthChanged(int column);
    // Opens the header menu of the columns at `globalPos`.
    void ShowHeaderMenu(const QPoint& globalPos);
    // Detaches and removes the header menu's entries.
    void ClearHeaderMenu();
    // Grows an explicitly high grid to show its header and a row.
    void ApplyHeaderHeight();
    // The registration for the closing of the grid's dialog.
    unsigned long long m_monitorToken = 0;
    bool m_adjustingWidths = false;
    bool CanChangeActualRowToRow(int row) const;
    // True while the grid handles a key or a click of the user.
    bool m_userInput = false;
    template <class F> void AsUserInput(F&& run) {
        const bool was = m_userInput;
        m_userInput = true;
        run();
        m_userInput = was;
    }
};

} // namespace KorvaneWpfControls
