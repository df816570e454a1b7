#pragma once

#include "platform/ui/button_base.h"

#include <QPushButton>

namespace ui {

// A push button. Enter in its window presses the IsDefault button, Escape the IsCancel one; a cancel
// button of a modal window closes it with the result false.
class PLATFORM_EXPORT Button : public QPushButton, public ButtonBase {
    Q_OBJECT
public:
    static const Property<bool> IsDefaultProperty;
    static const Property<bool> IsCancelProperty;

    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& content, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void OnClick() override;
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
