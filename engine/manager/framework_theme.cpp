/*
 * Creates the process's application object and merges one of two theme dictionaries into its
 * resources. The theme's pack URI is resolved to a module and a Qt resource path, and the
 * dictionary is loaded from there.
 */
#include "engine/manager/framework_theme.h"

#include "engine/startup/pack_uri.h"
#include "platform/markup/xaml_loader.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/modules.h"
#include "platform/ui/application.h"

#include <memory>

namespace framework_theme {
namespace {

constexpr char16_t kSkinnedTheme[] =
    u"pack://application:,,,/TevKor_StyleKit;component/SnowWhiteStyles/MainDictionary.xaml";
constexpr char16_t kClassicTheme[] =
    u"pack://application:,,,/TevKor_StyleKit;component/WindowsXPStyles/MainDictionary.xaml";

// The application object the framework made; it lives as long as the process.
std::unique_ptr<ui::Application>& OwnApplication() {
    // Empty until CreateApplicationWithTheme fills it, and then the sole owner of the application.
    static std::unique_ptr<ui::Application> application;
    return application;
}

// The Qt resource path of a pack URI, loading its module when needed.
QString ResourcePathOf(const QString& uri) {
    const std::optional<PackUri> pack = PackUri::Parse(uri);
    if (!pack)
        throw runtime::ArgumentException(QStringLiteral("Not a pack URI of the application: ") + uri);
    // The module comes first because the resource path is asked of it. An empty path means the
    // module lacks the resource, which is raised here with both names.
    runtime::Module& module = runtime::Modules::Load(pack->module);
    QString path = module.ResourcePath(pack->path);
    if (path.isEmpty())
        throw runtime::IOException(QStringLiteral("Cannot locate resource '") + pack->path +
                                   QStringLiteral("' in ") + pack->module);
    return path;
}

} // namespace

QString ThemeSource(bool toolKitSkinning) {
    return QString::fromUtf16(toolKitSkinning ? kSkinnedTheme : kClassicTheme);
}

void CreateApplicationWithTheme(const QString& source) {
    // With an application already present, the source is not even resolved, so a wrong one goes
    // unnoticed.
    if (ui::Application::Current())
        return;
    OwnApplication() = std::make_unique<ui::Application>();
    ui::Application* application = OwnApplication().get();
    // Closing the last window must not end the application, as the host may open further ones.
    application->SetShutdownMode(ui::Application::ShutdownMode::OnExplicitShutdown);
    const QString path = ResourcePathOf(source);
    markup::XamlLoadContext context;
    // The file is read through the resource path, while the context and the dictionary keep the
    // pack URI as their source.
    context.sourceName = source;
    std::shared_ptr<ui::ResourceDictionary> dictionary =
        markup::XamlLoader::LoadDictionaryResource(path, context);
    dictionary->SetSource(source);
    application->Resources().Merge(std::move(dictionary));
}

} // namespace framework_theme
