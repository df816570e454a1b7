/*
 * ShowDialog adds nothing of its own and returns what ShowDialogImpl reports.
 */
#include "include/tevkor/native_dialog_starter.h"

NativeDialogStarter::NativeDialogStarter() = default;
NativeDialogStarter::~NativeDialogStarter() = default;

bool NativeDialogStarter::ShowDialog() {
    return ShowDialogImpl();
}
