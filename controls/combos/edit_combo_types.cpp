#include "controls/combos/korvane_configurable_scale_combo_box.h"
#include "controls/combos/korvane_symbol_size_combo_box.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

template <class T> void Register(const char* name) {
    runtime::TypeRegistry::Register<T>(QStringLiteral("KorvaneWpfControls"), QString::fromLatin1(name));
}

// The editable combos that XAML dialogs and converted masks name, registered when the library loads.
const bool g_registered = [] {
    Register<KorvaneEditComboBox>("KorvaneEditComboBox");
    Register<KorvaneSymbolSizeComboBox>("KorvaneSymbolSizeComboBox");
    Register<KorvaneConfigurableScaleComboBox>("KorvaneConfigurableScaleComboBox");
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
