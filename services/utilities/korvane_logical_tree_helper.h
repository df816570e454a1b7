#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/framework_element.h"

#include <QObject>
#include <QString>
#include <QWidget>

namespace WpfGuiHelpers {

// Searches of the logical tree (our own ordered child lists) and of the visual tree (the widgets).
class FORMLOOM_EXPORT KorvaneLogicalTreeHelper {
public:
    // `start` itself or its nearest logical ancestor of type T; null when none.
    template <class T> static T* FindParent(ui::FrameworkElement* start) {
        for (ui::FrameworkElement* e = start; e; e = e->LogicalParent())
            if (T* match = As<T>(e))
                return match;
        return nullptr;
    }
    // `start` itself or its nearest widget ancestor of type T; null when none.
    template <class T> static T* FindVisualParent(QWidget* start) {
        for (QWidget* w = start; w; w = w->parentWidget())
            if (T* match = dynamic_cast<T*>(w))
                return match;
        return nullptr;
    }
    // The root of the logical tree `start` belongs to; null for null.
    static ui::FrameworkElement* FindTopMostParent(ui::FrameworkElement* start);
    // The last element reached by following templated parents.
    static ui::FrameworkElement* FindTopMostTemplatedParent(ui::FrameworkElement* start);
    // The first logical descendant of type T, depth first.
    template <class T> static T* FindChild(ui::FrameworkElement* start) {
        if (!start)
            return nullptr;
        for (ui::FrameworkElement* child : start->LogicalChildren()) {
            if (T* match = As<T>(child))
                return match;
            if (T* deeper = FindChild<T>(child))
                return deeper;
        }
        return nullptr;
    }
    // The first logical descendant whose Name is `name`; null for a null start or an empty name.
    static ui::FrameworkElement* FindChildByName(ui::FrameworkElement* start, const QString& name);
    // The first widget descendant of type T, depth first in child order, not descending into a match.
    template <class T> static T* FindVisualChild(QWidget* parent) {
        bool bGotIt = false;
        return FindNext<T>(parent, nullptr, bGotIt);
    }
    // The next widget descendant of type T after `lastFoundChild`, in the same order; null after the last.
    template <class T> static T* FindNextVisualChild(QWidget* parent, T* lastFoundChild) {
        bool bGotIt = false;
        return FindNext<T>(parent, lastFoundChild, bGotIt);
    }

private:
    template <class T> static T* As(ui::FrameworkElement* e) {
        if (T* match = dynamic_cast<T*>(e))
            return match;
        return dynamic_cast<T*>(e->Widget());
    }
    // The shared depth-first walk: without `lastFoundChild` the first match ends it; with one, the match
    // after it does (`bGotIt` tells that it was passed).
    template <class T> static T* FindNext(QWidget* parent, T* lastFoundChild, bool& bGotIt) {
        if (!parent)
            return nullptr;
        for (QObject* object : parent->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child)
                continue;
            T* candidate = dynamic_cast<T*>(child);
            if (!candidate)
                candidate = FindNext<T>(child, lastFoundChild, bGotIt);
            if (!candidate)
                continue;
            if (!lastFoundChild || bGotIt)
                return candidate;
            if (candidate == lastFoundChild)
                bGotIt = true;
        }
        return nullptr;
    }
};

} // namespace WpfGuiHelpers
