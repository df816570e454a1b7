#include "include/tevkor/legacy_format_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr char16_t Separator = u';';
constexpr char16_t Escape = u'\\';
constexpr std::size_t MaxLengthDigits = 4;
constexpr std::size_t MaxDecimalDigits = 2;
constexpr int MaxMethodKeyEntries = 8;
constexpr int MaxCode = 3; // alignment and frame codes run from 0 to 3
constexpr int SignedByteMin = -128;
constexpr int SignedByteMax = 127;
constexpr int OutOfRangeMax = 65535;

// One field of the text, unescaped, with where it started.
struct Piece {
    std::u16string text;
    std::size_t position;
};

// Splits at unescaped separators; "\;" is a separator in the text and "\\" a backslash.
std::vector<Piece> Split(std::u16string_view text) {
    std::vector<Piece> pieces(1, Piece{{}, 0});
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == Escape && i + 1 < text.size() && (text[i + 1] == Separator || text[i + 1] == Escape)) {
            pieces.back().text.push_back(text[++i]);
        } else if (c == Separator) {
            pieces.push_back(Piece{{}, i + 1});
        } else {
            pieces.back().text.push_back(c);
        }
    }
    return pieces;
}

std::optional<std::string> Ascii(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c > 0x7F)
            return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::optional<long long> Integer(std::u16string_view text, long long low, long long high) {
    const auto ascii = Ascii(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    long long value = 0;
    const char* end = ascii->data() + ascii->size();
    const auto [ptr, ec] = std::from_chars(ascii->data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> Number(std::u16string_view text) {
    const auto ascii = Ascii(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    double value = 0;
    const char* end = ascii->data() + ascii->size();
    const auto [ptr, ec] = std::from_chars(ascii->data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsDigits(std::u16string_view text, std::size_t maxDigits) {
    return !text.empty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The data type a kind letter implies when the text gives none.
char16_t DataTypeOfKind(char16_t kind) {
    switch (kind) {
    case u'A':
        return u'C';
    case u'D':
        return u'D';
    case u'I':
    case u'S':
        return u'I';
    default:
        return u'R';
    }
}

constexpr std::u16string_view Kinds = u"ADEFGHIKMNSTUW";
constexpr std::u16string_view Styles = u"DFMT";
constexpr std::u16string_view DataTypes = u"BCDEIPRSY";

bool ValidFormatCode(std::u16string_view code) {
    if (code.empty() || Kinds.find(code[0]) == std::u16string_view::npos)
        return false;
    const std::u16string_view rest = code.substr(1);
    if (rest.empty())
        return true;
    const std::size_t dot = rest.find(u'.');
    if (dot == std::u16string_view::npos)
        return IsDigits(rest, MaxLengthDigits);
    return IsDigits(rest.substr(0, dot), MaxLengthDigits) && IsDigits(rest.substr(dot + 1), MaxDecimalDigits);
}

template <std::size_t N> bool CopyText(char16_t (&field)[N], std::u16string_view text) {
    if (text.size() >= N)
        return false;
    std::fill(std::begin(field), std::end(field), u'\0');
    std::copy(text.begin(), text.end(), field);
    return true;
}

// What a text field key writes to.
using TextSetter = bool (*)(BUTTONTEXT&, std::u16string_view);

struct TextField {
    std::u16string_view key;
    TextSetter set;
};

const std::array<TextField, 7> TextFields{{
    {u"L", [](BUTTONTEXT& r, std::u16string_view t) { return CopyText(r.label, t); }},
    {u"TT", [](BUTTONTEXT& r, std::u16string_view t) { return CopyText(r.tailText, t); }},
    {u"FT", [](BUTTONTEXT& r, std::u16string_view t) { return CopyText(r.frontText, t); }},
    {u"ET", [](BUTTONTEXT& r, std::u16string_view t) { return CopyText(r.endText, t); }},
    {u"I1", [](BUTTONTEXT& r, std::u16string_view t) { return CopyText(r.invisibleText1, t); }},
    {u"I2", [](BUTTONTEXT& r, std::u16string_view t) { return CopyText(r.invisibleText2, t); }},
    {u"V", [](BUTTONTEXT& r, std::u16string_view t) { return CopyText(r.displayedString, t); }},
}};

// Flags: a key without a value that switches one thing on.
struct Flag {
    std::u16string_view key;
    void (*set)(BUTTONTEXT&);
};

const std::array<Flag, 6> Flags{{
    {u"SIGN", [](BUTTONTEXT& r) { r.signFlagsOrNextControl |= ButtonTextSign::AlwaysShown; }},
    {u"SUP", [](BUTTONTEXT& r) { r.signFlagsOrNextControl |= ButtonTextSign::Superscript; }},
    {u"RZ", [](BUTTONTEXT& r) { r.signFlagsOrNextControl |= ButtonTextSign::RemoveTrailingZeros; }},
    {u"NZ", [](BUTTONTEXT& r) { r.zeroNotDisplayed = 1; }},
    {u"UNIT", [](BUTTONTEXT& r) { r.unitDisplayed = 1; }},
    {u"I1V", [](BUTTONTEXT& r) { r.invisibleText1Displayed = 1; }},
}};

std::vector<std::u16string_view> List(std::u16string_view text) {
    std::vector<std::u16string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(u',', start);
        items.push_back(text.substr(start, comma == std::u16string_view::npos ? comma : comma - start));
        if (comma == std::u16string_view::npos)
            return items;
        start = comma + 1;
    }
}

// Applies one key with its value; false when the value is bad. Unknown keys are told apart by `known`.
FormatTextError ApplyValue(BUTTONTEXT& r, std::u16string_view key, std::u16string_view value,
                           bool& styleGiven, bool& typeGiven) {
    for (const TextField& field : TextFields) {
        if (field.key == key)
            return field.set(r, value) ? FormatTextError::None : FormatTextError::TextTooLong;
    }
    if (key == u"B" || key == u"C") {
        const std::u16string_view allowed = key == u"B" ? Styles : DataTypes;
        if (value.size() != 1 || allowed.find(value[0]) == std::u16string_view::npos)
            return FormatTextError::BadValue;
        (key == u"B" ? r.buttonStyle : r.dataType) = value[0];
        (key == u"B" ? styleGiven : typeGiven) = true;
        return FormatTextError::None;
    }
    if (key == u"MIN" || key == u"MAX" || key == u"DEF" || key == u"DV") {
        const auto number = Number(value);
        if (!number)
            return FormatTextError::BadValue;
        double& target = key == u"MIN"   ? r.minimum
                         : key == u"MAX" ? r.maximum
                         : key == u"DEF" ? r.defaultValue
                                         : r.displayedDouble;
        target = *number;
        return FormatTextError::None;
    }
    if (key == u"AT" || key == u"DIM" || key == u"IV") {
        const auto number = Integer(value, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
        if (!number)
            return FormatTextError::BadValue;
        std::int32_t& target = key == u"AT"    ? r.attributeNumber
                               : key == u"DIM" ? r.displayedDimensionType
                                               : r.displayedInt;
        target = static_cast<std::int32_t>(*number);
        return FormatTextError::None;
    }
    if (key == u"AL" || key == u"FR") {
        const auto code = Integer(value, 0, MaxCode);
        if (!code)
            return FormatTextError::BadValue;
        (key == u"AL" ? r.alignment : r.frame) = static_cast<std::uint16_t>(*code);
        return FormatTextError::None;
    }
    if (key == u"K") {
        const auto items = List(value);
        if (items.size() > MaxMethodKeyEntries)
            return FormatTextError::BadValue;
        std::array<std::uint16_t, MaxMethodKeyEntries> key16{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto entry = Integer(items[i], 0, std::numeric_limits<std::uint16_t>::max());
            if (!entry)
                return FormatTextError::BadValue;
            key16[i] = static_cast<std::uint16_t>(*entry);
        }
        std::copy(key16.begin(), key16.end(), r.methodKey);
        r.methodKeyCount = static_cast<std::uint16_t>(items.size());
        return FormatTextError::None;
    }
    if (key == u"NX") {
        const auto items = List(value);
        if (items.size() == 1) {
            // One number: the next control by number alone, the record's out-of-range layout.
            const auto number = Integer(items[0], 0, OutOfRangeMax);
            if (!number)
                return FormatTextError::BadValue;
            r.nextControlA = -1;
            r.nextControlB = -1;
            r.signFlagsOrNextControl = static_cast<std::uint16_t>(*number);
            return FormatTextError::None;
        }
        if (items.size() != 2)
            return FormatTextError::BadValue;
        const auto a = Integer(items[0], SignedByteMin, SignedByteMax);
        const auto b = Integer(items[1], SignedByteMin, SignedByteMax);
        if (!a || !b || (*a == -1 && *b == -1))
            return FormatTextError::BadValue;
        r.nextControlA = static_cast<std::int8_t>(*a);
        r.nextControlB = static_cast<std::int8_t>(*b);
        return FormatTextError::None;
    }
    return FormatTextError::UnknownField;
}

} // namespace

FormatTextResult AnalyseLegacyFormatText(std::u16string_view text, BUTTONTEXT& record) {
    if (text.empty())
        return {FormatTextError::Empty, 0};
    BUTTONTEXT work = record;
    const std::vector<Piece> pieces = Split(text);
    const std::u16string& code = pieces.front().text;
    if (!ValidFormatCode(code) || code.size() >= std::size(work.format))
        return {FormatTextError::BadFormatCode, 0};
    CopyText(work.format, code);
    bool styleGiven = false;
    bool typeGiven = false;
    bool outOfRange = false;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::u16string_view piece = pieces[i].text;
        const std::size_t equals = piece.find(u'=');
        if (equals == std::u16string_view::npos) {
            const auto flag =
                std::find_if(Flags.begin(), Flags.end(), [&](const Flag& f) { return f.key == piece; });
            if (flag == Flags.end())
                return {FormatTextError::UnknownField, pieces[i].position};
            flag->set(work);
            continue;
        }
        const std::u16string_view key = piece.substr(0, equals);
        const FormatTextError error = ApplyValue(work, key, piece.substr(equals + 1), styleGiven, typeGiven);
        if (error != FormatTextError::None)
            return {error, pieces[i].position};
        if (key == u"NX")
            outOfRange = work.nextControlA == -1 && work.nextControlB == -1;
    }
    // The sign word carries the next-control number in the out-of-range layout: sign flags do not fit.
    if (outOfRange && text.find(u"NX=") != std::u16string_view::npos) {
        for (const Piece& piece : pieces) {
            if (piece.text == u"SIGN" || piece.text == u"SUP" || piece.text == u"RZ")
                return {FormatTextError::BadValue, piece.position};
        }
    }
    if (!typeGiven)
        work.dataType = DataTypeOfKind(code[0]);
    if (!styleGiven && work.buttonStyle == 0)
        work.buttonStyle = u'M';
    record = work;
    return {};
}
