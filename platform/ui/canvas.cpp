/*
 * Places children at their own attached offsets and reports how much room they reach. The panel
 * hands its work to a layout object. That object reads the four offsets from each child, not from
 * the canvas, and uses them once to measure and again to arrange.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/panel_layout.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// A plain widget that is no FrameworkElement has nowhere to hold an offset, so it reads as unset
// and lands at the top left.
double Offset(const QWidget* w, const Property<double>& p) {
    const FrameworkElement* e = FrameworkElement::From(w);
    return e ? e->GetValue(p) : qQNaN();
}

class CanvasLayout : public PanelLayout {
protected:
    QSizeF Measure() const override {
        // A canvas asks for the room its children reach from the top left, so it shows them when sized to
        // content.
        double width = 0, height = 0;
        for (QWidget* w : Widgets()) {
            const QSizeF d = DesiredOf(w);
            const double left = Offset(w, Canvas::LeftProperty);
            const double top = Offset(w, Canvas::TopProperty);
            // Right and Bottom add nothing here. Left 10 with width 50 asks for 60; Left -30 with
            // width 20 gives -10, and the running maximum keeps 0.
            width = std::max(width, (std::isfinite(left) ? left : 0) + d.width());
            height = std::max(height, (std::isfinite(top) ? top : 0) + d.height());
        }
        return {width, height};
    }
    void Arrange(const QRectF& area) override {
        for (QWidget* w : Widgets()) {
            const QSizeF d = DesiredOf(w);
            double x = area.left(), y = area.top();
            // Infinity counts as unset, like NaN. With a right edge at 200, Right 10 and width 50,
            // x becomes 140.
            if (const double l = Offset(w, Canvas::LeftProperty); std::isfinite(l))
                x += l;
            else if (const double r = Offset(w, Canvas::RightProperty); std::isfinite(r))
                x = area.right() - r - d.width();
            if (const double t = Offset(w, Canvas::TopProperty); std::isfinite(t))
                y += t;
            else if (const double b = Offset(w, Canvas::BottomProperty); std::isfinite(b))
                y = area.bottom() - b - d.height();
            Place(w, QRectF(QPointF(x, y), d));
        }
    }
};

constexpr PropertyOption AttachedLayout = PropertyOption::Attached | PropertyOption::AffectsLayout;

} // namespace

// The default is NaN because 0 is a real offset: a Left of 0 would win in Arrange and Right would
// not apply.
const Property<double> Canvas::LeftProperty{"Left", &Canvas::staticMetaObject, qQNaN(), AttachedLayout};
const Property<double> Canvas::TopProperty{"Top", &Canvas::staticMetaObject, qQNaN(), AttachedLayout};
const Property<double> Canvas::RightProperty{"Right", &Canvas::staticMetaObject, qQNaN(), AttachedLayout};
const Property<double> Canvas::BottomProperty{"Bottom", &Canvas::staticMetaObject, qQNaN(), AttachedLayout};

Canvas::Canvas(QWidget* parent) : Panel(parent, new CanvasLayout) {}

} // namespace ui
