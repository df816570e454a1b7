#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <cstddef>

namespace WpfGuiHelpers {

// Native string and path helpers.
class FORMLOOM_EXPORT CommonUtils {
public:
    // Copies `source` into `target` (capacity `max_length` characters including the terminating zero).
    // Nothing for a null target or a maximum of 0; an empty string when the text does not fit.
    static void SystemString2Wchar(wchar_t* target, const QString& source, std::size_t max_length);
    // Appends a backslash unless the text is empty or ends with one, and only when it fits into
    // `capacity` characters including the terminating zero. Returns false when it did not fit.
    static bool AddBackslash(wchar_t* text, std::size_t capacity);
    // The same on a string, which always has room.
    static void AddBackslash(QString& text);
    // Lets the user pick an image for document `docID`'s resources with the host's image dialog, starting
    // in `path` with `fileName` proposed. On confirmation, and when the document has image resources,
    // `path` becomes their folder and `fileName` the image's name; returns true. Otherwise both stay.
    static bool SelectImageFileFromDialog(int docID, QString& path, QString& fileName);
};

} // namespace WpfGuiHelpers
