#pragma once

#include "platform/export.h"
#include "platform/markup/xaml_load_context.h"

#include <QString>

#include <memory>

class QObject;

namespace ui {
class ResourceDictionary;
}

namespace markup {

// Loading XAML from where it is kept: a file or a Qt resource (":/...", "qrc:/..."). A ResourceDictionary
// Source inside it is resolved relative to the same folder unless the context resolves it. The Load forms
// throw XamlParseException whose message begins with the file or resource name; the TryLoad forms report
// the failure through XamlFailureReport and return null, for callers that fall back to something else.
class PLATFORM_EXPORT XamlLoader {
public:
    static QObject* LoadFile(const QString& path, XamlLoadContext context = {},
                             XamlNameTable* names = nullptr);
    static std::shared_ptr<ui::ResourceDictionary> LoadDictionaryResource(const QString& resourcePath,
                                                                          XamlLoadContext context = {});

    static QObject* TryLoadFile(const QString& path, XamlLoadContext context = {},
                                XamlNameTable* names = nullptr);
    static QObject* TryLoadResource(const QString& resourcePath, XamlLoadContext context = {},
                                    XamlNameTable* names = nullptr);
};

} // namespace markup
