/*
 * Opens a wall palette and, on request, its material page, and owns the controller of each. A
 * filled m_wall or m_material stands for an open page, an empty one for none. Create makes the
 * wall's controller and registers its handlers before it is shown; from then on the pages report
 * back through those handlers, which log events, open the material page and free the controllers
 * on a close request.
 */
#include "host/modules/palette_examples/palette_command.h"

#include "include/formloom/event_handler_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_factory.h"

#include <functional>
#include <memory>

namespace {

constexpr wchar_t kModule[] = L"Korvane.PaletteExamples";
constexpr wchar_t kWallPalette[] = L"Korvane.PaletteExamples.WallPropertiesPalette";
constexpr wchar_t kMaterialPalette[] = L"Korvane.PaletteExamples.WallMaterialPalette";

using Controller = IKorvaneWpfDialogNativeController;

// Runs a function for an event; the first argument is the event's name, the rest as the event gives them.
class Handler final : public IEventHandlerHelper {
public:
    Handler(int count, std::function<void(std::vector<boost::any>&)> run)
        : m_arguments(size_t(count)), m_run(std::move(run)) {
        // The slots start with the types the handlers read: text, except for the third, which is a
        // bool. With three arguments that gives two empty strings and false.
        for (boost::any& a : m_arguments)
            a = std::wstring();
        if (count > 2)
            m_arguments[2] = false;
    }
    int GetArgumentCount() const override { return int(m_arguments.size()); }
    // The reference lets the caller write an event's value into the slot that Run then passes on;
    // an index out of range throws.
    boost::any& GetArgument(int index) override { return m_arguments.at(size_t(index)); }
    void Run() override { m_run(m_arguments); }

private:
    std::vector<boost::any> m_arguments;
    std::function<void(std::vector<boost::any>&)> m_run;
};

class PaletteCommand final : public IPaletteCommand {
public:
    PaletteCommand() : m_factory(VQ_InterfaceManager::CreateShared<OBJID_WpfDialogFactory>()) {}
    ~PaletteCommand() override {
        // Pages still open close with their controllers, the child first.
        m_material.reset();
        // Resetting here, not in the implicit member teardown, keeps m_events and m_listener alive
        // for an event raised meanwhile; both are declared after the controllers and would be
        // destroyed before them.
        m_wall.reset();
    }

    // A call while a wall palette is open returns false and leaves that palette alone. After a
    // failed Show the slot is emptied, so a later call can try again.
    bool ShowModeless() override {
        if (!Create())
            return false;
        if (!m_wall->Show(nullptr, nullptr)) {
            m_wall.reset();
            return false;
        }
        return true;
    }

    int ShowModal() override {
        if (!Create())
            return 0;
        // The controller may be gone when the loop ends: its close handler deletes it.
        return m_wall->ShowModal(nullptr);
    }

    bool OpenMaterialPage() override {
        if (!m_wall || m_material || !m_factory)
            return false;
        m_material.reset(m_factory->CreateWpfPalette(kModule, kMaterialPalette));
        if (!m_material)
            return false;
        Wire(*m_material, m_material);
        if (!m_material->Show(nullptr, nullptr)) {
            m_material.reset();
            return false;
        }
        Heard(L"opened WallMaterial");
        return true;
    }

    int OpenPages() const override { return (m_wall ? 1 : 0) + (m_material ? 1 : 0); }
    std::vector<std::wstring> Events() const override { return m_events; }
    void SetEventListener(std::function<void(const std::wstring&)> listener) override {
        m_listener = std::move(listener);
    }

private:
    bool Create() {
        if (m_wall || !m_factory)
            return false;
        m_wall.reset(m_factory->CreateWpfPalette(kModule, kWallPalette));
        if (!m_wall)
            return false;
        // The page gets a plain pointer and m_wall stays the owner. Whoever receives it must cast
        // the void* back to exactly this controller type, as
        // WallPropertiesPalette::SetNativeController does.
        m_wall->WriteData(L"NativeController", static_cast<void*>(m_wall.get()));
        Wire(*m_wall, m_wall);
        m_wall->RegisterEventHandler(
            L"MaterialPageRequested",
            new Handler(1, [this](std::vector<boost::any>&) { OpenMaterialPage(); }));
        return true;
    }

    // Nothing in the framework closes a page on its close request: the command does, and lets the
    // controller go right there.
    void Wire(Controller& controller, std::unique_ptr<Controller>& slot) {
        controller.RegisterEventHandler(L"CloseRequest",
                                        new Handler(1, [this, &slot](std::vector<boost::any>&) {
                                            Heard(L"close request");
                                            if (!slot)
                                                return;
                                            // The slot is a reference to a member, so its address
                                            // tells which page asked to close.
                                            if (&slot == &m_wall && m_material) {
                                                // The child goes first.
                                                m_material->Close();
                                                m_material.reset();
                                            }
                                            // A page that refuses to close keeps its controller
                                            // and still counts as open. The reset comes last
                                            // because it deletes the controller that the request
                                            // came from.
                                            if (slot->Close())
                                                slot.reset();
                                        }));
        controller.RegisterEventHandler(
            L"GuiObjectClosed", new Handler(3, [this](std::vector<boost::any>& a) {
                // The pointer form of any_cast gives null for another type instead of throwing.
                // Code WallMaterial with a true flag is logged as "closed WallMaterial child"; a
                // missing flag drops the suffix.
                const auto* code = boost::any_cast<std::wstring>(&a[1]);
                const auto* child = boost::any_cast<bool>(&a[2]);
                Heard(L"closed " + (code ? *code : std::wstring()) + (child && *child ? L" child" : L""));
            }));
    }

    void Heard(const std::wstring& event) {
        // Stored before the listener runs, so a listener that calls Events already finds the new
        // entry.
        m_events.push_back(event);
        // A copy: the listener may be replaced while it runs.
        if (const auto listener = m_listener)
            listener(event);
    }

    std::shared_ptr<ITevWpfDialogFactory> m_factory;
    std::unique_ptr<Controller> m_wall;
    std::unique_ptr<Controller> m_material;
    std::vector<std::wstring> m_events;
    std::function<void(const std::wstring&)> m_listener;
};

} // namespace

// The caller owns the returned object and can delete it through the interface's virtual
// destructor.
extern "C" __attribute__((visibility("default"))) IPaletteCommand* PaletteCommand_Create() {
    return new PaletteCommand();
}
