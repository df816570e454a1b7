#pragma once

#include "platform/export.h"

#include <QString>

namespace markup {

// Where failures go that cannot be thrown to a caller: loaders that answer "no window", templates built
// from event handlers. They are written as warnings to Qt's log, where a test's message handler sees them.
class PLATFORM_EXPORT XamlFailureReport {
public:
    // Reports `message` about `source` (a file or resource name; may be empty).
    static void Report(const QString& source, const QString& message);
};

} // namespace markup
