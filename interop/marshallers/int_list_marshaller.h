/*
 * Binds the integer list record to its holder; callers go through the conversions of
 * TypedMarshaller, which reach the two protected copies.
 */
#pragma once

#include "include/formloom/integers_list_native.h"
#include "interop/holders/integers_list_managed.h"
#include "interop/marshallers/typed_marshaller.h"

#include <QObject>

namespace NativeDataMarshallers {

// IntegersListNative and IntegersListManaged.
class IntListMarshaller : public QObject, public TypedMarshaller<IntegersListNative, IntegersListManaged> {
    Q_OBJECT
    Q_INTERFACES(ITevNativeDataMarshaller)
public:
    // Lets the meta-object make an instance without the class being named.
    Q_INVOKABLE IntListMarshaller() = default;

protected:
    void ToHolder(const IntegersListNative& record, IntegersListManaged& holder) const override;
    bool ToRecord(const IntegersListManaged& holder, IntegersListNative& record) const override;
};

} // namespace NativeDataMarshallers
