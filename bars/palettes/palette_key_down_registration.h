#pragma once

#include "include/formloom/formloom_export.h"

#include <functional>
#include <vector>

class IKorvaneWpfDialogNativeController;

namespace WpfGuiHelpers {

// The key handlers of the palettes shown now, one entry per registration, in registration order. A
// palette without handler handles its keys in its own code. GUI thread; the process keeps one registry.
class FORMLOOM_EXPORT PaletteKeyDownRegistration {
public:
    using KeyDownDelegate = std::function<int(unsigned int keyId)>;

    static PaletteKeyDownRegistration& Instance();

    // Appends the pair; nothing for a null controller.
    void RegisterCallbackOnKeyDown(IKorvaneWpfDialogNativeController* paletteController,
                                   KeyDownDelegate callback);
    // Appends the controller without a handler; nothing for null.
    void RegisterHandlingOnKeyDownInCodeBehind(IKorvaneWpfDialogNativeController* paletteController);
    // Removes the first entry of the controller; nothing when absent.
    void UnregisterCallbackOnKeyDown(IKorvaneWpfDialogNativeController* paletteController);
    // Removes every entry of a controller that is being destroyed, so that no key reaches it afterwards.
    void ForgetController(const IKorvaneWpfDialogNativeController* paletteController);
    // Asks the first registered palette that has the focus: its handler's answer (Enter it leaves unhandled
    // moves the focus on and counts as handled), 2 without handler, 0 when no palette has the focus.
    int InvokeOnKeyDown(unsigned int keyId);
    // How many entries there are.
    int Count() const { return int(m_Controllers.size()); }

private:
    PaletteKeyDownRegistration() = default;

    std::vector<IKorvaneWpfDialogNativeController*> m_Controllers;
    std::vector<KeyDownDelegate> m_Callbacks;
};

} // namespace WpfGuiHelpers
