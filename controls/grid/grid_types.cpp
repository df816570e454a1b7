#include "controls/grid/korvane_grid_control.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The attribute grid, which XAML of converted masks names; registered when the library loads.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<KorvaneGridControl>(QStringLiteral("KorvaneWpfControls"),
                                                        QStringLiteral("KorvaneGridControl"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
