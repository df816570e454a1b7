#include "host/modules/mask_examples/door_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"

namespace {

using DoorMaskIds::Bereich;
using DoorMaskIds::Double;
using DoorMaskIds::Single;
using DoorMaskIds::Threshold;
using MaskItemRecords::Item;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr short kWidth = 320;
constexpr short kHeight = 180;

} // namespace

DoorMask::DoorMask() : MaskExampleRoad(DoorMaskIds::Tb, DoorMaskIds::Folge) {}

void DoorMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Door"});
    // The same records as for a mask built from them; the converted window takes their states only.
    KORWEN_DlgItemTemplate items[] = {
        Item(Type::Radiobutton, Single, Bereich, {80, 8, 160, 20}, 0, L"Single"),
        Item(Type::Radiobutton, Double, Bereich, {80, 30, 160, 20}, 0, L"Double"),
        Item(Type::Checkbox, Threshold, Bereich, {80, 52, 160, 20}, 0, L"Threshold"),
    };
    for (KORWEN_DlgItemTemplate& item : items) {
        item.State |= State::ButtonLook;
        // A single leaf with a threshold when the mask opens.
        if (item.Ablauf == Single || item.Ablauf == Threshold)
            item.State |= State::GeneralState | State::Checked;
        service.AddItemTmpKorWenDialog(&item);
    }
    service.AddDialogItemsCompleted();
}

MaskOutcome DoorMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    if (const MaskOutcome outcome = FrameOutcome(action); outcome != MaskOutcome::None)
        return outcome;
    // The web link has opened its page already; the mask goes on.
    return MaskOutcome::None;
}

void DoorMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    result.answerAblauf = service.GetActiveRadioAblaufNum(Bereich);
}
