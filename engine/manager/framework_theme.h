#pragma once

#include <QString>

// The host's theme: one of two dictionaries of the host's style module, merged into a new application's
// resources.
namespace framework_theme {

// The source of the theme dictionary: the light theme with the toolkit skin, else the classic one.
QString ThemeSource(bool toolKitSkinning);

// Creates the application object with explicit shut-down and merges the dictionary of `source` into its
// resources, when no application object exists; an existing one is left as it is. Throws when the source
// cannot be resolved or loaded (a missing module or resource, a XAML error).
void CreateApplicationWithTheme(const QString& source);

} // namespace framework_theme
