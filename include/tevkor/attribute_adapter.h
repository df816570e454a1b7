#pragma once

#include "include/tevkor/attribute_types.h"
#include "include/tevkor/tevkor_export.h"

class CKorvaneBauteilInfo;
class CQ_Attrib;

// Converts the host's component infos and attributes to their managed values and back.
class TEVKOR_EXPORT AttribDefManagedWrapper {
public:
    AttribDefManagedWrapper() = delete;

    // The component info as a value; an empty value for null.
    static CQ_KorvaneBauteilInfoManaged CKorvaneBauteilInfoToManaged(const CKorvaneBauteilInfo* info);
    // The attribute as a value; an empty value (number 0, no type) for null.
    static CQ_AttribManaged CQAttribToManaged(const CQ_Attrib* attribute);
    // A new component info made from the value; the caller owns it.
    static CKorvaneBauteilInfo* ManagedToCKorvaneBauteilInfo(const CQ_KorvaneBauteilInfoManaged& info);
    // A new attribute made from the value; the caller owns it. Throws std::invalid_argument when the type
    // code is unknown or the value's box does not match it exactly.
    static CQ_Attrib* ManagedToCQAttrib(const CQ_AttribManaged& attribute);
};
