#pragma once

#include "platform/ui/framework_element.h"

#include <QWidget>

#include <typeinfo>
#include <vector>

namespace WpfGuiHelpers {

// Collects the logical descendants whose run-time type is exactly T (derived types are left out).
template <class T> class KorvaneLogicalDescendantsHelper {
public:
    // Depth first, in child order; matches are searched further too.
    static std::vector<T*> ExtractAll(ui::FrameworkElement* start) {
        std::vector<T*> found;
        Collect(start, found);
        return found;
    }

private:
    static void Collect(ui::FrameworkElement* element, std::vector<T*>& found) {
        if (!element)
            return;
        for (ui::FrameworkElement* child : element->LogicalChildren()) {
            QWidget* widget = child->Widget();
            if (widget && typeid(*widget) == typeid(T))
                found.push_back(dynamic_cast<T*>(widget));
            Collect(child, found);
        }
    }
};

} // namespace WpfGuiHelpers
