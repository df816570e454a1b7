#pragma once

#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// Makes the classes that only declare attached properties known to XAML by name, so that
// "k:ComboSpecialTemplateSelector.SpecialTemplateType" and the like resolve. They are not created by
// name. Runs when the library loads; calling it again is harmless.
void RegisterAttachedPropertyOwners();

} // namespace WpfGuiHelpers
