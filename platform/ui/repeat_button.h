#pragma once

#include "platform/ui/button_base.h"

#include <QPushButton>

namespace ui {

// A button that clicks again and again while held down, after Delay and then every Interval ms.
class PLATFORM_EXPORT RepeatButton : public QPushButton, public ButtonBase {
    Q_OBJECT
public:
    static const Property<int> DelayProperty;
    static const Property<int> IntervalProperty;

    explicit RepeatButton(QWidget* parent = nullptr);

protected:
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
