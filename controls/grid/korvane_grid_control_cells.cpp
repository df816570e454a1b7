/*
 * Keeps small editing controls in the cells of the rows in view and turns clicks, key moves and
 * finished edits on them into writes to the host's data and reports to the mask. Resizing and
 * vertical scrolling lead to a sync that builds missing rows and drops those out of view. A user
 * action goes from a control up to its panel, from there to the row item and the column's
 * attribute, then into the host, and is reported last, so that the receiver finds the new value.
 * Rows can vanish while a dialog or handler runs, so items are held by shared pointer and a
 * negative row means that nothing may be written. Flags for syncing, editing and width adjusting
 * stop these steps from entering themselves again.
 */
#include "controls/combos/wpf_in_place_list.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/grid/grid_cell_panel.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/grid/korvane_grid_control_data_item.h"
#include "controls/grid/korvane_grid_control_private.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "legacy/forwarders/st_old_dialog_callback_helper.h"

#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/layer_values.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstring>
#include <vector>

namespace KorvaneWpfControls {

namespace {

namespace A = GridAttribute;
using NativeCallForwarders::ActionOnCallback;

constexpr KorWEN_ActionType kLeftButton = KorWEN_ActionType::LeftButton;

// The panel itself is tested first because findChild looks at descendants only.
template <class T> T* FirstChild(QWidget& panel) {
    if (auto* self = qobject_cast<T*>(&panel))
        return self;
    return panel.findChild<T*>();
}

} // namespace

// --- Cells in view

void KorvaneGridControl::Private::SyncCells() {
    // Creating and placing widgets can cause further resize or scroll events, so a sync that is
    // already running turns away nested calls.
    if (!m_data || m_columns.empty() || m_syncing || !m_bIsReallyLoaded)
        return;
    // Before the grid has its size, no row is known to be in view.
    if (!q->isVisible() || q->viewport()->height() <= 0)
        return;
    m_syncing = true;
    const int count = m_data->Count();
    // rowAt gives -1 where there is no row, which is raised to 0. With no rows, first is 0 and
    // last becomes -1 below, so nothing is built and the recorded rows are dropped unless they
    // hold the focus.
    const int first = count > 0 ? std::max(q->rowAt(0), 0) : 0;
    // When the fallback below applies, with 10 rows, first 4, a height of 300 and rows 20 high,
    // the estimate is 4 + 15 + 1 = 20, which is cut to the last row, 9. The divisor is at least 1,
    // so a row height of 0 does no harm.
    int last = q->rowAt(q->viewport()->height() - 1);
    // Below the last row, or before the rows are laid out: as many rows as the height holds.
    if (last < 0 || last >= count)
        last = std::min(count - 1, first + q->viewport()->height() / std::max(q->rowHeight(first), 1) + 1);
    const QWidget* focus = QApplication::focusWidget();
    // Erasing moves the iterator on by itself, so it is advanced by hand only for rows that stay.
    for (auto it = m_rowsWithCells.begin(); it != m_rowsWithCells.end();) {
        const int row = *it;
        bool holdsFocus = false;
        for (int column = 0; column < int(m_columns.size()) && focus; ++column)
            if (GridCellPanel* panel = q->GetCell(row, column); panel && panel->isAncestorOf(focus))
                holdsFocus = true;
        // A cell being edited stays until the edit ends.
        if ((row < first || row > last || row >= count) && !holdsFocus) {
            // For a row past the end of the data this does nothing, as there is no index to clear;
            // only the record of the row is removed.
            DropCells(row);
            it = m_rowsWithCells.erase(it);
        } else {
            ++it;
        }
    }
    // Rows that already have cells are left as they are; bringing their contents up to date is the
    // task of RefreshRows.
    for (int row = first; row <= last; ++row) {
        if (m_rowsWithCells.count(row))
            continue;
        const std::shared_ptr<KorvaneGridControlDataItem> item = m_data->ItemAt(row);
        // The row is not recorded in this case, so the next sync tries it again.
        if (!item)
            continue;
        for (int column = 0; column < int(m_columns.size()); ++column) {
            KorvaneDataGridColumn& c = *m_columns[std::size_t(column)];
            GridCellPanel* panel = c.GenerateElement(*q, item, q->viewport());
            // The view takes ownership of the panel here and deletes it when another widget, or
            // null, is set for the same index.
            q->setIndexWidget(m_data->index(row, column), panel);
        }
        // The row is recorded before the selection is applied, so it already counts as having
        // cells when selection handlers run.
        m_rowsWithCells.insert(row);
        ApplyPendingSelection(row);
    }
    m_syncing = false;
}

// Setting a null index widget makes the view schedule the old panel for deletion, so pointers to
// it must not be kept. The caller removes the row from m_rowsWithCells.
void KorvaneGridControl::Private::DropCells(int row) {
    if (!m_data || row < 0 || row >= m_data->Count())
        return;
    for (int column = 0; column < int(m_columns.size()); ++column)
        q->setIndexWidget(m_data->index(row, column), nullptr);
}

// Both ends are included, and rows without cells are skipped because they are built from current
// data when they come into view. With cells in rows 3, 4, 5 and 9, a call for 4 to 8 updates 4 and
// 5.
void KorvaneGridControl::Private::RefreshRows(int first, int last) {
    for (auto it = m_rowsWithCells.lower_bound(std::max(first, 0));
         it != m_rowsWithCells.end() && *it <= last; ++it) {
        for (int column = 0; column < int(m_columns.size()); ++column) {
            KorvaneDataGridColumn& c = *m_columns[std::size_t(column)];
            if (GridCellPanel* panel = q->GetCell(*it, column)) {
                // A row that is editable only because the user started on it stays so while it is empty.
                const bool simulate = c.SimulatedNotEmptyRow == *it;
                if (!CanChangeActualRowToRow(*it))
                    panel->setFocusPolicy(Qt::NoFocus);
                c.UpdateElement(*q, *panel, simulate);
            }
        }
    }
}

bool KorvaneGridControl::Private::CanChangeActualRowToRow(int row) const {
    return q->CanChangeActualRowTo(row);
}

// Carries out a row selection that was requested before the row had cells. It happens once, and
// its click events are held back because the user did not cause it.
void KorvaneGridControl::Private::ApplyPendingSelection(int row) {
    if (!m_bInitSelectedItem || m_InitSelectedItem != row)
        return;
    // Cleared before SetActualRow, so a nested call for the same row finds nothing pending.
    m_bInitSelectedItem = false;
    // The earlier value is put back afterwards instead of false, so a caller that had already
    // disabled the events keeps them disabled.
    const bool wasDisabled = m_bFireClickEventDisabled;
    m_bFireClickEventDisabled = true;
    q->SetActualRow(row);
    m_bFireClickEventDisabled = wasDisabled;
}

// A valid row that is out of view has no index widget and also gives null, so callers must test
// the result.
GridCellPanel* KorvaneGridControl::GetCell(int row, int column) const {
    if (!d->m_data || row < 0 || row >= d->m_data->Count() || column < 0 || column >= ColumnCount())
        return nullptr;
    return qobject_cast<GridCellPanel*>(indexWidget(d->m_data->index(row, column)));
}

// The row comes from the item and not from the panel's place in the view. A negative result can
// also mean that the item's row no longer exists.
int KorvaneGridControl::GetRow(const GridCellPanel* cell) const {
    return cell && cell->Item() ? cell->Item()->Row() : -1;
}

int KorvaneGridControl::GetCol(const GridCellPanel* cell) const {
    return cell ? ColumnIndexOf(&cell->Column()) : -1;
}

int KorvaneGridControl::RowsWithCells() const {
    return int(d->m_rowsWithCells.size());
}

// Climbs from a control, however deeply nested, to the panel around it; a panel finds itself. The
// climb stops at the grid, so a widget outside any cell gives null.
GridCellPanel* KorvaneGridControl::Private::PanelOf(QWidget* element) const {
    for (QWidget* w = element; w && w != q; w = w->parentWidget())
        if (auto* panel = qobject_cast<GridCellPanel*>(w))
            return panel;
    return nullptr;
}

void KorvaneGridControl::resizeEvent(QResizeEvent* event) {
    // The base class goes first so that the viewport and scroll positions are current when the
    // rows in view are worked out.
    QTableView::resizeEvent(event);
    d->SyncCells();
}

void KorvaneGridControl::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // A row gets the cells of all its columns at once, so a purely horizontal scroll brings no new
    // row into view.
    if (dy != 0)
        d->SyncCells();
}

// --- Editing

bool KorvaneGridControl::DoEdit(QWidget* element) {
    // An edit can open a dialog or move the focus and so lead back here; the flag makes such a
    // nested call return false.
    if (d->m_bIsEditing || !d->m_data)
        return false;
    GridCellPanel* panel = d->PanelOf(element);
    if (!panel || !panel->Item())
        return false;
    const std::shared_ptr<KorvaneGridControlDataItem> item = panel->Item();
    const int row = item->Row();
    KorvaneDataGridColumn& column = panel->Column();
    if (row < 0 || column.m_bDisabled || RowIsDisabled(row))
        return false;
    const int attribute = column.Type();
    const GridFlags& flags = d->m_flags;
    d->m_bIsEditing = true;
    // Clears the flag on every way out, including the early returns below.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{d->m_bIsEditing};
    // An empty row on which the user has already started counts as filled: if row 7 is empty and
    // SimulatedNotEmptyRow is 7, empty is false and the row is not announced a second time.
    const bool empty = item->IsEmpty() && column.SimulatedNotEmptyRow != row;
    const bool reportEmpty = empty && !flags.doNotHandleClickToEmptyLines;
    // The empty row is reported with RowState instead of the clicked attribute, and no control is
    // activated.
    if (flags.doNotEditEmptyLines && reportEmpty) {
        FireClickEvent(kLeftButton, row, A::RowState);
        return true;
    }
    if (flags.doNotEdit) {
        FireClickEvent(kLeftButton, row, attribute);
        return true;
    }
    switch (column.Kind().click) {
    case GridClickKind::Reported:
        FireClickEvent(kLeftButton, row, attribute);
        return true;
    case GridClickKind::LayerDialog:
    case GridClickKind::BitmapDialog:
    case GridClickKind::SurfaceDialog: {
        // m_bIsEditing stays set while the dialog runs, so clicks that arrive meanwhile start no
        // second edit.
        const bool done = d->RunSubDialog(*panel);
        // A successful dialog has already been reported by RunSubDialog. Otherwise the click on
        // the empty row is reported here, provided the row still exists.
        if (!done && reportEmpty && item->Row() >= 0)
            FireClickEvent(kLeftButton, row, A::RowState);
        return done;
    }
    case GridClickKind::FocusStep:
        break;
    }
    // Becomes null if updating the element below destroys the panel; in that case no control is
    // looked for.
    QPointer<GridCellPanel> target = panel;
    if (reportEmpty && CanChangeActualRowTo(row)) {
        // Must be set before the update and stay set, because RefreshRows compares it with the row
        // to keep the cell editable while the host's row is still empty.
        column.SimulatedNotEmptyRow = row;
        column.UpdateElement(*this, *panel, true);
    }
    bool found = false;
    if (target) {
        // The first match decides. An editable combo box contains a line edit, so it would get the
        // focus in its text and its list would not open.
        if (auto* box = FirstChild<QLineEdit>(*target)) {
            box->setFocus(Qt::MouseFocusReason);
            found = true;
        } else if (auto* combo = FirstChild<QComboBox>(*target)) {
            combo->setFocus(Qt::MouseFocusReason);
            combo->showPopup();
            found = true;
        } else if (auto* check = FirstChild<QCheckBox>(*target)) {
            check->setFocus(Qt::MouseFocusReason);
            d->m_bIsEditing = false; // the check's own handler reports
            check->click();
            found = true;
        }
    }
    // reportEmpty was worked out before the row was marked as started, so the first click on an
    // empty row is still reported, after its control has been activated.
    if (reportEmpty)
        FireClickEvent(kLeftButton, row, A::RowState);
    return found;
}

// Fills a block from the host, lets the dialog change that same block, and writes it back only on
// success. A false result means that nothing was written or reported.
bool KorvaneGridControl::Private::RunSubDialog(GridCellPanel& panel) {
    // A copy: the sub-dialog may replace the panel's item, and this one must outlive it.
    const std::shared_ptr<KorvaneGridControlDataItem>
        item = // NOLINT(performance-unnecessary-copy-initialization)
        panel.Item();
    const int row = item ? item->Row() : -1;
    const int attribute = panel.Column().Type();
    if (row < 0 || !m_data)
        return false;
    ALC_LayerValues_t layer;
    SELECTBITMAP_t path; // the bitmap and surface blocks share their layout
    // Points to one of the two local blocks, with size matching the one chosen, so both kinds
    // share the read and write calls below.
    void* record = nullptr;
    int size = 0;
    ActionOnCallback action = ActionOnCallback::LayerEdit;
    if (attribute == A::Layer) {
        record = &layer;
        size = int(sizeof(layer));
    } else {
        record = &path;
        size = int(sizeof(path));
        action =
            attribute == A::BitmapPath ? ActionOnCallback::BitmapPathEdit : ActionOnCallback::SurfacePathEdit;
    }
    m_data->getGridControlStructData(row, attribute, record, size, nullptr);
    // The helper works on the local record, so a cancelled dialog leaves the host's data as it
    // was. It is captured by reference and its result is read right after the call, so the call
    // must not return before the callback has finished.
    NativeCallForwarders::StOldDialogCallbackHelper callback(
        action, static_cast<ArrayData*>(m_data->getGridPtrArrayData()), record);
    // This object belongs to the grid, so alive has to be tested before any member is used once
    // the dialog has returned.
    const QPointer<KorvaneGridControl> alive = q;
    if (const auto factory = VQ_InterfaceManager::CreateShared<OBJID_WpfDialogFactory>())
        factory->DoOldDialogCallbackInWorkerThread(
            boost::function<void(std::wstring)>(
                [&callback](const std::wstring& hint) { callback.OnCallback(hint); }),
            nullptr, true);
    // The grid may have gone, or its row, while the dialog ran.
    if (!alive || !callback.result || item->Row() < 0)
        return false;
    // A surface attribute is checked only if a path was chosen: an empty path gives false. Layer
    // and bitmap blocks are written with true.
    const bool check = attribute != A::SurfacePath || !HostPathBlockText(path.path).empty();
    m_data->updateGridControlStructData(row, attribute, record, size, check);
    m_data->Announce(row, 0);
    q->FireClickEvent(kLeftButton, row, attribute);
    return true;
}

void KorvaneGridControl::Click(QWidget* element) {
    GridCellPanel* panel = d->PanelOf(element);
    if (!panel || !d->m_data)
        return;
    const int row = GetRow(panel);
    const int column = GetCol(panel);
    if (row < 0 || column < 0)
        return;
    // AsUserInput marks the move as the user's, which currentChanged requires before it reports.
    // NoUpdate adds no bits, so without full row selection just the clicked cell is selected.
    if (CanChangeActualRowTo(row) && selectionModel())
        d->AsUserInput([&] {
            selectionModel()->setCurrentIndex(d->m_data->index(row, column),
                                              QItemSelectionModel::ClearAndSelect |
                                                  (d->m_flags.fullRowSelection
                                                       ? QItemSelectionModel::Rows
                                                       : QItemSelectionModel::NoUpdate));
        });
    // Runs even when the row may not become the actual one; DoEdit makes its own tests for
    // disabled rows and columns.
    DoEdit(element);
}

void KorvaneGridControl::Checked(QCheckBox* box) {
    GridCellPanel* panel = d->PanelOf(box);
    // While refreshing is set, the box is being changed to show host data, and that must not be
    // written back as user input.
    if (!panel || panel->refreshing || !panel->Item() || !d->m_data)
        return;
    const std::shared_ptr<KorvaneGridControlDataItem> item = panel->Item();
    const int row = item->Row();
    if (row < 0)
        return;
    const int attribute = panel->Column().Type();
    const bool checked = box->isChecked();
    if (DoNotEdit()) {
        // The grid must not edit: the box shows the host's state again and the click is only reported.
        box->setChecked(item->Check(attribute));
        FireClickEvent(kLeftButton, row, attribute);
        return;
    }
    if (attribute == A::Layer) {
        // The host's state is compared first, so a box that merely returns to that state causes
        // neither a write nor a report.
        if (checked != item->Check(attribute)) {
            item->SetCheck(attribute, checked);
            FireClickEvent(kLeftButton, row, attribute);
        }
        return;
    }
    if (attribute == A::BitmapPath || attribute == A::SurfacePath) {
        if (checked == item->Check(attribute))
            return;
        if (checked) {
            // Ticking needs a path, so the dialog runs and does the writing and reporting itself.
            // If it fails, the tick is taken back, unless the box was destroyed meanwhile. Should
            // that bring the handler back, box and host are both off and the comparison above ends
            // it.
            QPointer<QCheckBox> alive = box;
            if (!d->RunSubDialog(*panel) && alive)
                alive->setChecked(false);
        } else {
            // Removing the tick needs no dialog and is written directly.
            item->SetCheck(attribute, false);
            FireClickEvent(kLeftButton, row, attribute);
        }
        return;
    }
    // Other attributes are written and reported without a comparison.
    item->SetCheck(attribute, checked);
    FireClickEvent(kLeftButton, row, attribute);
}

void KorvaneGridControl::MoreButtonClicked(QWidget* button) {
    // The host's filling-and-colour dialog answers 3 when the user chose; this host has no such dialog,
    // so the value stays and nothing is reported, as for any other answer.
    (void)button;
}

void KorvaneGridControl::ComboSelectionChanged(QWidget* combo) {
    GridCellPanel* panel = d->PanelOf(combo);
    if (!panel || panel->refreshing || !panel->Item())
        return;
    const std::shared_ptr<KorvaneGridControlDataItem> item = panel->Item();
    const int row = item->Row();
    if (row < 0)
        return;
    const int attribute = panel->Column().Type();
    auto* list = qobject_cast<WPFInPlaceList*>(combo);
    if (DoNotEdit()) {
        // Nothing is written: the combo shows the host's value again.
        panel->Column().Refresh(*this, *panel);
        FireClickEvent(kLeftButton, row, attribute);
        return;
    }
    // With no selected ID, or a combo of another class, nothing is written, yet the action is
    // still reported.
    if (const auto id = list ? list->SelectedID() : std::nullopt)
        item->SetValue(attribute, *id);
    FireClickEvent(kLeftButton, row, attribute);
}

void KorvaneGridControl::FacestyleComboSelectionChanged(QWidget* combo) {
    GridCellPanel* panel = d->PanelOf(combo);
    if (!panel || panel->refreshing || !panel->Item() || panel->Item()->Row() < 0)
        return;
    auto* list = qobject_cast<WPFInPlaceList*>(combo);
    // DoNotEdit or a missing ID prevents the write but not the report. The attribute is fixed to
    // FaceStyle here, whatever the type of the panel's column.
    if (const auto id = !DoNotEdit() && list ? list->SelectedID() : std::nullopt)
        panel->Item()->SetValue(A::FaceStyle, *id);
    FireClickEvent(kLeftButton, panel->Item()->Row(), A::FaceStyle);
}

void KorvaneGridControl::CellEditFinished(GridCellPanel& panel) {
    const std::shared_ptr<KorvaneGridControlDataItem> item = panel.Item();
    // A late commit of a row that is gone changes nothing and reports nothing.
    if (panel.refreshing || !item || item->Row() < 0)
        return;
    auto* box = qobject_cast<KorvaneEditBox*>(panel.control.data());
    if (!box)
        return;
    const int row = item->Row();
    const int attribute = panel.Column().Type();
    // The text is not compared with the old value, so finishing an edit without a change is
    // reported too.
    item->SetValue(attribute, box->GetContentAsString());
    FireClickEvent(kLeftButton, row, attribute);
}

// --- Input

void KorvaneGridControl::WatchCellControl(QWidget& control) {
    // eventFilter recognises the control by this property, so the filter alone would not redirect
    // its wheel events.
    control.setProperty("formloomGridCell", true);
    control.installEventFilter(this);
}

void KorvaneGridControl::WatchClickSynthesis(QWidget& control) {
    control.setProperty("formloomGridClick", true);
    // Installing the same filter again does not double it, so a control may carry both marks.
    control.installEventFilter(this);
}

bool KorvaneGridControl::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        // The wheel scrolls the grid; it changes a cell only while that cell has the focus.
        if (widget->property("formloomGridCell").toBool() && !widget->hasFocus()) {
            // The event goes straight to the scroll bar, and returning true keeps the control from
            // handling it as well.
            QCoreApplication::sendEvent(verticalScrollBar(), event);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (widget->property("formloomGridClick").toBool() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Remembers where the press happened; a click arises only if the release reaches the
            // same widget. The press is consumed, so the widget itself does not see it.
            d->m_CapturedElement = widget;
            d->m_bCanGenerateClick = true;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (widget->property("formloomGridClick").toBool() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && d->m_bCanGenerateClick &&
            d->m_CapturedElement == widget) {
            // The state is cleared before Click, because Click can open a dialog during which
            // further mouse events arrive.
            d->m_bCanGenerateClick = false;
            d->m_CapturedElement = nullptr;
            // A release outside the widget cancels the click but is still consumed: on a label 40
            // wide, letting go at x = 45 does nothing.
            if (widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                Click(widget);
            return true;
        }
        break;
    default:
        break;
    }
    return QTableView::eventFilter(watched, event);
}

void KorvaneGridControl::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!current.isValid() || !d->m_data)
        return;
    const QWidget* focus = QApplication::focusWidget();
    const bool focusWithin = focus && (focus == this || isAncestorOf(focus));
    const int row = current.row();
    const KorvaneDataGridColumn* column = ColumnAt(current.column());
    // Only the user's keys and clicks move the current cell as a change; the focus arriving does not.
    if (!d->m_userInput || !focusWithin || row < 0 || !CanChangeActualRowTo(row) || !column)
        return;
    // With this flag a move by keyboard is not reported, since the left button is not down then.
    if (d->m_flags.contextMenuFromMouseLeftOnly && !(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    FireClickEvent(KorWEN_ActionType::ContextMenu, row, column->Type());
}

// Setting a width causes this notification again, so m_adjustingWidths shields both corrections
// below.
void KorvaneGridControl::Private::OnColumnWidthChanged(int column) {
    if (m_adjustingWidths || column < 0 || column >= int(m_columns.size()))
        return;
    const int room = q->viewport()->width();
    if (room <= 0)
        return;
    m_adjustingWidths = true;
    if (m_flags.avoidHorizontalScrollBar) {
        int others = 0;
        for (int c = 0; c < int(m_columns.size()); ++c)
            if (c != column)
                others += q->columnWidth(c);
        // With a viewport of 500 and the other columns taking 350, this column is cut to at most
        // 150; if the others already fill the room, it is cut to 0.
        const int left = std::max(room - others, 0);
        if (q->columnWidth(column) > left)
            q->setColumnWidth(column, left);
    }
    // Runs after the cut, so the total is measured with the final width. If the columns take 420
    // of 500 and the last is 100 wide, it becomes 180; making it narrower therefore springs back.
    if (m_flags.widenLastColumn && column == int(m_columns.size()) - 1) {
        int total = 0;
        for (int c = 0; c < int(m_columns.size()); ++c)
            total += q->columnWidth(c);
        if (total < room)
            q->setColumnWidth(column, q->columnWidth(column) + room - total);
    }
    m_adjustingWidths = false;
}

} // namespace KorvaneWpfControls
