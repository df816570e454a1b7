#include "platform/ui/keyboard.h"

#include "platform/ui/framework_element.h"

#include <QApplication>
#include <QWidget>

namespace ui::Keyboard {

FrameworkElement* FocusedElement() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (FrameworkElement* e = FrameworkElement::From(w))
            return e;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

FrameworkElement* Focus(FrameworkElement* element) {
    if (element && element->Widget()->isEnabled() && element->Widget()->focusPolicy() != Qt::NoFocus)
        element->Widget()->setFocus(Qt::OtherFocusReason);
    return FocusedElement();
}

} // namespace ui::Keyboard
