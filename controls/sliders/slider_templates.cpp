#include "controls/sliders/slider_templates.h"
#include "controls/embedded_control_template.h"

#include <QHash>

namespace KorvaneWpfControls::SliderTemplates {

namespace {

// Where the slider templates lie among the framework's embedded resources.
const QString ResourceFolder = QStringLiteral("sliders/");
// The key each resource file gives its one template.
const QString TemplateKey = QStringLiteral("ControlTemplate");

std::shared_ptr<const ui::ControlTemplate> Read(const QString& resourceName) {
    return ReadEmbeddedControlTemplate(ResourceFolder + resourceName, TemplateKey);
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
