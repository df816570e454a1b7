#include "platform/ui/keyboard.h"

#include "platform/ui/focus_manager.h"
#include "platform/ui/framework_element.h"

#include <QApplication>
#include <QWidget>

namespace ui::Keyboard {

const RoutedEvent PreviewKeyDownEvent{"PreviewKeyDown", RoutingStrategy::Tunnel};
const RoutedEvent KeyDownEvent{"KeyDown", RoutingStrategy::Bubble};
const RoutedEvent PreviewKeyUpEvent{"PreviewKeyUp", RoutingStrategy::Tunnel};
const RoutedEvent KeyUpEvent{"KeyUp", RoutingStrategy::Bubble};
const RoutedEvent PreviewTextInputEvent{"PreviewTextInput", RoutingStrategy::Tunnel};
const RoutedEvent TextInputEvent{"TextInput", RoutingStrategy::Bubble};
const RoutedEvent GotKeyboardFocusEvent{"GotKeyboardFocus", RoutingStrategy::Bubble};
const RoutedEvent LostKeyboardFocusEvent{"LostKeyboardFocus", RoutingStrategy::Bubble};

FrameworkElement* FocusedElement() {
    return FrameworkElement::Nearest(QApplication::focusWidget());
}

FrameworkElement* Focus(FrameworkElement* element) {
    if (!element)
        return FocusedElement();
    QWidget* w = element->Widget();
    if (!w->isEnabled() || w->focusPolicy() == Qt::NoFocus ||
        !element->GetValue(FrameworkElement::FocusableProperty))
        return FocusedElement();
    w->setFocus(Qt::OtherFocusReason);
    // In a window that is not active Qt only remembers the widget; the logical focus moves all the same.
    if (FrameworkElement* scope = FocusManager::GetFocusScope(*element))
        FocusManager::SetFocusedElement(*scope, element);
    return FocusedElement();
}

} // namespace ui::Keyboard
