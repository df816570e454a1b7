#include "services/utilities/attached_property_owners.h"
#include "platform/runtime/type_registry.h"
#include "services/converters/combo_special_template_selector.h"
#include "services/converters/converter_types.h"
#include "services/diagnostics/window_debug_menu_adorner.h"
#include "services/utilities/key_behaviours.h"

namespace WpfGuiHelpers {

namespace {

void RegisterOwner(const QMetaObject* meta, const char* name) {
    runtime::TypeRegistry::Register(
        runtime::TypeInfo{QString::fromLatin1(ConverterNamespace), QString::fromLatin1(name), meta, {}, {}});
}

const bool g_registered = [] {
    RegisterAttachedPropertyOwners();
    return true;
}();

} // namespace

void RegisterAttachedPropertyOwners() {
    RegisterOwner(&ComboSpecialTemplateSelector::staticMetaObject, "ComboSpecialTemplateSelector");
    RegisterOwner(&KeyBehaviours::staticMetaObject, "KeyBehaviours");
    RegisterOwner(&WindowDebugMenuAdorner::staticMetaObject, "WindowDebugMenuAdorner");
}

} // namespace WpfGuiHelpers
