#pragma once

#include "platform/export.h"

#include <QStringView>

#include <vector>

namespace ui {

class FrameworkElement;

// Walks the logical tree: the parent an element was added to (else the nearest element among its widget
// ancestors), and named elements below an element.
namespace LogicalTreeHelper {
PLATFORM_EXPORT FrameworkElement* GetParent(const FrameworkElement& element);
// The element named `name` at or below `root`, depth first; null when none.
PLATFORM_EXPORT FrameworkElement* FindLogicalNode(FrameworkElement& root, QStringView name);
} // namespace LogicalTreeHelper

} // namespace ui
