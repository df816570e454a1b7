/*
 * Runs one of two host height dialogs on a record built from the wrapper's public fields. Those
 * fields are input and output at once: the constructor fills them, RunWith packs them into a
 * ComponentHeight through LevelRules, and an accepted answer is unpacked into them again. The
 * caller constructs the wrapper, calls ShowDialog and reads the fields only after it returned
 * true. The host's dialog object is shared by all wrappers in the process, while the menu lock and
 * the hidden palette belong to a single run.
 */
#include "controls/levels/height_level_top_bottom_dialog_wrapper.h"

#include "controls/buttons/host_dialog_helpers.h"
#include "controls/buttons/menu_action_scoped_lock.h"
#include "controls/levels/level_rules.h"
#include "controls/levels/property_palette.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/drawing_files.h"
#include "include/tevkor/height_dialog.h"

#include <mutex>

namespace KorvaneWpfControls {

namespace {

// The dialog of a component's height edits both levels.
constexpr int BothLevels = 1;
// The exit code with which the editable-height dialog reports a cancel.
constexpr int ExitCancelled = 4;

// The process's host height dialogs, made once and released at exit.
IArchHeightDialogExp* SharedHeightDialogs() {
    // The check and the creation happen once, even with several threads. If the interface is not
    // valid at that first call, the pointer stays null and later calls do not try again, so every
    // run then ends with false.
    static std::once_flag once;
    static std::shared_ptr<IArchHeightDialogExp> shared;
    std::call_once(once, [] {
        if (VQ_InterfaceManager::IsValid<OBJID_ArchHeightDialogExp>())
            shared = VQ_InterfaceManager::CreateShared<OBJID_ArchHeightDialogExp>();
    });
    // The static shared_ptr keeps ownership; callers must not delete the pointer.
    return shared.get();
}

} // namespace

HeightLevelTopBottomDialogWrapper::HeightLevelTopBottomDialogWrapper(
    WpfControlInitObjectPtr initObject, bool isEditableHeightEnabled, HeightDialogId heightDialogId,
    double maxEditableHeight, double topOffset, LevelDependencyEnum topLevelDependency,
    HeightMeasureMethodEnum topMeasureMethod, int topLevelId, QUuid topModelGuid, double bottomOffset,
    HeightMeasureMethodEnum bottomMeasureMethod, LevelDependencyEnum bottomLevelDependency, int bottomLevelID,
    QUuid bottomModelGuid, LevelEnums::KniestKamin kniestKamin)
    : MaxEditableHeight(maxEditableHeight), TopOffset(topOffset), TopLevelDependency(topLevelDependency),
      TopMeasureMethod(topMeasureMethod), TopLevelId(topLevelId), TopModelGuid(topModelGuid),
      BottomOffset(bottomOffset), BottomMeasureMethod(bottomMeasureMethod),
      BottomLevelDependency(bottomLevelDependency), BottomLevelId(bottomLevelID),
      BottomModelGuid(bottomModelGuid), KniestKamin(kniestKamin), m_initObject(std::move(initObject)),
      m_isEditableHeightEnabled(isEditableHeightEnabled), m_heightDialogId(heightDialogId) {}

HeightLevelTopBottomDialogWrapper::~HeightLevelTopBottomDialogWrapper() = default;

// This and the next two methods forward to LevelRules, which holds the mapping from dialog ids to
// host numbers.
int HeightLevelTopBottomDialogWrapper::HeightDialogIdToHeightDialogDlgMakrotype(HeightDialogId id) {
    return LevelRules::HeightDialogIdToHeightDialogDlgMakrotype(id);
}

int HeightLevelTopBottomDialogWrapper::HeightDialogIdToHeightDialogTbNr(HeightDialogId id) {
    return LevelRules::HeightDialogIdToHeightDialogTbNr(id);
}

int HeightLevelTopBottomDialogWrapper::HeightDialogIdToHeightDialogFolgeNr(HeightDialogId id) {
    return LevelRules::HeightDialogIdToHeightDialogFolgeNr(id);
}

bool HeightLevelTopBottomDialogWrapper::ShowDialogImpl() {
    // The object is taken before the lock and the palette, which RunWith handles for either case.
    return RunWith(SharedHeightDialogs());
}

// Takes the host object as a parameter and accepts null, for which it returns false without
// changing a field.
bool HeightLevelTopBottomDialogWrapper::RunWith(IArchHeightDialogExp* host) {
    // The lock and the palette object are locals, so they last until the function returns, on
    // every path. The palette is declared second and is therefore destroyed first.
    const std::unique_ptr<MenuActionScopedLock> menuLock = CreateMenuActionLock();
    PropertyPalette::ScopedHiddenPropertyPalette palette;

    // Kept apart from the record, because the host changes the record while the values as given
    // are needed again for reading the answer.
    LevelRules::TopBottomValues given;
    given.bottomOffset = BottomOffset;
    given.topOffset = TopOffset;
    given.maxEditableHeight = MaxEditableHeight;
    given.kind = KniestKamin;
    given.topMeasure = TopMeasureMethod;
    given.bottomMeasure = BottomMeasureMethod;
    given.topDependency = TopLevelDependency;
    given.bottomDependency = BottomLevelDependency;
    given.topLevelId = TopLevelId;
    given.bottomLevelId = BottomLevelId;
    given.topModelGuid = TopModelGuid;
    given.bottomModelGuid = BottomModelGuid;
    ComponentHeight record;
    LevelRules::WriteTopBottom(given, record);

    // Without an init object the array data is null and the document id 0, which selects the
    // active document below. An id of 7 would be used as 7.
    auto* arrayData = m_initObject ? static_cast<ArrayData*>(m_initObject->KorvaneArrayDataPointer) : nullptr;
    const int docId = m_initObject ? m_initObject->KorvaneDocID : 0;
    const int document = docId == 0 ? getActiveTB_IV3() : docId;
    if (!host)
        return false;

    const int macroType = HeightDialogIdToHeightDialogDlgMakrotype(m_heightDialogId);
    bool accepted = false;
    // With an editable height the host gets two more numbers derived from the dialog id and
    // reports through an exit code; otherwise the simpler dialog answers with a plain bool. Both
    // work on the same record.
    if (m_isEditableHeightEnabled) {
        int exitCode = 0;
        const int answer =
            host->EditComponentHeight(arrayData, &record, document, BothLevels, macroType, &exitCode,
                                      HeightDialogIdToHeightDialogTbNr(m_heightDialogId),
                                      HeightDialogIdToHeightDialogFolgeNr(m_heightDialogId));
        // Called as soon as the dialog has closed and before the answer is judged, so the palette
        // comes back after a cancel as well.
        palette.ShowAgain();
        // Both conditions are needed: an answer of 0 with exit code 4 is still a cancel, while 0
        // with exit code 0 is accepted.
        accepted = answer == 0 && exitCode != ExitCancelled;
    } else {
        accepted = host->EditComponentLevels(arrayData, &record, document, BothLevels, macroType);
        palette.ShowAgain();
    }
    // The record may have been altered even by a cancelled dialog; returning here discards it
    // together with any such change.
    if (!accepted)
        return false;

    // The given values go in beside the record, so that the conversion can refer to what was set
    // before the dialog.
    const LevelRules::TopBottomValues answered = LevelRules::ReadTopBottom(record, given);
    BottomOffset = answered.bottomOffset;
    BottomLevelDependency = answered.bottomDependency;
    BottomLevelId = answered.bottomLevelId;
    BottomModelGuid = answered.bottomModelGuid;
    BottomMeasureMethod = answered.bottomMeasure;
    TopOffset = answered.topOffset;
    TopLevelDependency = answered.topDependency;
    TopLevelId = answered.topLevelId;
    TopModelGuid = answered.topModelGuid;
    TopMeasureMethod = answered.topMeasure;
    KniestKamin = answered.kind;
    return true;
}

} // namespace KorvaneWpfControls
