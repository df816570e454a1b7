/*
 * Checks names and builds registry paths, breadcrumb texts and counts from plain values, with no
 * state kept. Both path builders rest on the same name check and refuse by returning an empty
 * string.
 */
#include "bars/palettes/palette_rules.h"

#include "platform/win/virtual_keys.h"

namespace PaletteRules {

bool IsPlainRegistryName(const QString& name) {
    // Trimming serves the emptiness test alone; a name with spaces around it passes and keeps
    // them.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString LayoutRegistryPath(const QString& appKey, const QString& profile, const QString& section) {
    if (!IsPlainRegistryName(appKey) || !IsPlainRegistryName(profile) || !IsPlainRegistryName(section))
        return {};
    // One arg call with three values fills the places in a single pass, so a name that contains
    // "%2" is not expanded again.
    return QStringLiteral("Software\\%1\\%2\\%3").arg(appKey, profile, section);
}

QString ContentRegistryKey(const QString& layoutPath, const QString& codeName) {
    if (layoutPath.isEmpty() || !IsPlainRegistryName(codeName))
        return {};
    return layoutPath + QLatin1Char('\\') + codeName;
}

QString BreadcrumbTooltip(const QStringList& titles) {
    QString joined;
    for (const QString& title : titles)
        joined += title + QLatin1Char('\\');
    // Titles ending in '\' lose it here too: "A" and "B\" give "A\B".
    while (joined.endsWith(QLatin1Char('\\')))
        joined.chop(1);
    return joined;
}

int ContentsClosedByBreadcrumb(int count, int index) {
    if (index < 0 || index >= count)
        return 0;
    // With count 5 and index 1 the result is 3; the last index gives 0.
    return count - index - 1;
}

unsigned VirtualKeyFromQtKey(int qtKey) {
    return win::VirtualKeyFromQtKey(qtKey);
}

bool IsSearchText(const QString& text) {
    return !text.trimmed().isEmpty();
}

} // namespace PaletteRules
