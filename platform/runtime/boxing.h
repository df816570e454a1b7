#pragma once

#include "platform/export.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <type_traits>
#include <utility>

namespace runtime {

// A boxed value is a QVariant. The primitive set the framework passes around is int (Int32), unsigned
// (UInt32), qint64 (Int64), double, float (Single), bool, QString, QDateTime, QUuid (Guid) and null. Null
// is an invalid QVariant or one holding nullptr or a null object pointer.

// Boxes a value as itself; a C string becomes a QString (UTF-8).
template <class T> QVariant Box(T&& value) {
    return QVariant::fromValue(std::forward<T>(value));
}
inline QVariant Box(const char* text) {
    return QVariant(QString::fromUtf8(text));
}

// The null box.
inline QVariant Null() {
    return QVariant::fromValue(nullptr);
}

// Whether the box holds nothing (see above).
PLATFORM_EXPORT bool IsNull(const QVariant& value);

// The value when the box holds exactly a T, else nullopt: an int box does not unbox as double or
// qint64, a string "1" does not unbox as int. Unbox<QVariant> returns the box itself.
template <class T> std::optional<T> Unbox(const QVariant& value) {
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else {
        if (value.metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return *static_cast<const T*>(value.constData());
    }
}

// The object when the box holds a pointer to a QObject that is a T (or derives from it), else null: the
// reference cast of a boxed object.
template <class T> T* UnboxObject(const QVariant& value) {
    static_assert(std::is_base_of_v<QObject, T>, "UnboxObject casts objects; use Unbox for values");
    if (!(value.metaType().flags() & QMetaType::PointerToQObject))
        return nullptr;
    return qobject_cast<T*>(*static_cast<QObject* const*>(value.constData()));
}

// The name of a boxed value's type for messages: "Int32", "Double", "String", "Guid", "null", the class
// name of a held object, or else the Qt type name.
PLATFORM_EXPORT QString BoxedTypeName(const QVariant& value);
// The name for values of `type`, as above; "null" for an invalid type.
PLATFORM_EXPORT QString TypeNameOf(QMetaType type);

} // namespace runtime
