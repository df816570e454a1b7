#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <utility>
#include <vector>

class QMetaObject;

// Marks a member of an event-argument class whose value native event handlers receive, at the position
// given by its ordinal (1 and up). A class declares it per member:
//   Q_CLASSINFO("VisibleToNativeHandlers:ProjectName", "1")
class VisibleToNativeHandlersAttribute {
public:
    // The class attribute's name.
    static constexpr char16_t Name[] = u"VisibleToNativeHandlers";

    explicit VisibleToNativeHandlersAttribute(int ordinal) : m_Ordinal(ordinal) {}

    // The member's position among the values a native handler receives.
    int GetOrdinal() const { return m_Ordinal; }

    // The marked members of `type` and its base classes, most derived first; members whose ordinal is no
    // integer are skipped. Empty for a null type.
    static std::vector<std::pair<QString, VisibleToNativeHandlersAttribute>>
    MembersOf(const QMetaObject* type);

private:
    int m_Ordinal;
};
