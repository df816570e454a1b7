#pragma once

#include "controls/levels/level_enums.h"
#include "include/formloom/formloom_export.h"

#include <QColor>
#include <QUuid>

struct ComponentHeight;

// The rules of the level, height and colour controls, as pure functions: icons, the host's dialog
// numbers, the packing of the height record, colour numbers and menu-lock codes.
namespace KorvaneWpfControls::LevelRules {

// The icon of a variable dependency, and of a dependency number outside the enumeration.
inline constexpr int VariableDependencyIcon = 19613;
inline constexpr int UnknownDependencyIcon = 139;
// The dialog button's icon, and the one it shows while a level or model is variable.
inline constexpr int DialogButtonIcon = 19615;
inline constexpr int VariableDialogButtonIcon = 19617;

// The icon showing how the bottom (or top) hangs on its level.
FORMLOOM_EXPORT int BottomDependencyIcon(int dependency, bool variable);
FORMLOOM_EXPORT int TopDependencyIcon(int dependency, bool variable);

// The host dialog numbers of a two-level height dialog; any number outside the enumeration is Default.
FORMLOOM_EXPORT int HeightDialogIdToHeightDialogDlgMakrotype(HeightDialogId id);
FORMLOOM_EXPORT int HeightDialogIdToHeightDialogTbNr(HeightDialogId id);
FORMLOOM_EXPORT int HeightDialogIdToHeightDialogFolgeNr(HeightDialogId id);

// A single-level answer's bottom dependency: the number modulo 10, at most TopReference.
FORMLOOM_EXPORT LevelDependencyEnum BottomDependencyFromSingleLevel(int dependencies);

// The two-level record's fields and their packing: top * 10 + bottom, a bottom Height written as 6.
struct TopBottomValues {
    double bottomOffset = 0.0;
    double topOffset = 0.0;
    double maxEditableHeight = 0.0;
    KniestKamin kind = KniestKamin::Normal;
    HeightMeasureMethodEnum topMeasure = HeightMeasureMethodEnum::Parallel;
    HeightMeasureMethodEnum bottomMeasure = HeightMeasureMethodEnum::Parallel;
    LevelDependencyEnum topDependency = LevelDependencyEnum::Fixed;
    LevelDependencyEnum bottomDependency = LevelDependencyEnum::Fixed;
    int topLevelId = 0;
    int bottomLevelId = 0;
    QUuid topModelGuid;
    QUuid bottomModelGuid;
};
// Fills a constructed record from the values.
FORMLOOM_EXPORT void WriteTopBottom(const TopBottomValues& values, ComponentHeight& record);
// Reads an accepted record back; the maximum editable height keeps the value given in `values`.
FORMLOOM_EXPORT TopBottomValues ReadTopBottom(const ComponentHeight& record, const TopBottomValues& given);

// The colour dialog's menu-lock code of a picker's menu-lock type: -1, 1, 2, 4, and -1 for any other.
FORMLOOM_EXPORT int MenuLockCode(ColorPickerMenuLockType type);

} // namespace KorvaneWpfControls::LevelRules
