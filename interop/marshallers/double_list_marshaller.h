/*
 * Supplies the two list copies that TypedMarshaller calls once it has checked the classes on
 * either side.
 */
#pragma once

#include "include/formloom/double_list_native.h"
#include "interop/holders/double_list_managed.h"
#include "interop/marshallers/typed_marshaller.h"

#include <QObject>

namespace NativeDataMarshallers {

// DoubleListNative and DoubleListManaged.
class DoubleListMarshaller : public QObject, public TypedMarshaller<DoubleListNative, DoubleListManaged> {
    Q_OBJECT
    Q_INTERFACES(ITevNativeDataMarshaller)
public:
    // Invokable, so that the meta-object can create the marshaller.
    Q_INVOKABLE DoubleListMarshaller() = default;

protected:
    void ToHolder(const DoubleListNative& record, DoubleListManaged& holder) const override;
    // Answers true for every holder.
    bool ToRecord(const DoubleListManaged& holder, DoubleListNative& record) const override;
};

} // namespace NativeDataMarshallers
