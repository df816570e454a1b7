#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringList>

// The palettes' rules that need no widget: registry paths, breadcrumb texts and counts, key codes.
namespace PaletteRules {

// Whether a section or code name may become one part of a registry path: not empty, no separator ('\',
// '/'), no "." or "..", no control character and no drive colon. Such a name never names a file.
FORMLOOM_EXPORT bool IsPlainRegistryName(const QString& name);
// "Software\{appKey}\{profile}\{section}"; empty when any part is no plain registry name.
FORMLOOM_EXPORT QString LayoutRegistryPath(const QString& appKey, const QString& profile,
                                           const QString& section);
// "{path}\{codeName}"; empty when the path is empty or the code name is no plain registry name.
FORMLOOM_EXPORT QString ContentRegistryKey(const QString& layoutPath, const QString& codeName);
// The titles joined, each followed by '\', with trailing '\' removed.
FORMLOOM_EXPORT QString BreadcrumbTooltip(const QStringList& titles);
// How many contents a click on breadcrumb `index` of `count` closes: those above it; 0 for an index
// outside the list.
FORMLOOM_EXPORT int ContentsClosedByBreadcrumb(int count, int index);
// The Windows virtual-key code of a Qt key (letters and digits are their capitals, Enter 13, Escape 27,
// Delete 46, F1 112...); 0 when it has none.
FORMLOOM_EXPORT unsigned VirtualKeyFromQtKey(int qtKey);
// Whether a search text starts a search: something other than white space.
bool IsSearchText(const QString& text);

} // namespace PaletteRules
