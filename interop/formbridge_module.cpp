#include "interop/marshallers/common_controls_init_info_marshaller.h"
#include "interop/marshallers/double_list_marshaller.h"
#include "interop/marshallers/int_list_marshaller.h"
#include "interop/marshallers/lru_list_data_native_marshaller.h"
#include "interop/marshallers/strings_list_marshaller.h"

#include "platform/runtime/type_registry.h"

namespace {

// The module name that location strings use ("Formbridge!NativeDataMarshallers.IntListMarshaller").
const QString ModuleName = QStringLiteral("Formbridge");
const QString MarshallerNamespace = QStringLiteral("NativeDataMarshallers");

// Publishes the marshallers by name when the library is loaded, and withdraws them when it unloads.
struct FormbridgeTypes {
    FormbridgeTypes() {
        using namespace NativeDataMarshallers;
        using runtime::TypeRegistry;
        TypeRegistry::Register<IntListMarshaller>(MarshallerNamespace, QStringLiteral("IntListMarshaller"), ModuleName);
        TypeRegistry::Register<DoubleListMarshaller>(MarshallerNamespace, QStringLiteral("DoubleListMarshaller"), ModuleName);
        TypeRegistry::Register<StringsListMarshaller>(MarshallerNamespace, QStringLiteral("StringsListMarshaller"), ModuleName);
        TypeRegistry::Register<LRUListDataNativeMarshaller>(MarshallerNamespace, QStringLiteral("LRUListDataNativeMarshaller"), ModuleName);
        TypeRegistry::Register<CommonControlsInitInfoMarshaller>(MarshallerNamespace, QStringLiteral("CommonControlsInitInfoMarshaller"), ModuleName);
    }
    ~FormbridgeTypes() { runtime::TypeRegistry::RemoveModule(ModuleName); }
};

const FormbridgeTypes registration;

} // namespace
