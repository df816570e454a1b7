#include "host/modules/mask_examples/input_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/wpf_dialog_id.h"
#include "include/tevkor/unit_settings.h"

namespace {

using MaskItemRecords::CancelButtonId;
using MaskItemRecords::OkButtonId;

using namespace InputMaskIds;
using MaskItemRecords::Item;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr short kWidth = 300;
constexpr short kHeight = 90;
constexpr wchar_t kDistanceFormat[] = L"G10;UNIT";

// Numbers of the mask's texts in the host's text table; dynamic masks share Tb -1 (global id 99 * 100000
// + n) with the question mask, which holds 1 to 6.
namespace Text {
constexpr int Title = 7;
constexpr int Prompt = 8;
} // namespace Text

} // namespace

InputMask::InputMask() : MaskExampleRoad(TevWpfDynamicMaskeNumber, TevWpfDynamicMaskeNumber) {}

void InputMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Offset", Text::Title});

    KORWEN_DlgItemTemplate prompt =
        Item(Type::Static, Prompt, Bereich, {8, 10, 140, 20}, Text::Prompt, L"Offset distance:");
    KORWEN_DlgItemTemplate distance = Item(Type::Edit, Distance, Bereich, {156, 8, 136, 22}, 0, L"");
    distance.ButtonText = kDistanceFormat;
    // Enter in the box ends the mask instead of moving on: the box is all there is to fill in.
    distance.ExtraFlags |= KorWenExtraFlag::NoFocusMoveAfterEdit;
    KORWEN_DlgItemTemplate items[] = {
        prompt,
        distance,
        MaskItemRecords::FrameButton(OkButtonId, {124, 56, 80, 24}),
        MaskItemRecords::FrameButton(CancelButtonId, {212, 56, 80, 24}),
    };
    for (KORWEN_DlgItemTemplate& item : items)
        service.AddItemTmpKorWenDialog(&item);
    service.AddDialogItemsCompleted();

    KORWEN_DlgItemTemplate first = MaskItemRecords::StateCall(Distance, Bereich, State::Value);
    MaskItemRecords::SetValueBlock(first, FirstDistance / GetAktuelleLaengeneinheit());
    service.SetStateItemKorWenDialog(&first);
}

MaskOutcome InputMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    return FrameOutcome(action);
}

void InputMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    result.inputValue = service.GetItemValueKorWenDialog(Distance, Bereich, int(State::Value));
}
