/*
 * Copies the enabled flag, the size limit and the entries of a list between record and holder.
 */
#include "interop/marshallers/lru_list_data_native_marshaller.h"

namespace NativeDataMarshallers {

void LRUListDataNativeMarshaller::ToHolder(const LRUListDataNative& record,
                                           LRUListDataNativeManaged& holder) const {
    holder.m_Enabled = record.Enabled;
    holder.m_MaxListSize = record.MaxListSize;
    // Entries keep their order, and the list is not cut to the size limit here.
    holder.m_List = QList(record.List.begin(), record.List.end());
}

bool LRUListDataNativeMarshaller::ToRecord(const LRUListDataNativeManaged& holder,
                                           LRUListDataNative& record) const {
    record.Enabled = holder.m_Enabled;
    record.MaxListSize = holder.m_MaxListSize;
    record.List.clear();
    // As above, the limit plays no part.
    record.List.insert(record.List.end(), holder.m_List.begin(), holder.m_List.end());
    return true;
}

} // namespace NativeDataMarshallers
