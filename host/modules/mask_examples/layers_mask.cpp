/*
 * Builds a table of wall plies, shows it in an attribute grid and reads the thicknesses back once
 * the mask is accepted. Each ply is held twice: as an attribute set in m_plies and as a row of
 * cells in m_table. The table is registered with the host before the mask is created, and the
 * destructor takes the registration back. The base class calls Build once per run, Answer for each
 * action, and ReadAccepted only after an accepting one.
 */
#include "host/modules/mask_examples/layers_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/array_data.h"
#include "include/tevkor/attributes.h"
#include "include/tevkor/dialog_draw.h"

#include <array>

namespace {

using MaskItemRecords::CancelButtonId;
using MaskItemRecords::OkButtonId;
using MaskItemRecords::SampleArrayData;

using namespace LayersMaskIds;
using MaskItemRecords::Item;
using MaskItemRecords::Place;
using Type = KorWEN_TypeItem;

constexpr short kWidth = 560;
constexpr short kHeight = 250;
constexpr int kSampleDocument = 0;
// A dialog id is Tb times this plus Folge, so 31 and 7 give 3100007.
constexpr int kDialogIdFactor = 100000;
// The mask's texts: the title and the two column headers the grid has no text of its own for.
constexpr int kTitleText = 60;
// Full text ids, unlike the title's bare number: 13100061 is (100 + 31) * 100000 + 61, in line
// with Tb -1 giving 99 * 100000 + n.
constexpr int kMaterialHeader = 13100061;
constexpr int kThicknessHeader = 13100062;
// Row selection, grid lines, and the last column widened to the grid.
constexpr int kGridFlags = 0x2 | 0x4 | 0x4001;

// The two own flags set only the check boxes; pen and colour are stored whether or not the ply
// keeps its own.
struct PlyRecord {
    const wchar_t* material;
    double thickness; // in the document's length unit
    int pen;
    bool ownPen;
    int colour;
    bool ownColour;
};
constexpr std::array<PlyRecord, 4> kPlies{{
    {L"Plaster", 15, 1, false, 8, true},
    {L"Brick", 240, 4, true, 3, true},
    {L"Insulation", 120, 2, true, 5, false},
    {L"Render", 20, 1, false, 9, true},
}};

CGridControlColumnFlags ColumnFlags(int initialWidth, bool withCheck, int headerText = 0) {
    CGridControlColumnFlags flags;
    flags.initialWidth = initialWidth;
    flags.withCheckBox = withCheck ? 1 : 0;
    flags.headerTextId = headerText;
    return flags;
}

} // namespace

LayersMask::LayersMask() : MaskExampleRoad(MaskTb, MaskFolge) {}

LayersMask::~LayersMask() {
    // Must name the same dialog id and control as the registration in Build.
    HostGrids_Unregister(MaskTb * kDialogIdFactor + MaskFolge, Grid);
}

void LayersMask::Build(IKorvaneWinDialogs& service) {
    ArrayData& document = SampleArrayData(kSampleDocument);
    // The grid's table: the module's plies, one attribute set each.
    m_table = std::make_shared<HostGridTable>();
    m_table->flags = kGridFlags;
    m_table->documentId = kSampleDocument;
    m_table->AddColumn(Ply, ColumnFlags(48, false));
    m_table->AddColumn(Material, ColumnFlags(-30, false, kMaterialHeader));
    m_table->AddColumn(Thickness, ColumnFlags(110, false, kThicknessHeader));
    m_table->AddColumn(Pen, ColumnFlags(110, true));
    m_table->AddColumn(Colour, ColumnFlags(0, true));
    for (const PlyRecord& ply : kPlies) {
        auto set = std::make_unique<CQ_AttribSet>();
        CQ_Attrib value;
        _setStringAttrib(value.Value(), Material, ply.material);
        set->insertAttrib(value.Value());
        _setRealAttrib(value.Value(), Thickness, ply.thickness);
        set->insertAttrib(value.Value());
        // The row gets a bare pointer while m_plies takes ownership below; moving the unique_ptr
        // does not change the set's address.
        const int row = m_table->AddRow(set.get());
        _setIntAttrib(m_table->Cell(row, Ply)->attrib.Value(), Ply, row + 1);
        m_table->Cell(row, Material)->check = true;
        HostGridCell* pen = m_table->Cell(row, Pen);
        _setIntAttrib(pen->attrib.Value(), Pen, ply.pen);
        pen->check = ply.ownPen;
        HostGridCell* colour = m_table->Cell(row, Colour);
        _setIntAttrib(colour->attrib.Value(), Colour, ply.colour);
        // Insulation, for example, gets colour 5 with its box unchecked.
        colour->check = ply.ownColour;
        // The thickness cell takes its value from the ply's set when the grid loads.
        _setRealAttrib(m_table->Cell(row, Thickness)->attrib.Value(), Thickness, 0);
        m_plies.push_back(std::move(set));
    }
    m_table->selectedRow = 1;
    // The key's second half is Grid, the same Ablauf the grid's item record carries below.
    HostGrids_Register(MaskTb * kDialogIdFactor + MaskFolge, Grid, m_table, &document);

    CreateMask(service, {kWidth, kHeight, L"Wall layers", kTitleText}, kSampleDocument);
    KORWEN_DlgItemTemplate grid = Item(Type::AttributeGrid, Grid, Bereich, Place{12, 12, 536, 170}, 0, L"");
    service.AddItemTmpKorWenDialog(&grid);
    // With a width of 560, Cancel ends at 552 and OK at 464, which leaves 8 units between the
    // buttons and at the right edge.
    KORWEN_DlgItemTemplate ok = MaskItemRecords::FrameButton(OkButtonId, {384, 216, 80, 24});
    KORWEN_DlgItemTemplate cancel = MaskItemRecords::FrameButton(CancelButtonId, {472, 216, 80, 24});
    service.AddItemTmpKorWenDialog(&ok);
    service.AddItemTmpKorWenDialog(&cancel);
    service.AddDialogItemsCompleted();
}

MaskOutcome LayersMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    return FrameOutcome(action);
}

void LayersMask::ReadAccepted(IKorvaneWinDialogs&, MaskExampleResult& result) {
    // Reads the sets, not the grid's cells, in the order of kPlies; unedited plies give 15, 240,
    // 120, 20. A set without a thickness adds no entry, so later values move up.
    for (const auto& ply : m_plies)
        if (const Attrib19er_t* thickness = ply->getAttribValue(Thickness))
            result.formatValues.push_back(thickness->value.real);
}
