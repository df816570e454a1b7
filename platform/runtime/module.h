#pragma once

#include "platform/export.h"
#include "platform/runtime/type_registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace runtime {

// A loaded module (an assembly): its name, its library file, the types it registered and its embedded
// resources. Resources are the Qt resources under ":/modules/<name>/" and are named in the manifest form:
// the module name and the relative path with every separator turned into a dot, so that
// ":/modules/Korvane.Dialogs/Views/Wall.xaml" is "Korvane.Dialogs.Views.Wall.xaml".
class PLATFORM_EXPORT Module {
public:
    // A module of that name; `filePath` is empty for one built into a library that was already loaded.
    Module(QString name, QString filePath);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const QString& Name() const;
    // The plug-in's library file; empty for a built-in module.
    const QString& FilePath() const;
    bool IsBuiltIn() const { return FilePath().isEmpty(); }

    // The types this module registered.
    std::vector<const TypeInfo*> Types() const;
    // A type of this module by full name ("Korvane.Dialogs.WallDialog"); null when the module has none.
    const TypeInfo* FindType(const QString& fullName) const;
    // Creates a type of this module by full name; null when there is none or it cannot be created.
    std::unique_ptr<QObject> CreateInstance(const QString& fullName) const;

    // ":/modules/<name>/": where the module's resources live.
    QString ResourcePrefix() const;
    // The manifest names of all resources, sorted.
    QStringList ResourceNames() const;
    // The Qt resource path of a resource named in the manifest form, in the manifest form without the
    // module name ("Views.Wall.xaml"), or by relative path ("Views/Wall.xaml", "Views\Wall.xaml"). Empty
    // when there is no such resource. Names are case-sensitive.
    QString ResourcePath(QStringView name) const;
    // The bytes of a resource named as for ResourcePath; nullopt when there is none.
    std::optional<QByteArray> ReadResource(QStringView name) const;

    // The manifest name of a resource: module name, ".", relative path with "/" and "\" turned into ".".
    static QString ManifestName(QStringView moduleName, QStringView relativePath);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace runtime
