#pragma once

#include "platform/ui/panel.h"

namespace ui {

// Children docked to the edges in order; the last one fills what is left when LastChildFill is set.
class PLATFORM_EXPORT DockPanel : public Panel {
    Q_OBJECT
public:
    enum class Dock { Left, Top, Right, Bottom };
    Q_ENUM(Dock)

    static const Property<Dock> DockProperty; // attached, Left by default
    static const Property<bool> LastChildFillProperty;

    explicit DockPanel(QWidget* parent = nullptr);

    static Dock GetDock(const DependencyObject& element) { return element.GetValue(DockProperty); }
    static void SetDock(DependencyObject& element, Dock dock) { element.SetValue(DockProperty, dock); }
};

} // namespace ui
