#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QObject;

namespace markup {

// Names given with x:Name or Name, as the reader met them.
using XamlNameTable = QHash<QString, QObject*>;

// What the caller of the reader supplies.
struct XamlLoadContext {
    // Where the text came from ("res.Slider.xaml", a file path); failures mention it.
    QString sourceName;
    // The XAML text of a ResourceDictionary's Source; nullopt when there is none of that name.
    std::function<std::optional<QByteArray>(const QString& source)> resolveSource;
    // Maps an image path written in XAML to a file or Qt resource path.
    std::function<QString(const QString& path)> resolvePath;
    // Resources outside the loaded tree, asked after the tree and before the application's resources.
    std::function<QVariant(const QString& key)> findResource;
};

} // namespace markup
