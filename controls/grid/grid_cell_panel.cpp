/*
 * Holds the widgets of one cell in a horizontal layout without margins and can be emptied for
 * rebuilding. The panel shares ownership of its row item but keeps only a plain pointer to the
 * column, so the column must outlive it.
 */
#include "controls/grid/grid_cell_panel.h"

#include "controls/grid/korvane_grid_control_data_item.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace KorvaneWpfControls {

GridCellPanel::GridCellPanel(KorvaneDataGridColumn& column, std::shared_ptr<KorvaneGridControlDataItem> item,
                             QWidget* parent)
    : QWidget(parent), m_column(&column), m_item(std::move(item)), m_layout(new QHBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setAutoFillBackground(false);
}

GridCellPanel::~GridCellPanel() = default;

void GridCellPanel::Clear() {
    while (QLayoutItem* entry = m_layout->takeAt(0)) {
        if (QWidget* w = entry->widget()) {
            w->disconnect(this);
            w->hide();
            // Deletion waits for the event loop, so a control may trigger Clear from its own
            // signal. Until then it is hidden and disconnected from the panel.
            w->deleteLater();
        }
        delete entry;
    }
    // The guarded pointers would turn null only at the real deletion, so they are reset here.
    check = nullptr;
    control = nullptr;
    moreButton = nullptr;
    emptyCell = false;
}

bool GridCellPanel::NeedsBuilding() const {
    return m_layout->count() == 0 || emptyCell;
}

} // namespace KorvaneWpfControls
