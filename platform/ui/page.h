#pragma once

#include "platform/ui/content_control.h"

namespace ui {

// A page of content with a title, hosted by a window or a frame.
class PLATFORM_EXPORT Page : public ContentControl {
    Q_OBJECT
public:
    static const Property<QString> TitleProperty;

    explicit Page(QWidget* parent = nullptr) : ContentControl(parent) {}
};

} // namespace ui
