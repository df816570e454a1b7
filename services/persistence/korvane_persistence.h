#pragma once

#include "include/formloom/formloom_export.h"
#include "services/persistence/window_positioning_modes.h"
#include "services/persistence/window_setting.h"

#include "platform/ui/dependency_property.h"

#include <QString>

#include <memory>

namespace ui {
class DependencyObject;
class Window;
} // namespace ui

namespace WpfGuiPersistence {

// Remembers, from one run to the next, the place and size of every window marked with a container id and
// the state of its controls marked with a control id. One file per container in the "GuiPersistence"
// folder of the user-local folder: read when the window is initialised, written when it really closes.
class FORMLOOM_EXPORT KorvanePersistence {
public:
    static const ui::Property<QString> ContainerUidProperty; // windows only; names the file
    static const ui::Property<QString> ControlUidProperty;   // any element
    static const ui::Property<WindowPositioningModes> WindowPositioningModeProperty; // windows only
    static const ui::Property<bool> WindowSizingModeProperty;                        // windows only
    static const ui::Property<bool> WindowSizeAsDefaultProperty;                     // windows only

    static KorvanePersistence& Instance();

    static QString GetContainerUid(const ui::DependencyObject& window);
    static void SetContainerUid(ui::DependencyObject& window, const QString& id);
    static QString GetControlUid(const ui::DependencyObject& element);
    static void SetControlUid(ui::DependencyObject& element, const QString& id);
    static WindowPositioningModes GetWindowPositioningMode(const ui::DependencyObject& window);
    static void SetWindowPositioningMode(ui::DependencyObject& window, WindowPositioningModes mode);
    static bool GetWindowSizingMode(const ui::DependencyObject& window);
    static void SetWindowSizingMode(ui::DependencyObject& window, bool on);
    static bool GetWindowSizeAsDefault(const ui::DependencyObject& window);
    static void SetWindowSizeAsDefault(ui::DependencyObject& window, bool on);

    // Saves the window now and stops following it (the mask window calls this when it closes).
    void OnPreCloseSaveRequired(ui::Window* window);
    // Sets the user-local root (ending in a backslash) when none is set yet.
    static void InitializeRootPath(const QString& root);
    static QString Get_PersistenceSubfolderName();
    static QString Get_KorvaneUserLocalPath();

    // The setting followed for a window, or null when the window is not followed.
    const WindowSetting* SettingOf(ui::Window* window) const;

private:
    KorvanePersistence();
    ~KorvanePersistence();
    friend struct PersistenceHandlers;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace WpfGuiPersistence
