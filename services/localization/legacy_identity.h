#pragma once

#include "include/formloom/formloom_export.h"

#include <functional>
#include <utility>

namespace ui {
class DependencyObject;
}

namespace WpfGuiHelpers {

// The legacy control identity (Ablauf and Bereich numbers) that the mask window attaches to its
// controls. The mask window lives in a higher room and installs the reader; without one both are 0.
class FORMLOOM_EXPORT LegacyIdentity {
public:
    using Reader = std::function<std::pair<int, int>(const ui::DependencyObject&)>;
    static void SetReader(Reader reader);
    // The Ablauf and Bereich numbers of `object`.
    static std::pair<int, int> Of(const ui::DependencyObject& object);
};

} // namespace WpfGuiHelpers
