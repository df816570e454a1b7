#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/dialog_runtime_settings.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// Converted masks are XAML with the mask window as their root and its settings inside: XAML creates
// registered types only, and finds the controls' attached identity on the registered owner.
const bool g_registered = [] {
    const QString space = QStringLiteral("KorvaneWpfControls");
    runtime::TypeRegistry::Register<CTevMaskeWpfWindow>(space, QStringLiteral("CTevMaskeWpfWindow"));
    runtime::TypeRegistry::Register<DialogRuntimeSettings>(space, QStringLiteral("DialogRuntimeSettings"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
