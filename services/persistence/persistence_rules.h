#pragma once

#include "include/formloom/formloom_export.h"
#include "services/persistence/window_setting.h"

#include <QString>

namespace WpfGuiPersistence {

// The rules of the window-state store that need no window: where a container's file lies, how a stored
// setting and the controls of a loading window come together, what is handed over and taken back.
class PersistenceRules {
public:
    // The file of a container, "{root}{subfolder}\{containerUid}.xml" with backslashes kept; empty when the
    // root is empty or the id is unsafe. A safe id names a file inside the subfolder: backslashes make
    // subfolders, but no part may be empty, "." or "..", hold a slash, a colon or a control character.
    static QString FilePath(const QString& root, const QString& subfolder, const QString& containerUid);
    static bool IsSafeContainerUid(const QString& containerUid);

    // Whether the stored place and size may be applied: all four finite and not beyond the file form's
    // limit, and saved at exactly the current DPI.
    static bool IsPlacementValid(const WindowSetting& stored, double currentDpi);

    // Brings the controls of the loading window into the stored setting: new controls and properties are
    // appended, known ones take the live control and the declared type.
    static void Merge(WindowSetting& stored, WindowSetting&& loading);

    // Removes, until nothing changes, controls without live control or properties, and properties that
    // the control class no longer declares.
    static void Prune(WindowSetting& setting);

    // Hands every stored value of exactly the declared type to its control, in file order.
    static void LoadIntoControls(const WindowSetting& setting);

    // Takes each persistent control's current values; values of another type keep the stored one.
    static void TakeFromControls(WindowSetting& setting);
};

} // namespace WpfGuiPersistence
