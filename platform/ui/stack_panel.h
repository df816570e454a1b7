#pragma once

#include "platform/ui/panel.h"

namespace ui {

// Children one after the other, top to bottom or left to right, each at its desired length.
class PLATFORM_EXPORT StackPanel : public Panel {
    Q_OBJECT
public:
    static const Property<Qt::Orientation> OrientationProperty; // Vertical by default

    explicit StackPanel(QWidget* parent = nullptr);
};

} // namespace ui
