#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

#include <memory>

class CQ_AttribSet;
class HostGridTable;

// The wall-layers mask: an attribute grid of a wall's plies, one row a ply, with its material, thickness,
// pen and colour (each of the last two with a check box: whether the ply keeps its own), and OK and Cancel.
// The module keeps each ply's attributes in an attribute set, which the grid edits.
class LayersMask final : public MaskExampleRoad {
public:
    LayersMask();
    ~LayersMask() override;

protected:
    void Build(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;

private:
    std::shared_ptr<HostGridTable> m_table;
    std::vector<std::unique_ptr<CQ_AttribSet>> m_plies;
};

// The layers mask's identity and controls.
namespace LayersMaskIds {
inline constexpr int MaskTb = 31;
inline constexpr int MaskFolge = 7;
inline constexpr int Bereich = 1;
inline constexpr int Grid = 1;
// The attributes of a ply.
inline constexpr int Material = 371;
inline constexpr int Thickness = 131;
inline constexpr int Pen = 346;
inline constexpr int Colour = 347;
inline constexpr int Ply = 210;
} // namespace LayersMaskIds
