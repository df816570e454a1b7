#pragma once

#include "include/formloom/strings_list_native.h"
#include "interop/holders/strings_list_managed.h"
#include "interop/marshallers/typed_marshaller.h"

#include <QObject>

namespace NativeDataMarshallers {

// StringsListNative and StringsListManaged. Texts are cut at their first null character both ways.
class StringsListMarshaller : public QObject, public TypedMarshaller<StringsListNative, StringsListManaged> {
    Q_OBJECT
    Q_INTERFACES(ITevNativeDataMarshaller)
public:
    Q_INVOKABLE StringsListMarshaller() = default;

protected:
    void ToHolder(const StringsListNative& record, StringsListManaged& holder) const override;
    bool ToRecord(const StringsListManaged& holder, StringsListNative& record) const override;
};

} // namespace NativeDataMarshallers
