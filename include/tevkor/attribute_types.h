#pragma once

#include "include/tevkor/tevkor_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

// The managed forms of the host's component infos and attributes, which dialogs bind to. Plain values;
// the attribute adapter converts them from and to the native objects.

// A component info as a value.
class TEVKOR_EXPORT CQ_KorvaneBauteilInfoManaged {
    Q_GADGET
    Q_PROPERTY(QUuid m_Guid MEMBER m_Guid)
    Q_PROPERTY(int m_BauteilTyp MEMBER m_BauteilTyp)
    Q_PROPERTY(QString m_Name MEMBER m_Name)
public:
    QUuid m_Guid;       // the component's identity
    int m_BauteilTyp{}; // the host's kind of component
    QString m_Name;     // the name the host shows
    bool operator==(const CQ_KorvaneBauteilInfoManaged&) const = default;
};
Q_DECLARE_METATYPE(CQ_KorvaneBauteilInfoManaged)

// An attribute as a value. The value's box follows the type code: a QString for a text, a double for a
// real, an int for an int or a date, and no value for no type.
class TEVKOR_EXPORT CQ_AttribManaged {
    Q_GADGET
    Q_PROPERTY(int m_Number MEMBER m_Number)
    Q_PROPERTY(int m_Type MEMBER m_Type)
    Q_PROPERTY(QVariant m_Value MEMBER m_Value)
public:
    int m_Number{};   // the attribute's number
    int m_Type{};     // AttribType
    QVariant m_Value; // the value, boxed as above
    bool operator==(const CQ_AttribManaged&) const = default;
};
Q_DECLARE_METATYPE(CQ_AttribManaged)
