#include "host/modules/mask_examples/heights_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/wpf_dialog_id.h"
#include "include/tevkor/array_data.h"

namespace {

using MaskItemRecords::SampleArrayData;

constexpr short kWidth = 360;
constexpr short kHeight = 320;
// The sample document, whose levels, layers and drawing files the dialogs offer.
constexpr int kSampleDocument = 1;

} // namespace

HeightsMask::HeightsMask() : MaskExampleRoad(HeightsMaskIds::Tb, HeightsMaskIds::Folge) {}

void HeightsMask::Build(IKorvaneWinDialogs& service) {
    ArrayData& document = SampleArrayData(kSampleDocument);
    service.CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, Tb(), Folge(), &document, false);
    KORWEN_DlgTemplate dialog;
    dialog.cx = kWidth;
    dialog.cy = kHeight;
    dialog.Title = L"Heights";
    // The controls need the document: its settings and arrays reach them as their context.
    service.InitTmpKorWenDialog(&dialog, document.holeArraySetting_STW(), kSampleDocument, &document,
                                nullptr);
    service.AddDialogItemsCompleted();
}

MaskOutcome HeightsMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    if (const MaskOutcome outcome = FrameOutcome(action); outcome != MaskOutcome::None)
        return outcome;
    // The controls answer their dialogs themselves; the mask goes on.
    return MaskOutcome::None;
}

void HeightsMask::ReadAccepted(IKorvaneWinDialogs&, MaskExampleResult&) {}
