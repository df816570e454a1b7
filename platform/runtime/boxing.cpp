/*
 * Decides when a box counts as null and names types for messages. BoxedTypeName asks IsNull first
 * and can then look into the held object for its run-time class, while TypeNameOf has only the
 * metatype and gives the declared class. Plain values are named from a table, with Qt's own name
 * as the last resort.
 */
#include "platform/runtime/boxing.h"

#include <QDateTime>
#include <QUuid>

#include <array>

namespace runtime {

namespace {

struct PrimitiveName {
    QMetaType type;
    const char* name;
};

// The names callers and messages use for the primitive types.
const std::array<PrimitiveName, 17>& PrimitiveNames() {
    static const std::array<PrimitiveName, 17> names{{
        {QMetaType::fromType<bool>(), "Boolean"},
        {QMetaType::fromType<signed char>(), "SByte"},
        {QMetaType::fromType<uchar>(), "Byte"},
        {QMetaType::fromType<short>(), "Int16"},
        {QMetaType::fromType<ushort>(), "UInt16"},
        {QMetaType::fromType<int>(), "Int32"},
        {QMetaType::fromType<uint>(), "UInt32"},
        {QMetaType::fromType<long>(), "Int64"},
        {QMetaType::fromType<qint64>(), "Int64"},
        {QMetaType::fromType<quint64>(), "UInt64"},
        {QMetaType::fromType<float>(), "Single"},
        {QMetaType::fromType<double>(), "Double"},
        {QMetaType::fromType<QChar>(), "Char"},
        {QMetaType::fromType<QString>(), "String"},
        {QMetaType::fromType<QDateTime>(), "DateTime"},
        {QMetaType::fromType<QUuid>(), "Guid"},
        {QMetaType::fromType<void*>(), "IntPtr"},
    }};
    return names;
}

} // namespace

bool IsNull(const QVariant& value) {
    if (!value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>())
        return true;
    // The flag guarantees that the box stores a QObject-derived pointer, which is what permits the
    // cast below. A null void* does not carry it and so counts as a value.
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        return *static_cast<QObject* const*>(value.constData()) == nullptr;
    return false;
}

QString TypeNameOf(QMetaType type) {
    if (!type.isValid() || type == QMetaType::fromType<std::nullptr_t>())
        return QStringLiteral("null");
    for (const PrimitiveName& entry : PrimitiveNames()) {
        if (entry.type == type)
            return QLatin1String(entry.name);
    }
    // The class name comes without the pointer mark: a QTimer* type gives "QTimer", where
    // type.name() would give "QTimer*".
    if ((type.flags() & QMetaType::PointerToQObject) && type.metaObject())
        return QLatin1String(type.metaObject()->className());
    return QLatin1String(type.name());
}

QString BoxedTypeName(const QVariant& value) {
    if (IsNull(value))
        return QStringLiteral("null");
    // IsNull has already ruled out a null pointer, so the object can be dereferenced. A QTimer
    // boxed as QObject* is reported as "QTimer".
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        return QLatin1String((*static_cast<QObject* const*>(value.constData()))->metaObject()->className());
    return TypeNameOf(value.metaType());
}

} // namespace runtime
