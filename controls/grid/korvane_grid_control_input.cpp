/*
 * Handles the grid's keys, mouse presses and context menus, and builds the header menu that hides
 * and shows columns. Enter, Escape and F2 are dealt with here, while other keys and mouse presses
 * go to QTableView inside AsUserInput. A context menu request either opens the header menu or
 * settles the actual row and then fires a click event. One QMenu is kept and refilled each time.
 */
#include "controls/grid/grid_cell_panel.h"
#include "controls/grid/grid_menu_item.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/grid/korvane_grid_control_private.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/korvane_dialog.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <cmath>

namespace KorvaneWpfControls {

void KorvaneGridControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: {
        const bool enter = event->key() != Qt::Key_Escape;
        if (enter && GetValue(IsCloseDialogOnProperty)) {
            if (CTevMaskeWpfWindow* mask = d->MaskWindow()) {
                mask->ReportLastActionData(this, int(KorWEN_ActionType::SIMULATE_RETURN_code));
            }
        }
        // Applies to Escape as well as Enter.
        if (GetValue(IsAutomaticFocusOnProperty))
            KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing();
        // Enter and Escape never reach the table's own handling.
        event->accept();
        return;
    }
    case Qt::Key_F2:
        if (currentIndex().isValid()) {
            if (GridCellPanel* panel = GetCell(currentIndex().row(), currentIndex().column()))
                DoEdit(panel);
        }
        event->accept();
        return;
    default:
        d->AsUserInput([&] { QTableView::keyPressEvent(event); });
    }
}

void KorvaneGridControl::mousePressEvent(QMouseEvent* event) {
    d->AsUserInput([&] { QTableView::mousePressEvent(event); });
}

void KorvaneGridControl::contextMenuEvent(QContextMenuEvent* event) {
    if (!d->m_data)
        return;
    const QPoint inHeader = horizontalHeader()->mapFromGlobal(event->globalPos());
    // A request from the keyboard never opens the header menu, wherever its position lies.
    if (event->reason() == QContextMenuEvent::Mouse && horizontalHeader()->isVisible() &&
        horizontalHeader()->rect().contains(inHeader)) {
        d->ShowHeaderMenu(event->globalPos());
        event->accept();
        return;
    }
    int row = currentIndex().isValid() ? currentIndex().row() : -1;
    // Climbs to the nearest row that may become actual: from row 5, with 4 and 5 empty, it stops
    // at 3. If none qualifies it ends at -1.
    while (row >= 0 && !CanChangeActualRowTo(row))
        --row;
    if (row != GetFocusedLine())
        SetActualRow(row);
    if (!d->m_flags.contextMenuFromMouseLeftOnly)
        FireClickEvent(KorWEN_ActionType::ContextMenu, row, -1);
    event->accept();
}

void KorvaneGridControl::Private::ShowHeaderMenu(const QPoint& globalPos) {
    if (!m_ContextMenu)
        m_ContextMenu = new QMenu(q);
    ClearHeaderMenu();
    for (int column = 0; column < int(m_columns.size()); ++column) {
        const QString header = m_columns[std::size_t(column)]->GetHeaderText();
        if (header.isEmpty())
            continue;
        auto* item = new GridMenuItem(
            header, q->columnWidth(column) > 0, column,
            [this](GridMenuItem& chosen) {
                // Width 0 means hidden. Hiding a column 80 wide forgets the 80; showing it again
                // uses the rounded default width.
                const int c = chosen.Tag();
                if (q->columnWidth(c) > 0)
                    q->setColumnWidth(c, 0);
                else
                    q->setColumnWidth(c, int(std::lround(q->GetDefaultColumnWidth(c, false))));
            },
            m_ContextMenu);
        m_ContextMenu->addAction(item);
    }
    // popup() returns at once, so the menu and its items must outlive this call.
    m_ContextMenu->popup(globalPos);
}

void KorvaneGridControl::Private::ClearHeaderMenu() {
    if (!m_ContextMenu)
        return;
    // Handlers are detached before clear() disposes of the items.
    for (QAction* action : m_ContextMenu->actions())
        if (auto* item = qobject_cast<GridMenuItem*>(action))
            item->RemoveClickHandler();
    m_ContextMenu->clear();
}

} // namespace KorvaneWpfControls
