#include "host/modules/project_dialogs/project_settings_dialog.h"

#include "platform/runtime/module_registrar.h"
#include "platform/ui/standard_types.h"

// Formloom loads the module by name the first time one of its dialogs is created.
RUNTIME_PLUGIN_MODULE(registrar) {
    // The dialog's XAML uses the standard elements.
    ui::RegisterStandardTypes();
    registrar.AddType<Korvane::ProjectDialogs::ProjectSettingsDialog>(
        QStringLiteral("Korvane.ProjectDialogs"), QStringLiteral("ProjectSettingsDialog"));
}
