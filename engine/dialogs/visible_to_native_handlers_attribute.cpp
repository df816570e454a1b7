#include "engine/dialogs/visible_to_native_handlers_attribute.h"

#include "platform/runtime/class_attributes.h"

std::vector<VisibleToNativeHandlersAttribute::Member> VisibleToNativeHandlersAttribute::MembersOf(
    const QMetaObject* type) {
    std::vector<Member> members;
    for (const auto& [name, value] :
         runtime::ClassAttributes::MembersWith(type, QLatin1String(Name), runtime::AttributeLookup::Inherited)) {
        bool ok = false;
        const int ordinal = value.toInt(&ok);
        if (ok)
            members.push_back({name, VisibleToNativeHandlersAttribute(ordinal)});
    }
    return members;
}
