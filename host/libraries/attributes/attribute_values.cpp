/*
 * Allocates, fills and frees attribute structures, and holds two small helpers for numbers and
 * text. A structure owns its text, and its type says whether there is one. The setters therefore
 * release the old value before they change the type, and they ignore a null structure.
 */
#include "include/tevkor/attributes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

namespace {

// This must run while the type still describes the stored value; after a change of type the text
// would be leaked, or a number would be freed as a pointer.
void ReleaseText(Attrib19er_t* attribute) {
    if (attribute->type == AttribType::Text) {
        std::free(attribute->value.text);
        attribute->value.text = nullptr;
    }
}

// Null is copied as an empty string, so a null result means that the allocation failed.
wchar_t* CopyText(const wchar_t* text) {
    const std::size_t length = text ? std::wcslen(text) : 0;
    auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
    if (!copy)
        return nullptr;
    if (length)
        std::wmemcpy(copy, text, length);
    copy[length] = L'\0';
    return copy;
}

} // namespace

Attrib19er_t* _initAttrStrukt(int number) {
    auto* attribute = static_cast<Attrib19er_t*>(std::calloc(1, sizeof(Attrib19er_t)));
    if (attribute)
        attribute->number = number;
    return attribute;
}

void _freeAttrStrukt(Attrib19er_t* attribute) {
    if (!attribute)
        return;
    ReleaseText(attribute);
    std::free(attribute);
}

void _setStringAttrib(Attrib19er_t* attribute, int number, const wchar_t* text) {
    if (!attribute)
        return;
    // The copy is made before the release because text may point to the string this attribute
    // holds now.
    wchar_t* copy = CopyText(text);
    ReleaseText(attribute);
    attribute->number = number;
    attribute->type = AttribType::Text;
    attribute->value.text = copy;
}

void _setDatumAttrib(Attrib19er_t* attribute, int number, int dateValue) {
    if (!attribute)
        return;
    ReleaseText(attribute);
    attribute->number = number;
    attribute->type = AttribType::Date;
    attribute->value.integer = dateValue;
}

void _setRealAttrib(Attrib19er_t* attribute, int number, double value) {
    if (!attribute)
        return;
    ReleaseText(attribute);
    attribute->number = number;
    attribute->type = AttribType::Real;
    attribute->value.real = value;
}

void _setIntAttrib(Attrib19er_t* attribute, int number, int value) {
    if (!attribute)
        return;
    ReleaseText(attribute);
    attribute->number = number;
    attribute->type = AttribType::Integer;
    attribute->value.integer = value;
}

int real2int(double value) {
    // NaN would fail both range tests below and reach the cast, where its conversion is undefined.
    if (std::isnan(value))
        return 0;
    constexpr double Low = std::numeric_limits<int>::min();
    constexpr double High = std::numeric_limits<int>::max();
    // Values outside the range are clamped: 3e9 gives 2147483647.
    if (value <= Low)
        return std::numeric_limits<int>::min();
    if (value >= High)
        return std::numeric_limits<int>::max();
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(value));
}

std::wstring StringLeftAligned(const std::wstring& text) {
    // Only spaces are removed, not tabs, and a text of nothing but spaces becomes empty.
    const std::size_t first = text.find_first_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : text.substr(first);
}
