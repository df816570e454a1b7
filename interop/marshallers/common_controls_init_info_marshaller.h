/*
 * Plugs the field copies for this pair of types into TypedMarshaller, whose public conversions
 * check the classes first and then call the two protected overrides.
 */
#pragma once

#include "include/formloom/common_controls_init_info_native.h"
#include "interop/holders/common_controls_init_info_managed.h"
#include "interop/marshallers/typed_marshaller.h"

#include <QObject>

namespace NativeDataMarshallers {

// CommonControlsInitInfoNative and CommonControlsInitInfoManaged: the four fields one to one.
class CommonControlsInitInfoMarshaller
    : public QObject,
      public TypedMarshaller<CommonControlsInitInfoNative, CommonControlsInitInfoManaged> {
    Q_OBJECT
    Q_INTERFACES(ITevNativeDataMarshaller)
public:
    // Being invokable, the constructor can be called through the meta-object, without naming the
    // class in code.
    Q_INVOKABLE CommonControlsInitInfoMarshaller() = default;

protected:
    void ToHolder(const CommonControlsInitInfoNative& record,
                  CommonControlsInitInfoManaged& holder) const override;
    bool ToRecord(const CommonControlsInitInfoManaged& holder,
                  CommonControlsInitInfoNative& record) const override;
};

} // namespace NativeDataMarshallers
