/*
 * Turns XAML bytes into a window on behalf of the loaders and writes the reason for a failure to
 * the debug output. ParseWindow lets the XAML reader create the root object first and checks only
 * afterwards that it is a window. Until that check passes, the root belongs to a local smart
 * pointer, so a root of another type is destroyed on return.
 */
#include "services/resource_loaders/i_wpf_resource_loader.h"

#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/window.h"
#include "platform/win/debug_output.h"

#include <QXmlStreamReader>

namespace TevWpfResourceLoader {

namespace {

// The line of the root element's start tag, for the report of a root that is no window; 1 when the text
// has none.
qint64 RootElementLine(const QByteArray& xaml) {
    QXmlStreamReader reader(xaml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.lineNumber();
    }
    return 1;
}

void Report(const QString& source, qint64 line, const QString& reason, const QString& context) {
    QString text = QStringLiteral("%1(%2): %3\n").arg(source).arg(line).arg(reason);
    if (!context.isEmpty())
        text += context + QLatin1Char('\n');
    const std::wstring wide = text.toStdWString();
    win::OutputDebugStringW(wide.c_str());
}

} // namespace

IWpfResourceLoader::~IWpfResourceLoader() = default;

std::unique_ptr<ui::Window> IWpfResourceLoader::ParseWindow(const QByteArray& xaml, const QString& source,
                                                            const QString& context) {
    std::unique_ptr<QObject> root;
    try {
        markup::XamlLoadContext load;
        load.sourceName = source;
        root.reset(markup::XamlReader::Load(xaml, load));
    } catch (const markup::XamlParseException& e) {
        Report(source, e.Line(), e.Reason(), context);
        return nullptr;
    } catch (const std::exception& e) {
        Report(source, 0, QString::fromUtf8(e.what()), context);
        return nullptr;
    } catch (...) {
        Report(source, 0, QStringLiteral("unknown error"), context);
        return nullptr;
    }
    // The cast also gives null for a null root, so both cases share the branch below, which then
    // names the type as "null".
    auto* window = qobject_cast<ui::Window*>(root.get());
    if (!window) {
        const QString type =
            root ? QString::fromLatin1(root->metaObject()->className()) : QStringLiteral("null");
        Report(source, RootElementLine(xaml),
               QStringLiteral("the root element is a %1, not a window").arg(type), context);
        return nullptr;
    }
    // Ownership is released only now that the cast has succeeded; the returned pointer takes it
    // over without a gap.
    return std::unique_ptr<ui::Window>(static_cast<ui::Window*>(root.release()));
}

} // namespace TevWpfResourceLoader
