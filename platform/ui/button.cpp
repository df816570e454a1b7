#include "platform/ui/button.h"

#include "platform/ui/window.h"

#include <QKeyEvent>

namespace ui {

const Property<bool> Button::IsDefaultProperty{"IsDefault", &Button::staticMetaObject, false};
const Property<bool> Button::IsCancelProperty{"IsCancel", &Button::staticMetaObject, false};

Button::Button(QWidget* parent) : QPushButton(parent), ButtonBase(this) {
    setAutoDefault(false); // the window decides which button Enter presses
}

Button::Button(const QString& content, QWidget* parent) : Button(parent) {
    SetContent(content);
}

void Button::keyPressEvent(QKeyEvent* event) {
    // A focused button is pressed by Enter, whichever button is the default.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::OnClick() {
    if (!GetValue(IsCancelProperty))
        return;
    if (auto* w = qobject_cast<Window*>(window()))
        w->SetDialogResult(false);
}

void Button::OnPropertyChanged(const PropertyChange& change) {
    ButtonBase::OnPropertyChanged(change);
    if (&change.property == &IsDefaultProperty)
        setDefault(change.newValue.toBool()); // drawn as the default; Enter is handled by the window
}

} // namespace ui
