/*
 * Lays out children in the cells of rows and columns. Measuring and arranging both start by
 * collecting the definitions and children into plain track and cell records, with natural track
 * sizes taken from the children's desired sizes. Measuring adds these up; arranging replaces the
 * star sizes with shares of the real area, writes the sizes back to the definitions and places the
 * children. GridLayout keeps no track sizes between passes, so a changed definition only has to
 * invalidate the layout, which it does through its parent grid.
 */
#include "platform/ui/grid.h"

#include "platform/ui/panel_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ui {

namespace {

// Working copy of one row or column for a single pass. Collect fills the first three fields by
// position, so their order matters.
struct Track {
    GridLength length;
    double minimum = 0;
    double maximum = qInf();
    double size = 0;
};

struct Cell {
    QWidget* widget;
    int row, rowSpan, column, columnSpan;
};

// The minimum wins over a smaller maximum: with limits 50 and 30, a value of 40 gives max(50, 30)
// = 50. std::clamp would be undefined for such limits.
double Clamp(double v, const Track& t) {
    return std::max(t.minimum, std::min(v, t.maximum));
}

// Sizes the tracks of one axis from the children's desired lengths, as if the room were unlimited: star
// tracks then behave like automatic ones, in proportion to their weights.
void MeasureTracks(std::vector<Track>& tracks, const std::vector<std::tuple<int, int, double>>& spans) {
    double starUnit = 0;
    // Automatic and star tracks start from 0 raised to their minimum; only children make them
    // grow.
    for (Track& t : tracks)
        t.size = t.length.unit == GridLength::Unit::Pixel ? Clamp(t.length.value, t) : Clamp(0, t);
    for (const auto& [start, count, desired] : spans) {
        // Children in a single track go first, so that the spanning ones later add only what is
        // still missing.
        if (count != 1)
            continue;
        Track& t = tracks[size_t(start)];
        // A star weight of 0 is left out to keep the division defined; such a track gets no more
        // than its limits demand.
        if (t.length.unit == GridLength::Unit::Auto)
            t.size = Clamp(std::max(t.size, desired), t);
        else if (t.length.unit == GridLength::Unit::Star && t.length.value > 0)
            starUnit = std::max(starUnit, desired / t.length.value);
    }
    // One unit serves all star tracks, which keeps them in proportion: children wanting 60 in a
    // "1*" and 80 in a "2*" track give a unit of max(60, 40) = 60 and sizes of 60 and 120.
    for (Track& t : tracks) {
        if (t.length.unit == GridLength::Unit::Star)
            t.size = Clamp(starUnit * t.length.value, t);
    }
    // A child spanning several tracks widens the automatic (else star) ones among them by what is missing.
    for (const auto& [start, count, desired] : spans) {
        if (count < 2)
            continue;
        double have = 0;
        std::vector<Track*> flexible;
        for (int i = start; i < start + count; ++i)
            have += tracks[size_t(i)].size;
        for (auto unit : {GridLength::Unit::Auto, GridLength::Unit::Star}) {
            for (int i = start; i < start + count && flexible.empty(); ++i) {
                if (tracks[size_t(i)].length.unit == unit)
                    flexible.push_back(&tracks[size_t(i)]);
            }
        }
        // A span of fixed tracks has nothing that may grow, so its child gets the room they offer.
        // The test also keeps the division below from a count of 0.
        if (have >= desired || flexible.empty())
            continue;
        const double extra = (desired - have) / double(flexible.size());
        for (Track* t : flexible)
            t->size = Clamp(t->size + extra, *t);
    }
}

// Shares what the fixed and automatic tracks leave of `length` among the star tracks.
void ArrangeTracks(std::vector<Track>& tracks, double length) {
    double fixed = 0, weights = 0;
    for (const Track& t : tracks) {
        if (t.length.unit == GridLength::Unit::Star)
            weights += t.length.value;
        else
            fixed += t.size;
    }
    // Fixed and automatic tracks can need more than there is; the rest is then 0 rather than
    // negative.
    const double rest = std::max(0.0, length - fixed);
    for (Track& t : tracks) {
        // With 300 left, "1*" and "2*" get 100 and 200 before their limits apply. A weight sum of
        // 0 cannot be divided by, so the size is then 0.
        if (t.length.unit == GridLength::Unit::Star)
            t.size = weights > 0 ? Clamp(rest * t.length.value / weights, t) : 0;
    }
}

class GridLayout : public PanelLayout {
public:
    // Runs before any base or member of the grid is constructed, so it may only store the pointer.
    explicit GridLayout(Grid* grid) : m_grid(grid) {}

protected:
    // The natural size: star tracks count with what their content asks for, not with a share of
    // some area.
    QSizeF Measure() const override {
        auto [rows, columns, cells] = Collect();
        double width = 0, height = 0;
        for (const Track& t : columns)
            width += t.size;
        for (const Track& t : rows)
            height += t.size;
        return {width, height};
    }
    void Arrange(const QRectF& area) override {
        auto [rows, columns, cells] = Collect();
        // Only star tracks change here; automatic and fixed ones keep the sizes that Collect gave
        // them.
        ArrangeTracks(rows, area.height());
        ArrangeTracks(columns, area.width());
        // Without definitions there is still one implicit track, so the second bound keeps the
        // loop from indexing an empty definition list.
        for (size_t i = 0; i < rows.size() && i < m_grid->RowDefinitions().size(); ++i)
            m_grid->RowDefinitions()[i]->SetActualHeight(rows[i].size);
        for (size_t i = 0; i < columns.size() && i < m_grid->ColumnDefinitions().size(); ++i)
            m_grid->ColumnDefinitions()[i]->SetActualWidth(columns[i].size);
        // Gives the track edges, one more than there are tracks: sizes 30 and 70 from a start of
        // 10 give 10, 40 and 110. Track i begins at entry i, and a span of n tracks ends at entry
        // i + n.
        auto offsets = [](const std::vector<Track>& tracks, double start) {
            std::vector<double> o{start};
            for (const Track& t : tracks)
                o.push_back(o.back() + t.size);
            return o;
        };
        const auto ys = offsets(rows, area.top());
        const auto xs = offsets(columns, area.left());
        for (const Cell& c : cells) {
            Place(c.widget, QRectF(xs[size_t(c.column)], ys[size_t(c.row)],
                                   xs[size_t(c.column) + size_t(c.columnSpan)] - xs[size_t(c.column)],
                                   ys[size_t(c.row) + size_t(c.rowSpan)] - ys[size_t(c.row)]));
        }
    }

private:
    // Returns the rows before the columns. Both have the same type, so a caller that unpacks them
    // in the wrong order still compiles.
    std::tuple<std::vector<Track>, std::vector<Track>, std::vector<Cell>> Collect() const {
        std::vector<Track> rows, columns;
        for (const RowDefinition* r : m_grid->RowDefinitions()) {
            rows.push_back({r->GetValue(RowDefinition::HeightProperty),
                            r->GetValue(RowDefinition::MinHeightProperty),
                            r->GetValue(RowDefinition::MaxHeightProperty)});
        }
        for (const ColumnDefinition* c : m_grid->ColumnDefinitions()) {
            columns.push_back({c->GetValue(ColumnDefinition::WidthProperty),
                               c->GetValue(ColumnDefinition::MinWidthProperty),
                               c->GetValue(ColumnDefinition::MaxWidthProperty)});
        }
        // The implicit track has the default length of one star. It also keeps the upper bound of
        // the index clamps below from becoming -1.
        if (rows.empty())
            rows.push_back({});
        if (columns.empty())
            columns.push_back({});
        std::vector<Cell> cells;
        std::vector<std::tuple<int, int, double>> rowSpans, columnSpans;
        for (QWidget* w : Widgets()) {
            const FrameworkElement* e = FrameworkElement::From(w);
            // A widget without an element takes the property defaults: row and column 0, spans of
            // 1.
            auto get = [e](const Property<int>& p) { return e ? e->GetValue(p) : p.DefaultValue().toInt(); };
            Cell c{w, 0, 1, 0, 1};
            c.row = std::clamp(get(Grid::RowProperty), 0, int(rows.size()) - 1);
            c.column = std::clamp(get(Grid::ColumnProperty), 0, int(columns.size()) - 1);
            // Spans are cut at the grid's edge, which needs the clamped index first: with 3 rows,
            // row 2 and a span of 5 give 3 - 2 = 1. All later indexing of tracks and edges relies
            // on these bounds.
            c.rowSpan = std::clamp(get(Grid::RowSpanProperty), 1, int(rows.size()) - c.row);
            c.columnSpan = std::clamp(get(Grid::ColumnSpanProperty), 1, int(columns.size()) - c.column);
            const QSizeF d = DesiredOf(w);
            rowSpans.emplace_back(c.row, c.rowSpan, d.height());
            columnSpans.emplace_back(c.column, c.columnSpan, d.width());
            cells.push_back(c);
        }
        MeasureTracks(rows, rowSpans);
        MeasureTracks(columns, columnSpans);
        return {std::move(rows), std::move(columns), std::move(cells)};
    }

    Grid* m_grid;
};

constexpr PropertyOption AttachedLayout = PropertyOption::Attached | PropertyOption::AffectsLayout;

} // namespace

const Property<int> Grid::RowProperty{"Row", &Grid::staticMetaObject, 0, AttachedLayout};
const Property<int> Grid::ColumnProperty{"Column", &Grid::staticMetaObject, 0, AttachedLayout};
const Property<int> Grid::RowSpanProperty{"RowSpan", &Grid::staticMetaObject, 1, AttachedLayout};
const Property<int> Grid::ColumnSpanProperty{"ColumnSpan", &Grid::staticMetaObject, 1, AttachedLayout};

// The definition properties carry no layout option; their changes reach the layout through
// OnPropertyChanged and the parent grid.
const Property<GridLength> RowDefinition::HeightProperty{"Height", &RowDefinition::staticMetaObject,
                                                         GridLength::Stars()};
const Property<double> RowDefinition::MinHeightProperty{"MinHeight", &RowDefinition::staticMetaObject, 0.0};
const Property<double> RowDefinition::MaxHeightProperty{"MaxHeight", &RowDefinition::staticMetaObject,
                                                        qInf()};
const Property<GridLength> ColumnDefinition::WidthProperty{"Width", &ColumnDefinition::staticMetaObject,
                                                           GridLength::Stars()};
const Property<double> ColumnDefinition::MinWidthProperty{"MinWidth", &ColumnDefinition::staticMetaObject,
                                                          0.0};
const Property<double> ColumnDefinition::MaxWidthProperty{"MaxWidth", &ColumnDefinition::staticMetaObject,
                                                          qInf()};

RowDefinition::RowDefinition(GridLength height) : DependencyObject(this) {
    // One star is already the property's default, so no value is stored for it.
    if (!(height == GridLength::Stars()))
        SetValue(HeightProperty, height);
}

void RowDefinition::OnPropertyChanged(const PropertyChange&) {
    // A definition without a grid, as during its constructor, has nothing to invalidate;
    // Grid::AddChild does so when it takes the definition in.
    if (auto* grid = qobject_cast<Grid*>(parent()))
        grid->InvalidateDefinitions();
}

ColumnDefinition::ColumnDefinition(GridLength width) : DependencyObject(this) {
    if (!(width == GridLength::Stars()))
        SetValue(WidthProperty, width);
}

void ColumnDefinition::OnPropertyChanged(const PropertyChange&) {
    if (auto* grid = qobject_cast<Grid*>(parent()))
        grid->InvalidateDefinitions();
}

Grid::Grid(QWidget* parent) : Panel(parent, new GridLayout(this)) {}

Grid::~Grid() = default;

RowDefinition* Grid::AddRowDefinition(GridLength height) {
    auto* row = new RowDefinition(height);
    AddChild(row);
    return row;
}

ColumnDefinition* Grid::AddColumnDefinition(GridLength width) {
    auto* column = new ColumnDefinition(width);
    AddChild(column);
    return column;
}

void Grid::AddChild(QObject* child) {
    if (auto* row = qobject_cast<RowDefinition*>(child)) {
        // Parenting gives the grid ownership and also lets the definition's change handler find
        // the grid.
        row->setParent(this);
        m_rows.push_back(row);
        InvalidateDefinitions();
    } else if (auto* column = qobject_cast<ColumnDefinition*>(child)) {
        column->setParent(this);
        m_columns.push_back(column);
        InvalidateDefinitions();
    } else {
        Panel::AddChild(child);
    }
}

void Grid::InvalidateDefinitions() {
    if (layout())
        layout()->invalidate();
    // The grid's own size hint may have changed too, so the layout around it has to be told.
    updateGeometry();
}

} // namespace ui
