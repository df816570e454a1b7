#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>

namespace KorvaneWpfControls {

// The enumerations of the level, height and colour controls, with the numbers the host's records carry.
// XAML names their members.
class FORMLOOM_EXPORT LevelEnums {
    Q_GADGET
public:
    // How a height depends on its reference level.
    enum class LevelDependencyEnum {
        Fixed = 0,
        BottomReference = 1,
        TopReference = 2,
        CustomBottom = 3,
        CustomTop = 4,
        Height = 5
    };
    Q_ENUM(LevelDependencyEnum)

    // How an offset is measured from its level.
    enum class HeightMeasureMethodEnum { Parallel = 0, Orthogonal = 1 };
    Q_ENUM(HeightMeasureMethodEnum)

    // Which host height dialog the two-level control opens.
    enum class HeightDialogId {
        Default = 0,
        Dialog_5_22_MT_Skeleton_Slope = 1,
        Dialog_1_28_MT_Skeleton_Horizontal = 2
    };
    Q_ENUM(HeightDialogId)

    // What the component is modelled as: normal, knee wall or chimney.
    enum class KniestKamin { Normal = 0, Kniestock = 1, Kamin = 2 };
    Q_ENUM(KniestKamin)

    // The attribute kind a colour picker serves, which the colour dialog locks its menu for.
    enum class ColorPickerMenuLockType { None = 0, Filling = 1, FillingLine = 2, PatternHatching = 3 };
    Q_ENUM(ColorPickerMenuLockType)
};

using LevelDependencyEnum = LevelEnums::LevelDependencyEnum;
using HeightMeasureMethodEnum = LevelEnums::HeightMeasureMethodEnum;
using HeightDialogId = LevelEnums::HeightDialogId;
using KniestKamin = LevelEnums::KniestKamin;
using ColorPickerMenuLockType = LevelEnums::ColorPickerMenuLockType;

} // namespace KorvaneWpfControls
