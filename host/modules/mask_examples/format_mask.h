#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// The line-format mask: a combo for every attribute of a drawn element (pen, line type, colour from two
// tables, pattern, hatching, filling), each beside its label, and OK and Cancel. The combos show the sample
// document's resources with their previews.
class FormatMask final : public MaskExampleRoad {
public:
    FormatMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
};

// The format mask's identity and controls, for the module's users and tests.
namespace FormatMaskIds {
inline constexpr int MaskTb = 31;
inline constexpr int MaskFolge = 3;
inline constexpr int Bereich = 1;
inline constexpr int PenCombo = 1;
inline constexpr int LineTypeCombo = 2;
inline constexpr int ColourCombo = 3;
inline constexpr int TableColourCombo = 4;
inline constexpr int PatternCombo = 5;
inline constexpr int HatchingCombo = 6;
inline constexpr int FillingCombo = 7;
} // namespace FormatMaskIds
