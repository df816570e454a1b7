#pragma once

#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// Makes {Localize ...} and {ProvideToolTip ...} known to the XAML reader (with and without the
// "Extension" suffix). Runs when the library loads; calling it again is harmless.
void RegisterLocalizationMarkupExtensions();

} // namespace WpfGuiHelpers
