#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <optional>

class QMetaObject;

// Names the marshaller of a managed holder class. A holder declares it as a class attribute:
//   Q_CLASSINFO("MarshallerClassLocation", "Formbridge!NativeDataMarshallers.IntListMarshaller")
class MarshallerClassLocationAttribute {
public:
    // The class attribute's name.
    static constexpr char16_t Name[] = u"MarshallerClassLocation";

    explicit MarshallerClassLocationAttribute(QString location)
        : m_LocationOfMarshallerClass(std::move(location)) {}

    // "Assembly!Namespace.Class" of the marshaller.
    const QString& GetClassLocationString() const { return m_LocationOfMarshallerClass; }

    // The attribute declared by `type` itself (a base class's attribute does not count); nullopt when the
    // class declares none or `type` is null.
    static std::optional<MarshallerClassLocationAttribute> Of(const QMetaObject* type);

private:
    QString m_LocationOfMarshallerClass;
};
