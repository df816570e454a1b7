#include "engine/windows/requires_resources_attribute.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

#include "platform/runtime/class_attributes.h"

namespace KorvaneWpfControls {

IWpfControlInitObjectConsumer::~IWpfControlInitObjectConsumer() = default;

std::optional<int> RequiresResourcesAttribute::NeedsOf(const QMetaObject* type) {
    const auto flags = runtime::ClassAttributes::Flags(type, u"RequiresResources");
    if (!flags)
        return std::nullopt;
    return int(*flags);
}

} // namespace KorvaneWpfControls
