#pragma once

#include "platform/export.h"

#include <QString>

#include <exception>
#include <stdexcept>

namespace runtime {

// Base of the framework's exceptions: an English message for developers, kept as UTF-8 for what().
class PLATFORM_EXPORT Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// A caller passed a value the operation does not accept (a programming error). The parameter name, when
// given, is appended to the message on a line of its own, as callers that show the message expect.
class PLATFORM_EXPORT ArgumentException : public Exception {
public:
    explicit ArgumentException(const QString& message);
    ArgumentException(const QString& message, const QString& paramName);
    // The name of the offending parameter; empty when none was given.
    const QString& ParamName() const { return m_paramName; }

private:
    QString m_paramName;
};

// A required argument was null; the message is the standard "Value cannot be null." with the name.
class PLATFORM_EXPORT ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const QString& paramName);
    ArgumentNullException(const QString& paramName, const QString& message);
};

// A text does not have the form the operation reads (numbers, location strings).
class PLATFORM_EXPORT FormatException : public Exception {
public:
    using Exception::Exception;
};

// A value is not of the type the operation needs.
class PLATFORM_EXPORT InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

// An enumeration number or an operation that is not supported.
class PLATFORM_EXPORT NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

// An operation that a class declares but deliberately does not provide (a one-way converter's way back).
class PLATFORM_EXPORT NotImplementedException : public Exception {
public:
    explicit NotImplementedException(
        const QString& message = QStringLiteral("The method or operation is not implemented."));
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

// A member named by a late-bound call does not exist on the target's type.
class PLATFORM_EXPORT MissingMemberException : public Exception {
public:
    using Exception::Exception;
};

// Reading or writing a file or stream failed.
class PLATFORM_EXPORT IOException : public Exception {
public:
    using Exception::Exception;
};

// A file (a module's library, a XAML file) does not exist; carries the name that was looked for.
class PLATFORM_EXPORT FileNotFoundException : public IOException {
public:
    FileNotFoundException(const QString& message, const QString& fileName);
    const QString& FileName() const { return m_fileName; }

private:
    QString m_fileName;
};

// A file exists but is not a loadable module (no entry point, unresolved symbols, wrong format).
class PLATFORM_EXPORT BadImageFormatException : public Exception {
public:
    BadImageFormatException(const QString& message, const QString& fileName);
    const QString& FileName() const { return m_fileName; }

private:
    QString m_fileName;
};

// A member called by name threw. Construct it inside the handler that caught the member's exception: the
// caught exception becomes the inner one (std::nested_exception), so the whole chain can be reported.
class PLATFORM_EXPORT TargetInvocationException : public Exception, public std::nested_exception {
public:
    TargetInvocationException();
    explicit TargetInvocationException(const QString& message);
};

} // namespace runtime
