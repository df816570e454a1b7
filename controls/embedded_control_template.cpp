/*
 * Loads one control template from an embedded markup dictionary: open the resource, register the
 * element types, parse, then look up the key. Each call reads and parses the resource again, so a
 * caller that needs the template often should keep the returned pointer.
 */
#include "controls/embedded_control_template.h"

#include "platform/markup/xaml_load_context.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/standard_types.h"

#include <QDebug>
#include <QFile>

namespace KorvaneWpfControls {

namespace {

const QString EmbeddedFolder = QStringLiteral(":/formloom/controls/");

} // namespace

std::shared_ptr<const ui::ControlTemplate> ReadEmbeddedControlTemplate(const QString& resourceName,
                                                                       const QString& key) {
    QFile file(EmbeddedFolder + resourceName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "The control template" << resourceName << "is missing";
        return nullptr;
    }
    // Templates name standard elements, which the first application registers; a control made before it
    // still finds them.
    ui::RegisterStandardTypes();
    // Only parse exceptions become a warning and null; an exception of another type passes on to
    // the caller.
    try {
        markup::XamlLoadContext context;
        context.sourceName = resourceName;
        const auto dictionary = markup::XamlReader::LoadResourceDictionary(file.readAll(), context);
        // A null dictionary, a missing key and an entry that yields no control template all end as
        // null and share the warning below. The shared pointer keeps the template alive after the
        // local dictionary is gone.
        auto found =
            dictionary ? dictionary->Find(key).value<std::shared_ptr<const ui::ControlTemplate>>() : nullptr;
        if (!found)
            qWarning().noquote() << "The control template" << key << "is not in" << resourceName;
        return found;
    } catch (const markup::XamlParseException& e) {
        qWarning().noquote() << "The control template" << resourceName << "cannot be read:" << e.what();
        return nullptr;
    }
}

} // namespace KorvaneWpfControls
