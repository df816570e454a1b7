/*
 * Checks the rules behind the adaptive list on plain values, without building a control: legacy
 * types are mapped to list kinds and back, folder, document and number texts are parsed, typed
 * prefixes are matched, and rows are counted without separators. Rules that walk over rows get a
 * callback instead of a list, which lets a test count or fake the rows. The last test covers the
 * binary block by writing one, altering its bytes and reading it back within a given size.
 */
#include "controls/lists/adaptive_list_block.h"
#include "controls/lists/adaptive_list_rules.h"
#include "tests/fixture/test_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace KorvaneWpfControls;
using namespace KorvaneWpfControls::AdaptiveListRules;
using T = KorWEN_TypeItem;

TEST(AdaptiveListRulesTest, LegacyTypesChooseTheListKindAndReportTheirOwn) {
    struct Case {
        T legacy;
        ListType kind;
        T reported;
    };
    // Icon and symbol lists share the kind Symbol, so the kind alone does not lead back to the
    // legacy type. A type that names no list, here Button, becomes a string list and therefore
    // reports TextListbox instead of itself.
    const Case cases[] = {
        {T::TextListbox, ListType::SingleString, T::TextListbox},
        {T::IntegerListbox, ListType::SingleInt, T::IntegerListbox},
        {T::RealListbox, ListType::SingleDouble, T::RealListbox},
        {T::ColorListbox, ListType::Color, T::ColorListbox},
        {T::FillingListbox, ListType::Filling, T::FillingListbox},
        {T::StrokeListbox, ListType::LineType, T::StrokeListbox},
        {T::PenListbox, ListType::LineThickness, T::PenListbox},
        {T::HatchingListbox, ListType::Hatching, T::HatchingListbox},
        {T::PatternListbox, ListType::Pattern, T::PatternListbox},
        {T::FontListbox, ListType::Font, T::FontListbox},
        {T::IconListbox, ListType::Symbol, T::IconListbox},
        {T::SymbolListbox, ListType::Symbol, T::SymbolListbox},
        {T::RgbFillingListbox, ListType::RgbFilling, T::RgbFillingListbox},
        {T::Button, ListType::SingleString, T::TextListbox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.legacy));
        const ListTypeSetting setting = ListTypeFromKorwen(c.legacy);
        EXPECT_EQ(setting.type, c.kind);
        // The symbol source from the setting is what tells an icon list from a symbol list on the
        // way back; 2 is passed where the setting has none.
        EXPECT_EQ(KorwenTypeOf(setting.type, setting.symbolSource.value_or(2)), c.reported);
    }
    // No row of the table leads to these kinds, so just the way back is checked. A value that is
    // no known kind, here 99, reports the general Listbox.
    EXPECT_EQ(KorwenTypeOf(ListType::SingleDoubleDim, 2), T::RealListbox);
    EXPECT_EQ(KorwenTypeOf(ListType::Folder, 2), T::FolderListbox);
    EXPECT_EQ(KorwenTypeOf(ListType::Document, 2), T::DocumentListbox);
    EXPECT_EQ(KorwenTypeOf(ListType(99), 2), T::Listbox);
}

TEST(AdaptiveListRulesTest, FoldersAreIndentedByTheirLeadingBlanks) {
    const std::vector<FolderEntry> folders =
        FolderEntries({QStringLiteral("Root"), QStringLiteral("  Plans"), QStringLiteral("    "),
                       QStringLiteral("    Floor 1"), QStringLiteral("    Floor 2")});
    ASSERT_EQ(folders.size(), 4u); // the blank entry is left out
    // The margin grows by 5 when an entry is indented deeper than the one before it: "Root" has 5,
    // "Plans" 10 and "Floor 1" 15. "Floor 2" has the same indent as its predecessor and stays at
    // 15.
    const int icons[] = {FolderIcon, OpenedFolderIcon, FolderIcon, FolderIcon};
    const int margins[] = {5, 10, 15, 15};
    for (std::size_t i = 0; i < folders.size(); ++i) {
        EXPECT_EQ(folders[i].icon, icons[i]) << i;
        EXPECT_EQ(folders[i].margin, margins[i]) << i;
    }
    // The entry number refers to the input and not to the result: "Floor 1" is third in the
    // result, but it was the fourth text given, so its number is 3.
    EXPECT_EQ(folders[2].entry, 3);
    EXPECT_EQ(folders[2].name, QStringLiteral("Floor 1"));
    // Going back up never takes the margin back.
    EXPECT_EQ(FolderEntries({QStringLiteral("  a"), QStringLiteral("b")}).back().margin, 5);
}

TEST(AdaptiveListRulesTest, DocumentEntriesAreReadFromTheirColumns) {
    const QString reference = QStringLiteral("referenced");
    // Two characters do not fill the columns, so the number is shown as a question mark while the
    // name stays empty and the icon 0.
    const DocumentEntry shortEntry = ParseDocumentEntry(QStringLiteral("12"), reference);
    EXPECT_EQ(shortEntry.number, QStringLiteral("?"));
    EXPECT_TRUE(shortEntry.name.isEmpty());
    EXPECT_EQ(shortEntry.icon, 0);

    const QString name = QStringLiteral("Ground floor");
    // The columns have fixed widths: 8 characters for the number and 76 for the name, so the third
    // one begins at position 84. The blanks used for filling are trimmed off when reading.
    const QString full = QStringLiteral("  42 ").leftJustified(8, u' ') + name.leftJustified(76, u' ');
    // The third column chooses the icon: the caller's own word for a reference gives the reference
    // icon, other text such as "open" the document icon, and blanks give 0.
    EXPECT_EQ(ParseDocumentEntry(full + reference, reference).icon, ReferenceDocumentIcon);
    const DocumentEntry open = ParseDocumentEntry(full + QStringLiteral("open"), reference);
    EXPECT_EQ(open.number, QStringLiteral("42"));
    EXPECT_EQ(open.name, name);
    EXPECT_EQ(open.icon, DocumentIcon);
    EXPECT_EQ(ParseDocumentEntry(full + QStringLiteral("   "), reference).icon, 0);
}

TEST(AdaptiveListRulesTest, PrefixCompletionMatchesTrimmedTextsInOnePass) {
    // Row 0 matches once its leading blanks are ignored, but with a capital letter. Row 2 matches
    // by its additional text alone. Row 3 would match by its text, but its false flag keeps it out
    // of the results.
    const std::vector<PrefixCandidate> rows{{QStringLiteral("  Abc"), QString(), true},
                                            {QStringLiteral("abd"), QString(), true},
                                            {QStringLiteral("7"), QStringLiteral("abyss"), true},
                                            {QStringLiteral("abz"), QString(), false}};
    int visits = 0;
    const auto at = [&](int row) {
        ++visits;
        return rows[std::size_t(row)];
    };
    // With both switches off, case counts, so "Abc" drops out and rows 1 and 2 remain in row
    // order.
    const auto exact = MatchPrefix(int(rows.size()), at, QStringLiteral("ab"), false, false);
    ASSERT_EQ(exact.size(), 2u);
    EXPECT_EQ(exact[0].row, 1);
    EXPECT_EQ(exact[1].row, 2);
    EXPECT_FALSE(exact[1].byText); // by its additional text
    // Four rows, four calls: a row is fetched once, even when its text and its additional text are
    // both compared.
    EXPECT_EQ(visits, int(rows.size()));
    // With both switches on, "Abc" matches as well, and the result ends at the first match
    // although rows 1 and 2 would also fit.
    const auto anyCase = MatchPrefix(int(rows.size()), at, QStringLiteral("ab"), true, true);
    ASSERT_EQ(anyCase.size(), 1u);
    EXPECT_EQ(anyCase[0].row, 0);
    // An empty prefix matches nothing, although as a plain prefix it would fit all the rows.
    EXPECT_TRUE(MatchPrefix(int(rows.size()), at, QString(), true, false).empty());
}

TEST(AdaptiveListRulesTest, StoredNumbersTakeEitherDecimalMark) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Either mark may stand for the decimal point, but a text with both is refused instead of
    // guessed at. The texts "nan" and "1e400" are refused too; the latter is beyond the range of a
    // double, which ends near 1.8e308.
    const Case cases[] = {
        {"1.5", 1.5},          {"1,5", 1.5},       {" -2 ", -2.0},        {"1,234.5", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"nan", std::nullopt}, {"1e400", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseStoredNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(AdaptiveListRulesTest, SeparatorFreePositionsSkipSeparators) {
    // Rows A, separator, B.
    const auto isSeparator = [](int row) { return row == 1; };
    // Row 2 has one separator before it, hence 2 - 1 = 1. The separator itself and rows outside 0
    // to 2 have no index and give -1.
    EXPECT_EQ(SeparatorFreeIndex(3, isSeparator, 2), 1);
    EXPECT_EQ(SeparatorFreeIndex(3, isSeparator, 1), -1);
    EXPECT_EQ(SeparatorFreeIndex(3, isSeparator, 3), -1);
    EXPECT_EQ(SeparatorFreeIndex(3, isSeparator, -1), -1);
    // The way back: index 0 is row 0, index 1 steps over the separator to row 2, and index 2 is
    // beyond the two countable rows.
    EXPECT_EQ(RowOfSeparatorFreeIndex(3, isSeparator, 1), 2);
    EXPECT_EQ(RowOfSeparatorFreeIndex(3, isSeparator, 2), -1);
}

TEST(AdaptiveListBlockTest, ABlockIsReadOnlyWithinItsBytes) {
    AdaptiveListBlock written;
    written.selectionMode = 2;
    written.checkedButton = 1101;
    written.minimum = 1.0;
    written.maximum = 20.0;
    written.entries = {{AdaptiveListBlock::EntrySelected, QStringLiteral("One"), 7},
                       {AdaptiveListBlock::EntryDisabled, QStringLiteral("Two"), 9}};
    void* block = AdaptiveListBlock::Write(written);
    ASSERT_TRUE(block);
    // The count claims more entries than the block holds, and the last text has no terminating zero.
    const std::int32_t claimed = 1000;
    // Byte 4 is where the reader takes the count from, as the check of read->count shows.
    std::memcpy(static_cast<char*>(block) + 4, &claimed, sizeof(claimed));
    // Points at the text of the second entry: past the header, one whole entry and the 22 bytes
    // that come before the text within an entry.
    char16_t* lastText = reinterpret_cast<char16_t*>(
        static_cast<char*>(block) + AdaptiveListBlock::HeaderBytes + AdaptiveListBlock::EntryBytes + 22);
    for (int i = 0; i < 501; ++i)
        lastText[i] = u'x';
    // The size given covers two entries, so reading has to end there although the count says 1000.
    // The claimed count is still reported as it was found.
    const auto read = AdaptiveListBlock::Read(block, AdaptiveListBlock::SizeFor(2));
    // The block goes away before the results are checked, so the texts read from it must be
    // copies.
    std::free(block);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, claimed);
    ASSERT_EQ(read->entries.size(), 2u);
    EXPECT_EQ(read->entries[0].text, QStringLiteral("One"));
    EXPECT_EQ(read->entries[0].rgbFillingId, 7);
    EXPECT_EQ(read->entries[1].text.size(), 501);
    EXPECT_EQ(read->selectionMode, 2);
    EXPECT_EQ(read->checkedButton, 1101);
    EXPECT_DOUBLE_EQ(read->maximum, 20.0);
    // A null pointer and a block of four bytes, too short for the header, give no result at all
    // instead of a partly filled one.
    EXPECT_FALSE(AdaptiveListBlock::Read(nullptr, 100));
    EXPECT_FALSE(AdaptiveListBlock::Read(&claimed, sizeof(claimed)));
}

} // namespace
