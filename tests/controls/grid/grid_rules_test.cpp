// The attribute grid's rules as pure functions: column kinds, widths, stored widths, selection requests,
// and the number formats of its cells.
#include "controls/grid/grid_column_rules.h"
#include "legacy/forwarders/grid_attribute_text_rules.h"
#include "tests/fixture/test_fixture.h"

#include <cmath>
#include <limits>

namespace {

using namespace KorvaneWpfControls;
using namespace NativeCallForwarders;
using formloom::test::FormloomTest;

// Needs no mask or table: the rule functions are called directly with plain values.
class GridRulesTest : public FormloomTest {};

TEST_F(GridRulesTest, EveryColumnKindHasItsPropertyHeaderAndCell) {
    // Attributes 230 and 0 stand for those without a kind of their own and fall back to a plain
    // edit box. A null property does not imply that fallback: 16, 221 and 759 have none either and
    // still get a button.
    const struct {
        int attribute;
        const char* property;
        int headerTextId;
        int headerIcon;
        GridCellKind cell;
        GridClickKind click;
    } cases[] = {
        {4, "FileID", 0, 0, GridCellKind::FileIdButton, GridClickKind::Reported},
        {16, nullptr, 0, 0, GridCellKind::Button, GridClickKind::Reported},
        {94, "EbenenKennung", 0, 0, GridCellKind::Image, GridClickKind::Reported},
        {121, "Filling", 2100137, 10593, GridCellKind::FillingCombo, GridClickKind::FocusStep},
        {124, "Hatching", 2100135, 10087, GridCellKind::HatchingCombo, GridClickKind::FocusStep},
        {125, "Facestyle", 100633, 10645, GridCellKind::FaceStyleTree, GridClickKind::FocusStep},
        {126, "Pattern", 2100136, 10065, GridCellKind::PatternCombo, GridClickKind::FocusStep},
        {141, "Layer", 2100093, 10523, GridCellKind::Button, GridClickKind::LayerDialog},
        {210, "SchichtNr", 300531, 0, GridCellKind::Button, GridClickKind::Reported},
        {221, nullptr, 0, 0, GridCellKind::Button, GridClickKind::Reported},
        {333, "BitmapPath", 200704, 14843, GridCellKind::Button, GridClickKind::BitmapDialog},
        {334, "SurfacePath", 401240, 10993, GridCellKind::Button, GridClickKind::SurfaceDialog},
        {345, "LineType", 2100129, 10567, GridCellKind::LineTypeCombo, GridClickKind::FocusStep},
        {346, "LineThickness", 2100128, 10569, GridCellKind::PenCombo, GridClickKind::FocusStep},
        {347, "Color", 2100130, 10525, GridCellKind::ColorCombo, GridClickKind::FocusStep},
        {371, "Charfeld", 0, 0, GridCellKind::CheckOrEditText, GridClickKind::FocusStep},
        {501, "Text1", 0, 0, GridCellKind::CheckOrEditText, GridClickKind::FocusStep},
        {759, nullptr, 0, 0, GridCellKind::Button, GridClickKind::Reported},
        {230, nullptr, 0, 0, GridCellKind::EditBox, GridClickKind::FocusStep},
        {0, nullptr, 0, 0, GridCellKind::EditBox, GridClickKind::FocusStep},
    };
    for (const auto& c : cases) {
        const GridColumnKind kind = GridColumnKindOf(c.attribute);
        // Compares text and accepts two null pointers as equal, while null against an empty string
        // fails; a kind without a property must therefore return null.
        EXPECT_STREQ(kind.property, c.property) << c.attribute;
        EXPECT_EQ(kind.headerTextId, c.headerTextId) << c.attribute;
        EXPECT_EQ(kind.headerIcon, c.headerIcon) << c.attribute;
        EXPECT_EQ(kind.cell, c.cell) << c.attribute;
        EXPECT_EQ(kind.click, c.click) << c.attribute;
    }
}

TEST_F(GridRulesTest, FlagBitsPairsAndCellPictures) {
    // Bit 0x1000 alone does not turn the option on; together with 0x2000 it does.
    EXPECT_FALSE(GridFlags::FromBits(0x1000).contextMenuFromMouseLeftOnly);
    EXPECT_TRUE(GridFlags::FromBits(0x3000).contextMenuFromMouseLeftOnly);
    // Likewise 0x4000 has no effect on the last column until bit 0x1 is set too.
    EXPECT_FALSE(GridFlags::FromBits(0x4000).widenLastColumn);
    EXPECT_TRUE(GridFlags::FromBits(0x4001).widenLastColumn);
    const GridFlags all = GridFlags::FromBits(0x7fff);
    EXPECT_TRUE(all.doNotEdit && all.doNotEditEmptyLines && all.extendedSelection &&
                all.layerNumberShowsAttribute);

    // Values are held to the range 0 to 2 and counted up from 8535, so -5 gives the icon of 0 and
    // 9 gives the icon of 2.
    for (const auto& [value, icon] :
         std::vector<std::pair<int, int>>{{-5, 8535}, {0, 8535}, {1, 8536}, {2, 8537}, {9, 8537}})
        EXPECT_EQ(LayerStateIcon(value), icon) << value;
    // The id packs two numbers as icon * 100000 + number: 12 * 100000 + 42 = 1200042.
    EXPECT_EQ(FileIdNumber(1200042), 42);
    EXPECT_EQ(FileIdIcon(1200042), 12);
}

TEST_F(GridRulesTest, DefaultWidthsShareThePercentAndFallBack) {
    // NaN is how a grid without a width reaches the function; an optional is used just for the
    // stored width.
    const double noWidth = std::numeric_limits<double>::quiet_NaN();
    // A negative initial width is a percentage, zero asks for an even share and a positive one is
    // pixels. Both computed widths come out 2 below the plain fraction: half of 402 is 201 and
    // gives 199, a quarter is 100.5 and gives 98.5. Without a usable inner width, NaN or 0, they
    // fall back to 100, while pixels need no inner width. Negative zero counts as zero, not as a
    // percentage.
    const struct {
        double initial, inner;
        int columns;
        std::optional<double> stored;
        // Decides whether a stored 0 counts as a width. When it is false, the stored 0 is passed
        // over and the initial width applies, 80 in the example.
        bool acceptZero;
        double expected;
    } cases[] = {
        {-50, 402, 3, std::nullopt, true, 199},   // a percentage of the inner width
        {0, 402, 4, std::nullopt, true, 98.5},    // an even share
        {80, 402, 4, std::nullopt, true, 80},     // pixels as given
        {0, noWidth, 4, std::nullopt, true, 100}, // a grid without a width
        {-50, noWidth, 4, std::nullopt, true, 100},
        {80, noWidth, 4, std::nullopt, true, 80},
        {80, 402, 4, 120.0, true, 120}, // a stored width wins
        {80, 402, 4, 0.0, true, 0},     // a hidden column stays hidden when loaded
        {80, 402, 4, 0.0, false, 80},   // and is shown again with its own width
        {-0.0, 0, 4, std::nullopt, false, 100},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DefaultColumnWidth(c.initial, c.inner, c.columns, c.stored, c.acceptZero),
                         c.expected)
            << c.initial << " " << c.inner;
}

TEST_F(GridRulesTest, StoredWidthsReadBackAlsoFromAThousandOn) {
    // Of the seven entries, three are dropped: one has no number before the @, one has a word
    // there and one is negative. The two for Pen share a key, which leaves Layer, Pen and A@B.
    const std::map<QString, double> widths = ParseStoredColumnWidths(
        {StoredColumnWidth(1234.5, QStringLiteral("Layer")), StoredColumnWidth(120, QStringLiteral("Pen")),
         QStringLiteral("@Colour"), QStringLiteral("wide@Pattern"), QStringLiteral("-5.00@Filling"),
         QStringLiteral("80.00@Pen"), QStringLiteral("10.00@A@B")});
    // The thousands comma is part of the stored form, so the parser has to accept it for 1234.5 to
    // survive saving and loading.
    EXPECT_EQ(StoredColumnWidth(1234.5, QStringLiteral("Layer")), QStringLiteral("1,234.50@Layer"));
    EXPECT_EQ(widths.size(), 3u);
    EXPECT_DOUBLE_EQ(widths.at(QStringLiteral("Layer")), 1234.5);
    EXPECT_DOUBLE_EQ(widths.at(QStringLiteral("Pen")), 80); // the later entry wins
    // The split is at the first @, so a column name may itself contain one.
    EXPECT_DOUBLE_EQ(widths.at(QStringLiteral("A@B")), 10);
}

TEST_F(GridRulesTest, ASelectionRequestOutOfRangeChangesNothing) {
    // Only -1 clears, even in an empty grid; -2 is out of range like any other bad row. With 5
    // rows the last valid row is 4, and with none even row 0 is refused.
    const struct {
        int row, count;
        RowSelectionEffect effect;
    } cases[] = {{-1, 5, RowSelectionEffect::Clear},  {-1, 0, RowSelectionEffect::Clear},
                 {0, 5, RowSelectionEffect::Select},  {4, 5, RowSelectionEffect::Select},
                 {5, 5, RowSelectionEffect::Nothing}, {-2, 5, RowSelectionEffect::Nothing},
                 {0, 0, RowSelectionEffect::Nothing}};
    for (const auto& c : cases)
        EXPECT_EQ(RowSelectionRequest(c.row, c.count), c.effect) << c.row << "/" << c.count;
}

TEST_F(GridRulesTest, AColumnFormatIsAcceptedOnlyWithOneNumericConversion) {
    // A format is given one number, so it may hold one numeric conversion, and %% counts as
    // literal text. In printf terms %s and %n expect pointers, while %*d and a second %f expect
    // further arguments. A huge width, an unfinished conversion and a text without any are refused
    // too. Among the accepted ones, %d rounds 7.6 to 8 instead of cutting it to 7, and 12.25 is an
    // exact tie that goes to the even digit, 12.2.
    const struct {
        const wchar_t* format;
        bool accepted;
        double value;
        const wchar_t* text;
    } cases[] = {
        {L"%.2f", true, 2.5, L"2.50"},
        {L"%8.3lf m", true, 2.5, L"   2.500 m"},
        {L"%d pcs", true, 7.6, L"8 pcs"},
        {L"%%%.1f%%", true, 12.25, L"%12.2%"},
        {L"%+.1e", true, 1500, L"+1.5e+03"},
        {L"%s", false, 0, nullptr},
        {L"%n", false, 0, nullptr},
        {L"%f %f", false, 0, nullptr},
        {L"%*d", false, 0, nullptr},
        {L"%99999f", false, 0, nullptr},
        {L"%.2", false, 0, nullptr},
        {L"plain", false, 0, nullptr},
        {L"", false, 0, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<GridNumberFormat> format = ParseGridNumberFormat(c.format);
        ASSERT_EQ(format.has_value(), c.accepted) << QString::fromWCharArray(c.format).toStdString();
        // Rejected cases carry a null text, which must not reach the std::wstring built below.
        if (!format)
            continue;
        EXPECT_EQ(FormatGridNumber(*format, c.value), std::wstring(c.text));
        // What the format wrote reads back, with or without its literal text.
        const std::optional<double> back = ParseGridNumber(*format, c.text);
        // Only success is checked, not the number, because the format may have rounded it: 7.6 was
        // written as 8.
        ASSERT_TRUE(back) << QString::fromWCharArray(c.format).toStdString();
    }
    const GridNumberFormat metres = *ParseGridNumberFormat(L"%.1f m");
    EXPECT_EQ(ParseGridNumber(metres, L"3.5 m"), 3.5);
    // The literal text may be left out, and a comma is taken as the decimal separator.
    EXPECT_EQ(ParseGridNumber(metres, L"3,5"), 3.5);
    EXPECT_FALSE(ParseGridNumber(metres, L"three"));
    // A point and a comma together are refused, so 1.000,5 is not read as some guessed number.
    EXPECT_FALSE(ParseGridNumber(metres, L"1.000,5"));
}

TEST_F(GridRulesTest, SimpleAttributesAreReadAndWrittenTheSameWay) {
    // The arguments are the attribute, its type letter and whether the column has a format.
    // Attributes 221 and 131 are shown as lengths, and 230 has a rule of its own.
    EXPECT_EQ(SimpleAttributeTextKind(221, 'R', false), GridTextKind::Length);
    EXPECT_EQ(SimpleAttributeTextKind(131, 'R', false), GridTextKind::Length);
    EXPECT_EQ(SimpleAttributeTextKind(230, 'R', false), GridTextKind::ThreeDecimals);
    // A column format takes precedence over the length rule for the same attribute.
    EXPECT_EQ(SimpleAttributeTextKind(221, 'R', true), GridTextKind::ColumnFormat);
    EXPECT_EQ(SimpleAttributeTextKind(500, 'R', false), GridTextKind::EditValue);
    // The format matters for reals only: integers and texts keep their own kind although one is
    // present.
    EXPECT_EQ(SimpleAttributeTextKind(500, 'I', true), GridTextKind::Integer);
    EXPECT_EQ(SimpleAttributeTextKind(500, 'C', true), GridTextKind::Text);
}

} // namespace
