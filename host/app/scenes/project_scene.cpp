#include "host/app/scenes/project_scene.h"

#include "host/modules/project_command/project_command.h"
#include "platform/win/libraries.h"
#include "platform/win/window_handles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstdio>

namespace host {

namespace {

constexpr wchar_t kCommandModule[] = L"ProjectCommand.dll";
constexpr char kCommandEntry[] = "ProjectCommand_Create";
// How long the command may take to show its dialog.
constexpr int kShowTimeoutMs = 10000;

ProjectSettingsValues SampleProject() {
    ProjectSettingsValues values;
    values.name = L"Riverside Library";
    values.number = 2417;
    values.scale = 100.0;
    values.archived = false;
    values.phases = {L"Preliminary design", L"Building permit", L"Construction"};
    values.recentEnabled = true;
    values.recentMax = 5;
    values.recent = {2417, 2398, 2351};
    return values;
}

// The last run of the command. It lets go of its dialog when the dialog closes, so a finished run holds
// nothing but its results.
std::unique_ptr<IProjectCommand>& LastRun() {
    static std::unique_ptr<IProjectCommand> run;
    return run;
}

} // namespace

std::unique_ptr<QWidget> OpenProjectScene() {
    // The host loads its command modules by name, as it loads the framework.
    const win::HMODULE module = win::LoadLibraryW(kCommandModule);
    const auto create =
        module ? reinterpret_cast<IProjectCommand* (*)()>(win::GetProcAddress(module, kCommandEntry))
               : nullptr;
    if (!create) {
        std::fprintf(stderr, "the project command module could not be loaded\n");
        return nullptr;
    }
    LastRun().reset(create());
    IProjectCommand& command = *LastRun();
    command.StartModeless(SampleProject());
    // The command's worker reaches the dialog through this thread, which therefore keeps pumping.
    const QDeadlineTimer deadline(kShowTimeoutMs);
    while (!command.IsFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QWidget* dialog = command.IsFinished() ? win::WidgetFromWindow(command.DialogWindow()) : nullptr;
    if (!dialog) {
        const std::wstring why = command.Failure();
        std::fprintf(stderr, "the project dialog did not open: %ls\n", why.c_str());
        return nullptr;
    }
    // The caller closes the dialog; the command then reads it back and its controller deletes it, which the
    // caller's owner notices.
    return std::unique_ptr<QWidget>(dialog);
}

} // namespace host
