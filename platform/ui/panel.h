#pragma once

#include "platform/export.h"
#include "platform/ui/framework_element.h"

#include <QColor>
#include <QWidget>

#include <memory>
#include <vector>

namespace ui {

class PanelLayout;

// The base of Canvas, Grid, StackPanel and DockPanel: a widget with ordered children placed by its layout.
class PLATFORM_EXPORT Panel : public QWidget, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    static const Property<QColor> BackgroundProperty; // invalid colour: transparent

    // The children in their order (not QObject::children(), which reorders on raise()).
    std::vector<QWidget*> Children() const;
    // Appends a widget; an element also becomes a logical child.
    void AddChild(QObject* child) override;
    // Panels take no text.
    void AddText(const QString& text) override;
    // Takes a child out again; the caller owns it. Null when `child` is not a child of this panel.
    std::unique_ptr<QWidget> RemoveChild(QWidget* child);

protected:
    Panel(QWidget* parent, PanelLayout* layout);
    void paintEvent(QPaintEvent* event) override;
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    PanelLayout* m_layout;
};

} // namespace ui
