#include "services/utilities/reflection_helper.h"
#include "platform/runtime/members.h"

namespace WpfGuiHelpers {

QVariant ReflectionHelper::Read(QObject* target, const QString& name) {
    if (!target || name.isEmpty())
        return {};
    return runtime::Members::Read(target, name).value_or(QVariant());
}

bool ReflectionHelper::Write(QObject* target, const QString& name, const QVariant& value) {
    if (!target || name.isEmpty() || !value.isValid())
        return false;
    return runtime::Members::Write(target, name, value);
}

QVariant ReflectionHelper::CallMemberFunction(QObject* target, const QString& name,
                                              const QVariantList& parameters) {
    if (!target || name.isEmpty())
        return {};
    QVariant result;
    if (runtime::Members::Invoke(target, name, parameters, &result))
        return result;
    // A property is a member too; it answers a call without parameters.
    if (parameters.isEmpty())
        return Read(target, name);
    return {};
}

QVariant ReflectionHelper::CallMemberFunctionWithPackedParams(QObject* target, const QString& name,
                                                              const QVariantList& parameters) {
    return CallMemberFunction(target, name, parameters);
}

} // namespace WpfGuiHelpers
