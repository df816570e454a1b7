#pragma once

#include "controls/levels/level_enums.h"
#include "engine/windows/wpf_control_init_object.h"
#include "include/formloom/formloom_export.h"
#include "include/tevkor/native_dialog_starter.h"

#include <QUuid>

class IArchHeightDialogExp;

namespace KorvaneWpfControls {

// Runs the host's two-level height dialog for a height control: fills the host's record from its
// properties, runs the dialog chosen by the dialog id with the property palette hidden and menu actions
// locked, and reads an accepted answer back into its properties.
class FORMLOOM_EXPORT HeightLevelTopBottomDialogWrapper : public NativeDialogStarter {
public:
    HeightLevelTopBottomDialogWrapper(WpfControlInitObjectPtr initObject, bool isEditableHeightEnabled,
                                      HeightDialogId heightDialogId, double maxEditableHeight,
                                      double topOffset, LevelDependencyEnum topLevelDependency,
                                      HeightMeasureMethodEnum topMeasureMethod, int topLevelId,
                                      QUuid topModelGuid, double bottomOffset,
                                      HeightMeasureMethodEnum bottomMeasureMethod,
                                      LevelDependencyEnum bottomLevelDependency, int bottomLevelID,
                                      QUuid bottomModelGuid, LevelEnums::KniestKamin kniestKamin);
    ~HeightLevelTopBottomDialogWrapper() override;

    // The host dialog numbers of a dialog id (macro type, drawing file, sequence); Default for any other.
    static int HeightDialogIdToHeightDialogDlgMakrotype(HeightDialogId id);
    static int HeightDialogIdToHeightDialogTbNr(HeightDialogId id);
    static int HeightDialogIdToHeightDialogFolgeNr(HeightDialogId id);

    // Runs the dialog with a given host object rather than the process's one; false for none. What
    // ShowDialogImpl does once it has the object.
    bool RunWith(IArchHeightDialogExp* host);

    // The values, given and, after an accepted dialog, answered.
    double MaxEditableHeight = 0.0;
    double TopOffset = 0.0;
    LevelDependencyEnum TopLevelDependency = LevelDependencyEnum::Fixed;
    HeightMeasureMethodEnum TopMeasureMethod = HeightMeasureMethodEnum::Parallel;
    int TopLevelId = 0;
    QUuid TopModelGuid;
    double BottomOffset = 0.0;
    HeightMeasureMethodEnum BottomMeasureMethod = HeightMeasureMethodEnum::Parallel;
    LevelDependencyEnum BottomLevelDependency = LevelDependencyEnum::Fixed;
    int BottomLevelId = 0;
    QUuid BottomModelGuid;
    LevelEnums::KniestKamin KniestKamin = LevelEnums::KniestKamin::Normal;

protected:
    // Runs the process's host object, made at the first call.
    bool ShowDialogImpl() override;

private:
    WpfControlInitObjectPtr m_initObject;
    bool m_isEditableHeightEnabled = true;
    HeightDialogId m_heightDialogId = HeightDialogId::Default;
};

} // namespace KorvaneWpfControls
