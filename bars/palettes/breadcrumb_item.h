#pragma once

#include <QString>

namespace WpfGuiHelpers {

// One step of a palette's navigation: the content's title and its place in the stack.
struct BreadcrumbItem {
    QString Title;
    int Index = 0;
    // What a breadcrumb shows and what its tool tip joins.
    QString ToString() const { return Title; }
};

} // namespace WpfGuiHelpers
