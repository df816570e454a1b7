#pragma once

#include "platform/ui/button_base.h"

#include <QRadioButton>

namespace ui {

// A radio button. Without GroupName it excludes its siblings; with one, every radio button of the same
// name in its window.
class PLATFORM_EXPORT RadioButton : public QRadioButton, public ButtonBase {
    Q_OBJECT
public:
    static const Property<QString> GroupNameProperty;

    explicit RadioButton(QWidget* parent = nullptr);

protected:
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
