#pragma once

#include "platform/ui/button_base.h"

#include <QPushButton>

namespace ui {

// A push button that stays pressed: IsChecked follows it.
class PLATFORM_EXPORT ToggleButton : public QPushButton, public ButtonBase {
    Q_OBJECT
public:
    explicit ToggleButton(QWidget* parent = nullptr) : QPushButton(parent), ButtonBase(this) {
        setCheckable(true);
        setAutoDefault(false);
    }
};

} // namespace ui
