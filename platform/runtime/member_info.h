#pragma once

#include <QMetaType>
#include <QString>

namespace runtime {

// What kind of member a name stands for.
enum class MemberKind {
    Property, // readable by name, maybe writable
    Method,   // callable by name
    Event,    // a signal that handlers can subscribe to
};

// One member as Members::List reports it.
struct MemberInfo {
    QString name;
    MemberKind kind = MemberKind::Property;
    QMetaType type;         // the property's type, or a method's return type; invalid for events
    int parameterCount = 0; // methods and events
    bool writable = false;  // properties
};

} // namespace runtime
