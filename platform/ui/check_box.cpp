/*
 * Maps the three Qt check states to an optional bool and back.
 */
#include "platform/ui/check_box.h"

namespace ui {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), ButtonBase(this) {
    connect(this, &QCheckBox::stateChanged, this, [this](int state) {
        if (!GetValue(IsThreeStateProperty))
            return;
        TakeChecked(state == Qt::PartiallyChecked ? std::nullopt : std::optional<bool>(state == Qt::Checked));
    });
}

void CheckBox::ShowChecked(std::optional<bool> checked) {
    // When the state differs, Qt emits stateChanged, so in three-state mode the same value comes
    // back through the constructor's handler.
    setCheckState(!checked ? Qt::PartiallyChecked : *checked ? Qt::Checked : Qt::Unchecked);
}

void CheckBox::OnPropertyChanged(const PropertyChange& change) {
    ButtonBase::OnPropertyChanged(change);
    if (&change.property == &IsThreeStateProperty)
        setTristate(change.newValue.toBool());
}

} // namespace ui
