/*
 * Reads XAML bytes from a file or Qt resource, fills the gaps in the caller's context and hands
 * both to XamlReader. The throwing loads run inside Named, which makes sure that a parse failure
 * carries the path, whichever step raised it. The Try forms are layered on LoadFile and turn its
 * standard exceptions into a logged report and a null result.
 */
#include "platform/markup/xaml_loader.h"

#include "platform/markup/xaml_failure_report.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/resource_dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace markup {

namespace {

// QFile knows resources by their ":/" form, so the first three characters are dropped:
// "qrc:/ui/Main.xaml" becomes ":/ui/Main.xaml".
QString ResourceFilePath(const QString& path) {
    if (path.startsWith(QLatin1String("qrc:/")))
        return path.mid(3);
    return path;
}

QByteArray ReadAll(const QString& path) {
    QFile file(ResourceFilePath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw XamlParseException(QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString()), 0,
                                 0);
    return file.readAll();
}

// Fills in what the caller left open: the source name and the lookup of relative Source= paths.
XamlLoadContext WithDefaults(XamlLoadContext context, const QString& path) {
    if (context.sourceName.isEmpty())
        context.sourceName = path;
    // Taken from the mapped path, so that lookups also work inside resources: for
    // "qrc:/ui/Main.xaml" the folder is ":/ui", and "Colors.xaml" is sought as ":/ui/Colors.xaml".
    // The lambdas copy the folder because they outlive this call.
    const QString folder = QFileInfo(ResourceFilePath(path)).path();
    if (!context.resolveSource) {
        context.resolveSource = [folder](const QString& source) -> std::optional<QByteArray> {
            const QString file = QDir::isAbsolutePath(source) || source.startsWith(QLatin1Char(':'))
                                     ? source
                                     : QDir(folder).filePath(source);
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                return std::nullopt;
            return f.readAll();
        };
    }
    if (!context.resolvePath) {
        context.resolvePath = [folder](const QString& p) {
            return QDir::isAbsolutePath(p) || p.startsWith(QLatin1Char(':')) ? p : QDir(folder).filePath(p);
        };
    }
    return context;
}

template <class F> auto Named(const QString& path, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const XamlParseException& e) {
        // A reason may already begin with the path, as ReadAll's does; it is then not prefixed
        // again, and passes through untouched if it has a base URI too. Otherwise the new
        // exception keeps line and column and takes this path as its base URI.
        if (e.Reason().startsWith(path) && !e.BaseUri().isEmpty())
            throw;
        const QString reason =
            e.Reason().startsWith(path) ? e.Reason() : QStringLiteral("%1: %2").arg(path, e.Reason());
        throw XamlParseException(reason, e.Line(), e.Column(), path);
    }
}

} // namespace

QObject* XamlLoader::LoadFile(const QString& path, XamlLoadContext context, XamlNameTable* names) {
    return Named(
        path, [&] { return XamlReader::Load(ReadAll(path), WithDefaults(std::move(context), path), names); });
}

std::shared_ptr<ui::ResourceDictionary> XamlLoader::LoadDictionaryResource(const QString& resourcePath,
                                                                           XamlLoadContext context) {
    return Named(resourcePath, [&] {
        return XamlReader::LoadResourceDictionary(ReadAll(resourcePath),
                                                  WithDefaults(std::move(context), resourcePath));
    });
}

QObject* XamlLoader::TryLoadFile(const QString& path, XamlLoadContext context, XamlNameTable* names) {
    try {
        return LoadFile(path, std::move(context), names);
    } catch (const std::exception& e) {
        // The source stays empty because a parse failure's message already begins with the path,
        // which would otherwise be printed twice.
        XamlFailureReport::Report(QString(), QString::fromUtf8(e.what()));
        return nullptr;
    }
}

QObject* XamlLoader::TryLoadResource(const QString& resourcePath, XamlLoadContext context,
                                     XamlNameTable* names) {
    return TryLoadFile(resourcePath, std::move(context), names);
}

} // namespace markup
