#pragma once

#include "platform/ui/content_control.h"

namespace ui {

// One page of a TabControl: a header and a content.
class PLATFORM_EXPORT TabItem : public ContentControl {
    Q_OBJECT
public:
    static const Property<QString> HeaderProperty;
    static const Property<bool> IsSelectedProperty;

    explicit TabItem(QWidget* parent = nullptr) : ContentControl(parent) {}

protected:
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
