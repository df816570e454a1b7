#pragma once

#include "include/formloom/formloom_export.h"

#include <QByteArray>
#include <QString>

namespace KorvaneWpfControls {

// The diagnostic logs in the temporary folder. Another local user may have placed a link or a file under
// the same name beforehand, so a log is opened for appending without following links, only when it is a
// plain file, and is readable and writable by its owner only (0600).
class FORMLOOM_EXPORT TempLogFile {
public:
    // The full native path of a log named `fileName` in the temporary folder.
    static QString PathOf(const QString& fileName);
    // Appends `bytes` to the file at the native path; false when it cannot be opened safely or written.
    static bool Append(const QString& nativePath, const QByteArray& bytes);
};

} // namespace KorvaneWpfControls
