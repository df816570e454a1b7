#include "host/libraries/attributes/attrib_copy.h"

void CopyAttribValue(Attrib19er_t* target, const Attrib19er_t* source) {
    switch (source->type) {
    case AttribType::Text:
        _setStringAttrib(target, source->number, source->value.text);
        break;
    case AttribType::Real:
        _setRealAttrib(target, source->number, source->value.real);
        break;
    case AttribType::Integer:
        _setIntAttrib(target, source->number, source->value.integer);
        break;
    case AttribType::Date:
        _setDatumAttrib(target, source->number, source->value.integer);
        break;
    default:
        // A value of no known type keeps only its number; a text of the target is released first.
        _setIntAttrib(target, source->number, 0);
        target->type = AttribType::None;
        target->value.real = 0.0;
        break;
    }
}
