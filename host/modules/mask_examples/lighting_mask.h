#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

#include <vector>

// Mask 35/1, the lights of a rendering, converted ahead of time and read from the converted-masks module:
// a brightness slider and a spot-angle scroll bar that report to the module, with their buddy boxes, and
// the framework's edit sliders for intensity, exposure, falloff, month, time of day, colour temperature and
// aperture. The module sets the two legacy controls' values and reads them at OK.
class LightingMask final : public MaskExampleRoad {
public:
    LightingMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
    void AfterEnd(MaskExampleResult& result) override;

private:
    std::vector<int> m_moves; // each reported value of the brightness slider, oldest first
};

// The lighting mask's identity and controls, for the module's users and tests.
namespace LightingMaskIds {
inline constexpr int MaskTb = 35;
inline constexpr int MaskFolge = 1;
inline constexpr int Bereich = 1;
inline constexpr int Brightness = 11;
inline constexpr int SpotAngle = 12;
// What the module sets when the mask opens.
inline constexpr double FirstBrightness = 70;
inline constexpr double FirstSpotAngle = 45;
inline constexpr double MinSpotAngle = 5;
inline constexpr double MaxSpotAngle = 120;
} // namespace LightingMaskIds
