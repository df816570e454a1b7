// The pure rules of the level, height and colour controls and of the filter buttons.

#include "controls/buttons/filter_button_rules.h"
#include "controls/buttons/host_dialog_helpers.h"
#include "controls/levels/colour_numbers.h"
#include "controls/levels/level_rules.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/height_dialog.h"

namespace {

using namespace KorvaneWpfControls;
namespace Rules = LevelRules;
using Dep = LevelDependencyEnum;
using Measure = HeightMeasureMethodEnum;

// The rules under test are free functions in namespaces, so the fixture class adds no state and
// the tests can run in any order.
class LevelRulesTest : public formloom::test::FormloomTest {};

TEST_F(LevelRulesTest, DependencyIconsFollowTheTableAVariableOneShowsTheVariableIcon) {
    struct Row {
        int dependency;
        int bottom;
        int top;
    };
    // Dependencies 0 to 2 have separate bottom and top icons, while 3 to 5 share one icon for both
    // ends. The numbers 6 and -1 lie outside the table and must give 139 instead of indexing past
    // it.
    const Row rows[] = {{0, 19601, 19607}, {1, 19603, 19609}, {2, 19605, 19611}, {3, 19723, 19723},
                        {4, 19725, 19725}, {5, 19727, 19727}, {6, 139, 139},     {-1, 139, 139}};
    for (const Row& row : rows) {
        EXPECT_EQ(Rules::BottomDependencyIcon(row.dependency, false), row.bottom) << row.dependency;
        EXPECT_EQ(Rules::TopDependencyIcon(row.dependency, false), row.top) << row.dependency;
        // The variable flag wins over the dependency, so even 6 and -1 give 19613 here and not the
        // fallback 139.
        EXPECT_EQ(Rules::BottomDependencyIcon(row.dependency, true), 19613) << row.dependency;
        EXPECT_EQ(Rules::TopDependencyIcon(row.dependency, true), 19613) << row.dependency;
    }
}

TEST_F(LevelRulesTest, DialogNumbersOfEveryDialogIdAndOfAnUnknownOne) {
    struct Row {
        HeightDialogId id;
        int macroType;
        int drawingFile;
        int sequence;
    };
    // The last row casts 7 into the enum to stand for an id the rules do not know. It has to give
    // the same three numbers as Default.
    const Row rows[] = {{HeightDialogId::Default, 5, 5, 19},
                        {HeightDialogId::Dialog_5_22_MT_Skeleton_Slope, 1087, 5, 22},
                        {HeightDialogId::Dialog_1_28_MT_Skeleton_Horizontal, 1088, 1, 28},
                        {HeightDialogId(7), 5, 5, 19}};
    for (const Row& row : rows) {
        // A scoped enum has no stream output of its own, hence the int cast in the failure text.
        EXPECT_EQ(Rules::HeightDialogIdToHeightDialogDlgMakrotype(row.id), row.macroType) << int(row.id);
        EXPECT_EQ(Rules::HeightDialogIdToHeightDialogTbNr(row.id), row.drawingFile) << int(row.id);
        EXPECT_EQ(Rules::HeightDialogIdToHeightDialogFolgeNr(row.id), row.sequence) << int(row.id);
    }
}

TEST_F(LevelRulesTest, ASingleLevelAnswerIsCappedAtTopReference) {
    // The cap cannot be a plain minimum over the whole number: 4 and 5 come back as TopReference,
    // yet 21 comes back as BottomReference, the same answer as its last digit 1.
    EXPECT_EQ(Rules::BottomDependencyFromSingleLevel(1), Dep::BottomReference);
    EXPECT_EQ(Rules::BottomDependencyFromSingleLevel(4), Dep::TopReference); // CustomTop
    EXPECT_EQ(Rules::BottomDependencyFromSingleLevel(5), Dep::TopReference); // Height
    EXPECT_EQ(Rules::BottomDependencyFromSingleLevel(21), Dep::BottomReference);
}

TEST_F(LevelRulesTest, TheTwoLevelRecordPacksTopAndBottomAndABottomHeightTravelsAsSix) {
    Rules::TopBottomValues v;
    v.bottomOffset = -250.0;
    v.topOffset = 120.5;
    v.maxEditableHeight = 3000.0;
    v.kind = KniestKamin::Kamin;
    v.topMeasure = Measure::Orthogonal;
    v.bottomMeasure = Measure::Parallel;
    v.topDependency = Dep::Height;
    v.bottomDependency = Dep::Height;
    // The top and bottom level ids differ on purpose, as do the offsets and guids, so a swap of
    // the two ends would show up in the record.
    v.topLevelId = 4;
    v.bottomLevelId = 2;
    v.topModelGuid = QUuid(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));
    v.bottomModelGuid = QUuid(QStringLiteral("{11111111-2222-3333-4444-555566667777}"));
    ComponentHeight record;
    Rules::WriteTopBottom(v, record);
    // Height is 5 as a dependency, but at the bottom it is written as 6, which makes 5 * 10 + 6 =
    // 56 and not 55.
    EXPECT_EQ(record.levelDependencies, 56); // a top Height is 50 plus the bottom number
    EXPECT_EQ(record.measureMethods, 10);
    EXPECT_EQ(record.kind, 2);
    EXPECT_EQ(record.top.levelId, 4);
    EXPECT_EQ(record.bottom.levelId, 2);
    // The native id holds the managed one's bytes in the native layout.
    EXPECT_EQ(record.top.modelGuid.Data1, 0x0a1b2c3du);
    // Data1 is compared as one 32-bit number, whereas Data4 is a plain byte array, so its last
    // element is the last pair of digits in the text, f9.
    EXPECT_EQ(record.top.modelGuid.Data4[7], 0xf9);
    EXPECT_EQ(ToManagedGUID(record.bottom.modelGuid), v.bottomModelGuid);

    Rules::TopBottomValues given = v;
    // Three heights are in play: 3000 was written, 1234 stands in the given values and 9999 in the
    // record. Reading back 1234 shows that the given value is the one kept.
    given.maxEditableHeight = 1234.0;
    record.maxEditableHeight = 9999.0; // what the host answers here does not count
    const Rules::TopBottomValues back = Rules::ReadTopBottom(record, given);
    EXPECT_EQ(back.bottomDependency, Dep::Height);
    EXPECT_EQ(back.topDependency, Dep::Height);
    EXPECT_EQ(back.maxEditableHeight, 1234.0);
    EXPECT_EQ(back.topModelGuid, v.topModelGuid);
    EXPECT_EQ(back.bottomOffset, -250.0);
    EXPECT_EQ(back.kind, KniestKamin::Kamin);

    // Measure methods come back capped at 2, as the host's numbers stand.
    record.measureMethods = 97;
    // Both digits of 97 are above 2, so the cap has to work on the top and the bottom method
    // separately.
    const Rules::TopBottomValues capped = Rules::ReadTopBottom(record, given);
    EXPECT_EQ(int(capped.topMeasure), 2);
    EXPECT_EQ(int(capped.bottomMeasure), 2);
}

TEST_F(LevelRulesTest, ColourNumbersAreOpaqueAndMenuLockCodesSkipThree) {
    // Red sits in the highest of the three colour bytes and blue in the lowest. With -1 the bits
    // above them are set too and must be ignored, which leaves plain white.
    EXPECT_EQ(IntToColor(0x123456), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(IntToColor(-1), QColor(255, 255, 255));
    // Alpha is dropped on the way to a number, so it cannot survive a round trip: the colour with
    // alpha 0 on the next line returns fully opaque.
    EXPECT_EQ(ColorToInt(QColor(0x12, 0x34, 0x56, 10)), 0x123456);
    EXPECT_EQ(IntToColor(ColorToInt(QColor(1, 2, 3, 0))).alpha(), 255);

    EXPECT_EQ(Rules::MenuLockCode(ColorPickerMenuLockType::None), -1);
    EXPECT_EQ(Rules::MenuLockCode(ColorPickerMenuLockType::Filling), 1);
    EXPECT_EQ(Rules::MenuLockCode(ColorPickerMenuLockType::FillingLine), 2);
    EXPECT_EQ(Rules::MenuLockCode(ColorPickerMenuLockType::PatternHatching), 4);
    // A value outside the enum is treated like None and gives -1.
    EXPECT_EQ(Rules::MenuLockCode(ColorPickerMenuLockType(9)), -1);
}

TEST_F(LevelRulesTest, FilterTexts) {
    // Stands in for the text table. Each text spells out its own id, so the expected strings below
    // show which entry was looked up, and id 0 gives an empty text.
    const auto text = [](int id) { return id == 0 ? QString() : QStringLiteral("T%1").arg(id); };
    namespace F = FilterButtonRules;
    EXPECT_EQ(F::LayerFilterText(1, QStringLiteral("a.lps"), text), QStringLiteral("T2100210 (a.lps)"));
    EXPECT_EQ(F::LayerFilterText(1, QString(), text), QStringLiteral("T3100285"));
    EXPECT_EQ(F::LayerFilterText(0, QString(), text), QStringLiteral("T100325"));
    // Kind 3 ignores the file name, while kind 1 above puts it in brackets.
    EXPECT_EQ(F::LayerFilterText(3, QStringLiteral("a.lps"), text), QStringLiteral("T100325"));
    EXPECT_EQ(F::LayerFilterText(2, QString(), text), QStringLiteral("T3100285"));
    // A text missing in the table shows the nothing-chosen text.
    const auto without = [](int id) { return id == F::VisibleLayersText ? QString() : QStringLiteral("N"); };
    EXPECT_EQ(F::LayerFilterText(3, QString(), without), QStringLiteral("N"));

    const auto file = [](int kind) { return QStringLiteral("k%1.lps").arg(kind); };
    using D = F::DocumentState;
    // A negative kind gives no text at all: the result itself tests false, which differs from an
    // empty string.
    EXPECT_FALSE(F::PlanLayerText(-1, D::WithArrayData, file, text));
    EXPECT_EQ(F::PlanLayerText(0, D::None, file, text), QStringLiteral("T900365"));
    EXPECT_EQ(F::PlanLayerText(1, D::None, file, text), QStringLiteral("T900363"));
    EXPECT_EQ(F::PlanLayerText(2, D::None, file, text), QStringLiteral("T900364"));
    // The document state decides what follows the same base text: the file name with array data, a
    // fixed notice with no document state, and nothing for kind 3 without array data.
    EXPECT_EQ(F::PlanLayerText(4, D::WithArrayData, file, text), QStringLiteral("T2100210: k4.lps"));
    EXPECT_EQ(F::PlanLayerText(4, D::None, file, text), QStringLiteral("T2100210: filename missing"));
    EXPECT_EQ(F::PlanLayerText(3, D::WithoutArrayData, file, text), QStringLiteral("T2100210"));

    // The numbers keep the order they were given in and are not sorted. An empty list falls back
    // to the text that a layer filter without a file name shows.
    EXPECT_EQ(F::DocumentListText({3, 12, 7}, text), QStringLiteral("3,12,7"));
    EXPECT_EQ(F::DocumentListText({}, text), QStringLiteral("T3100285"));
    // The reset symbol moves with the argument, 100 giving x = 80, while the other symbol has a
    // fixed place.
    EXPECT_EQ(F::ResetSymbolPosition(100), QPoint(80, 4));
    EXPECT_EQ(F::SelectLoadedSymbolPosition(), QPoint(4, 4));
}

} // namespace
