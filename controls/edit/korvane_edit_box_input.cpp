#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/korvane_edit_box_private.h"

#include "platform/ui/focus_manager.h"
#include "platform/ui/keyboard.h"

namespace KorvaneWpfControls {

void KorvaneEditBox::Private::HookHandlers() {
    if (handlersHooked)
        return;
    handlersHooked = true;
    handlerTokens.push_back(q.AddHandler<ui::KeyEventArgs>(
        ui::Keyboard::PreviewKeyDownEvent,
        [this](ui::FrameworkElement&, ui::KeyEventArgs& args) { q.OnEditBoxPreviewKeyDown(args); }));
    handlerTokens.push_back(q.AddHandler<ui::KeyEventArgs>(
        ui::Keyboard::KeyDownEvent,
        [this](ui::FrameworkElement&, ui::KeyEventArgs& args) { q.OnEditBoxKeyDown(args); }));
    handlerTokens.push_back(q.AddHandler<ui::KeyboardFocusChangedEventArgs>(
        ui::Keyboard::GotKeyboardFocusEvent,
        [this](ui::FrameworkElement&, ui::KeyboardFocusChangedEventArgs& args) {
            q.OnEditBoxGotKeyboardFocus(args);
        }));
    handlerTokens.push_back(q.AddHandler<ui::KeyboardFocusChangedEventArgs>(
        ui::Keyboard::LostKeyboardFocusEvent,
        [this](ui::FrameworkElement&, ui::KeyboardFocusChangedEventArgs& args) {
            q.OnEditBoxLostKeyboardFocus(args);
        }));
    handlerTokens.push_back(q.AddHandler(
        ui::FocusManager::GotFocusEvent,
        [this](ui::FrameworkElement&, ui::RoutedEventArgs& args) { q.OnEditBoxGotFocus(args); }));
    handlerTokens.push_back(q.AddHandler(
        ui::FocusManager::LostFocusEvent,
        [this](ui::FrameworkElement&, ui::RoutedEventArgs& args) { q.OnEditBoxLostFocus(args); }));
    textChangedToken = q.TextChanged.Subscribe([this] { OnTextChanged(); });
}

void KorvaneEditBox::Private::UnhookHandlers() {
    for (ui::FrameworkElement::HandlerToken token : handlerTokens)
        q.RemoveHandler(token);
    handlerTokens.clear();
    q.TextChanged.Unsubscribe(textChangedToken);
    textChangedToken = 0;
    handlersHooked = false;
}

void KorvaneEditBox::Private::OnTextChanged() {}

void KorvaneEditBox::RemoveAllNativeEvents() {
    d->UnhookHandlers();
}

void KorvaneEditBox::OnEditBoxPreviewKeyDown(ui::KeyEventArgs& args) {
    (void)args;
}

void KorvaneEditBox::OnEditBoxKeyDown(ui::KeyEventArgs& args) {
    (void)args;
}

void KorvaneEditBox::OnEditBoxGotKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args) {
    (void)args;
}

void KorvaneEditBox::OnEditBoxLostKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args) {
    (void)args;
}

void KorvaneEditBox::OnEditBoxGotFocus(ui::RoutedEventArgs& args) {
    (void)args;
}

void KorvaneEditBox::OnEditBoxLostFocus(ui::RoutedEventArgs& args) {
    (void)args;
}

void KorvaneEditBox::OnInitialized() {
    ui::TextBox::OnInitialized();
}

void KorvaneEditBox::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::TextBox::OnPropertyChanged(change);
}

} // namespace KorvaneWpfControls
