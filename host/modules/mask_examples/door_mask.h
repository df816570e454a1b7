#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// Mask 610/2, a door, converted ahead of time: the framework reads it from the XAML embedded in the
// converted-masks module, with its hand-tuned grid and a web link to the door types. The records only
// set the controls' states; nothing is built from them.
class DoorMask final : public MaskExampleRoad {
public:
    DoorMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
};

// The door mask's controls, for the module's users and tests.
namespace DoorMaskIds {
inline constexpr int Tb = 610;
inline constexpr int Folge = 2;
inline constexpr int Bereich = 1;
inline constexpr int Single = 2;
inline constexpr int Double = 3;
inline constexpr int Threshold = 4;
inline constexpr int WebLink = 5;
} // namespace DoorMaskIds
