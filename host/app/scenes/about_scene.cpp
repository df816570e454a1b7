#include "host/app/scenes/about_scene.h"

#include "host/app/scenes/about_view_model.h"
#include "include/tevkor/language_texts.h"
#include "platform/markup/xaml_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/window.h"
#include "platform/win/libraries.h"

#include <QWidget>

// The scenes' resources live in a static library, whose initialiser the linker would otherwise drop.
static void InitSceneResources() {
    Q_INIT_RESOURCE(scenes);
}

namespace host {

namespace {
const QString AboutXaml = QStringLiteral(":/scenes/about.xaml");
// The dialog takes its texts from the host's tables through the framework's Localize extension.
constexpr wchar_t kFramework[] = L"Formloom.dll";
// The dialog's title in the host's text table, which names the scene too.
constexpr unsigned AboutTitleText = 72000301;
} // namespace

std::unique_ptr<QWidget> OpenAboutDialog() {
    InitSceneResources();
    if (!win::LoadLibraryW(kFramework))
        return nullptr;
    ui::RegisterStandardTypes();
    markup::XamlNameTable names;
    std::unique_ptr<QObject> root(markup::XamlLoader::TryLoadResource(AboutXaml, {}, &names));
    auto* window = qobject_cast<ui::Window*>(root.get());
    if (!window)
        return nullptr;
    std::unique_ptr<QWidget> owned(static_cast<ui::Window*>(root.release()));
    auto* model = new AboutViewModel(window);
    window->SetValue(ui::FrameworkElement::DataContextProperty, QVariant::fromValue<QObject*>(model));
    for (const char* name : {"okButton", "closeButton"}) {
        if (auto* button = qobject_cast<ui::Button*>(names.value(QString::fromLatin1(name))))
            button->Click.Subscribe([window] { window->Close(); });
    }
    return owned;
}

Scene AboutScene() {
    return Scene{QStringLiteral("about"), LanguageTextLine(AboutTitleText), [] { return OpenAboutDialog(); }};
}

} // namespace host
