#pragma once

#include "platform/ui/column_definition.h"
#include "platform/ui/panel.h"
#include "platform/ui/row_definition.h"

#include <vector>

namespace ui {

// Children in the cells of rows and columns. A row or column is automatic (as large as its content),
// fixed, or a share ("2*") of the room left over; without definitions there is one star row and column.
class PLATFORM_EXPORT Grid : public Panel {
    Q_OBJECT
public:
    static const Property<int> RowProperty; // attached; out-of-range indices clamp to the last
    static const Property<int> ColumnProperty;
    static const Property<int> RowSpanProperty;
    static const Property<int> ColumnSpanProperty;

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Appends a row or column; the grid takes ownership.
    RowDefinition* AddRowDefinition(GridLength height);
    ColumnDefinition* AddColumnDefinition(GridLength width);
    const std::vector<RowDefinition*>& RowDefinitions() const { return m_rows; }
    const std::vector<ColumnDefinition*>& ColumnDefinitions() const { return m_columns; }
    // Row and column definitions are taken as definitions (the XAML reader adds them this way); anything
    // else is a child.
    void AddChild(QObject* child) override;

    static int GetRow(const DependencyObject& e) { return e.GetValue(RowProperty); }
    static void SetRow(DependencyObject& e, int v) { e.SetValue(RowProperty, v); }
    static int GetColumn(const DependencyObject& e) { return e.GetValue(ColumnProperty); }
    static void SetColumn(DependencyObject& e, int v) { e.SetValue(ColumnProperty, v); }
    static int GetRowSpan(const DependencyObject& e) { return e.GetValue(RowSpanProperty); }
    static void SetRowSpan(DependencyObject& e, int v) { e.SetValue(RowSpanProperty, v); }
    static int GetColumnSpan(const DependencyObject& e) { return e.GetValue(ColumnSpanProperty); }
    static void SetColumnSpan(DependencyObject& e, int v) { e.SetValue(ColumnSpanProperty, v); }

    // Tells the layout that a definition changed.
    void InvalidateDefinitions();

private:
    std::vector<RowDefinition*> m_rows;
    std::vector<ColumnDefinition*> m_columns;
};

} // namespace ui
