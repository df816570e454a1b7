/*
 * Builds a checkable menu action that carries a column number and passes itself to a callback on
 * each trigger until RemoveClickHandler cuts that one connection.
 */
#include "controls/grid/grid_menu_item.h"

namespace KorvaneWpfControls {

GridMenuItem::GridMenuItem(const QString& title, bool checked, int column,
                           std::function<void(GridMenuItem&)> click, QObject* parent)
    : QAction(title, parent), m_tag(column) {
    setCheckable(true);
    setChecked(checked);
    m_click = connect(this, &QAction::triggered, this, [this, click = std::move(click)](bool) {
        if (click)
            click(*this);
    });
}

void GridMenuItem::RemoveClickHandler() {
    disconnect(m_click);
}

} // namespace KorvaneWpfControls
