#pragma once

#include "include/formloom/formloom_export.h"
#include "services/persistence/control_setting.h"

#include <QString>

#include <vector>

namespace WpfGuiPersistence {

// Everything stored for one window container: its place and size and the state of its controls. One file
// holds one of these.
struct FORMLOOM_EXPORT WindowSetting {
    // A window that has no file yet asks for this position and no size.
    static constexpr double DefaultTop = 48.0;
    static constexpr double DefaultDpi = 96.0;

    QString ContainerUid;
    std::vector<ControlSetting> ControlSettings;
    double Left = 0.0; // device-independent units
    double Top = DefaultTop;
    double Width = 0.0;
    double Height = 0.0;
    double Dpi = DefaultDpi; // screen DPI at the time of saving
    // Whether position and size may be applied. Not stored.
    bool IsDesiredScreenPositionAndSizeValid = true;

    // The control entry of `controlUid`, or null.
    ControlSetting* FindControl(const QString& controlUid);
};

} // namespace WpfGuiPersistence
