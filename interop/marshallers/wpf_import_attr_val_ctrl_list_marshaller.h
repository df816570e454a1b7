#pragma once

#include "include/formloom/wpf_import_attr_val_ctrl_list_data_native.h"
#include "interop/holders/wpf_import_attr_val_ctrl_list_data_native_managed.h"
#include "interop/marshallers/typed_marshaller.h"

#include <QObject>

namespace NativeDataMarshallers {

// WpfImportAttrValCtrlListDataNative and WpfImportAttrValCtrlListDataNativeManaged, through the host's
// attribute adapter. The native objects it makes belong to the record's user: the record never deletes
// them.
class WpfImportAttrValCtrlListMarshaller
    : public QObject,
      public TypedMarshaller<WpfImportAttrValCtrlListDataNative, WpfImportAttrValCtrlListDataNativeManaged> {
    Q_OBJECT
    Q_INTERFACES(ITevNativeDataMarshaller)
public:
    Q_INVOKABLE WpfImportAttrValCtrlListMarshaller() = default;

protected:
    void ToHolder(const WpfImportAttrValCtrlListDataNative& record,
                  WpfImportAttrValCtrlListDataNativeManaged& holder) const override;
    // False when the adapter refused a pair; the pairs made before it stay in the record.
    bool ToRecord(const WpfImportAttrValCtrlListDataNativeManaged& holder,
                  WpfImportAttrValCtrlListDataNative& record) const override;
};

} // namespace NativeDataMarshallers
