/*
 * Translates between the codes and letters of host records and the enumerations of
 * ControlProperty. Each pair of functions searches a constant table or checks a range, and
 * replaces what it does not find with a fixed fallback instead of reporting an error. A fallback
 * can therefore change a record that is read and written again: an unknown format letter Z is read
 * as FormatType_Text and written as A. The functions keep no state between calls.
 */
#include "legacy/model/control_property_codes.h"

#include <QMetaEnum>

#include <algorithm>
#include <array>
#include <utility>

namespace KorvaneWpfControls::ControlPropertyCodes {

namespace {

constexpr wchar_t Blank = L' ';
constexpr wchar_t DigitZero = L'0';
// The code of TextAlignment::Center in AlignmentsByCode, so an unknown alignment is written as the
// code that reads back as Center, the fallback in the other direction.
constexpr int DefaultAlignmentCode = 3;
// An unlisted code such as 9 is read as BMK_DataType_Undefined, which has no entry, and is written
// back as 1, the code of BMK_DataType_Character.
constexpr int DefaultMethodKeyCode = 1;

template <class E, std::size_t N> using Table = std::array<std::pair<E, wchar_t>, N>;

// Letters must stay unique here: reading takes the first entry with the letter, so a second entry
// sharing it could be written but never read back.
const Table<CP::FormatTypeEnum, 14> Formats{{
    {CP::FormatType_Float, L'F'},
    {CP::FormatType_TevFloat, L'G'},
    {CP::FormatType_Exponent, L'E'},
    {CP::FormatType_Kote, L'K'},
    {CP::FormatType_Currency, L'W'},
    {CP::FormatType_Feet, L'T'},
    {CP::FormatType_Inch, L'N'},
    {CP::FormatType_Integer, L'I'},
    {CP::FormatType_Short, L'S'},
    {CP::FormatType_Text, L'A'},
    {CP::FormatType_Date, L'D'},
    {CP::FormatType_TevAngle, L'U'},
    {CP::FormatType_Weight, L'M'},
    {CP::FormatType_TevKote, L'H'},
}};

const Table<CP::ButtonStyleEnum, 4> Styles{{
    {CP::BStyle_19th, L'F'},
    {CP::BStyle_Method, L'D'},
    {CP::BStyle_Std, L'M'},
    {CP::BStyle_Text, L'T'},
}};

// DType_WStrg writes as C but C always reads as DType_String: it stands after it.
const Table<CP::DataTypeEnum, 10> DataTypes{{
    {CP::DType_String, L'C'},
    {CP::DType_Int, L'I'},
    {CP::DType_Real, L'R'},
    {CP::DType_Date, L'D'},
    {CP::DType_WStrg, L'C'},
    {CP::DType_RPtr, L'P'},
    {CP::DType_IPtr, L'Y'},
    {CP::DType_ByteVec, L'B'},
    {CP::DType_STRgVec, L'S'},
    {CP::DType_Enum, L'E'},
}};

// The codes have gaps (9 to 14 are absent), so they are looked up and never used as an index.
const std::array<std::pair<CP::BMK_DataTypeEnum, int>, 11> MethodKeyTypes{{
    {CP::BMK_DataType_Empty, 0},
    {CP::BMK_DataType_Character, 1},
    {CP::BMK_DataType_Short, 2},
    {CP::BMK_DataType_Long, 3},
    {CP::BMK_DataType_Float, 4},
    {CP::BMK_DataType_Double, 5},
    {CP::BMK_DataType_TEV_REAL_t, 6},
    {CP::BMK_DataType_Allow_Animation, 7},
    {CP::BMK_DataType_User_Defined, 8},
    {CP::BMK_DataType_AnimationPreview, 15},
    {CP::BMK_DataType_23392, 23392},
}};

// Separate from DimensionsToHost because several dimensions share a code there and reading has to
// settle on one: 2 gives dm, 3 gives m and 6 gives m2. Codes without an entry, such as 5, give
// DimType_No.
const std::array<std::pair<int, CP::DisplayedDimensionTypeEnum>, 7> DimensionsFromHost{{
    {0, CP::DimType_mm},
    {1, CP::DimType_cm},
    {2, CP::DimType_dm},
    {3, CP::DimType_m},
    {4, CP::DimType_dm2},
    {6, CP::DimType_m2},
    {9, CP::DimType_m3},
}};

// A code is the length unit's code times its power: dm is 2, dm2 is 4, dm3 is 6. Codes thus
// coincide, and cm2, written as 2, reads back as dm.
const std::array<std::pair<CP::DisplayedDimensionTypeEnum, int>, 10> DimensionsToHost{{
    {CP::DimType_mm, 0},
    {CP::DimType_cm, 1},
    {CP::DimType_dm, 2},
    {CP::DimType_m, 3},
    {CP::DimType_cm2, 2},
    {CP::DimType_dm2, 4},
    {CP::DimType_m2, 6},
    {CP::DimType_cm3, 3},
    {CP::DimType_dm3, 6},
    {CP::DimType_m3, 9},
}};

// The position is the code, from 0 for Justify to 3 for Center; reordering the entries changes
// what is read and written.
const std::array<CP::TextAlignment, 4> AlignmentsByCode{CP::TextAlignment::Justify, CP::TextAlignment::Left,
                                                        CP::TextAlignment::Right, CP::TextAlignment::Center};

// Linear search that returns the first match or the table's end(). Callers must compare with end()
// of the same table before they dereference the result.
template <class T, class K> auto FindFirst(const T& table, const K& key) {
    return std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == key; });
}
template <class T, class V> auto FindSecond(const T& table, const V& value) {
    return std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.second == value; });
}

} // namespace

CP::FormatTypeEnum FormatTypeFromCharacter(wchar_t character) {
    const auto it = FindSecond(Formats, character);
    return it == Formats.end() ? CP::FormatType_Text : it->first;
}

wchar_t CharacterOfFormatType(CP::FormatTypeEnum format) {
    const auto it = FindFirst(Formats, format);
    return it == Formats.end() ? Blank : it->second;
}

// Lists the formats without decimals, so a format added to the enumeration counts as numeric until
// it is named here.
bool IsNumericFormat(CP::FormatTypeEnum format) {
    switch (format) {
    case CP::FormatType_Integer:
    case CP::FormatType_Short:
    case CP::FormatType_Text:
    case CP::FormatType_Date:
    case CP::FormatType_Undefined:
        return false;
    default:
        return true;
    }
}

CP::ButtonStyleEnum ButtonStyleFromCharacter(wchar_t character) {
    const auto it = FindSecond(Styles, character);
    return it == Styles.end() ? CP::BStyle_Undefined : it->first;
}

wchar_t CharacterOfButtonStyle(CP::ButtonStyleEnum style) {
    const auto it = FindFirst(Styles, style);
    return it == Styles.end() ? Blank : it->second;
}

// No entry has the digit 0, so what CharacterOfDataType writes for an unknown type reads back as
// DType_Undefined.
CP::DataTypeEnum DataTypeFromCharacter(wchar_t character) {
    const auto it = FindSecond(DataTypes, character);
    return it == DataTypes.end() ? CP::DType_Undefined : it->first;
}

wchar_t CharacterOfDataType(CP::DataTypeEnum type) {
    const auto it = FindFirst(DataTypes, type);
    return it == DataTypes.end() ? DigitZero : it->second;
}

CP::TextAlignment TextAlignmentFromCode(int code) {
    // The lower bound is tested before the cast, since a negative code would turn into a huge
    // index.
    return code >= 0 && code < int(AlignmentsByCode.size()) ? AlignmentsByCode[std::size_t(code)]
                                                            : CP::TextAlignment::Center;
}

int CodeOfTextAlignment(CP::TextAlignment alignment) {
    const auto it = std::find(AlignmentsByCode.begin(), AlignmentsByCode.end(), alignment);
    return it == AlignmentsByCode.end() ? DefaultAlignmentCode : int(it - AlignmentsByCode.begin());
}

CP::TextFrameTypeEnum TextFrameFromCode(int code) {
    // The enumerators' own values serve as codes, with no table between; changing their values or
    // order changes the record format.
    return code >= CP::TextFrameType_NoFrame && code <= CP::TextFrameType_Rounded
               ? CP::TextFrameTypeEnum(code)
               : CP::TextFrameType_NoFrame;
}

int CodeOfTextFrame(CP::TextFrameTypeEnum frame) {
    return frame >= CP::TextFrameType_NoFrame && frame <= CP::TextFrameType_Rounded ? int(frame) : 0;
}

CP::BMK_DataTypeEnum MethodKeyTypeFromCode(int code) {
    const auto it = FindSecond(MethodKeyTypes, code);
    return it == MethodKeyTypes.end() ? CP::BMK_DataType_Undefined : it->first;
}

int CodeOfMethodKeyType(CP::BMK_DataTypeEnum type) {
    const auto it = FindFirst(MethodKeyTypes, type);
    return it == MethodKeyTypes.end() ? DefaultMethodKeyCode : it->second;
}

CP::DisplayedDimensionTypeEnum DimensionFromCode(int code) {
    const auto it = FindFirst(DimensionsFromHost, code);
    return it == DimensionsFromHost.end() ? CP::DimType_No : it->second;
}

int CodeOfDimension(CP::DisplayedDimensionTypeEnum dimension) {
    const auto it = FindFirst(DimensionsToHost, dimension);
    return it == DimensionsToHost.end() ? 0 : it->second;
}

bool IsNamedAttribute(int number) {
    // valueToKey returns null for a number without an enumerator. fromType needs the enumeration
    // to be registered with Qt's meta-object system.
    return QMetaEnum::fromType<CP::ButtonAttrEnum>().valueToKey(number) != nullptr;
}

} // namespace KorvaneWpfControls::ControlPropertyCodes
