/*
 * Stores attributes in a map by number, where the set owns a private copy of each structure. A
 * pointer from getAttribValue stays valid until that number is inserted again or the set is
 * destroyed.
 */
#include "include/tevkor/attributes.h"

#include "host/libraries/attributes/attrib_copy.h"

#include <map>

struct CQ_AttribSet::Private {
    std::map<int, Attrib19er_t*> values;
};

CQ_AttribSet::CQ_AttribSet() : d(std::make_unique<Private>()) {}

CQ_AttribSet::~CQ_AttribSet() {
    for (auto& [number, value] : d->values)
        _freeAttrStrukt(value);
}

bool CQ_AttribSet::insertAttrib(const Attrib19er_t* attribute) {
    if (!attribute || attribute->number <= 0)
        return false;
    Attrib19er_t* copy = _initAttrStrukt(attribute->number);
    if (!copy)
        return false;
    CopyAttribValue(copy, attribute);
    // A new number gets a null slot, which _freeAttrStrukt accepts. The copy is finished before
    // the old value is freed, so inserting a value obtained from this set works.
    Attrib19er_t*& slot = d->values[attribute->number];
    _freeAttrStrukt(slot);
    slot = copy;
    return true;
}

Attrib19er_t* CQ_AttribSet::getAttribValue(int number) const {
    const auto it = d->values.find(number);
    return it == d->values.end() ? nullptr : it->second;
}

int CQ_AttribSet::count() const {
    return static_cast<int>(d->values.size());
}
