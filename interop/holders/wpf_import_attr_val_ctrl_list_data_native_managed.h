#pragma once

#include "include/formloom/formbridge_export.h"
#include "include/tevkor/attribute_types.h"

#include <QList>
#include <QMetaType>
#include <QObject>

#include <utility>

// One imported attribute value: the component it belongs to, and the attribute.
using ImportedAttribPair = std::pair<CQ_KorvaneBauteilInfoManaged, CQ_AttribManaged>;
using ImportedAttribList = QList<ImportedAttribPair>;

// The managed side of a WpfImportAttrValCtrlListDataNative: the component and attribute pairs as values.
class FORMBRIDGE_EXPORT WpfImportAttrValCtrlListDataNativeManaged {
    Q_GADGET
    Q_CLASSINFO("MarshallerClassLocation",
                "Formbridge!NativeDataMarshallers.WpfImportAttrValCtrlListMarshaller")
    Q_PROPERTY(ImportedAttribList m_ValueGuidAttribSetList MEMBER m_ValueGuidAttribSetList)
public:
    ImportedAttribList m_ValueGuidAttribSetList;
    bool operator==(const WpfImportAttrValCtrlListDataNativeManaged&) const = default;
};
Q_DECLARE_METATYPE(WpfImportAttrValCtrlListDataNativeManaged)
