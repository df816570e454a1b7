#include "controls/edit/korvane_edit_box.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The edit box as converted masks and dialogs name it in XAML, registered when the library loads.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<KorvaneEditBox>(QStringLiteral("KorvaneWpfControls"),
                                                    QStringLiteral("KorvaneEditBox"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
