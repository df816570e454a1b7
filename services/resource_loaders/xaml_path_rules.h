#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringView>

namespace TevWpfResourceLoader {

// The rules for the names of converted windows' XAML: where a relative path may lead and how names are
// formed. Pure functions.
namespace XamlPathRules {

// Whether a relative path (either separator) stays inside the folder it is relative to: not empty, not
// rooted, no drive or scheme colon, and no part that is empty, "." or "..".
FORMLOOM_EXPORT bool StaysInsideRoot(QStringView relativePath);
// The manifest name part of a relative path: every "/" and "\" turned into ".".
FORMLOOM_EXPORT QString ResourceNameOf(const QString& relativePath);
// A name made safe to stand as one file name: every "/" and "\" becomes "_".
FORMLOOM_EXPORT QString FileNamePart(const QString& name);

} // namespace XamlPathRules

} // namespace TevWpfResourceLoader
