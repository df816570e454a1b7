/*
 * Keeps two parallel lists, controllers and handlers, and offers a key to the first controller
 * that has the focus. An empty handler is a valid entry and marks a palette that deals with keys
 * itself. Entries are added and erased in pairs, since InvokeOnKeyDown matches them by index
 * alone.
 */
#include "bars/palettes/palette_key_down_registration.h"

#include "bars/palettes/korvane_palette_content_base.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "include/formloom/palette_key_registration.h"

namespace WpfGuiHelpers {

namespace {
constexpr unsigned EnterKey = 13;
}

PaletteKeyDownRegistration& PaletteKeyDownRegistration::Instance() {
    static PaletteKeyDownRegistration registration;
    return registration;
}

void PaletteKeyDownRegistration::RegisterCallbackOnKeyDown(
    IKorvaneWpfDialogNativeController* paletteController, KeyDownDelegate callback) {
    if (!paletteController)
        return;
    m_Controllers.push_back(paletteController);
    m_Callbacks.push_back(std::move(callback));
}

void PaletteKeyDownRegistration::RegisterHandlingOnKeyDownInCodeBehind(
    IKorvaneWpfDialogNativeController* paletteController) {
    RegisterCallbackOnKeyDown(paletteController, nullptr);
}

void PaletteKeyDownRegistration::UnregisterCallbackOnKeyDown(
    IKorvaneWpfDialogNativeController* paletteController) {
    // One call undoes one registration: a controller registered twice keeps its later entry.
    for (size_t i = 0; i < m_Controllers.size(); ++i) {
        if (m_Controllers[i] == paletteController) {
            m_Controllers.erase(m_Controllers.begin() + std::ptrdiff_t(i));
            m_Callbacks.erase(m_Callbacks.begin() + std::ptrdiff_t(i));
            return;
        }
    }
}

void PaletteKeyDownRegistration::ForgetController(
    const IKorvaneWpfDialogNativeController* paletteController) {
    // Runs from the end so that an erase shifts only entries already looked at. With A, B, A it
    // removes index 2, skips 1, removes 0 and leaves B.
    for (size_t i = m_Controllers.size(); i-- > 0;) {
        if (m_Controllers[i] == paletteController) {
            m_Controllers.erase(m_Controllers.begin() + std::ptrdiff_t(i));
            m_Callbacks.erase(m_Callbacks.begin() + std::ptrdiff_t(i));
        }
    }
}

int PaletteKeyDownRegistration::InvokeOnKeyDown(unsigned int keyId) {
    // A handler may unregister (or register) palettes; visit a copy.
    const std::vector<IKorvaneWpfDialogNativeController*> controllers = m_Controllers;
    // Copying the functions also keeps the running handler alive when it removes its own entry.
    const std::vector<KeyDownDelegate> callbacks = m_Callbacks;
    for (size_t i = 0; i < controllers.size(); ++i) {
        if (!controllers[i]->IsFocusInDialog())
            continue;
        if (!callbacks[i])
            return IPaletteKeyRegistration::KeptByControl;
        const int result = callbacks[i](keyId);
        // A handler that answers NotInPalette for Enter (13) makes the focus move on, and the
        // caller gets Handled even if no content is found for the controller. Other answers go
        // back unchanged.
        if (result == IPaletteKeyRegistration::NotInPalette && keyId == EnterKey) {
            if (KorvanePaletteContentBase* content =
                    KorvanePaletteContentBase::GetPaletteContent(controllers[i]))
                content->MoveFocus();
            return IPaletteKeyRegistration::Handled;
        }
        return result;
    }
    return IPaletteKeyRegistration::NotInPalette;
}

} // namespace WpfGuiHelpers
