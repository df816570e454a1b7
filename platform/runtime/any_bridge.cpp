/*
 * Converts between the values held in a boost::any and QVariant boxes, one held type at a time.
 * Types are compared exactly in both directions, so numbers are never widened or narrowed. In
 * AssignToAny the type already in the target picks the branch, the box has to supply that type,
 * and the value is written in place so that the target keeps its type. A held void* or raw text
 * pointer can be read but not assigned.
 */
#include "platform/runtime/any_bridge.h"

#include "platform/runtime/boxing.h"

#include <boost/core/demangle.hpp>

#include <string>

namespace runtime {

namespace {

template <class T> bool Holds(const boost::any& value) {
    return value.type() == typeid(T);
}

// The caller must already have checked Holds<T>(target), because the pointer form of any_cast
// gives null for any other type and is dereferenced here untested. Unboxing comes first, so a
// mismatch leaves the target as it was: a qint64 target given an int box of 5 reports
// TypeMismatch.
template <class T> AnyAssignment AssignExact(boost::any& target, const QVariant& value) {
    const std::optional<T> v = Unbox<T>(value);
    if (!v)
        return AnyAssignment::TypeMismatch;
    *boost::any_cast<T>(&target) = *v;
    return AnyAssignment::Assigned;
}

// Text slots take a string, and a null box as the empty text.
std::optional<QString> TextOf(const QVariant& value) {
    // Null is tested before Unbox, which would otherwise see a metatype other than QString and
    // report a mismatch.
    if (IsNull(value))
        return QString();
    return Unbox<QString>(value);
}

} // namespace

std::optional<QVariant> AnyBridge::ToVariant(const boost::any& value) {
    if (value.empty())
        return std::nullopt;
    if (Holds<bool>(value))
        return QVariant(boost::any_cast<bool>(value));
    if (Holds<int>(value))
        return QVariant(boost::any_cast<int>(value));
    if (Holds<unsigned int>(value))
        return QVariant(boost::any_cast<unsigned int>(value));
    if (Holds<qint64>(value))
        return QVariant(boost::any_cast<qint64>(value));
    if (Holds<float>(value))
        return QVariant(boost::any_cast<float>(value));
    if (Holds<double>(value))
        return QVariant(boost::any_cast<double>(value));
    if (Holds<void*>(value))
        return QVariant::fromValue(boost::any_cast<void*>(value));
    if (Holds<const char*>(value)) {
        const char* text = boost::any_cast<const char*>(value);
        // The characters are copied into the QString, so the box does not depend on how long the
        // pointer stays valid.
        return QVariant(text ? QString::fromLocal8Bit(text) : QString());
    }
    if (Holds<const wchar_t*>(value)) {
        const wchar_t* text = boost::any_cast<const wchar_t*>(value);
        return QVariant(text ? QString::fromWCharArray(text) : QString());
    }
    if (Holds<std::string>(value))
        return QVariant(QString::fromStdString(boost::any_cast<const std::string&>(value)));
    if (Holds<std::wstring>(value))
        return QVariant(QString::fromStdWString(boost::any_cast<const std::wstring&>(value)));
    return std::nullopt;
}

AnyAssignment AnyBridge::AssignToAny(boost::any& target, const QVariant& value) {
    if (target.empty())
        return AnyAssignment::Unsupported;
    if (Holds<bool>(target))
        return AssignExact<bool>(target, value);
    if (Holds<int>(target))
        return AssignExact<int>(target, value);
    if (Holds<unsigned int>(target))
        return AssignExact<unsigned int>(target, value);
    if (Holds<qint64>(target))
        return AssignExact<qint64>(target, value);
    if (Holds<float>(target))
        return AssignExact<float>(target, value);
    if (Holds<double>(target))
        return AssignExact<double>(target, value);
    // Both string types share one conversion, and neither is written until it has succeeded. A
    // std::string receives UTF-8, the encoding ToVariant reads it with.
    if (Holds<std::wstring>(target) || Holds<std::string>(target)) {
        const std::optional<QString> text = TextOf(value);
        if (!text)
            return AnyAssignment::TypeMismatch;
        if (Holds<std::wstring>(target))
            *boost::any_cast<std::wstring>(&target) = text->toStdWString();
        else
            *boost::any_cast<std::string>(&target) = text->toStdString();
        return AnyAssignment::Assigned;
    }
    return AnyAssignment::Unsupported;
}

QString AnyBridge::HeldTypeName(const boost::any& value) {
    if (value.empty())
        return QStringLiteral("empty");
    // The string types are named by hand because demangling would spell out the whole basic_string
    // template.
    if (Holds<std::wstring>(value))
        return QStringLiteral("std::wstring");
    if (Holds<std::string>(value))
        return QStringLiteral("std::string");
    return QString::fromStdString(boost::core::demangle(value.type().name()));
}

} // namespace runtime
