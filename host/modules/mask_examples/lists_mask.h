#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// Mask 611/1, converted ahead of time: seven lists the module fills with its own entries and the sample
// document's resources, woods as texts, distances as numbers, colours, patterns, the symbol table, a
// project's folders and its drawing files.
class ListsMask final : public MaskExampleRoad {
public:
    ListsMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
};

// The lists mask's identity and controls, for the module's users and tests.
namespace ListsMaskIds {
inline constexpr int Tb = 611;
inline constexpr int Folge = 1;
inline constexpr int Bereich = 1;
inline constexpr int Woods = 1;
inline constexpr int Distances = 2;
inline constexpr int Colours = 3;
inline constexpr int Patterns = 4;
inline constexpr int Symbols = 5;
inline constexpr int Folders = 6;
inline constexpr int Documents = 7;
} // namespace ListsMaskIds
