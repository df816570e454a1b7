/*
 * Opens a main window and runs the wall-properties command in it up to the material page. The
 * window is handed the command and shown before the palette is requested. Events from the command
 * go to the run report. A failed step returns null, which also destroys the window.
 */
#include "host/app/scenes/properties_scene.h"

#include "host/app/main_window.h"
#include "host/app/run_report.h"
#include "host/modules/palette_examples/palette_command.h"
#include "include/tevkor/language_texts.h"
#include "platform/win/libraries.h"

#include <QCoreApplication>

#include <cstdio>

namespace host {

namespace {
constexpr wchar_t kCommandModule[] = L"PaletteCommand.dll";
constexpr char kCommandEntry[] = "PaletteCommand_Create";
constexpr int SceneWidth = 1400;
constexpr int SceneHeight = 600;
// The scene window's title in the host's text table.
constexpr unsigned SceneTitleText = 72000704;
} // namespace

std::shared_ptr<IPaletteCommand> NewPaletteCommand() {
    // The host loads its command modules by name, as it loads the framework.
    const win::HMODULE module = win::LoadLibraryW(kCommandModule);
    const auto create =
        module ? reinterpret_cast<IPaletteCommand* (*)()>(win::GetProcAddress(module, kCommandEntry))
               : nullptr;
    // Null when the library, its entry point or the created object is missing.
    return create ? std::shared_ptr<IPaletteCommand>(create()) : nullptr;
}

std::unique_ptr<QWidget> OpenPropertiesScene() {
    auto window = std::make_unique<MainWindow>();
    window->setWindowTitle(LanguageTextLine(SceneTitleText));
    window->resize(SceneWidth, SceneHeight);
    std::shared_ptr<IPaletteCommand> command = NewPaletteCommand();
    if (!command) {
        std::fprintf(stderr, "the palette command module could not be loaded\n");
        return nullptr;
    }
    // Set before ShowModeless, so events raised during opening are reported too; event "x" becomes
    // the line "properties x".
    command->SetEventListener([](const std::wstring& event) {
        RunReport::Append(QStringLiteral("properties ") + QString::fromStdWString(event));
    });
    window->HoldSceneRun(command);
    window->show();
    // The material page is requested only once ShowModeless has succeeded.
    if (!command->ShowModeless() || !command->OpenMaterialPage()) {
        std::fprintf(stderr, "the wall palette did not show\n");
        return nullptr;
    }
    QCoreApplication::processEvents();
    return window;
}

} // namespace host
