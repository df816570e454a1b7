#include "interop/marshallers/common_controls_init_info_marshaller.h"
#include "interop/marshallers/double_list_marshaller.h"
#include "interop/marshallers/int_list_marshaller.h"
#include "interop/marshallers/lru_list_data_native_marshaller.h"
#include "interop/marshallers/strings_list_marshaller.h"
#include "interop/marshallers/wpf_import_attr_val_ctrl_list_marshaller.h"

#include "platform/runtime/module_registrar.h"

// Formloom loads Formbridge by name the first time a record must be converted; its marshallers are then
// found by their location strings ("Formbridge!NativeDataMarshallers.IntListMarshaller").
RUNTIME_PLUGIN_MODULE(registrar) {
    using namespace NativeDataMarshallers;
    const QString ns = QStringLiteral("NativeDataMarshallers");
    registrar.AddType<IntListMarshaller>(ns, QStringLiteral("IntListMarshaller"));
    registrar.AddType<DoubleListMarshaller>(ns, QStringLiteral("DoubleListMarshaller"));
    registrar.AddType<StringsListMarshaller>(ns, QStringLiteral("StringsListMarshaller"));
    registrar.AddType<LRUListDataNativeMarshaller>(ns, QStringLiteral("LRUListDataNativeMarshaller"));
    registrar.AddType<CommonControlsInitInfoMarshaller>(ns,
                                                        QStringLiteral("CommonControlsInitInfoMarshaller"));
    registrar.AddType<WpfImportAttrValCtrlListMarshaller>(
        ns, QStringLiteral("WpfImportAttrValCtrlListMarshaller"));
}
