#include "legacy/model/additional_info.h"
#include "legacy/model/control_property.h"
#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The model is written into exported XAML and read back from converted masks: XAML creates registered
// types only.
const bool g_registered = [] {
    const QString space = QStringLiteral("KorvaneWpfControls");
    runtime::TypeRegistry::Register<ControlProperty>(space, QStringLiteral("ControlProperty"));
    runtime::TypeRegistry::Register<AdditionalInfo>(space, QStringLiteral("AdditionalInfo"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
