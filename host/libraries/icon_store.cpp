#include "include/tevkor/icon_store.h"
#include "host/libraries/icon_table.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

constexpr char ThemeName[] = "breeze";
constexpr char SystemIconFolder[] = "/usr/share/icons";
// The largest size the framework asks for; beyond it nothing is drawn.
constexpr int MaxIconSize = 1024;
// Icon names with this prefix are SVG files in the host's resources, not theme icons.
constexpr char OwnIconPrefix[] = "host:";
constexpr char OwnIconFolder[] = ":/tevkor/data/icons/";

// The theme's folders, one a category and size ("actions/22"), with their pixel size.
struct SizeFolder {
    QString path;
    int size;
};

const QList<SizeFolder>& ThemeFolders() {
    static const QList<SizeFolder> folders = [] {
        QList<SizeFolder> found;
        // Qt's search paths follow the user's data folders; the system's theme folder is always wanted too.
        QStringList bases = QIcon::themeSearchPaths();
        if (!bases.contains(QLatin1String(SystemIconFolder)))
            bases.push_back(QLatin1String(SystemIconFolder));
        for (const QString& base : bases) {
            const QDir theme(base + QLatin1Char('/') + QLatin1String(ThemeName));
            for (const QString& category : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QDir sizes(theme.filePath(category));
                for (const QString& size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    bool ok = false;
                    const int pixels = size.toInt(&ok); // skips "16@2x" and "symbolic"
                    if (ok)
                        found.push_back({sizes.filePath(size), pixels});
                }
            }
        }
        return found;
    }();
    return folders;
}

} // namespace

QString IconStore_GetIconName(int iconNumber) {
    if (iconNumber < IconNumberFirst || iconNumber > IconNumberLast)
        return {};
    return IconTable::Instance().Name(iconNumber);
}

QString IconStore_GetIconFile(int iconNumber, int size) {
    const QString name = IconStore_GetIconName(iconNumber);
    if (name.isEmpty())
        return {};
    // The host's own drawings (pictures the theme has no match for) live in its resources.
    if (name.startsWith(QLatin1String(OwnIconPrefix)))
        return QLatin1String(OwnIconFolder) + name.mid(int(qstrlen(OwnIconPrefix))) + QLatin1String(".svg");
    QString best;
    int bestDistance = 0;
    for (const SizeFolder& folder : ThemeFolders()) {
        const QString file = folder.path + QLatin1Char('/') + name + QLatin1String(".svg");
        if (!QFile::exists(file))
            continue;
        const int distance = std::abs(folder.size - size);
        if (best.isEmpty() || distance < bestDistance)
            best = file, bestDistance = distance;
    }
    return best;
}

QImage IconStore_GetIcon(int iconNumber, int size, double dpiScale) {
    if (size <= 0 || size > MaxIconSize || !std::isfinite(dpiScale) || dpiScale <= 0)
        return {};
    const QString file = IconStore_GetIconFile(iconNumber, size);
    if (file.isEmpty())
        return {};
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    const int pixels = std::max(1, int(std::lround(size * dpiScale)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    image.setDevicePixelRatio(dpiScale);
    return image;
}
