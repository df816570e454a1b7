#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include "platform/markup/xaml_load_context.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/markup/xaml_writer.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/standard_types.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace formloom::fuzz::xaml_reader {

namespace {

// Every dictionary source names the input itself, so that a document can include itself as a file on disk
// can: the reader's bounds on nesting must hold.
markup::XamlLoadContext SelfContext(const QByteArray& text) {
    markup::XamlLoadContext context;
    context.sourceName = QStringLiteral("input.xaml");
    context.resolveSource = [text](const QString&) -> std::optional<QByteArray> { return text; };
    context.resolvePath = [](const QString&) { return QString(); };
    return context;
}

void WriteAndReadBack(const QObject& root) {
    const QString written = markup::XamlWriter::Save(&root);
    try {
        std::unique_ptr<QObject> again(markup::XamlReader::Load(written));
    } catch (const markup::XamlParseException&) {
        // What the writer makes of a tree the reader accepted need not be read back by a fresh reader
        // without the original's context (its dictionaries and names); only a crash counts.
    }
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        ui::RegisterStandardTypes();
        EnsureFramework();
        return true;
    }();
    (void)prepared;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const markup::XamlLoadContext context = SelfContext(text);
    try {
        markup::XamlNameTable names;
        std::unique_ptr<QObject> root(markup::XamlReader::Load(text, context, &names));
        if (root)
            WriteAndReadBack(*root);
        return 0;
    } catch (const markup::XamlParseException&) {
    }
    if (text.contains("ResourceDictionary")) {
        try {
            std::shared_ptr<ui::ResourceDictionary> dictionary =
                markup::XamlReader::LoadResourceDictionary(text, context);
        } catch (const markup::XamlParseException&) {
        }
    }
    return 0;
}

} // namespace formloom::fuzz::xaml_reader
