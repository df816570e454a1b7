#include "host/modules/mask_examples/heights_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"

namespace {

constexpr short kWidth = 360;
constexpr short kHeight = 320;
// The sample document, whose levels, layers and drawing files the dialogs offer.
constexpr int kSampleDocument = 1;

} // namespace

HeightsMask::HeightsMask() : MaskExampleRoad(HeightsMaskIds::Tb, HeightsMaskIds::Folge) {}

void HeightsMask::Build(IKorvaneWinDialogs& service) {
    // The controls need the document: its settings and arrays reach them as their context.
    CreateMask(service, {kWidth, kHeight, L"Heights"}, kSampleDocument);
    service.AddDialogItemsCompleted();
}

MaskOutcome HeightsMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    if (const MaskOutcome outcome = FrameOutcome(action); outcome != MaskOutcome::None)
        return outcome;
    // The controls answer their dialogs themselves; the mask goes on.
    return MaskOutcome::None;
}

void HeightsMask::ReadAccepted(IKorvaneWinDialogs&, MaskExampleResult&) {}
