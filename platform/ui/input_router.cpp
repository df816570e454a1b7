/*
 * Turns Qt's input and focus events into routed events on framework elements. Qt can offer one key
 * or pointer event to several widgets in turn, so origin checks pick the element that starts the
 * route; the returned bool says whether the event was consumed. Focus takes a second path: Filter
 * notes the reason of a focus-out, and OnFocusChanged, connected by Start, then updates the flags,
 * raises the focus events and moves the logical focus. Handlers may delete widgets, hence the
 * QPointer guards around raised events.
 */
#include "platform/ui/input_router.h"

#include "platform/ui/focus_manager.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/input_event_args.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/logical_tree_helper.h"
#include "platform/ui/mouse.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

namespace ui {

namespace {

// The reason of the last focus-out Qt sent to an element widget, read when Qt reports the focus change.
struct FocusOut {
    // Becomes null when the widget dies, so a new widget at the same address is not taken for it.
    QPointer<QWidget> widget;
    Qt::FocusReason reason = Qt::OtherFocusReason;
};
FocusOut g_lastFocusOut;

// Raises a preview and its bubbling pair with shared arguments; true when either was handled.
bool RaisePair(FrameworkElement& source, const RoutedEvent& preview, const RoutedEvent& bubble,
               RoutedEventArgs& args) {
    QPointer<QWidget> guard = source.Widget();
    args.routedEvent = &preview;
    source.RaiseEvent(args);
    // A preview handler deleted the source. Reporting the event as handled ends its processing
    // before the dead element is used again.
    if (!guard)
        return true;
    // The bubbling event follows even a handled preview, and the arguments are not reset in
    // between.
    args.routedEvent = &bubble;
    source.RaiseEvent(args);
    return args.handled;
}

// A key event reaches the focus widget first and then its ancestors; only the element nearest the focus
// widget turns it into routed events, which travel the ancestors themselves.
bool IsKeyOrigin(const FrameworkElement& e) {
    return FrameworkElement::Nearest(QApplication::focusWidget()) == &e;
}

// A pointer event reaches the deepest widget under the pointer first; parents see copies. The element
// whose nearest deeper widget under the pointer is itself is where the route starts.
bool IsPointerOrigin(QWidget* w, const QPointF& position) {
    QWidget* deepest = w->childAt(position.toPoint());
    // No child at this point means that `w` itself is the deepest widget. A child that is no
    // element counts for the element nearest to it.
    return !deepest || FrameworkElement::Nearest(deepest) == FrameworkElement::From(w);
}

MouseButton ButtonFromQt(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    case Qt::XButton1:
        return MouseButton::XButton1;
    case Qt::XButton2:
        return MouseButton::XButton2;
    default:
        return MouseButton::Left;
    }
}

// Walks the logical parents up to, but not including, `stopAt`; a null `stopAt` takes it to the
// root.
void SetWithin(FrameworkElement* from, bool value, FrameworkElement* stopAt) {
    for (FrameworkElement* e = from; e && e != stopAt; e = LogicalTreeHelper::GetParent(*e))
        e->SetReadOnlyValue(FrameworkElement::IsKeyboardFocusWithinProperty, value);
}

bool IsAncestorOrSelf(FrameworkElement* ancestor, FrameworkElement* e) {
    for (; e; e = LogicalTreeHelper::GetParent(*e)) {
        if (e == ancestor)
            return true;
    }
    return false;
}

void OnFocusChanged(QWidget* oldWidget, QWidget* newWidget) {
    QPointer<QWidget> oldGuard = oldWidget;
    FrameworkElement* oldE = FrameworkElement::Nearest(oldWidget);
    FrameworkElement* newE = FrameworkElement::Nearest(newWidget);
    // Handlers run below may delete either widget; the guards let later steps tell whether an
    // element's widget still exists.
    QPointer<QWidget> oldEGuard = oldE ? oldE->Widget() : nullptr;
    QPointer<QWidget> newEGuard = newE ? newE->Widget() : nullptr;
    // A move between two widgets of the same element changes no flags and raises no focus events.
    if (oldE != newE) {
        // Within-flags: clear up to the common ancestor, then set from the new element up.
        FrameworkElement* common = nullptr;
        // Finds the lowest element that holds both. When focus goes from X in panel A to Y in
        // panel B of one grid, the grid is common: A and X are cleared, while the grid's flag
        // stays true throughout.
        for (FrameworkElement* e = newE; e; e = LogicalTreeHelper::GetParent(*e)) {
            if (IsAncestorOrSelf(e, oldE)) {
                common = e;
                break;
            }
        }
        if (oldE) {
            // The flags change before the event is raised, so its handlers already see the element
            // as unfocused.
            oldE->SetReadOnlyValue(FrameworkElement::IsKeyboardFocusedProperty, false);
            SetWithin(oldE, false, common);
            KeyboardFocusChangedEventArgs args(&Keyboard::LostKeyboardFocusEvent);
            args.oldFocus = oldE;
            args.newFocus = newE;
            oldE->RaiseEvent(args);
        }
        if (newEGuard && newE) {
            newE->SetReadOnlyValue(FrameworkElement::IsKeyboardFocusedProperty, true);
            // No stop here: without a common ancestor the whole path has to be set, and above one
            // the flags are merely set to true again.
            SetWithin(newE, true, nullptr);
            KeyboardFocusChangedEventArgs args(&Keyboard::GotKeyboardFocusEvent);
            // A handler of the lost-focus event may have deleted the old element.
            args.oldFocus = oldEGuard ? oldE : nullptr;
            args.newFocus = newE;
            newE->RaiseEvent(args);
        }
    }
    // Logical focus: the new element takes it in its scope; the old one keeps it in its own scope when
    // only the keyboard left (another window, a popup, the menu bar).
    FrameworkElement* newScope = newEGuard && newE ? FocusManager::GetFocusScope(*newE) : nullptr;
    if (oldEGuard && oldE) {
        FrameworkElement* oldScope = FocusManager::GetFocusScope(*oldE);
        Qt::FocusReason reason = Qt::OtherFocusReason;
        // The noted reason counts only when it belongs to the widget that loses focus now; the
        // first test is needed because two null pointers would compare equal. Failing that, the
        // reason is inferred from an inactive window or an open popup.
        if (g_lastFocusOut.widget && g_lastFocusOut.widget == oldGuard)
            reason = g_lastFocusOut.reason;
        else if (!newWidget && oldWidget && !oldWidget->isActiveWindow())
            reason = Qt::ActiveWindowFocusReason;
        else if (QApplication::activePopupWidget())
            reason = Qt::PopupFocusReason;
        // Within one scope the new element simply replaces the old below. The last test leaves the
        // scope alone if it has meanwhile recorded another element.
        if (oldScope != newScope && !FocusManager::FocusOutKeepsLogicalFocus(reason) &&
            FocusManager::GetFocusedElement(*oldScope) == oldE)
            FocusManager::SetFocusedElement(*oldScope, nullptr);
    }
    if (newScope && newEGuard)
        FocusManager::SetFocusedElement(*newScope, newE);
}

bool RouteKey(FrameworkElement& e, QKeyEvent* k, bool down) {
    if (!IsKeyOrigin(e))
        return false;
    KeyEventArgs args;
    args.qtKey = k->key();
    args.key = KeyFromQt(k->key(), k->modifiers() & Qt::KeypadModifier);
    args.modifiers = ModifiersFromQt(k->modifiers());
    args.isRepeat = k->isAutoRepeat();
    QPointer<QWidget> guard = e.Widget();
    if (down) {
        if (RaisePair(e, Keyboard::PreviewKeyDownEvent, Keyboard::KeyDownEvent, args))
            return true;
    } else {
        return RaisePair(e, Keyboard::PreviewKeyUpEvent, Keyboard::KeyUpEvent, args);
    }
    // Text input is raised only for a press that the key events left unhandled; a release has
    // returned above.
    const QString text = k->text();
    // Keys such as Enter or Backspace carry control characters and give no text input. If a key
    // handler deleted the widget, the event counts as consumed.
    if (!guard || text.isEmpty() || !text.at(0).isPrint())
        return !guard;
    TextCompositionEventArgs textArgs;
    textArgs.text = text;
    return RaisePair(e, Keyboard::PreviewTextInputEvent, Keyboard::TextInputEvent, textArgs);
}

bool RouteButton(FrameworkElement& e, QMouseEvent* m) {
    if (!IsPointerOrigin(e.Widget(), m->position()))
        return false;
    const bool doubleClick = m->type() == QEvent::MouseButtonDblClick;
    // Qt sends the second press of a double-click as MouseButtonDblClick in place of a press, so
    // it raises the mouse-down pair too, with a click count of 2.
    const bool press = m->type() != QEvent::MouseButtonRelease;
    MouseButtonEventArgs args;
    args.position = m->position();
    args.modifiers = ModifiersFromQt(m->modifiers());
    args.changedButton = ButtonFromQt(m->button());
    args.clickCount = doubleClick ? 2 : 1;
    args.pressed = press;
    QPointer<QWidget> guard = e.Widget();
    const bool handled = press ? RaisePair(e, Mouse::PreviewMouseDownEvent, Mouse::MouseDownEvent, args)
                               : RaisePair(e, Mouse::PreviewMouseUpEvent, Mouse::MouseUpEvent, args);
    // Follows even a handled mouse-down, provided the widget survived it. The arguments are new,
    // so the earlier `handled` does not carry over, and either result consumes the event.
    if (doubleClick && guard) {
        MouseButtonEventArgs dbl(&Mouse::MouseDoubleClickEvent);
        dbl.position = args.position;
        dbl.modifiers = args.modifiers;
        dbl.changedButton = args.changedButton;
        dbl.clickCount = 2;
        e.RaiseEvent(dbl);
        return handled || dbl.handled;
    }
    return handled;
}

} // namespace

void InputRouter::Start() {
    static bool started = false;
    // A second connection would process each focus change twice. A call made before the
    // application exists leaves the flag unset, so a later one can still connect.
    if (started || !qApp)
        return;
    started = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &OnFocusChanged);
}

bool InputRouter::Filter(QObject* watched, QEvent* event) {
    FrameworkElement* e = nullptr;
    // Event types are sorted out first, so the element lookup is made only for those routed below.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusOut:
        e = FrameworkElement::From(watched);
        break;
    default:
        return false;
    }
    if (!e)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return RouteKey(*e, static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease:
        return RouteKey(*e, static_cast<QKeyEvent*>(event), false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return RouteButton(*e, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(event);
        if (!IsPointerOrigin(e->Widget(), w->position()))
            return false;
        MouseWheelEventArgs args;
        args.position = w->position();
        args.modifiers = ModifiersFromQt(w->modifiers());
        args.delta = w->angleDelta().y();
        return RaisePair(*e, Mouse::PreviewMouseWheelEvent, Mouse::MouseWheelEvent, args);
    }
    case QEvent::Enter:
    case QEvent::Leave: {
        // Enter and leave have no preview and no origin check, and they are not consumed, whatever
        // the handlers report.
        MouseEventArgs args(event->type() == QEvent::Enter ? &Mouse::MouseEnterEvent
                                                           : &Mouse::MouseLeaveEvent);
        e->RaiseEvent(args);
        return false;
    }
    case QEvent::FocusOut:
        // Qt delivers the focus-out before it emits focusChanged, so the reason is in place when
        // OnFocusChanged reads it.
        g_lastFocusOut = {e->Widget(), static_cast<QFocusEvent*>(event)->reason()};
        return false;
    default:
        return false;
    }
}

} // namespace ui
