#pragma once

#include "platform/export.h"

#include <QString>
#include <QVariant>

#include <boost/any.hpp>

#include <optional>

namespace runtime {

// How AssignToAny went.
enum class AnyAssignment {
    Assigned,     // the held value was replaced
    TypeMismatch, // the box's type is not the one the held value needs; nothing changed
    Unsupported,  // the any is empty or holds a type this bridge does not know; nothing changed
};

// The bridge between the values native callers pass (boost::any, no Qt) and boxed values, for the simple
// types only. Callers with their own rules (records, which types go which way) check those first and
// use this for the rest.
class PLATFORM_EXPORT AnyBridge {
public:
    // The boxed value of a held bool, int, unsigned int, qint64, float, double, void*, const char*
    // (local 8-bit text), const wchar_t*, std::string (UTF-8) or std::wstring; a null text pointer gives an
    // empty string. nullopt for an empty any or any other held type.
    static std::optional<QVariant> ToVariant(const boost::any& value);

    // Replaces the value `target` already holds, keeping its type: bool, int, unsigned int, qint64, float
    // and double take a box of exactly that type; std::wstring and std::string take a QString, and a null
    // box gives the empty text.
    static AnyAssignment AssignToAny(boost::any& target, const QVariant& value);

    // The held type's readable name for traces ("int", "std::wstring"); "empty" for an empty any.
    static QString HeldTypeName(const boost::any& value);
};

} // namespace runtime
