/*
 * Copies a list of integers between record and holder, keeping order and duplicates.
 */
#include "interop/marshallers/int_list_marshaller.h"

namespace NativeDataMarshallers {

void IntListMarshaller::ToHolder(const IntegersListNative& record, IntegersListManaged& holder) const {
    // Whatever the holder had is replaced, not extended.
    holder.IntsList = QList(record.IntsList.begin(), record.IntsList.end());
}

bool IntListMarshaller::ToRecord(const IntegersListManaged& holder, IntegersListNative& record) const {
    record.IntsList.clear();
    record.IntsList.insert(record.IntsList.end(), holder.IntsList.begin(), holder.IntsList.end());
    // Every list is carried over whole.
    return true;
}

} // namespace NativeDataMarshallers
