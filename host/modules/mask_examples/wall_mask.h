#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

#include <vector>

// A mask that describes a wall: its length, height and thickness, its material, the area the module works
// out from them, the angle to the drawing's axis, the date of the survey and the number of layers in an
// up-down box, with OK and Cancel. Every edit reaches the module as the box loses the focus; the module then
// reads the length and the height in the document's unit and shows the new area.
class WallMask final : public MaskExampleRoad {
public:
    WallMask();

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
    void AfterEnd(MaskExampleResult& result) override;

private:
    // Works the area out from the length and the height and shows it.
    void ShowArea(IKorvaneWinDialogs& service);

    std::vector<double> m_lengthsRead; // each length read after an edit of the length box
};

// The wall mask's identity and controls, for the module's users and tests.
namespace WallMaskIds {
inline constexpr int MaskTb = 32;
inline constexpr int MaskFolge = 1;
inline constexpr int Bereich = 1;
inline constexpr int SizeGroup = 10;
inline constexpr int LengthLabel = 11;
inline constexpr int Length = 12;
inline constexpr int HeightLabel = 13;
inline constexpr int Height = 14;
inline constexpr int ThicknessLabel = 15;
inline constexpr int Thickness = 16;
inline constexpr int AreaLabel = 17;
inline constexpr int Area = 18;
inline constexpr int PlacementGroup = 20;
inline constexpr int AngleLabel = 21;
inline constexpr int Angle = 22;
inline constexpr int SurveyLabel = 23;
inline constexpr int Survey = 24;
inline constexpr int LayersLabel = 25;
inline constexpr int Layers = 26;
inline constexpr int MaterialLabel = 27;
inline constexpr int Material = 28;
// What the mask opens with, in the document's unit (millimetres) and degrees.
inline constexpr double FirstLength = 5000;
inline constexpr double FirstHeight = 2750;
inline constexpr double FirstThickness = 240;
inline constexpr double FirstAngle = 90;
inline constexpr int FirstSurvey = 20260315; // yyyymmdd
inline constexpr int FirstLayers = 3;
inline constexpr int MinLayers = 1;
inline constexpr int MaxLayers = 9;
inline constexpr int FirstMaterial = 1; // 1-based, as the combo's value counts
} // namespace WallMaskIds
