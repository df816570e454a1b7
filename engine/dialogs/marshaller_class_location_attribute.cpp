#include "engine/dialogs/marshaller_class_location_attribute.h"

#include "platform/runtime/class_attributes.h"

std::optional<MarshallerClassLocationAttribute>
MarshallerClassLocationAttribute::Of(const QMetaObject* type) {
    // Only the holder's own class counts: a derived holder without its own attribute is converted by the
    // dialog's fallback marshaller, not by its base class's.
    const std::optional<QString> location =
        runtime::ClassAttributes::Value(type, QStringView(Name), runtime::AttributeLookup::Own);
    if (!location)
        return std::nullopt;
    return MarshallerClassLocationAttribute(*location);
}
