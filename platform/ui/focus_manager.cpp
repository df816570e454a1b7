/*
 * Keeps a process-wide list that pairs each scope's widget with the widget that last took logical
 * focus in it. SetFocusedElement stores the new target, then clears IsFocused and raises LostFocus
 * on the old element before it sets IsFocused and raises GotFocus on the new one. Both sides are
 * QPointers, so a deleted widget reads as null.
 */
#include "platform/ui/focus_manager.h"

#include "platform/ui/framework_element.h"
#include "platform/ui/logical_tree_helper.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui::FocusManager {

const RoutedEvent GotFocusEvent{"GotFocus", RoutingStrategy::Bubble};
const RoutedEvent LostFocusEvent{"LostFocus", RoutingStrategy::Bubble};
const Property<bool> IsFocusScopeProperty{"IsFocusScope", &QWidget::staticMetaObject, false,
                                          PropertyOption::Attached};

namespace {

// Scopes with a focused element; scopes are few (windows), so a short list serves.
struct Entry {
    QPointer<QWidget> scope;
    QPointer<QWidget> focused;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

// Drops entries whose scope widget is gone, then matches by widget. The result points into the
// vector, so a later call that erases or appends can invalidate it; finish with it before running
// handlers.
Entry* EntryOf(const FrameworkElement& scope, bool create) {
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.scope; }),
                  entries.end());
    for (Entry& e : entries) {
        if (e.scope == scope.Widget())
            return &e;
    }
    if (!create)
        return nullptr;
    entries.push_back({scope.Widget(), nullptr});
    return &entries.back();
}

} // namespace

FrameworkElement* GetFocusScope(const FrameworkElement& element) {
    const FrameworkElement* e = &element;
    while (true) {
        if (e->GetValue(IsFocusScopeProperty) || e->Widget()->isWindow())
            return const_cast<FrameworkElement*>(e);
        FrameworkElement* parent = LogicalTreeHelper::GetParent(*e);
        if (!parent)
            return const_cast<FrameworkElement*>(e);
        e = parent;
    }
}

FrameworkElement* GetFocusedElement(const FrameworkElement& scope) {
    Entry* entry = EntryOf(scope, false);
    return entry && entry->focused ? FrameworkElement::From(entry->focused.data()) : nullptr;
}

void SetFocusedElement(FrameworkElement& scope, FrameworkElement* element) {
    Entry* entry = EntryOf(scope, true);
    QPointer<QWidget> old = entry->focused;
    // Setting the same element again, or null where nothing is focused, raises nothing.
    if (old == (element ? element->Widget() : nullptr))
        return;
    // The entry is updated and copied to `now` before anything is raised, because handlers may
    // delete either widget or call back into this namespace.
    entry->focused = element ? element->Widget() : nullptr;
    QPointer<QWidget> now = entry->focused;
    if (FrameworkElement* o = old ? FrameworkElement::From(old.data()) : nullptr) {
        o->SetReadOnlyValue(FrameworkElement::IsFocusedProperty, false);
        RoutedEventArgs args(&LostFocusEvent);
        o->RaiseEvent(args);
    }
    if (FrameworkElement* n = now ? FrameworkElement::From(now.data()) : nullptr) {
        n->SetReadOnlyValue(FrameworkElement::IsFocusedProperty, true);
        RoutedEventArgs args(&GotFocusEvent);
        n->RaiseEvent(args);
    }
}

// For example, Qt::TabFocusReason falls to the default and gives false, so logical focus leaves
// too.
bool FocusOutKeepsLogicalFocus(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace ui::FocusManager
