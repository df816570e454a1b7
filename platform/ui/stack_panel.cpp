/*
 * Stacks child widgets in one row or column. The layout reads the orientation from its panel on
 * each pass: Measure sums the desired lengths and keeps the largest cross size, and Arrange walks
 * the same widgets in the same order, so their positions add up to the measured length.
 */
#include "platform/ui/stack_panel.h"

#include "platform/ui/panel_layout.h"

#include <algorithm>

namespace ui {

namespace {

class StackLayout : public PanelLayout {
public:
    explicit StackLayout(StackPanel* panel) : m_panel(panel) {}

protected:
    bool Vertical() const { return m_panel->GetValue(StackPanel::OrientationProperty) == Qt::Vertical; }
    QSizeF Measure() const override {
        double along = 0, across = 0;
        for (QWidget* w : Widgets()) {
            const QSizeF d = DesiredOf(w);
            along += Vertical() ? d.height() : d.width();
            // Two children of 30x10 and 50x20, stacked vertically, measure 50 wide and 30 high.
            across = std::max(across, Vertical() ? d.width() : d.height());
        }
        return Vertical() ? QSizeF(across, along) : QSizeF(along, across);
    }
    void Arrange(const QRectF& area) override {
        double pos = Vertical() ? area.top() : area.left();
        for (QWidget* w : Widgets()) {
            const QSizeF d = DesiredOf(w);
            if (Vertical()) {
                // A child fills the cross size of the area but keeps its desired length, even when
                // the area is too short.
                Place(w, QRectF(area.left(), pos, area.width(), d.height()));
                pos += d.height();
            } else {
                Place(w, QRectF(pos, area.top(), d.width(), area.height()));
                pos += d.width();
            }
        }
    }

private:
    StackPanel* m_panel;
};

} // namespace

const Property<Qt::Orientation> StackPanel::OrientationProperty{"Orientation", &StackPanel::staticMetaObject,
                                                                Qt::Vertical, PropertyOption::AffectsLayout};

StackPanel::StackPanel(QWidget* parent) : Panel(parent, new StackLayout(this)) {}

} // namespace ui
