#pragma once

#include "platform/ui/content_control.h"

namespace ui {

// A composed control: a content control whose content is built by its own code or XAML.
class PLATFORM_EXPORT UserControl : public ContentControl {
    Q_OBJECT
public:
    explicit UserControl(QWidget* parent = nullptr) : ContentControl(parent) {}
};

} // namespace ui
