#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

// What the reader and the writer of the window-setting form share: its namespaces and the value types it
// carries.
namespace WpfGuiPersistence::WindowSettingForm {

inline const QString XsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
inline const QString XsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");

enum class ValueKind { Int, String, Double, Boolean, StringList };

// The value types the file can carry: the name in `xsi:type` (local part) and the type in memory.
struct ValueType {
    ValueKind kind;
    const char* xsiType;
    QMetaType type;
};

// The type an `xsi:type` names, and the type of a value in memory; null for one the form does not carry.
const ValueType* TypeByXsiName(QStringView name);
const ValueType* TypeByMetaType(QMetaType type);

} // namespace WpfGuiPersistence::WindowSettingForm
