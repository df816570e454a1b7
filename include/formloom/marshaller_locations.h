#pragma once

// Where the marshaller of each dialog-data record lives: the module's base name, "!", then the full class
// name. Records return these from GetMarshallerClassLocation; the managed holders carry the same texts.
namespace MarshallerLocations {

inline constexpr const wchar_t IntList[] = L"Formbridge!NativeDataMarshallers.IntListMarshaller";
inline constexpr const wchar_t DoubleList[] = L"Formbridge!NativeDataMarshallers.DoubleListMarshaller";
inline constexpr const wchar_t StringsList[] = L"Formbridge!NativeDataMarshallers.StringsListMarshaller";
inline constexpr const wchar_t LRUListData[] =
    L"Formbridge!NativeDataMarshallers.LRUListDataNativeMarshaller";
inline constexpr const wchar_t WpfImportAttrValCtrlList[] =
    L"Formbridge!NativeDataMarshallers.WpfImportAttrValCtrlListMarshaller";
inline constexpr const wchar_t CommonControlsInitInfo[] =
    L"Formbridge!NativeDataMarshallers.CommonControlsInitInfoMarshaller";

} // namespace MarshallerLocations
