#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// A small dynamic mask (Tb = Folge = -1) that asks for one distance: a label, a length box and OK and
// Cancel. The framework lays it out as an input, with the focus in the box; Enter there accepts the mask.
class InputMask final : public MaskExampleRoad {
public:
    InputMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
};

// The input mask's controls, for the module's users and tests.
namespace InputMaskIds {
inline constexpr int Bereich = 1;
inline constexpr int Prompt = 1;
inline constexpr int Distance = 2;
// The distance the mask opens with, in millimetres.
inline constexpr double FirstDistance = 1000;
} // namespace InputMaskIds
