#pragma once

// The one writer for every file the system stores: the bytes go to a temporary file beside the target,
// are flushed to disk, and replace the target by a rename. On any failure the old file stays as it was and
// the temporary file is removed. Its reader gives a stored file back whole.

#include "platform/export.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace win {

// Writes `bytes` to `path` (a native path), creating missing parent folders. Returns false and, when
// `error` is given, a sentence naming the step and the system's reason.
PLATFORM_EXPORT bool WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                         QString* error = nullptr);

// The whole content of the file at `path` (a native path); nothing and, when `error` is given, the
// system's reason when it cannot be opened.
PLATFORM_EXPORT std::optional<QByteArray> ReadStoredFile(const QString& path, QString* error = nullptr);

} // namespace win
