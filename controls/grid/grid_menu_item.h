#pragma once

#include "include/formloom/formloom_export.h"

#include <QAction>

#include <functional>

namespace KorvaneWpfControls {

// An entry of the grid's header menu: a column's header text, checked while the column shows.
class GridMenuItem : public QAction {
    Q_OBJECT
public:
    GridMenuItem(const QString& title, bool checked, int column, std::function<void(GridMenuItem&)> click,
                 QObject* parent = nullptr);

    // The column the entry stands for.
    int Tag() const { return m_tag; }
    // Detaches the click handler; a later choice does nothing.
    void RemoveClickHandler();

private:
    int m_tag;
    QMetaObject::Connection m_click;
};

} // namespace KorvaneWpfControls
