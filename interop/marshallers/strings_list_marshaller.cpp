/*
 * Converts a list of texts between wide strings and QString, one entry for one entry.
 */
#include "interop/marshallers/strings_list_marshaller.h"

#include <cwchar>

namespace NativeDataMarshallers {

void StringsListMarshaller::ToHolder(const StringsListNative& record, StringsListManaged& holder) const {
    // Appending below relies on an empty holder, which TypedMarshaller makes anew for each
    // conversion.
    holder.StringsList.reserve(qsizetype(record.StringsList.size()));
    for (const std::wstring& text : record.StringsList)
        holder.StringsList.append(
            QString::fromWCharArray(text.c_str(), qsizetype(std::wcslen(text.c_str()))));
}

bool StringsListMarshaller::ToRecord(const StringsListManaged& holder, StringsListNative& record) const {
    record.StringsList.clear();
    for (const QString& text : holder.StringsList) {
        // A text of a, b, null, c gives 2, so "ab" is stored; -1 means the text goes over whole.
        const qsizetype end = text.indexOf(QChar(u'\0'));
        record.StringsList.push_back((end < 0 ? text : text.left(end)).toStdWString());
    }
    return true;
}

} // namespace NativeDataMarshallers
