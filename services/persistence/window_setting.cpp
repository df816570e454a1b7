/*
 * Looks up a control's entry by linear search; the first match wins, and the pointer lasts only
 * until ControlSettings grows or shrinks.
 */
#include "services/persistence/window_setting.h"

namespace WpfGuiPersistence {

ControlSetting* WindowSetting::FindControl(const QString& controlUid) {
    for (ControlSetting& control : ControlSettings) {
        if (control.ControlUid == controlUid)
            return &control;
    }
    return nullptr;
}

} // namespace WpfGuiPersistence
