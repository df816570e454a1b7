/*
 * Finds a command's handler at call time by walking from the target, or the focused element, up
 * the logical parents. CanExecute and Execute share that lookup, and one static event makes every
 * live routed command raise CanExecuteChanged.
 */
#include "platform/ui/routed_command.h"

#include "platform/ui/command_binding.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/logical_tree_helper.h"

namespace ui {

namespace {

Event<>& RequerySuggested() {
    // Built on first use, so a command that is itself a static object can subscribe during
    // start-up and still unsubscribe at exit.
    static Event<> event;
    return event;
}

const CommandBinding* Lookup(const RoutedCommand* command, FrameworkElement* target) {
    if (!target)
        target = Keyboard::FocusedElement();
    for (FrameworkElement* e = target; e; e = LogicalTreeHelper::GetParent(*e)) {
        for (const CommandBinding& b : e->CommandBindings()) {
            // Compared by address, not by name. The nearest binding ends the search, even if its
            // canExecute then refuses.
            if (b.command.get() == command)
                return &b;
        }
    }
    return nullptr;
}

} // namespace

RoutedCommand::RoutedCommand(QString name) : m_name(std::move(name)) {
    m_token = RequerySuggested().Subscribe([this] { CanExecuteChanged.Raise(); });
}

RoutedCommand::~RoutedCommand() {
    // The subscribed lambda holds `this`, so it must not outlive the command.
    RequerySuggested().Unsubscribe(m_token);
}

bool RoutedCommand::CanExecute(const QVariant& parameter) const {
    return CanExecute(parameter, nullptr);
}

void RoutedCommand::Execute(const QVariant& parameter) {
    Execute(parameter, nullptr);
}

bool RoutedCommand::CanExecute(const QVariant& parameter, FrameworkElement* target) const {
    const CommandBinding* b = Lookup(this, target);
    return b && (!b->canExecute || b->canExecute(parameter));
}

void RoutedCommand::Execute(const QVariant& parameter, FrameworkElement* target) {
    const CommandBinding* b = Lookup(this, target);
    if (b && b->executed && (!b->canExecute || b->canExecute(parameter))) {
        auto run = b->executed; // the binding may go while it runs
        run(parameter);
    }
}

void RoutedCommand::InvalidateRequerySuggested() {
    RequerySuggested().Raise();
}

} // namespace ui
