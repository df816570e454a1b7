/*
 * Copies a list of doubles between record and holder, element by element and in order.
 */
#include "interop/marshallers/double_list_marshaller.h"

namespace NativeDataMarshallers {

void DoubleListMarshaller::ToHolder(const DoubleListNative& record, DoubleListManaged& holder) const {
    // An empty record gives an empty list.
    holder.DoubleList = QList(record.DoubleList.begin(), record.DoubleList.end());
}

bool DoubleListMarshaller::ToRecord(const DoubleListManaged& holder, DoubleListNative& record) const {
    record.DoubleList.clear();
    record.DoubleList.insert(record.DoubleList.end(), holder.DoubleList.begin(), holder.DoubleList.end());
    // No number can be refused.
    return true;
}

} // namespace NativeDataMarshallers
