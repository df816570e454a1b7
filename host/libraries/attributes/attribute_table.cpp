/*
 * Holds the fixed table of attribute definitions and finds entries by number or by name. The table
 * lives until the program ends, so returned pointers and references stay valid.
 */
#include "include/tevkor/attributes.h"

#include <algorithm>
#include <cwchar>

const std::vector<AttributeDefinition>& AttributeDefinitions() {
    // The host's own attributes of building elements, by number.
    static const std::vector<AttributeDefinition> table{
        {100, L"HOEHE", AttribType::Real, 3},       {101, L"BREITE", AttribType::Real, 3},
        {102, L"LAENGE", AttribType::Real, 3},      {110, L"FLAECHE", AttribType::Real, 2},
        {120, L"MATERIAL", AttribType::Text, 0},    {131, L"DICKE", AttribType::Real, 3},
        {132, L"TIEFE", AttribType::Real, 3},       {167, L"ABSTAND", AttribType::Real, 3},
        {200, L"ANZAHL", AttribType::Integer, 0},   {210, L"LEERZEILE", AttribType::Integer, 0},
        {221, L"BRUESTUNG", AttribType::Real, 3},   {230, L"WINKEL", AttribType::Real, 3},
        {300, L"DATUM", AttribType::Date, 0},       {400, L"BEZEICHNUNG", AttribType::Text, 0},
        {500, L"SICHTBAR", AttribType::Integer, 0}, {508, L"TRAGEND", AttribType::Integer, 0},
        {600, L"PREIS", AttribType::Real, 2},       {1035, L"SOCKELHOEHE", AttribType::Real, 3},
    };
    return table;
}

const AttributeDefinition* FindAttributeDefinition(int number) {
    const auto& table = AttributeDefinitions();
    // The binary search needs the table in ascending order of number, so a new row must go in its
    // sorted place. It stops at the first number not below the one sought: 109 lands on 110, and
    // the equality test turns that into null.
    const auto it = std::lower_bound(table.begin(), table.end(), number,
                                     [](const AttributeDefinition& d, int n) { return d.number < n; });
    return it != table.end() && it->number == number ? &*it : nullptr;
}

int holeAttributNummer(const void* /*resourceBuffer*/, const wchar_t* name) {
    if (!name)
        return 0;
    // Trailing spaces are ignored, as in names padded to a fixed width: "BREITE  " shrinks from 8
    // to 6 characters and gives 101. Leading spaces and letter case do count.
    std::size_t length = std::wcslen(name);
    while (length > 0 && name[length - 1] == L' ')
        --length;
    if (length == 0)
        return 0;
    for (const AttributeDefinition& definition : AttributeDefinitions()) {
        if (std::wcslen(definition.name) == length && std::wcsncmp(definition.name, name, length) == 0)
            return definition.number;
    }
    // 0 can mean "not found" because no definition has that number.
    return 0;
}
