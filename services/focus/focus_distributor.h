#pragma once

#include "include/formloom/formloom_export.h"

#include <functional>

namespace WpfGuiHelpers {

// Hands the keyboard focus, once per arming, to the libraries palette that registered its controller.
// GUI thread only.
class FORMLOOM_EXPORT FocusDistributor {
public:
    static FocusDistributor& Instance();

    // Registers the palette's native controller, replacing an earlier one. The controller's SetFocus is
    // called when an armed SetFocus arrives. The caller sees the controller's full type.
    template <class Controller> void RegisterFocusForLibrariesPalettes(Controller* controller) {
        Register(controller, [controller] { controller->SetFocus(); });
    }
    void UnregisterFocusForLibrariesPalettes();
    // A controller that is destroyed calls this, so that no call reaches it afterwards.
    void ForgetController(const void* controller);
    // Arms the next InvokeSetFocus, also before any controller registered.
    void SetFocusForLibrariesPalettesOneShot();
    // When armed and a controller is registered: disarms, gives the controller the focus, true.
    bool InvokeSetFocus();

private:
    FocusDistributor() = default;
    void Register(const void* controller, std::function<void()> setFocus);

    const void* m_controller = nullptr;
    std::function<void()> m_setFocus;
    bool m_oneShot = false;
};

} // namespace WpfGuiHelpers
