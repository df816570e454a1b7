/*
 * Gives a C attribute structure an owning class: construction allocates a structure, copying
 * duplicates the contents into the object's own structure, and destruction frees it.
 */
#include "include/tevkor/attributes.h"

#include "host/libraries/attributes/attrib_copy.h"

#include <new>

namespace {

// Throwing on a failed allocation keeps m_Value from being null, which the accessors rely on when
// they read it unchecked.
Attrib19er_t* NewValue(int number) {
    Attrib19er_t* value = _initAttrStrukt(number);
    if (!value)
        throw std::bad_alloc();
    return value;
}

} // namespace

CQ_Attrib::CQ_Attrib(int number) : m_Value(NewValue(number)) {}

CQ_Attrib::CQ_Attrib(const CQ_Attrib& other) : m_Value(NewValue(other.GetNumber())) {
    CopyAttribValue(m_Value, other.m_Value);
}

CQ_Attrib& CQ_Attrib::operator=(const CQ_Attrib& other) {
    if (this != &other)
        AssignValue(other.m_Value);
    return *this;
}

CQ_Attrib::~CQ_Attrib() {
    _freeAttrStrukt(m_Value);
}

// The existing structure is refilled, not replaced, so pointers from Value() stay valid. Null
// leaves the attribute unchanged.
void CQ_Attrib::AssignValue(const Attrib19er_t* value) {
    // Assigning an attribute its own value must not release the text it copies from.
    if (value && value != m_Value)
        CopyAttribValue(m_Value, value);
}

Attrib19er_t* CQ_Attrib::Value() {
    return m_Value;
}

const Attrib19er_t* CQ_Attrib::Value() const {
    return m_Value;
}

int CQ_Attrib::GetNumber() const {
    return m_Value->number;
}

std::int32_t CQ_Attrib::GetType() const {
    return m_Value->type;
}
