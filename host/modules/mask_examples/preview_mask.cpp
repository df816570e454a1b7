#include "host/modules/mask_examples/preview_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/uni_data_view_control_accessor.h"
#include "include/tevkor/array_data.h"

namespace {

using MaskItemRecords::SampleArrayData;

constexpr short kWidth = 400;
constexpr short kHeight = 320;
constexpr int kSampleDocument = 1;
// The whole model: the preview takes the document's own range.
constexpr int kWholeModel = 0;

} // namespace

PreviewMask::PreviewMask() : MaskExampleRoad(PreviewMaskIds::Tb, PreviewMaskIds::Folge) {}

void PreviewMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Building preview"});
    service.AddDialogItemsCompleted();
    const std::shared_ptr<IUniDataViewControlAccessor> accessor =
        VQ_InterfaceManager::CreateShared<OBJID_UniDataViewControlAccessor>();
    if (accessor && accessor->IsUniDataViewControlAvailable(PreviewMaskIds::Preview, PreviewMaskIds::Bereich))
        accessor->SetData(PreviewMaskIds::Preview, PreviewMaskIds::Bereich, &SampleArrayData(kSampleDocument),
                          kWholeModel, kWholeModel, nullptr);
}

MaskOutcome PreviewMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    if (const MaskOutcome outcome = FrameOutcome(action); outcome != MaskOutcome::None)
        return outcome;
    // Clicks into the picture and view changes leave the mask open.
    return MaskOutcome::None;
}

void PreviewMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    // The view the user left the preview in, as native code asks for it.
    result.answerAblauf = int(service.GetItemValueKorWenDialog(
        PreviewMaskIds::Preview, PreviewMaskIds::Bereich, KorWenState::SelectedIndex));
}
