#pragma once

#include "platform/export.h"

#include <QString>

#include <functional>

namespace markup {

// Where failures go that cannot be thrown to a caller: loaders that answer "no window", templates built
// from event handlers. The default writes a warning to Qt's log.
class PLATFORM_EXPORT XamlFailureReport {
public:
    using Hook = std::function<void(const QString& text)>;

    // Replaces the output (the debug output of the platform, a test's collector); empty restores the default.
    static void SetHook(Hook hook);
    // Reports `message` about `source` (a file or resource name; may be empty).
    static void Report(const QString& source, const QString& message);
};

} // namespace markup
