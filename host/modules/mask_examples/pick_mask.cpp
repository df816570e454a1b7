#include "host/modules/mask_examples/pick_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/wpf_dialog_id.h"

namespace {

using MaskItemRecords::CancelButtonId;
using MaskItemRecords::OkButtonId;

using namespace PickMaskIds;
using MaskItemRecords::Item;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr short kWidth = 260;
constexpr short kHeight = 240;
constexpr int kSampleDocument = 0;
constexpr std::int16_t kSelected = 0x4;

// Numbers of the mask's texts in the host's text table (global id (Tb + 100) * 100000 + n).
namespace Text {
constexpr int Title = 51;
constexpr int Prompt = 52;
} // namespace Text

} // namespace

PickMask::PickMask() : MaskExampleRoad(TevWpfDynamicMaskeNumber, TevWpfDynamicMaskeNumber) {}

void PickMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Storey", Text::Title}, kSampleDocument);
    KORWEN_DlgItemTemplate items[] = {
        Item(Type::TextListbox, Storeys, Bereich, {8, 8, 240, 180}, Text::Prompt, L"Choose the storey:"),
        MaskItemRecords::FrameButton(OkButtonId, {84, 200, 80, 24}),
        MaskItemRecords::FrameButton(CancelButtonId, {172, 200, 80, 24}),
    };
    for (KORWEN_DlgItemTemplate& item : items)
        service.AddItemTmpKorWenDialog(&item);
    service.AddDialogItemsCompleted();
    MaskItemRecords::ListOptions options;
    options.titleVisible = false;
    KORWEN_DlgItemTemplate fill = MaskItemRecords::StateCall(Storeys, Bereich, State::ScrollBarValues);
    fill.ItemType = int(Type::TextListbox);
    MaskItemRecords::SetAdaptiveListBlock(fill, options,
                                          {{0, u"Basement"},
                                           {kSelected, u"Ground floor"},
                                           {0, u"First floor"},
                                           {0, u"Second floor"},
                                           {0, u"Attic"},
                                           {0, u"Roof"}});
    service.SetStateItemKorWenDialog(&fill);
}

MaskOutcome PickMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    // The OK of a list mask carries the list's choice; so does a simulated Enter of the list.
    if (action.Ablauf == Storeys && action.Action == int(KorWEN_ActionType::SIMULATE_RETURN_code))
        return MaskOutcome::Accepted;
    return FrameOutcome(action);
}

void PickMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    result.formatValues.push_back(service.GetItemValueKorWenDialog(Storeys, Bereich, int(State::Value)));
}
