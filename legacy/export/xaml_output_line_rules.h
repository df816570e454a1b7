#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace KorvaneWpfControls {

// True when `regex` matches `line` and nothing but white space is left once every match is removed.
FORMLOOM_EXPORT bool isExactMatchingLine(const QString& line, const QString& regex);

// The lines outside the ranges that run from a line exactly matching `firstLineRegex` to a line exactly
// matching `lastLineRegex`, both removed. A range that never ends removes nothing, so a damaged file keeps
// its rest.
FORMLOOM_EXPORT QStringList removeLinesRange(const QStringList& lines, const QString& firstLineRegex,
                                             const QString& lastLineRegex);

// The rewrites that turn one line of a written mask into loadable XAML, in the order they are applied.
namespace XamlOutputLineRules {

// The root element gets `x:Class="className"` right after its name; nothing for an empty class name, a
// property element of the root or a root that already has one.
FORMLOOM_EXPORT QString AddClassName(const QString& line, const QString& className);
// Tool-tip placeholders become the ProvideToolTip extension, with the content kind as its hint.
FORMLOOM_EXPORT QString ResolveToolTipPlaceholders(const QString& line);
// The root element declares the XAML language namespace under "x" when it does not yet.
FORMLOOM_EXPORT QString AddXamlLanguageNamespace(const QString& line);
// List and combo items are dropped: the mask's code fills its lists.
FORMLOOM_EXPORT QString RemoveListItems(const QString& line);
// The root element forgets the themes namespace.
FORMLOOM_EXPORT QString RemoveThemesNamespace(const QString& line);
// A button style written within one line is dropped.
FORMLOOM_EXPORT QString RemoveInlineButtonStyles(const QString& line);

// Every rewrite above after the localisation markers are resolved; nullopt when the line became empty
// (a line of blanks stays).
std::optional<QString> CleanLine(const QString& line, const QString& className);
// The whole clean-up of a written mask: button style ranges removed, then every line cleaned.
QStringList CleanLines(const QStringList& lines, const QString& className);

} // namespace XamlOutputLineRules

} // namespace KorvaneWpfControls
