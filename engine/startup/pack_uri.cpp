/*
 * Splits a pack URI into module and path by finding two fixed markers without regard to case, then
 * normalises and checks both parts.
 */
#include "engine/startup/pack_uri.h"

#include <QList>

namespace {
constexpr QStringView kApplicationAuthority = u"pack://application:,,,/";
constexpr QStringView kComponent = u";component/";
} // namespace

std::optional<PackUri> PackUri::Parse(QStringView uri) {
    if (!uri.startsWith(kApplicationAuthority, Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView rest = uri.mid(kApplicationAuthority.size());
    const qsizetype component = rest.indexOf(kComponent, 0, Qt::CaseInsensitive);
    // Covers a missing marker (-1) and an empty module (0).
    if (component <= 0)
        return std::nullopt;
    // For "Name;v1.0;component/a.xaml" the marker is at 9, so the module is first "Name;v1.0" and
    // the path "a.xaml".
    PackUri result{rest.left(component).toString(), rest.mid(component + kComponent.size()).toString()};
    // A version or key part after the module name ("Name;v1.0;component/...") is not used here.
    result.module = result.module.section(QLatin1Char(';'), 0, 0);
    result.path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (result.module.isEmpty() || result.path.isEmpty())
        return std::nullopt;
    // Runs after the backslashes are replaced, so "a\..\b" is caught as well; a name such as
    // "a..b" passes.
    for (const QStringView part : QStringView(result.path).split(QLatin1Char('/'))) {
        if (part == u"..")
            return std::nullopt;
    }
    return result;
}
