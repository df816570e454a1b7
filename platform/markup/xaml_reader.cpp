/*
 * Chains the two stages of a load: XamlNodeReader turns text into a node tree, then a fresh
 * XamlObjectBuilder turns that tree into objects. Tree and builder live only for the call, so the
 * names are copied out before it returns. Nothing is caught here, so an exception from either
 * stage reaches the caller.
 */
#include "platform/markup/xaml_reader.h"

#include "platform/markup/xaml_node_reader.h"
#include "platform/markup/xaml_object_builder.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/ui/resource_dictionary.h"

#include <QObject>

namespace markup {

namespace {

QObject* Build(const XamlNodePtr& root, const XamlLoadContext& context, XamlNameTable* names) {
    XamlObjectBuilder builder(context);
    std::unique_ptr<QObject> object = builder.BuildRoot(*root);
    // Reached only once BuildRoot has succeeded, so a failed load leaves the caller's table as it
    // was.
    if (names)
        *names = builder.Names();
    return object.release();
}

} // namespace

QObject* XamlReader::Load(const QByteArray& xaml, const XamlLoadContext& context, XamlNameTable* names) {
    return Build(XamlNodeReader::Read(xaml), context, names);
}

QObject* XamlReader::Load(const QString& xaml, const XamlLoadContext& context, XamlNameTable* names) {
    return Build(XamlNodeReader::Read(xaml), context, names);
}

XamlNameTable XamlReader::LoadInto(QObject& root, const QByteArray& xaml, const XamlLoadContext& context) {
    const XamlNodePtr node = XamlNodeReader::Read(xaml);
    XamlObjectBuilder builder(context);
    builder.BuildInto(root, *node);
    return builder.Names();
}

std::shared_ptr<ui::ResourceDictionary> XamlReader::LoadResourceDictionary(const QByteArray& xaml,
                                                                           const XamlLoadContext& context) {
    const XamlNodePtr node = XamlNodeReader::Read(xaml);
    XamlObjectBuilder builder(context);
    return builder.BuildDictionary(*node);
}

} // namespace markup
