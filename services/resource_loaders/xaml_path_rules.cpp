/*
 * Checks and rewrites relative paths purely as text, treating both separators alike and never
 * consulting the file system.
 */
#include "services/resource_loaders/xaml_path_rules.h"

namespace TevWpfResourceLoader::XamlPathRules {

namespace {
bool IsSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}
} // namespace

bool StaysInsideRoot(QStringView relativePath) {
    if (relativePath.isEmpty() || IsSeparator(relativePath.front()) || relativePath.contains(u':'))
        return false;
    qsizetype start = 0;
    // The index runs one past the last character so that the end closes the final part just as a
    // separator would. In a/../b the second part is ".." and gives false; a trailing separator, as
    // in a/, leaves an empty last part and is refused too.
    for (qsizetype i = 0; i <= relativePath.size(); ++i) {
        if (i < relativePath.size() && !IsSeparator(relativePath[i]))
            continue;
        const QStringView part = relativePath.mid(start, i - start);
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        start = i + 1;
    }
    return true;
}

QString ResourceNameOf(const QString& relativePath) {
    QString name = relativePath;
    name.replace(u'/', u'.').replace(u'\\', u'.');
    return name;
}

QString FileNamePart(const QString& name) {
    QString part = name;
    part.replace(u'/', u'_').replace(u'\\', u'_');
    return part;
}

} // namespace TevWpfResourceLoader::XamlPathRules
