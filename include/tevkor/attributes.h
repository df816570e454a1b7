#pragma once

#include "include/tevkor/tevkor_export.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The host's attribute values and attribute sets.

// Type codes of an attribute value.
namespace AttribType {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Text = 'C';
inline constexpr std::int32_t Date = 'D';
inline constexpr std::int32_t Integer = 'I';
inline constexpr std::int32_t Real = 'R';
} // namespace AttribType

// One attribute value. A text value is a malloc'ed wide text the value owns.
struct Attrib19er_t {
    std::int32_t number;
    std::int32_t reserved4;
    std::int32_t type;
    std::int32_t reserved12;
    union {
        double real;
        std::int32_t integer; // ints and dates
        wchar_t* text;
    } value;
};
static_assert(sizeof(Attrib19er_t) == 24);

// A new attribute value of no type with the number; free it with _freeAttrStrukt.
TEVKOR_EXPORT Attrib19er_t* _initAttrStrukt(int number);
// Frees the value and its text; null is ignored.
TEVKOR_EXPORT void _freeAttrStrukt(Attrib19er_t* attribute);
// Makes the value a text (a copy; null reads as empty).
TEVKOR_EXPORT void _setStringAttrib(Attrib19er_t* attribute, int number, const wchar_t* text);
// Makes the value a date (a host date value yyyymmdd).
TEVKOR_EXPORT void _setDatumAttrib(Attrib19er_t* attribute, int number, int dateValue);
// Makes the value a real.
TEVKOR_EXPORT void _setRealAttrib(Attrib19er_t* attribute, int number, double value);
// Makes the value an int.
TEVKOR_EXPORT void _setIntAttrib(Attrib19er_t* attribute, int number, int value);

// One attribute as an object: its number, type and value, which it owns (a text as its own copy).
class TEVKOR_EXPORT CQ_Attrib {
public:
    // An attribute of no type with the number.
    explicit CQ_Attrib(int number = 0);
    CQ_Attrib(const CQ_Attrib& other);
    CQ_Attrib& operator=(const CQ_Attrib& other);
    ~CQ_Attrib();

    // Copies number, type and value of `value`; null leaves the attribute as it is.
    void AssignValue(const Attrib19er_t* value);
    // The value as the host's functions read and change it; the attribute keeps it.
    Attrib19er_t* Value();
    const Attrib19er_t* Value() const;
    // The attribute's number.
    int GetNumber() const;
    // The type code of the value (AttribType).
    std::int32_t GetType() const;

private:
    Attrib19er_t* m_Value;
};

// An ordered set of attribute values, one per number; it owns copies of what is put in.
class TEVKOR_EXPORT CQ_AttribSet {
public:
    CQ_AttribSet();
    virtual ~CQ_AttribSet();
    CQ_AttribSet(const CQ_AttribSet&) = delete;
    CQ_AttribSet& operator=(const CQ_AttribSet&) = delete;

    // Stores a copy of the attribute, replacing one of the same number; false for null or number <= 0.
    virtual bool insertAttrib(const Attrib19er_t* attribute);
    // The stored value of that number, or null. The set keeps it.
    Attrib19er_t* getAttribValue(int number) const;
    // The number of values held.
    int count() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// One entry of the host's attribute table.
struct AttributeDefinition {
    int number;
    const wchar_t* name;
    std::int32_t type; // AttribType
    int decimals;      // for reals: the decimals the host shows
};

// The host's attribute table, ordered by number.
TEVKOR_EXPORT const std::vector<AttributeDefinition>& AttributeDefinitions();
// The definition of a number, or null.
TEVKOR_EXPORT const AttributeDefinition* FindAttributeDefinition(int number);
// The number of the attribute whose name equals the text without its trailing blanks; 0 when none.
// The resource buffer is the document's (its own attributes are the host's); null is allowed.
TEVKOR_EXPORT int holeAttributNummer(const void* resourceBuffer, const wchar_t* name);

// Rounds to the nearest int, halves to even, saturating at the int range; NaN gives 0.
TEVKOR_EXPORT int real2int(double value);
// The text without its leading blanks.
TEVKOR_EXPORT std::wstring StringLeftAligned(const std::wstring& text);
