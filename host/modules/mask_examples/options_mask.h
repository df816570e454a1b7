#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// The drawing-options mask: two tab pages with group boxes, a check box that enables the grid spacing, unit
// radio buttons whose choice a label explains, an icon button, a colour button the user cycles through,
// a list box, and OK and Cancel, which become the dialog bar.
class OptionsMask final : public MaskExampleRoad {
public:
    OptionsMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;

private:
    void ShowSpacing(IKorvaneWinDialogs& service, bool enabled);
    size_t m_colour = 0; // index into the highlight colours
};

// The options mask's identity and controls, for the module's users and tests.
namespace OptionsMaskIds {
inline constexpr int MaskTb = 31;
inline constexpr int MaskFolge = 2;
inline constexpr int Bereich = 1;     // every control but the unit radios and the frame buttons
inline constexpr int UnitBereich = 2; // the unit radio buttons, one group
inline constexpr int TabControl = 1;
inline constexpr int GridGroup = 10;
inline constexpr int SnapCheckBox = 11;
inline constexpr int SpacingLabel = 12;
inline constexpr int SpacingValue = 13;
inline constexpr int UnitsGroup = 20;
inline constexpr int Metres = 21;
inline constexpr int Centimetres = 22;
inline constexpr int Feet = 23;
inline constexpr int UnitNote = 24;
inline constexpr int AppearanceGroup = 30;
inline constexpr int SettingsButton = 31;
inline constexpr int SettingsLabel = 32;
inline constexpr int ColourButton = 33;
inline constexpr int ColourLabel = 34;
inline constexpr int LayersLabel = 35;
inline constexpr int LayersList = 36;
inline constexpr unsigned FirstColour = 0x2F6FB5;
} // namespace OptionsMaskIds
