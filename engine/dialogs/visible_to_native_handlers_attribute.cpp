#include "engine/dialogs/visible_to_native_handlers_attribute.h"

#include "platform/runtime/class_attributes.h"

std::vector<std::pair<QString, VisibleToNativeHandlersAttribute>>
VisibleToNativeHandlersAttribute::MembersOf(const QMetaObject* type) {
    std::vector<std::pair<QString, VisibleToNativeHandlersAttribute>> members;
    for (const auto& [name, value] : runtime::ClassAttributes::MembersWith(
             type, QStringView(Name), runtime::AttributeLookup::Inherited)) {
        bool ok = false;
        const int ordinal = value.toInt(&ok);
        if (ok)
            members.emplace_back(name, VisibleToNativeHandlersAttribute(ordinal));
    }
    return members;
}
