#pragma once

#include "platform/export.h"

#include <QString>

#include <stdexcept>

namespace runtime {

// Base of the framework's exceptions: an English message for developers, kept as UTF-8 for what().
class PLATFORM_EXPORT Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// A caller passed a value the operation does not accept (a programming error).
class PLATFORM_EXPORT ArgumentException : public Exception {
public:
    using Exception::Exception;
};

// A value outside the allowed range.
class PLATFORM_EXPORT ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

// An enumeration number or an operation that is not supported.
class PLATFORM_EXPORT NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

// The object is not in a state that allows the call.
class PLATFORM_EXPORT InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

// A required object reference was missing.
class PLATFORM_EXPORT NullReferenceException : public Exception {
public:
    using Exception::Exception;
};

} // namespace runtime
