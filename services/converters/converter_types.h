#pragma once

#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// The namespace XAML and callers name the converters with.
constexpr const char* ConverterNamespace = "WpfGuiHelpers";

// Registers the converters as creatable types, so that XAML can declare them as resources. Runs when the
// library loads; calling it again is harmless.
void RegisterConverterTypes();

} // namespace WpfGuiHelpers
