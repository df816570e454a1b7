#include "interop/marshallers/wpf_import_attr_val_ctrl_list_marshaller.h"

#include "include/tevkor/attribute_adapter.h"
#include "include/tevkor/attributes.h"
#include "include/tevkor/component_info.h"

#include <memory>

namespace NativeDataMarshallers {

void WpfImportAttrValCtrlListMarshaller::ToHolder(const WpfImportAttrValCtrlListDataNative& record,
                                                  WpfImportAttrValCtrlListDataNativeManaged& holder) const {
    holder.m_ValueGuidAttribSetList.reserve(qsizetype(record.ValueGuidAttribSetList.size()));
    for (const auto& [info, attribute] : record.ValueGuidAttribSetList)
        holder.m_ValueGuidAttribSetList.append({AttribDefManagedWrapper::CKorvaneBauteilInfoToManaged(info),
                                                AttribDefManagedWrapper::CQAttribToManaged(attribute)});
}

bool WpfImportAttrValCtrlListMarshaller::ToRecord(const WpfImportAttrValCtrlListDataNativeManaged& holder,
                                                  WpfImportAttrValCtrlListDataNative& record) const {
    // The pairs the record held belong to its user, who still holds them; they are only let go here.
    record.ValueGuidAttribSetList.clear();
    try {
        for (const auto& [info, attribute] : holder.m_ValueGuidAttribSetList) {
            std::unique_ptr<CKorvaneBauteilInfo> nativeInfo(
                AttribDefManagedWrapper::ManagedToCKorvaneBauteilInfo(info));
            std::unique_ptr<CQ_Attrib> nativeAttribute(AttribDefManagedWrapper::ManagedToCQAttrib(attribute));
            record.ValueGuidAttribSetList.emplace_back(nativeInfo.get(), nativeAttribute.get());
            // The record owns both now.
            static_cast<void>(nativeInfo.release());
            static_cast<void>(nativeAttribute.release());
        }
    } catch (...) {
        // The adapter ends the update where it refused a pair; what was made before stays in the record, and
        // a half-made pair is freed rather than lost.
        return false;
    }
    return true;
}

} // namespace NativeDataMarshallers
