#pragma once

#include "platform/ui/dependency_object.h"
#include "platform/ui/grid_length.h"

#include <QObject>

namespace ui {

// One column of a Grid: its width and limits. Owned by the grid it was added to.
class PLATFORM_EXPORT ColumnDefinition : public QObject, public DependencyObject {
    Q_OBJECT
public:
    static const Property<GridLength> WidthProperty; // * by default
    static const Property<double> MinWidthProperty;
    static const Property<double> MaxWidthProperty;

    explicit ColumnDefinition(GridLength width = GridLength::Stars());
    // The width the last arrangement gave the column.
    double ActualWidth() const { return m_actual; }
    void SetActualWidth(double v) { m_actual = v; }

protected:
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    double m_actual = 0;
};

} // namespace ui
