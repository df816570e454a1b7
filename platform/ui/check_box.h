#pragma once

#include "platform/ui/button_base.h"

#include <QCheckBox>

namespace ui {

// A check box; with IsThreeState an empty IsChecked shows as partly checked.
class PLATFORM_EXPORT CheckBox : public QCheckBox, public ButtonBase {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

protected:
    void ShowChecked(std::optional<bool> checked) override;
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
