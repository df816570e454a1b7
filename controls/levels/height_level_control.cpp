/*
 * Edits the bottom level of a height by a round trip through a host record.
 * EditUsingHeightLevelDialog fills a ComponentHeight from the control's properties, lets the host
 * dialog change it in place, and writes it back to the properties only when the dialog reports
 * success.
 */
#include "controls/levels/height_level_control.h"

#include "controls/buttons/host_dialog_helpers.h"
#include "controls/buttons/vq_interface2_object.h"
#include "controls/levels/level_rules.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/drawing_files.h"
#include "include/tevkor/height_dialog.h"

namespace KorvaneWpfControls {

namespace {

// The single-level answer measures from the bottom only.
constexpr int BottomMeasureMethods = 1;

} // namespace

HeightLevelControl::HeightLevelControl(QWidget* parent) : LevelControl(true, parent) {}

HeightLevelControl::~HeightLevelControl() = default;

void HeightLevelControl::EditUsingHeightLevelDialog() {
    const WpfControlInitObjectPtr init = InitObject();
    if (!init)
        return;
    ComponentHeight record;
    record.levelDependencies = int(GetValue(BottomLevelDependencyProperty));
    record.measureMethods = BottomMeasureMethods;
    record.bottomOffset = GetValue(BottomOffsetProperty);
    record.bottom =
        RefPlaneID(ToNativeGUID(GetValue(BottomModelGuidProperty)), GetValue(BottomLevelIdProperty));

    const VQ_Interface2Object<OBJID_ArchHeightDialogExp> host;
    if (!host.isValid())
        return;
    // A document id of 0 stands for the active document, whose number is asked for at this moment;
    // any other id is used as it is.
    const int document = init->KorvaneDocID == 0 ? getActiveTB_IV3() : init->KorvaneDocID;
    if (!host->EditBottomLevel(static_cast<ArrayData*>(init->KorvaneArrayDataPointer), record, document,
                               false))
        return;
    SetCurrentValue(BottomOffsetProperty, record.bottomOffset);
    // The answer is one definite value, so the flag that marked the offset as variable is cleared
    // with it; the same goes for the dependency and the level id below.
    SetCurrentValue(IsBottomOffsetVariableProperty, false);
    SetCurrentValue(BottomLevelDependencyProperty,
                    LevelRules::BottomDependencyFromSingleLevel(record.levelDependencies));
    SetCurrentValue(IsBottomLevelDependencyVariableProperty, false);
    SetCurrentValue(BottomModelGuidProperty, ToManagedGUID(record.bottom.modelGuid));
    SetCurrentValue(BottomLevelIdProperty, int(record.bottom.levelId));
    SetCurrentValue(IsBottomLevelIdVariableProperty, false);
    // Comes last, so that the icons are chosen from the new values and cleared flags.
    SetCorrectIconsAccordingToData();
}

} // namespace KorvaneWpfControls
