#include "services/utilities/korvane_logical_tree_helper.h"

namespace WpfGuiHelpers {

ui::FrameworkElement* KorvaneLogicalTreeHelper::FindTopMostParent(ui::FrameworkElement* start) {
    ui::FrameworkElement* top = start;
    while (top && top->LogicalParent())
        top = top->LogicalParent();
    return top;
}

ui::FrameworkElement* KorvaneLogicalTreeHelper::FindTopMostTemplatedParent(ui::FrameworkElement* start) {
    ui::FrameworkElement* last = start;
    while (last && last->TemplatedParent())
        last = last->TemplatedParent();
    return last;
}

ui::FrameworkElement* KorvaneLogicalTreeHelper::FindChildByName(ui::FrameworkElement* start,
                                                                const QString& name) {
    if (!start || name.isEmpty())
        return nullptr;
    for (ui::FrameworkElement* child : start->LogicalChildren()) {
        if (child->Name() == name)
            return child;
        if (ui::FrameworkElement* deeper = FindChildByName(child, name))
            return deeper;
    }
    return nullptr;
}

} // namespace WpfGuiHelpers
