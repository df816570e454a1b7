#include "controls/sliders/slider_templates.h"

#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/framework_template.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/standard_types.h"

#include <QFile>
#include <QHash>
#include <QtDebug>

namespace KorvaneWpfControls::SliderTemplates {

namespace {

const QString ResourceFolder = QStringLiteral(":/formloom/controls/sliders/");
// The key each resource file gives its one template.
const QString TemplateKey = QStringLiteral("ControlTemplate");

std::shared_ptr<const ui::ControlTemplate> Read(const QString& resourceName) {
    QFile file(ResourceFolder + resourceName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "The slider template" << resourceName << "is missing";
        return nullptr;
    }
    // The templates name standard elements, which the first application registers; a control made
    // before it still finds them.
    ui::RegisterStandardTypes();
    try {
        markup::XamlLoadContext context;
        context.sourceName = resourceName;
        const auto dictionary = markup::XamlReader::LoadResourceDictionary(file.readAll(), context);
        return dictionary ? dictionary->Find(TemplateKey).value<std::shared_ptr<const ui::ControlTemplate>>()
                          : nullptr;
    } catch (const markup::XamlParseException& e) {
        qWarning().noquote() << "The slider template" << resourceName << "cannot be read:" << e.what();
        return nullptr;
    }
}

} // namespace

std::shared_ptr<const ui::ControlTemplate> Get(const QString& resourceName) {
    // GUI thread only, like the controls that ask.
    static QHash<QString, std::shared_ptr<const ui::ControlTemplate>> cache;
    const auto found = cache.constFind(resourceName);
    if (found != cache.constEnd())
        return *found;
    auto tmpl = Read(resourceName);
    cache.insert(resourceName, tmpl);
    return tmpl;
}

} // namespace KorvaneWpfControls::SliderTemplates
