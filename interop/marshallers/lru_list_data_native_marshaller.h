/*
 * Ties the list record with its flag and size limit to its holder, leaving class checks and
 * allocation to TypedMarshaller.
 */
#pragma once

#include "include/formloom/lru_list_data_native.h"
#include "interop/holders/lru_list_data_native_managed.h"
#include "interop/marshallers/typed_marshaller.h"

#include <QObject>

namespace NativeDataMarshallers {

// LRUListDataNative and LRUListDataNativeManaged.
class LRUListDataNativeMarshaller : public QObject,
                                    public TypedMarshaller<LRUListDataNative, LRUListDataNativeManaged> {
    Q_OBJECT
    Q_INTERFACES(ITevNativeDataMarshaller)
public:
    // The meta-object can call this constructor, so an instance can be made without naming the
    // class.
    Q_INVOKABLE LRUListDataNativeMarshaller() = default;

protected:
    void ToHolder(const LRUListDataNative& record, LRUListDataNativeManaged& holder) const override;
    bool ToRecord(const LRUListDataNativeManaged& holder, LRUListDataNative& record) const override;
};

} // namespace NativeDataMarshallers
