/*
 * Passes message texts up the class hierarchy until Exception hands them to std::runtime_error.
 * Parameter and file names are also kept in fields of their own, so callers need not parse them
 * out of the message.
 */
#include "platform/runtime/exceptions.h"

namespace runtime {

namespace {

QString WithParamName(const QString& message, const QString& paramName) {
    return paramName.isEmpty() ? message : message + QStringLiteral("\nParameter name: ") + paramName;
}

} // namespace

Exception::Exception(const QString& message) : std::runtime_error(message.toStdString()) {}

ArgumentException::ArgumentException(const QString& message) : Exception(message) {}

ArgumentException::ArgumentException(const QString& message, const QString& paramName)
    : Exception(WithParamName(message, paramName)), m_paramName(paramName) {}

ArgumentNullException::ArgumentNullException(const QString& paramName)
    : ArgumentException(QStringLiteral("Value cannot be null."), paramName) {}

// The name comes first here but second in ArgumentException; both are strings, so the compiler
// would not notice a swap.
ArgumentNullException::ArgumentNullException(const QString& paramName, const QString& message)
    : ArgumentException(message, paramName) {}

NotImplementedException::NotImplementedException(const QString& message) : Exception(message) {}

FileNotFoundException::FileNotFoundException(const QString& message, const QString& fileName)
    : IOException(message), m_fileName(fileName) {}

BadImageFormatException::BadImageFormatException(const QString& message, const QString& fileName)
    : Exception(message), m_fileName(fileName) {}

TargetInvocationException::TargetInvocationException()
    : TargetInvocationException(QStringLiteral("Exception has been thrown by the target of an invocation.")) {
}

// The std::nested_exception base is default-constructed here and captures the exception being
// handled at that moment, or null outside a handler.
TargetInvocationException::TargetInvocationException(const QString& message) : Exception(message) {}

} // namespace runtime
