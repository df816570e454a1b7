/*
 * Runs a project-settings dialog from a worker thread, modal or modeless, and collects what came
 * of it. Both roads create a controller, fill the dialog, register handlers and show it; ReadBack
 * copies the values out after ShowModal returns, or when the modeless dialog reports its closing.
 * Worker, GUI thread and callers meet in the members of ProjectCommand: a mutex guards the values,
 * events, failure text, window and controller, while the flags and the modal result are atomics.
 * Setting the finished flag is the worker's last step on either road.
 */
#include "host/modules/project_command/project_command.h"

#include "include/formloom/event_handler_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "include/formloom/lru_list_data_native.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/strings_list_native.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "include/formloom/zuvadu_vadovezer_function_args.h"
#include "include/formloom/zuvadu_vadovezer_return_value.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// {6c1f7d2e-3b8a-4e5f-9a41-2d7c0b9e5f13}, as the host's table lists it.
constexpr GUID kDialogId{0x6c1f7d2e, 0x3b8a, 0x4e5f, {0x9a, 0x41, 0x2d, 0x7c, 0x0b, 0x9e, 0x5f, 0x13}};
constexpr wchar_t kDialogModule[] = L"Korvane.ProjectDialogs";
constexpr wchar_t kDialogClass[] = L"Korvane.ProjectDialogs.ProjectSettingsDialog";
// The phase every run adds through the dialog's own method.
constexpr wchar_t kHandoverPhase[] = L"Handover";

using Controller = IKorvaneWpfDialogNativeController;

class ProjectCommand;

// Receives the accepted settings: the event name, the project name and the project number.
class AcceptedHandler final : public IEventHandlerHelper {
public:
    explicit AcceptedHandler(std::function<void(const std::wstring&)> record) : m_record(std::move(record)) {}
    int GetArgumentCount() const override { return int(m_arguments.size()); }
    // An index outside 0 to 2 makes at() throw.
    boost::any& GetArgument(int index) override { return m_arguments.at(size_t(index)); }
    void Run() override {
        // The casts throw unless the slots hold exactly these types. Slots "SettingsAccepted",
        // "Name" and 12 give the record "SettingsAccepted 12 Name": the number goes before the
        // name.
        m_record(boost::any_cast<std::wstring>(m_arguments[0]) + L" " +
                 std::to_wstring(boost::any_cast<int>(m_arguments[2])) + L" " +
                 boost::any_cast<std::wstring>(m_arguments[1]));
    }

private:
    std::function<void(const std::wstring&)> m_record;
    // The starting values give each slot the type that Run casts to: two wide strings and an int.
    std::vector<boost::any> m_arguments{std::wstring(), std::wstring(), 0};
};

// Runs a function when the dialog has closed.
class ClosedHandler final : public IEventHandlerHelper {
public:
    explicit ClosedHandler(std::function<void()> closed) : m_closed(std::move(closed)) {}
    int GetArgumentCount() const override { return 1; }
    // The index is ignored, since there is a single slot.
    boost::any& GetArgument(int) override { return m_name; }
    void Run() override { m_closed(); }

private:
    std::function<void()> m_closed;
    boost::any m_name = std::wstring();
};

class ProjectCommand final : public IProjectCommand {
public:
    ~ProjectCommand() override {
        // The worker uses this object's members, so it must have ended before they are destroyed.
        if (m_worker.joinable())
            m_worker.join();
        // A modeless dialog still open closes with its controller.
        std::unique_ptr<Controller> controller;
        {
            std::lock_guard guard(m_lock);
            // Moved out under the lock but destroyed after its release: a DialogClosed handler
            // running during the destruction takes the same non-recursive mutex, then finds
            // m_controller empty and returns.
            controller = std::move(m_controller);
        }
    }

    void StartModal(const ProjectSettingsValues& initial) override {
        // The values are captured by copy, since the caller's reference need not outlive this
        // call. An object takes one start: assigning to a thread that is still joinable terminates
        // the process.
        m_worker = std::thread([this, initial] { RunModal(initial); });
    }

    void StartModeless(const ProjectSettingsValues& initial) override {
        m_worker = std::thread([this, initial] { RunModeless(initial); });
    }

    bool IsFinished() const override { return m_finished; }
    bool HasResult() const override { return m_hasResult; }

    HWND DialogWindow() const override {
        std::lock_guard guard(m_lock);
        return m_window;
    }

    int ModalResult() const override { return m_modalResult; }

    ProjectSettingsValues Result() const override {
        std::lock_guard guard(m_lock);
        return m_result;
    }

    std::vector<std::wstring> Events() const override {
        std::lock_guard guard(m_lock);
        return m_events;
    }

    std::wstring Failure() const override {
        std::lock_guard guard(m_lock);
        return m_failure;
    }

private:
    void Fail(const std::wstring& why) {
        std::lock_guard guard(m_lock);
        m_failure = why;
    }

    void Record(const std::wstring& event) {
        std::lock_guard guard(m_lock);
        m_events.push_back(event);
    }

    // Writes every value and record into the dialog; the records stay ours.
    bool Fill(Controller& dialog, const ProjectSettingsValues& values) {
        StringsListNative phases;
        phases.StringsList = values.phases;
        LRUListDataNative recent;
        recent.Enabled = values.recentEnabled;
        recent.MaxListSize = values.recentMax;
        recent.List = values.recent;
        // The chain stops at the first write that fails, leaving the earlier ones in the dialog.
        const bool written =
            dialog.WriteData(L"ProjectName", values.name) &&
            dialog.WriteData(L"ProjectNumber", values.number) && dialog.WriteData(L"Scale", values.scale) &&
            dialog.WriteData(L"Archived", values.archived) && dialog.WriteData(L"Phases", &phases) &&
            dialog.WriteData(L"RecentProjects", &recent);
        if (!written)
            return false;
        // The dialog's own method adds the handover phase and answers the number of phases.
        auto* args = new ZuvaduVadovezerFunctionArgs();
        // The cast makes the any hold a pointer to the text instead of an array.
        args->Add(boost::any(static_cast<const wchar_t*>(kHandoverPhase)));
        int count = 0;
        // The count is compared only after a successful call. With two phases written it must be
        // 3; another number counts as a failed fill. The phases therefore have to be written
        // before this call, and ReadBack later returns the added phase as well.
        return dialog.CallMethod(L"AddPhase", args, new ZuvaduVadovezerReturnValueTo<int>(count)) &&
               count == int(values.phases.size()) + 1;
    }

    // Reads every value and record back from the dialog.
    bool ReadBack(Controller& dialog) {
        // The values are gathered in a local first, so a read that fails halfway leaves m_result
        // as it was.
        ProjectSettingsValues values;
        StringsListNative phases;
        LRUListDataNative recent;
        const bool read =
            dialog.ReadData(L"ProjectName", values.name) &&
            dialog.ReadData(L"ProjectNumber", values.number) && dialog.ReadData(L"Scale", values.scale) &&
            dialog.ReadData(L"Archived", values.archived) && dialog.ReadDataWithUpdate(L"Phases", &phases) &&
            dialog.ReadDataWithUpdate(L"RecentProjects", &recent);
        if (!read)
            return false;
        values.phases = phases.StringsList;
        values.recentEnabled = recent.Enabled;
        values.recentMax = recent.MaxListSize;
        values.recent = recent.List;
        std::lock_guard guard(m_lock);
        m_result = values;
        // Set after the values are stored, so a caller that sees HasResult true gets them from
        // Result.
        m_hasResult = true;
        return true;
    }

    void RunModal(const ProjectSettingsValues& initial) {
        ITevWpfDialogFactory* factory = VQ_InterfaceManager::CreateInstance<OBJID_WpfDialogFactory>();
        if (!factory) {
            Fail(L"no dialog factory");
        } else {
            std::unique_ptr<Controller> dialog(factory->CreateWpfDialog(kDialogId));
            if (!dialog)
                Fail(L"the dialog could not be created");
            else if (!Fill(*dialog, initial))
                Fail(L"the dialog could not be filled");
            else {
                // Registered before showing, because ShowModal returns only when the dialog has
                // ended.
                dialog->RegisterEventHandler(
                    L"SettingsAccepted", new AcceptedHandler([this](const std::wstring& e) { Record(e); }));
                m_modalResult = dialog->ShowModal(nullptr);
                // The values are read back whatever the outcome, so HasResult alone does not mean
                // that the user accepted; ModalResult tells that.
                if (!ReadBack(*dialog))
                    Fail(L"the dialog could not be read");
            }
            dialog.reset();
            VQ_InterfaceManager::DestroyInstance<OBJID_WpfDialogFactory>(factory);
        }
        // Reached from each branch above, after a failure text has been stored, so a caller
        // waiting for IsFinished can then look at Failure.
        m_finished = true;
    }

    void RunModeless(const ProjectSettingsValues& initial) {
        ITevWpfDialogFactory* factory = VQ_InterfaceManager::CreateInstance<OBJID_WpfDialogFactory>();
        std::unique_ptr<Controller> dialog(factory ? factory->CreateWpfDialog(kDialogModule, kDialogClass)
                                                   : nullptr);
        // The factory serves only for creation here; the controller is used on after it is given
        // back.
        if (factory)
            VQ_InterfaceManager::DestroyInstance<OBJID_WpfDialogFactory>(factory);
        if (!dialog || !Fill(*dialog, initial)) {
            Fail(L"the dialog could not be created or filled");
            m_finished = true;
            return;
        }
        // Ownership moves to m_controller further down; the plain pointer serves the calls made
        // until then.
        Controller* raw = dialog.get();
        raw->RegisterEventHandler(L"SettingsAccepted",
                                  new AcceptedHandler([this](const std::wstring& e) { Record(e); }));
        // Runs on the GUI thread, where the controller's calls run at once: read back, then let the dialog
        // go.
        raw->RegisterEventHandler(L"DialogClosed", new ClosedHandler([this] {
                                      Record(L"DialogClosed");
                                      Controller* current = nullptr;
                                      {
                                          // The lock covers only the copy of the pointer: ReadBack
                                          // locks the same mutex, and holding it across that call
                                          // would deadlock.
                                          std::lock_guard guard(m_lock);
                                          current = m_controller.get();
                                      }
                                      // If the read fails, the controller stays in m_controller
                                      // until the command is destroyed.
                                      if (!current || !ReadBack(*current))
                                          return;
                                      // Declared before the guard, so it is destroyed after it:
                                      // the controller goes while the mutex is free again.
                                      std::unique_ptr<Controller> done;
                                      std::lock_guard guard(m_lock);
                                      done = std::move(m_controller);
                                      m_window = nullptr;
                                  }));
        const bool shown = raw->Show(nullptr, nullptr);
        {
            std::lock_guard guard(m_lock);
            // A dialog that was not shown leaves a null window, yet its controller is still stored
            // for the destructor to release.
            m_window = shown ? raw->GetHWND() : nullptr;
            m_controller = std::move(dialog);
        }
        if (!shown)
            Fail(L"the dialog could not be shown");
        m_finished = true;
    }

    // Mutable so that the const getters can lock it.
    mutable std::mutex m_lock;
    std::thread m_worker;
    // These atomics are read by callers without taking m_lock.
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_hasResult{false};
    std::atomic<int> m_modalResult{0};
    std::unique_ptr<Controller> m_controller; // the modeless dialog's
    HWND m_window = nullptr;
    ProjectSettingsValues m_result;
    std::vector<std::wstring> m_events;
    std::wstring m_failure;
};

} // namespace

IProjectCommand* ProjectCommand_Create() {
    return new ProjectCommand();
}
