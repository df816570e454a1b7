#pragma once

#include "platform/ui/dependency_object.h"
#include "platform/ui/grid_length.h"

#include <QObject>

namespace ui {

// One row of a Grid: its height and limits. Owned by the grid it was added to.
class PLATFORM_EXPORT RowDefinition : public QObject, public DependencyObject {
    Q_OBJECT
public:
    static const Property<GridLength> HeightProperty; // * by default
    static const Property<double> MinHeightProperty;
    static const Property<double> MaxHeightProperty;

    explicit RowDefinition(GridLength height = GridLength::Stars());
    // The height the last arrangement gave the row.
    double ActualHeight() const { return m_actual; }
    void SetActualHeight(double v) { m_actual = v; }

protected:
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    double m_actual = 0;
};

} // namespace ui
