/*
 * Turns control values into host numbers and back, without keeping any state. Icons and dialog
 * numbers come from constant tables, each with a fallback for values that have no row. The height
 * record packs a top and a bottom value into one number as decimal digits, which WriteTopBottom
 * composes and ReadTopBottom takes apart, so the two must change together.
 */
#include "controls/levels/level_rules.h"

#include "controls/buttons/host_dialog_helpers.h"
#include "include/tevkor/height_dialog.h"

#include <algorithm>
#include <array>

namespace KorvaneWpfControls::LevelRules {

namespace {

struct DependencyIcons {
    LevelDependencyEnum dependency;
    int bottom;
    int top;
};
// Holds one row for each enumeration member; a member added without a row would show the unknown
// icon. The last three rows use the same icon for bottom and top.
constexpr std::array<DependencyIcons, 6> IconTable{{
    {LevelDependencyEnum::Fixed, 19601, 19607},
    {LevelDependencyEnum::BottomReference, 19603, 19609},
    {LevelDependencyEnum::TopReference, 19605, 19611},
    {LevelDependencyEnum::CustomBottom, 19723, 19723},
    {LevelDependencyEnum::CustomTop, 19725, 19725},
    {LevelDependencyEnum::Height, 19727, 19727},
}};

struct DialogNumbers {
    HeightDialogId id;
    int macroType;
    int drawingFile;
    int sequence;
};
// Kept apart from the table because it is also the answer for an id without a row.
constexpr DialogNumbers DefaultDialog{HeightDialogId::Default, 5, 5, 19};
constexpr std::array<DialogNumbers, 3> DialogTable{{
    DefaultDialog,
    {HeightDialogId::Dialog_5_22_MT_Skeleton_Slope, 1087, 5, 22},
    {HeightDialogId::Dialog_1_28_MT_Skeleton_Horizontal, 1088, 1, 28},
}};

constexpr int Decimal = 10;
// In the bottom digit Height is written as 6, although its enumeration value is 5. The top digit
// keeps 5.
constexpr int BottomHeightInRecord = 6;
constexpr int HighestMeasureMethod = 2;

// Takes a plain number so that values outside the enumeration can be looked up too; those give
// null, which callers must check.
const DependencyIcons* IconsOf(int dependency) {
    const auto it =
        std::find_if(IconTable.begin(), IconTable.end(),
                     [dependency](const DependencyIcons& row) { return int(row.dependency) == dependency; });
    return it == IconTable.end() ? nullptr : &*it;
}

// The reference points to a constant with static lifetime, so it stays valid after the call.
const DialogNumbers& NumbersOf(HeightDialogId id) {
    const auto it = std::find_if(DialogTable.begin(), DialogTable.end(),
                                 [id](const DialogNumbers& row) { return row.id == id; });
    return it == DialogTable.end() ? DefaultDialog : *it;
}

// Measure methods come back from the host as numbers up to 2, whatever the enumeration holds.
HeightMeasureMethodEnum MeasureOf(int number) {
    return HeightMeasureMethodEnum(std::min(number, HighestMeasureMethod));
}

} // namespace

// The variable flag wins: the dependency number is then not looked at, even if it is unknown.
int BottomDependencyIcon(int dependency, bool variable) {
    if (variable)
        return VariableDependencyIcon;
    const DependencyIcons* row = IconsOf(dependency);
    return row ? row->bottom : UnknownDependencyIcon;
}

int TopDependencyIcon(int dependency, bool variable) {
    if (variable)
        return VariableDependencyIcon;
    const DependencyIcons* row = IconsOf(dependency);
    return row ? row->top : UnknownDependencyIcon;
}

int HeightDialogIdToHeightDialogDlgMakrotype(HeightDialogId id) {
    return NumbersOf(id).macroType;
}

int HeightDialogIdToHeightDialogTbNr(HeightDialogId id) {
    return NumbersOf(id).drawingFile;
}

int HeightDialogIdToHeightDialogFolgeNr(HeightDialogId id) {
    return NumbersOf(id).sequence;
}

// The cap keeps custom and Height values out of the result: 31 gives 1, BottomReference, while 25
// gives 5 and is cut to 2, TopReference.
LevelDependencyEnum BottomDependencyFromSingleLevel(int dependencies) {
    return LevelDependencyEnum(std::min(dependencies % Decimal, int(LevelDependencyEnum::TopReference)));
}

// Orthogonal at the top and Parallel at the bottom are stored as 1 * 10 + 0 = 10.
void WriteTopBottom(const TopBottomValues& v, ComponentHeight& record) {
    record.bottomOffset = v.bottomOffset;
    record.topOffset = v.topOffset;
    record.maxEditableHeight = v.maxEditableHeight;
    record.kind = int(v.kind);
    record.measureMethods = int(v.topMeasure) * Decimal + int(v.bottomMeasure);
    const int bottom =
        v.bottomDependency == LevelDependencyEnum::Height ? BottomHeightInRecord : int(v.bottomDependency);
    // A top of TopReference with a bottom of Height gives 2 * 10 + 6 = 26.
    record.levelDependencies = int(v.topDependency) * Decimal + bottom;
    record.bottom = RefPlaneID(ToNativeGUID(v.bottomModelGuid), v.bottomLevelId);
    record.top = RefPlaneID(ToNativeGUID(v.topModelGuid), v.topLevelId);
}

// Reverses the packing: 26 splits into bottom digit 6, read as Height, and top 2, read as
// TopReference.
TopBottomValues ReadTopBottom(const ComponentHeight& record, const TopBottomValues& given) {
    TopBottomValues v;
    v.bottomOffset = record.bottomOffset;
    const int bottom = record.levelDependencies % Decimal;
    v.bottomDependency =
        bottom == BottomHeightInRecord ? LevelDependencyEnum::Height : LevelDependencyEnum(bottom);
    v.bottomLevelId = record.bottom.levelId;
    v.bottomModelGuid = ToManagedGUID(record.bottom.modelGuid);
    v.bottomMeasure = MeasureOf(record.measureMethods % Decimal);
    v.topOffset = record.topOffset;
    // The top needs no translation: 56 / 10 is 5, which is already Height.
    v.topDependency = LevelDependencyEnum(record.levelDependencies / Decimal);
    v.topLevelId = record.top.levelId;
    v.topModelGuid = ToManagedGUID(record.top.modelGuid);
    v.topMeasure = MeasureOf(record.measureMethods / Decimal);
    v.kind = KniestKamin(record.kind);
    v.maxEditableHeight = given.maxEditableHeight;
    return v;
}

// The codes are not the enumeration's numbers: PatternHatching is 3 there but 4 here, so a cast
// cannot replace the switch. None takes the default branch.
int MenuLockCode(ColorPickerMenuLockType type) {
    switch (type) {
    case ColorPickerMenuLockType::Filling:
        return 1;
    case ColorPickerMenuLockType::FillingLine:
        return 2;
    case ColorPickerMenuLockType::PatternHatching:
        return 4;
    default:
        return -1;
    }
}

} // namespace KorvaneWpfControls::LevelRules
