#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// Mask 620/1, the heights of a wall, converted ahead of time: the framework reads it from the XAML
// embedded in the converted-masks module. Its level and height controls, colour picker and filter buttons
// open the host's height, colour and selection dialogs for the sample document; the records add nothing.
class HeightsMask final : public MaskExampleRoad {
public:
    HeightsMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
};

// The heights mask's id.
namespace HeightsMaskIds {
inline constexpr int Tb = 620;
inline constexpr int Folge = 1;
} // namespace HeightsMaskIds
