#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// Mask 611/2, a preview of the document's building, converted ahead of time. Once the mask stands the
// module hands the preview the document's model through the framework's accessor.
class PreviewMask final : public MaskExampleRoad {
public:
    PreviewMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
};

// The preview mask's controls, for the module's users and tests.
namespace PreviewMaskIds {
inline constexpr int Tb = 611;
inline constexpr int Folge = 2;
inline constexpr int Bereich = 1;
inline constexpr int Preview = 1;
} // namespace PreviewMaskIds
