/*
 * Opens the converted lighting mask, gives its brightness slider and spot-angle bar their first
 * values, and records how the user moves the brightness. Build sends the values only after the
 * item records are complete. Answer collects moves in m_moves while the mask is open, ReadAccepted
 * fetches the final values, and AfterEnd hands over the moves however the mask ended.
 */
#include "host/modules/mask_examples/lighting_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"

#include <cstdlib>

namespace {

using namespace LightingMaskIds;
using MaskItemRecords::Item;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr short kWidth = 460;
constexpr short kHeight = 420;
constexpr double kMaxBrightness = 100;

// A scroll-bar block: a value between its limits, horizontal, with a buddy box.
void SetBarBlock(KORWEN_DlgItemTemplate& item, double value, double minimum, double maximum) {
    // Drops a block the record may already hold; free accepts null, so a fresh record works too.
    std::free(item.TypeBlock);
    // calloc zeroes the fields not set below and pairs with the free above, which new would not.
    auto* block = static_cast<KORWEN_ScrollBarEx*>(std::calloc(1, sizeof(KORWEN_ScrollBarEx)));
    block->Value = value;
    block->Minimum = minimum;
    block->Maximum = maximum;
    block->Flags = KORWEN_ScrollBarEx::ShowTextBox;
    item.TypeBlock = block;
}

} // namespace

LightingMask::LightingMask() : MaskExampleRoad(MaskTb, MaskFolge) {}

void LightingMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Lighting"});
    // The same records as for a mask built from them; the converted window takes their states only.
    KORWEN_DlgItemTemplate items[] = {
        Item(Type::Slider, Brightness, Bereich, {150, 12, 280, 24}, 0, L""),
        Item(Type::ScrollBar, SpotAngle, Bereich, {150, 44, 280, 22}, 0, L""),
    };
    for (KORWEN_DlgItemTemplate& item : items)
        service.AddItemTmpKorWenDialog(&item);
    service.AddDialogItemsCompleted();

    // The module's own values: reaching the controls through set-state calls, they are not reported back.
    KORWEN_DlgItemTemplate brightness = MaskItemRecords::StateCall(Brightness, Bereich, State::Value);
    MaskItemRecords::SetValueBlock(brightness, FirstBrightness);
    service.SetStateItemKorWenDialog(&brightness);
    // The angle goes with the scroll-bar state, not the plain value, so its limits travel in the
    // same call: 45 within 5 to 120.
    KORWEN_DlgItemTemplate angle = MaskItemRecords::StateCall(SpotAngle, Bereich, State::ScrollBarValues);
    SetBarBlock(angle, FirstSpotAngle, MinSpotAngle, MaxSpotAngle);
    service.SetStateItemKorWenDialog(&angle);
}

MaskOutcome LightingMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    if (const MaskOutcome outcome = FrameOutcome(action); outcome != MaskOutcome::None)
        return outcome;
    // The kind of action is not checked, only its control and value: 100 is kept, 101 is dropped.
    if (action.Ablauf == Brightness && action.Bereich == Bereich && action.IntValue <= kMaxBrightness)
        m_moves.push_back(action.IntValue);
    return MaskOutcome::None;
}

void LightingMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    // Position gives the meaning: brightness first, spot angle second.
    result.lightingValues = {service.GetItemValueKorWenDialog(Brightness, Bereich, int(State::Value)),
                             service.GetItemValueKorWenDialog(SpotAngle, Bereich, int(State::Value))};
}

void LightingMask::AfterEnd(MaskExampleResult& result) {
    // Runs on the thread that ran Answer, so m_moves needs no lock of its own.
    result.brightnessMoves = m_moves;
}
