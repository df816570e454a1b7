#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// A small dynamic mask (Tb = Folge = -1) asking for one storey from a list, with OK and Cancel: the
// framework lays it out as a list. The storey is the list's text at OK.
class PickMask final : public MaskExampleRoad {
public:
    PickMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
};

// The pick mask's controls, for the module's users and tests.
namespace PickMaskIds {
inline constexpr int Bereich = 1;
inline constexpr int Storeys = 1;
} // namespace PickMaskIds
