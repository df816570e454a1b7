/*
 * Answers questions about one module by name: its types come from the shared TypeRegistry,
 * filtered by the module's name, and its resources from a fresh walk of the Qt resource tree.
 * Neither is cached, so a call sees the registry and the resources as they are at that moment.
 * ReadResource finds its file through ResourcePath, so both accept the same spellings of a name.
 */
#include "platform/runtime/module.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace runtime {

namespace {

constexpr QLatin1String ResourceRoot(":/modules/");

// The result can be compared but not turned back into a path: "Views/Wall.xaml" and
// "Views.Wall.xaml" give the same text.
QString Dotted(QStringView relativePath) {
    QString s = relativePath.toString();
    s.replace(QLatin1Char('\\'), QLatin1Char('.'));
    s.replace(QLatin1Char('/'), QLatin1Char('.'));
    return s;
}

} // namespace

struct Module::Private {
    QString name;
    QString filePath;

    // Relative paths of all resources, "/"-separated, sorted.
    QStringList RelativePaths(const QString& prefix) const {
        QStringList paths;
        QDirIterator it(prefix, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next().mid(prefix.size());
        // The iterator promises no order; sorting fixes which file ResourcePath meets first when
        // two share a dotted name.
        paths.sort();
        return paths;
    }
};

Module::Module(QString name, QString filePath) : d(std::make_unique<Private>()) {
    d->name = std::move(name);
    d->filePath = std::move(filePath);
}

Module::~Module() = default;

const QString& Module::Name() const {
    return d->name;
}

const QString& Module::FilePath() const {
    return d->filePath;
}

std::vector<const TypeInfo*> Module::Types() const {
    return TypeRegistry::OfModule(d->name);
}

const TypeInfo* Module::FindType(const QString& fullName) const {
    const TypeInfo* type = TypeRegistry::Find(fullName);
    // The registry holds the types of all modules, so a hit that belongs to another module counts
    // as not found here.
    return type && type->module == d->name ? type : nullptr;
}

std::unique_ptr<QObject> Module::CreateInstance(const QString& fullName) const {
    const TypeInfo* type = FindType(fullName);
    if (!type || !type->create)
        return nullptr;
    return std::unique_ptr<QObject>(type->create());
}

QString Module::ResourcePrefix() const {
    return ResourceRoot + d->name + QLatin1Char('/');
}

QStringList Module::ResourceNames() const {
    QStringList names;
    for (const QString& path : d->RelativePaths(ResourcePrefix()))
        names << ManifestName(d->name, path);
    // Sorted again because dots change the order: the paths "A.c" and "A/b" are in order, but as
    // names "A.b" comes before "A.c".
    names.sort();
    return names;
}

QString Module::ResourcePath(QStringView name) const {
    if (name.isEmpty())
        return {};
    const QString prefix = ResourcePrefix();
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        QString relative = name.toString();
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        // A path that climbs out of the module's folder names no resource of this module.
        if (relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return {};
        const QString path = prefix + relative;
        return QFileInfo(path).isFile() ? path : QString();
    }
    // Dots are ambiguous (folder separator or part of a file name), so compare with every resource.
    const QString full = name.toString();
    // For the module "Korvane.Dialogs" this part has 16 characters; without them
    // "Korvane.Dialogs.Views.Wall.xaml" equals the dotted path "Views.Wall.xaml".
    const QString modulePart = d->name + QLatin1Char('.');
    for (const QString& relative : d->RelativePaths(prefix)) {
        const QString dotted = Dotted(relative);
        if (full == dotted || (full.startsWith(modulePart) && full.mid(modulePart.size()) == dotted))
            return prefix + relative;
    }
    return {};
}

std::optional<QByteArray> Module::ReadResource(QStringView name) const {
    const QString path = ResourcePath(name);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A resource of zero length gives an empty array, which differs from nullopt.
    return file.readAll();
}

QString Module::ManifestName(QStringView moduleName, QStringView relativePath) {
    return moduleName.toString() + QLatin1Char('.') + Dotted(relativePath);
}

} // namespace runtime
