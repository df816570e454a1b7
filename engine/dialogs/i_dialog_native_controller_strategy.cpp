#include "engine/dialogs/i_dialog_native_controller_strategy.h"

IDialogNativeControllerStrategy::~IDialogNativeControllerStrategy() = default;

bool IDialogNativeControllerStrategy::CanBeClosed() {
    return true;
}
