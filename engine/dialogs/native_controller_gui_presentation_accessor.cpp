#include "engine/dialogs/native_controller_gui_presentation_accessor.h"

#include "engine/dialogs/dialog_native_controller.h"

QObject* NativeControllerGuiPresentationAccessor::GetGuiObjectPresentation(
    IKorvaneWpfDialogNativeController* controller) {
    return DialogNativeController::GetGuiObjectPresentation(controller);
}
