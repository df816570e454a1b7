/*
 * Runs the attribute grid as a table view whose cells are live panels set on the model's indexes.
 * OnLoaded comes first: it creates the model and the columns once, sets the widths, and only then
 * marks the grid as loaded, which FireClickEvent requires before it reports anything. UpdateData
 * refreshes the rows and settles the selection with reporting switched off. A report puts row and
 * attribute into the last-change fields, calls the mask window, which can read them during that
 * call, and clears them again. Closing the dialog cuts the signals; destruction removes the panels
 * before the model.
 */
#include "controls/grid/korvane_grid_control.h"

#include "controls/grid/grid_cell_panel.h"
#include "controls/grid/korvane_grid_control_data_item.h"
#include "controls/grid/korvane_grid_control_private.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/korvane_dialog.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "services/utilities/korvane_logical_tree_helper.h"

#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/dialog_life_cycle_monitor.h"
#include "include/tevkor/icon_store.h"
#include "include/tevkor/language_texts.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>

#include <array>
#include <cmath>

namespace KorvaneWpfControls {

namespace {

constexpr int kRowHeight = 24;
// The height of a cell's controls.
constexpr int kCellRowHeight = 22;
constexpr int kHeaderIconSize = 16;
constexpr int kDialogIdFactor = 100000;

} // namespace

const ui::Property<bool> KorvaneGridControl::IsCloseDialogOnProperty{
    "IsCloseDialogOn", &KorvaneGridControl::staticMetaObject, false};
const ui::Property<bool> KorvaneGridControl::IsAutomaticFocusOnProperty{
    "IsAutomaticFocusOn", &KorvaneGridControl::staticMetaObject, true};
const ui::Property<bool> KorvaneGridControl::ShowSelectionAlwaysProperty{
    "ShowSelectionAlways", &KorvaneGridControl::staticMetaObject, false};

KorvaneGridControl::KorvaneGridControl(QWidget* parent)
    : QTableView(parent), FrameworkElement(this), d(std::make_unique<Private>()) {
    d->q = this;
    SetValue(IsCloseDialogOnProperty, false);
    SetValue(IsAutomaticFocusOnProperty, true);
    SetValue(ShowSelectionAlwaysProperty, false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Columns keep their places, so a header section number can be used as an index into
    // m_columns.
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int) { d->OnColumnWidthChanged(column); });
}

KorvaneGridControl::~KorvaneGridControl() {
    if (d->m_monitorToken)
        DialogLifeCycleMonitor::Unregister(d->m_monitorToken);
    // The cells go first, while the grid and its rows are whole: a cell that commits as it goes still
    // writes its row, but nothing is reported from a grid that is going.
    d->m_bIsReallyLoaded = false;
    for (int row : d->m_rowsWithCells) {
        for (int column = 0; column < ColumnCount(); ++column) {
            const QPointer<GridCellPanel> panel = GetCell(row, column);
            if (!panel)
                continue;
            // Taking the widget off the index may delete the panel at once or leave that for
            // later; the guarded pointer covers both, and the delete makes it go now, while its
            // row still exists.
            setIndexWidget(d->m_data->index(row, column), nullptr);
            delete panel.data();
        }
    }
    d->m_rowsWithCells.clear();
    // The model belongs to d, which is destroyed before the table view base; the view must let go
    // of it first.
    setModel(nullptr);
}

void KorvaneGridControl::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

QString KorvaneGridControl::GetText() const {
    return QStringLiteral("");
}

KorWEN_TypeItem KorvaneGridControl::GetKorvaneType() const {
    return KorWEN_TypeItem::AttributeGrid;
}

// An unknown message gives no value, which the caller can tell from the 0 of a handled one. The
// next selected line is -1 when there is none.
std::optional<int> KorvaneGridControl::SendItemMessage(int message, int parameter) {
    switch (message) {
    case MessageNextSelectedLine:
        return GetNextSelectedLine(parameter);
    case MessageShowSelectionAlways:
        SetValue(ShowSelectionAlwaysProperty, parameter != 0);
        return 0;
    case MessageEnsureVisible:
        EnsureVisible(parameter);
        return 0;
    case MessageFocusMask:
        if (QWidget* w = window()) {
            w->activateWindow();
            w->setFocus(Qt::OtherFocusReason);
        }
        return 0;
    default:
        return std::nullopt;
    }
}

CTevMaskeWpfWindow* KorvaneGridControl::Private::MaskWindow() const {
    return WpfGuiHelpers::KorvaneLogicalTreeHelper::FindVisualParent<CTevMaskeWpfWindow>(q);
}

// May run more than once: the monitor is registered only while there is no token, and the columns
// are created and sized only the first time, so widths the user changed survive a later load.
void KorvaneGridControl::OnLoaded() {
    if (!d->m_monitorToken)
        d->m_monitorToken =
            DialogLifeCycleMonitor::Register(window(), [grid = QPointer<KorvaneGridControl>(this)] {
                if (grid)
                    grid->DialogClosed(true);
            });
    if (!d->m_bColumnsCreated) {
        d->CreateColumns();
        // Widths are taken with acceptZero, so a stored 0 keeps the column closed instead of
        // turning into 100.
        for (int column = 0; column < ColumnCount(); ++column)
            setColumnWidth(column, int(std::lround(GetDefaultColumnWidth(column, true))));
    }
    d->ApplyHeaderHeight();
    // Until this is set FireClickEvent stays silent, so creating the columns and filling the rows
    // report nothing to the mask.
    d->m_bIsReallyLoaded = true;
    d->SyncCells();
}

void KorvaneGridControl::Private::ApplyHeaderHeight() {
    const double height = q->GetValue(ui::FrameworkElement::HeightProperty);
    if (std::isnan(height) || !q->horizontalHeader()->isVisible())
        return;
    // Room for the header and at least one row below it.
    const int top = q->horizontalHeader()->geometry().top();
    // With the header 1 pixel down and 25 high this is 2 * 1 + 25 + 22 = 49; a grid 40 high is
    // raised to 49, one of 60 is left alone.
    const int needed = 2 * top + q->horizontalHeader()->sizeHint().height() + kCellRowHeight;
    if (q->height() < needed)
        q->SetValue(ui::FrameworkElement::HeightProperty, double(needed));
}

void KorvaneGridControl::Private::CreateColumns() {
    m_bColumnsCreated = true;
    CTevMaskeWpfWindow* mask = MaskWindow();
    // With 12 and 3 from the mask this gives 12 * 100000 + 3 = 1200003; without a mask it is 0.
    const int dialogId = mask ? mask->GetTevMaskenTb() * kDialogIdFactor + mask->GetTevMaskenFolge() : 0;
    m_data = std::make_unique<KorvaneGridControlData>(dialogId, CTevMaskeWpfWindow::GetAblaufNum(q));
    WpfControlInitObjectPtr init = mask ? mask->GetInitObject() : nullptr;
    if (!init)
        init = m_pInitObjectBackup;
    if (init)
        m_data->SetInitObject(*init);
    CGridControl* grid = m_data->getGridControl();
    if (grid)
        m_data->SetGridPtrArrayData(grid->arrayData);
    // The columns come before the rows, so the rows' simple slots follow the column order.
    if (grid) {
        // The host hands out its columns one by one and ends the list with an attribute of 0 or
        // less; flags is declared inside the loop, so nothing carries over from the column before.
        for (;;) {
            int attribute = 0;
            CGridControlColumnFlags flags;
            m_data->getNextGridControlColumn(attribute, flags);
            if (attribute <= 0)
                break;
            auto column = std::make_unique<KorvaneDataGridColumn>(attribute, flags);
            // The column record's own text id wins over the one from the column kind; if both are
            // 0 the header stays empty and the column's width is not stored.
            const int textId = flags.headerTextId != 0 ? flags.headerTextId : column->Kind().headerTextId;
            if (textId != 0)
                column->SetHeaderText(LanguageTextLine(textId));
            if (attribute == GridAttribute::Layer)
                m_data->SetLayerColumnHasCheckBox(column->m_bWithCheck);
            m_data->getAttributeName(attribute);
            m_data->AddColumnAttribute(attribute);
            m_columns.push_back(std::move(column));
        }
        m_flags = GridFlags::FromBits(grid->getFlags());
        m_data->SetSchichtNrDisplaysAttrValue(m_flags.layerNumberShowsAttribute);
    }
    q->setModel(m_data.get());
    for (int i = 0; i < int(m_columns.size()); ++i) {
        const KorvaneDataGridColumn& column = *m_columns[std::size_t(i)];
        QPixmap icon;
        if (column.HeaderIcon() != 0) {
            const QImage image =
                IconStore_GetIcon(column.HeaderIcon(), kHeaderIconSize, q->devicePixelRatioF());
            if (!image.isNull())
                icon = QPixmap::fromImage(image);
        }
        m_data->SetColumnHeader(i, column.GetHeaderText(), icon);
    }
    q->horizontalHeader()->setVisible(!m_columns.empty());
    q->setSelectionBehavior(m_flags.fullRowSelection ? QAbstractItemView::SelectRows
                                                     : QAbstractItemView::SelectItems);
    q->setShowGrid(m_flags.gridLines);
    if (m_flags.showSelectionAlways)
        q->SetValue(ShowSelectionAlwaysProperty, true);
    if (m_flags.extendedSelection)
        q->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (m_flags.avoidHorizontalScrollBar)
        q->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(
        m_data.get(), &QAbstractItemModel::dataChanged, q,
        [this](const QModelIndex& first, const QModelIndex& last) { RefreshRows(first.row(), last.row()); });
    QObject::connect(m_data.get(), &QAbstractItemModel::rowsRemoved, q,
                     [this](const QModelIndex&, int first, int) {
                         // Removal shifts the rows behind it, so their entries are dropped too:
                         // with cells in rows 2 to 6, removing row 3 leaves only 2. SyncCells is
                         // queued so that it runs after the removal signal has been delivered to
                         // its other receivers.
                         for (auto it = m_rowsWithCells.lower_bound(first); it != m_rowsWithCells.end();)
                             it = m_rowsWithCells.erase(it);
                         QMetaObject::invokeMethod(
                             q, [this] { SyncCells(); }, Qt::QueuedConnection);
                     });
    QObject::connect(m_data.get(), &QAbstractItemModel::rowsInserted, q,
                     [this](const QModelIndex&, int, int) { SyncCells(); });
    // Comes last, so that the rows it inserts already reach the handlers connected above.
    q->UpdateData();
}

void KorvaneGridControl::UpdateData() {
    if (!d->m_data)
        return;
    d->m_bInitSelectedItem = false;
    // The old value is restored at the end rather than false, so a caller that had already
    // switched reports off keeps them off.
    const bool wasDisabled = d->m_bFireClickEventDisabled;
    d->m_bFireClickEventDisabled = true;
    const int selected = d->m_data->UpdateData();
    switch (RowSelectionRequest(selected, d->m_data->Count())) {
    case RowSelectionEffect::Clear:
        DoUnselectAll();
        break;
    case RowSelectionEffect::Select:
        // The row is selected at once only if the grid is loaded and the row has its cells;
        // otherwise the number is kept as pending and can be read through GetInitSelectedItem.
        if (d->m_bIsReallyLoaded && d->m_rowsWithCells.count(selected)) {
            SetActualRow(selected);
        } else {
            d->m_bInitSelectedItem = true;
            d->m_InitSelectedItem = selected;
        }
        break;
    case RowSelectionEffect::Nothing:
        break;
    }
    for (int column = 0; column < ColumnCount(); ++column) {
        KorvaneDataGridColumn& c = *d->m_columns[std::size_t(column)];
        if (c.SimulatedNotEmptyRow >= 0 && !d->m_data->RowIsEmpty(c.SimulatedNotEmptyRow))
            c.SimulatedNotEmptyRow = -1;
    }
    d->SyncCells();
    d->RefreshRows(0, d->m_data->Count() - 1);
    d->m_bFireClickEventDisabled = wasDisabled;
}

void KorvaneGridControl::EnsureVisible(int row) {
    if (!d->m_data || row < 0 || row >= d->m_data->Count() || ColumnCount() == 0)
        return;
    scrollTo(d->m_data->index(row, 0));
    // Scrolling can bring rows without cells into view, so the cells are matched up again.
    d->SyncCells();
}

int KorvaneGridControl::GetFocusedLine() const {
    return GetNextSelectedLine(-1);
}

int KorvaneGridControl::GetNextSelectedLine(int row) const {
    if (!d->m_data || !selectionModel())
        return -1;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Column by column, as native code has always been answered: the first column holding a selected
    // cell after `row` decides, even when another column has an earlier one.
    for (int column = 0; column < ColumnCount(); ++column) {
        // With row 5 selected in column 0 and row 2 in column 1, a call with -1 gives 5 and a call
        // with 5 gives -1. The selected cells come in no set order, hence the search for the
        // smallest row.
        int best = -1;
        for (const QModelIndex& index : selected)
            if (index.column() == column && index.row() > row && (best < 0 || index.row() < best))
                best = index.row();
        if (best >= 0)
            return best;
    }
    return -1;
}

void KorvaneGridControl::FireClickEvent(KorWEN_ActionType action, int row, int attribute) {
    if (!d->m_bIsReallyLoaded || d->m_bFireClickEventDisabled)
        return;
    if (d->m_data && d->m_data->Count() > 0 && attribute != -1)
        SetGridLastChange(row, attribute);
    // The mask is told while the fields are filled and can read them through GetGridLastChange;
    // the clean-up must not move ahead of this call.
    if (CTevMaskeWpfWindow* mask = d->MaskWindow())
        mask->ClickEventEx(this, nullptr, int(action));
    CleanUpGridLastChange();
}

// Takes the attribute first and the row second, the reverse of SetGridLastChange; both are ints,
// so a mix-up still compiles.
void KorvaneGridControl::GetGridLastChange(int& attribute, int& row) const {
    attribute = d->m_lastChange;
    row = d->m_lastRowChange;
}

void KorvaneGridControl::SetGridLastChange(int row, int attribute) {
    d->m_lastRowChange = row;
    d->m_lastChange = attribute;
}

void KorvaneGridControl::CleanUpGridLastChange() {
    d->m_lastRowChange = NoChange;
    d->m_lastChange = NoChange;
}

double KorvaneGridControl::Private::InnerWidth() const {
    const double width = q->GetValue(ui::FrameworkElement::WidthProperty);
    // NaN means no width was set and is passed on, as DefaultColumnWidth expects it. A width of
    // 300 with a frame of 1 gives 298.
    if (std::isnan(width))
        return width;
    return width - 2 * q->frameWidth();
}

double KorvaneGridControl::GetDefaultColumnWidth(int column, bool acceptZero) const {
    const KorvaneDataGridColumn* c = ColumnAt(column);
    if (!c)
        return columnWidth(column);
    std::optional<double> stored;
    if (const auto found = d->m_ColumnWidthsFromStorage.find(c->GetHeaderText());
        found != d->m_ColumnWidthsFromStorage.end())
        stored = found->second;
    return DefaultColumnWidth(c->m_InitialWidth, d->InnerWidth(), ColumnCount(), stored, acceptZero);
}

void KorvaneGridControl::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                             const WpfControlInitObjectPtr& newValue) {
    if (!newValue)
        return;
    // Kept even when there is no model yet, since CreateColumns falls back on it if the mask has
    // none. Rows already present are updated from the new object straight away.
    d->m_pInitObjectBackup = newValue;
    if (d->m_data && d->m_data->Count() > 0) {
        d->m_data->SetInitObject(*newValue);
        UpdateData();
    }
}

bool KorvaneGridControl::OnLoadFromStorage(const QString& propertyUid, const QVariant& value) {
    if (propertyUid != QLatin1String("Columns") || value.typeId() != QMetaType::QStringList)
        return false;
    // Only remembers the widths; OnLoaded applies them when it creates the columns, so they have
    // to arrive before the first load to take effect there.
    d->m_ColumnWidthsFromStorage = ParseStoredColumnWidths(value.toStringList());
    return true;
}

QVariant KorvaneGridControl::OnSaveToStorage(const QString& propertyUid) {
    if (propertyUid != QLatin1String("Columns"))
        return {};
    QStringList entries;
    for (int column = 0; column < ColumnCount(); ++column) {
        const QString header = ColumnAt(column)->GetHeaderText();
        // A column without header text has no key to be found by on loading, so it is left out.
        if (!header.isEmpty())
            entries << StoredColumnWidth(columnWidth(column), header);
    }
    return entries;
}

void KorvaneGridControl::DialogClosed(bool) {
    d->m_monitorToken = 0; // the monitor forgets a registration once it reported
    d->ClearHeaderMenu();
    if (d->m_ContextMenu)
        d->m_ContextMenu->deleteLater();
    d->m_ContextMenu = nullptr;
    // These two calls cut every connection from the header and the model to the grid, the table
    // view's own included; from here on it no longer follows changes in either.
    horizontalHeader()->disconnect(this);
    if (d->m_data)
        d->m_data->disconnect(this);
}

bool KorvaneGridControl::ShouldSerializeProperty(const ui::DependencyProperty& property) {
    static const QStringList fixed{
        QStringLiteral("AutoGenerateColumns"),     QStringLiteral("CanUserAddRows"),
        QStringLiteral("CanUserDeleteRows"),       QStringLiteral("CanUserSortColumns"),
        QStringLiteral("CanUserReorderColumns"),   QStringLiteral("IsReadOnly"),
        QStringLiteral("SelectionMode"),           QStringLiteral("HeadersVisibility"),
        QStringLiteral("EnableRowVirtualization"), QStringLiteral("IsCloseDialogOn"),
        QStringLiteral("IsAutomaticFocusOn"),      QStringLiteral("ShowSelectionAlways")};
    return !fixed.contains(property.Name());
}

KorvaneGridControlData* KorvaneGridControl::Data() const {
    return d->m_data.get();
}

int KorvaneGridControl::ColumnCount() const {
    return int(d->m_columns.size());
}

KorvaneDataGridColumn* KorvaneGridControl::ColumnAt(int column) const {
    return column >= 0 && column < ColumnCount() ? d->m_columns[std::size_t(column)].get() : nullptr;
}

int KorvaneGridControl::ColumnIndexOf(const KorvaneDataGridColumn* column) const {
    for (int i = 0; i < ColumnCount(); ++i)
        if (d->m_columns[std::size_t(i)].get() == column)
            return i;
    return -1;
}

bool KorvaneGridControl::RowIsDisabled(int row) const {
    // Row states count only with flag bit 10; without it no row is disabled, whatever the data
    // says.
    return d->m_flags.extraRowStatus && d->m_data && d->m_data->RowIsDisabled(row);
}

bool KorvaneGridControl::CanChangeActualRowTo(int row) const {
    // Without flag bit 8 any row may become the actual one; with it the data decides, and a grid
    // without data refuses.
    return !d->m_flags.limitActualRowChange || (d->m_data && d->m_data->CanChangeActualRowTo(row));
}

bool KorvaneGridControl::DoNotEdit() const {
    return d->m_flags.doNotEdit;
}

bool KorvaneGridControl::GetbInitSelectedItem() const {
    return d->m_bInitSelectedItem;
}

int KorvaneGridControl::GetInitSelectedItem() const {
    return d->m_InitSelectedItem;
}

void KorvaneGridControl::SetActualRow(int row) {
    if (!d->m_data || !selectionModel())
        return;
    // Any row outside the grid clears the selection; DoUnselectAll relies on this with -1.
    if (row < 0 || row >= d->m_data->Count()) {
        clearSelection();
        return;
    }
    if (d->m_flags.fullRowSelection) {
        selectRow(row);
        selectionModel()->setCurrentIndex(d->m_data->index(row, 0), QItemSelectionModel::NoUpdate);
        return;
    }
    // Keeps the rightmost selected column: with cells selected in columns 1 and 3, a move to row 7
    // ends in column 3. With no selection column 0 is used.
    int column = 0;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        column = std::max(column, index.column());
    const QModelIndex target = d->m_data->index(row, column);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

void KorvaneGridControl::DoUnselectAll() {
    SetActualRow(-1);
}

} // namespace KorvaneWpfControls
