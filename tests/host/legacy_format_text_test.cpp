/*
 * Checks the parser that turns a legacy format text, a format code followed by fields separated by
 * semicolons, into a BUTTONTEXT record, along with the control and the small helpers around it.
 * The parser tests start each text on a fresh record and look at both outcomes: an accepted text
 * fills its fields, a refused one changes nothing. A last test repeats that all-or-nothing rule
 * with random texts. The other tests cover the control's adapted format, the splitting of format
 * codes, rounding, and attribute sets and names.
 */
#include "include/tevkor/attributes.h"
#include "include/tevkor/korvane_control.h"
#include "include/tevkor/legacy_format_text.h"

#include "tests/fixture/test_fixture.h"

#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace {

// Reads up to the terminating zero, so a field is compared by its text and not by what lies behind
// it in the array.
std::u16string Field(const char16_t* field) {
    return std::u16string(field);
}

BUTTONTEXT Fresh() {
    BUTTONTEXT record;
    initButtonText(&record);
    return record;
}

// Each row brings its own check, because each text fills different fields.
struct GoodCase {
    const char16_t* text;
    std::function<void(const BUTTONTEXT&)> check;
};

class LegacyFormatTextTest : public formloom::test::FormloomTest {};

TEST_F(LegacyFormatTextTest, AcceptedTextsFillTheirFields) {
    const GoodCase cases[] = {
        {u"F10.3",
         [](const BUTTONTEXT& r) {
             EXPECT_EQ(Field(r.format), u"F10.3");
             EXPECT_EQ(r.dataType, u'R');
             // The text has no B field, so this is the style a record has without one.
             EXPECT_EQ(r.buttonStyle, u'M');
         }},
        {u"A40", [](const BUTTONTEXT& r) { EXPECT_EQ(r.dataType, u'C'); }},
        {u"I5;AT=200;L=Count;MIN=0;MAX=99.5",
         [](const BUTTONTEXT& r) {
             EXPECT_EQ(r.dataType, u'I');
             EXPECT_EQ(r.attributeNumber, 200);
             EXPECT_EQ(Field(r.label), u"Count");
             EXPECT_EQ(r.minimum, 0.0);
             EXPECT_EQ(r.maximum, 99.5);
         }},
        {u"A8;C=C;B=D;L=Name\\; first;TT=a\\\\b",
         [](const BUTTONTEXT& r) {
             // In the text itself a backslash takes the next character literally: "Name\; first"
             // keeps its semicolon instead of ending the field, and a doubled backslash gives a
             // single one.
             EXPECT_EQ(Field(r.label), u"Name; first");
             EXPECT_EQ(Field(r.tailText), u"a\\b");
             EXPECT_EQ(r.buttonStyle, u'D');
         }},
        {u"G8;NX=300;UNIT",
         [](const BUTTONTEXT& r) {
             EXPECT_EQ(r.nextControlA, -1);
             EXPECT_EQ(r.nextControlB, -1);
             // A single NX number goes into the field that otherwise holds the sign flags, and the
             // pair stays at -1. With two numbers, as in NX=5,2 below, the pair is filled and the
             // field is free for flags. That is why NX=300 together with SIGN is refused.
             EXPECT_EQ(r.signFlagsOrNextControl, 300);
             EXPECT_EQ(r.unitDisplayed, 1);
         }},
        {u"F8.2;NX=5,2;RZ;SIGN;NZ;I1V;AL=1;FR=3;DIM=6",
         [](const BUTTONTEXT& r) {
             EXPECT_EQ(r.nextControlA, 5);
             EXPECT_EQ(r.nextControlB, 2);
             EXPECT_EQ(r.signFlagsOrNextControl,
                       ButtonTextSign::RemoveTrailingZeros | ButtonTextSign::AlwaysShown);
             EXPECT_EQ(r.zeroNotDisplayed, 1);
             EXPECT_EQ(r.invisibleText1Displayed, 1);
             EXPECT_EQ(r.alignment, 1);
             EXPECT_EQ(r.frame, 3);
             EXPECT_EQ(r.displayedDimensionType, 6);
         }},
        {u"I3;K=15,4,1,2,3,4,5,6",
         [](const BUTTONTEXT& r) {
             // Eight keys are the most a text may give; the refused texts include one with nine.
             EXPECT_EQ(r.methodKeyCount, 8);
             EXPECT_EQ(r.methodKey[0], 15);
             EXPECT_EQ(r.methodKey[7], 6);
         }},
        {u"D10;V=01.02.2024;DV=2.5;IV=-7;DEF=1e3",
         [](const BUTTONTEXT& r) {
             EXPECT_EQ(r.dataType, u'D');
             // V is kept as text, so the date is not interpreted, while DV and IV are read as
             // numbers.
             EXPECT_EQ(Field(r.displayedString), u"01.02.2024");
             EXPECT_EQ(r.displayedDouble, 2.5);
             EXPECT_EQ(r.displayedInt, -7);
             EXPECT_EQ(r.defaultValue, 1000.0);
         }},
        {u"W", [](const BUTTONTEXT& r) { EXPECT_EQ(Field(r.format), u"W"); }},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        BUTTONTEXT record = Fresh();
        // Stops the test at the first refused text, since the row's check would only read fields
        // that were never filled.
        ASSERT_TRUE(AnalyseLegacyFormatText(c.text, record).ok());
        c.check(record);
    }
}

TEST_F(LegacyFormatTextTest, RefusedTextsLeaveTheRecordAlone) {
    // The 33 characters belong to TT, the tail text; a text too long for its field has its own
    // error and is not cut off.
    const std::u16string longLabel = u"F3;TT=" + std::u16string(33, u'x');
    const struct {
        std::u16string text;
        FormatTextError error;
    } cases[] = {
        {u"", FormatTextError::Empty},
        {u"B10", FormatTextError::BadFormatCode},
        {u"F10.", FormatTextError::BadFormatCode},
        {u"F12345", FormatTextError::BadFormatCode},
        {u"F10.3;Q=1", FormatTextError::UnknownField},
        {u"F10.3;BOLD", FormatTextError::UnknownField},
        {u"F10.3;MIN=abc", FormatTextError::BadValue},
        {u"F10.3;MAX=inf", FormatTextError::BadValue},
        {u"F10.3;AL=4", FormatTextError::BadValue},
        {u"I3;K=1,2,3,4,5,6,7,8,9", FormatTextError::BadValue},
        {u"I3;K=70000", FormatTextError::BadValue},
        {u"I3;NX=128,0", FormatTextError::BadValue},
        {u"I3;NX=-1,-1", FormatTextError::BadValue},
        {u"I3;NX=300;SIGN", FormatTextError::BadValue},
        {u"I3;B=X", FormatTextError::BadValue},
        {longLabel, FormatTextError::TextTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        BUTTONTEXT record = Fresh();
        // A fresh label is empty, so clearing it would go unnoticed; a known text in it shows
        // whether a refused analysis touched the record.
        std::u16string before = u"kept";
        std::copy(before.begin(), before.end() + 1, record.label);
        const FormatTextResult result = AnalyseLegacyFormatText(c.text, record);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(Field(record.label), u"kept");
        // Several refused texts begin with a valid code: F10.3;Q=1 fails only at its second field,
        // yet F10.3 must not have reached the record.
        EXPECT_EQ(Field(record.format), u"");
    }
}

TEST_F(LegacyFormatTextTest, ControlAdaptsHostFloatsToTheAttributeUnlessSwitchedOff) {
    CKorvaneControl control;
    ASSERT_TRUE(control.Initialize(L"G8.0;AT=110", 1, 2, 0, 0));
    EXPECT_EQ(Field(control.GetButtonText().format), u"G8.2"); // the area attribute keeps two decimals
    // The switch stays with the control, so it affects the next Initialize: the same text now
    // keeps its G8.0.
    control.SetAnalyseUpToTevFormatOFF();
    ASSERT_TRUE(control.Initialize(L"G8.0;AT=110", 1, 2, 0, 0));
    EXPECT_EQ(Field(control.GetButtonText().format), u"G8.0");
    EXPECT_FALSE(control.Initialize(L"Z", 1, 2, 0, 0));
    // Unlike the bare parser, a control that refuses a text does not keep the earlier one: the
    // G8.0 from the call before is gone.
    EXPECT_EQ(Field(control.GetButtonText().format), u"");
    EXPECT_FALSE(control.Initialize(nullptr, 1, 2, 0, 0));
}

// A part the code leaves out is reported as -1: A40 has no decimals, W has neither length nor
// decimals. Decimals without a length, as in F.3, are refused.
TEST_F(LegacyFormatTextTest, FormatCodesSplitIntoKindLengthAndDecimals) {
    const struct {
        const wchar_t* code;
        bool ok;
        wchar_t kind;
        int length;
        int precision;
    } cases[] = {
        {L"F10.3", true, L'F', 10, 3}, {L"A40", true, L'A', 40, -1}, {L"W", true, L'W', -1, -1},
        {L"F.3", false, 0, 0, 0},      {L"f10", false, 0, 0, 0},     {L"F10x", false, 0, 0, 0},
        {L"", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        wchar_t kind = 0;
        int length = 0;
        int precision = 0;
        EXPECT_EQ(getFormatKenner(c.code, kind, length, precision), c.ok);
        // The outputs are compared for accepted codes only; the zeros in the refused rows are
        // never looked at.
        if (c.ok) {
            EXPECT_EQ(kind, c.kind);
            EXPECT_EQ(length, c.length);
            EXPECT_EQ(precision, c.precision);
        }
    }
    wchar_t kind = 0;
    int length = 0;
    int precision = 0;
    EXPECT_FALSE(getFormatKenner(nullptr, kind, length, precision));
}

// A half goes to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond the int range stop
// at its ends and NaN gives 0, where a plain cast would be undefined behaviour.
TEST_F(LegacyFormatTextTest, RoundingIsHalvesToEvenAndSaturates) {
    const struct {
        double value;
        int expected;
    } cases[] = {{0.5, 0},        {1.5, 2},         {2.5, 2}, {-2.5, -2},         {2.4999, 2},
                 {1e12, INT_MAX}, {-1e12, INT_MIN}, {NAN, 0}, {INFINITY, INT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(real2int(c.value), c.expected) << c.value;
}

TEST_F(LegacyFormatTextTest, AttributeSetKeepsOneCopyPerNumber) {
    CQ_AttribSet set;
    Attrib19er_t* text = _initAttrStrukt(0);
    _setStringAttrib(text, 120, L"Beton");
    EXPECT_TRUE(set.insertAttrib(text));
    _setStringAttrib(text, 120, L"Holz");
    EXPECT_TRUE(set.insertAttrib(text));
    // Freed before the set is read, so the lookup below works only if the set holds its own copy.
    // The second insert under number 120 replaced the first, which leaves Holz and a count of 1.
    _freeAttrStrukt(text);
    ASSERT_NE(set.getAttribValue(120), nullptr);
    EXPECT_EQ(std::wstring(set.getAttribValue(120)->value.text), L"Holz");
    EXPECT_EQ(set.count(), 1);
    EXPECT_FALSE(set.insertAttrib(nullptr));
    EXPECT_EQ(set.getAttribValue(999), nullptr);
    // Trailing blanks do not count in the name; an unknown or blank name gives 0.
    EXPECT_EQ(holeAttributNummer(nullptr, L"MATERIAL      "), 120);
    EXPECT_EQ(holeAttributNummer(nullptr, L"NOSUCHTHING"), 0);
    EXPECT_EQ(holeAttributNummer(nullptr, L"   "), 0);
}

TEST_F(LegacyFormatTextTest, ArbitraryTextsEitherParseOrChangeNothing) {
    // Texts made of the grammar's own characters reach every branch; a failed analysis must leave every
    // byte of the record as it was.
    constexpr std::u16string_view Alphabet = u"FGAIDNKWXLTMBCVEUQS0123456789.,;=-\\ ";
    constexpr int Texts = 3000;
    constexpr int MaxLength = 40;
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261229);
    // Both bounds are inclusive, hence the size less one. A length of 0 is possible too and gives
    // the empty text.
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, MaxLength);
    // The record has padding, which a copy need not keep: its bytes are what is compared.
    const auto bytesOf = [](const BUTTONTEXT& r) {
        return std::string(reinterpret_cast<const char*>(&r), sizeof r);
    };
    int accepted = 0;
    for (int i = 0; i < Texts; ++i) {
        std::u16string text;
        for (int n = length(random); n > 0; --n)
            text.push_back(Alphabet[pick(random)]);
        BUTTONTEXT record = Fresh();
        // Taken from the very record that is analysed, not from a second fresh one, whose padding
        // could differ.
        const std::string before = bytesOf(record);
        if (AnalyseLegacyFormatText(text, record).ok())
            ++accepted;
        else
            EXPECT_TRUE(bytesOf(record) == before) << std::string(text.begin(), text.end());
    }
    // Without an accepted text the loop would also pass for a parser that refuses everything.
    EXPECT_GT(accepted, 0);
}

} // namespace
