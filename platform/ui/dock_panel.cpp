/*
 * Lays out children along the edges of a panel, each taking a strip from the space the earlier
 * ones left. Measure and Arrange walk the same child list in opposite directions and share Fills,
 * so both agree on whether the last child takes the remainder.
 */
#include "platform/ui/dock_panel.h"

#include "platform/ui/panel_layout.h"

#include <algorithm>

namespace ui {

namespace {

using Dock = DockPanel::Dock;

// A widget that is no framework element docks left, the same as the property's default.
Dock DockOf(const QWidget* w) {
    const FrameworkElement* e = FrameworkElement::From(w);
    return e ? e->GetValue(DockPanel::DockProperty) : Dock::Left;
}

class DockLayout : public PanelLayout {
public:
    explicit DockLayout(DockPanel* panel) : m_panel(panel) {}

protected:
    // When this holds, the last child's own Dock value is ignored.
    bool Fills(size_t index, size_t count) const {
        return index + 1 == count && m_panel->GetValue(DockPanel::LastChildFillProperty);
    }
    QSizeF Measure() const override {
        // Walk from the last child outwards: each docked child adds to one axis and bounds the other.
        const auto widgets = Widgets();
        double width = 0, height = 0;
        for (size_t i = widgets.size(); i-- > 0;) {
            const QSizeF d = DesiredOf(widgets[i]);
            const Dock dock = DockOf(widgets[i]);
            if (Fills(i, widgets.size())) {
                // Assigned rather than added, as the filling child is visited first. With a 50x40
                // fill and a 100x20 Top child before it, the size goes from 50x40 to 100x60.
                width = d.width();
                height = d.height();
            } else if (dock == Dock::Left || dock == Dock::Right) {
                width += d.width();
                height = std::max(height, d.height());
            } else {
                height += d.height();
                width = std::max(width, d.width());
            }
        }
        return {width, height};
    }
    void Arrange(const QRectF& area) override {
        QRectF rest = area;
        const auto widgets = Widgets();
        for (size_t i = 0; i < widgets.size(); ++i) {
            QWidget* w = widgets[i];
            if (Fills(i, widgets.size())) {
                Place(w, rest);
                break;
            }
            const QSizeF d = DesiredOf(w);
            // Capped so the rest never turns negative: a child wanting 50 with 20 left gets 20,
            // and later ones get no width.
            const double dw = std::min(d.width(), rest.width());
            const double dh = std::min(d.height(), rest.height());
            switch (DockOf(w)) {
            case Dock::Left:
                Place(w, QRectF(rest.left(), rest.top(), dw, rest.height()));
                // Child order decides the corners: in 200x100, a Left child 30 wide leaves
                // 170x100, so a following Top child spans only 170.
                rest.setLeft(rest.left() + dw);
                break;
            case Dock::Right:
                Place(w, QRectF(rest.right() - dw, rest.top(), dw, rest.height()));
                rest.setRight(rest.right() - dw);
                break;
            case Dock::Top:
                Place(w, QRectF(rest.left(), rest.top(), rest.width(), dh));
                rest.setTop(rest.top() + dh);
                break;
            case Dock::Bottom:
                Place(w, QRectF(rest.left(), rest.bottom() - dh, rest.width(), dh));
                rest.setBottom(rest.bottom() - dh);
                break;
            }
        }
    }

private:
    DockPanel* m_panel;
};

} // namespace

const Property<DockPanel::Dock> DockPanel::DockProperty{"Dock", &DockPanel::staticMetaObject, Dock::Left,
                                                        PropertyOption::Attached |
                                                            PropertyOption::AffectsLayout};
const Property<bool> DockPanel::LastChildFillProperty{"LastChildFill", &DockPanel::staticMetaObject, true,
                                                      PropertyOption::AffectsLayout};

// The layout is made before the Panel base exists, so its constructor may only store the pointer.
DockPanel::DockPanel(QWidget* parent) : Panel(parent, new DockLayout(this)) {}

} // namespace ui
