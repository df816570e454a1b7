/*
 * Copies the four fields between record and holder by plain assignment, so pointers are handed
 * over and what they point to is shared.
 */
#include "interop/marshallers/common_controls_init_info_marshaller.h"

namespace NativeDataMarshallers {

void CommonControlsInitInfoMarshaller::ToHolder(const CommonControlsInitInfoNative& record,
                                                CommonControlsInitInfoManaged& holder) const {
    holder.m_Stw = record.Stw;
    holder.m_DocId = record.DocId;
    holder.m_ptrArrayData = record.ptrArrayData;
    holder.m_pDialogDrawProxy = record.pDialogDrawProxy;
}

bool CommonControlsInitInfoMarshaller::ToRecord(const CommonControlsInitInfoManaged& holder,
                                                CommonControlsInitInfoNative& record) const {
    // The cast checks nothing: the pointer must really be one to double.
    record.Stw = static_cast<double*>(holder.m_Stw);
    record.DocId = holder.m_DocId;
    // The same holds here for ArrayData.
    record.ptrArrayData = static_cast<ArrayData*>(holder.m_ptrArrayData);
    record.pDialogDrawProxy = holder.m_pDialogDrawProxy;
    // No field can be refused.
    return true;
}

} // namespace NativeDataMarshallers
