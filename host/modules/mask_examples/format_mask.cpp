#include "host/modules/mask_examples/format_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"

#include <array>
#include <memory>

namespace {

using MaskItemRecords::CancelButtonId;
using MaskItemRecords::OkButtonId;

using namespace FormatMaskIds;
using MaskItemRecords::Item;
using MaskItemRecords::Place;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr short kWidth = 500;
constexpr short kHeight = 300;
// The sample document the combos list the resources of.
constexpr int kSampleDocument = 0;
// Records of drop-downs with pictures give the height of their open list too.
constexpr short kOpenListHeight = 100;
constexpr short kRowHeight = 24;
constexpr short kRowStep = 30;
constexpr short kLabelX = 16;
constexpr short kLabelWidth = 120;
constexpr short kComboX = 144;
constexpr short kComboWidth = 240;
// The host's colour tables: 255 colours, and the 256 colours that start at colour 0.
constexpr int kColours = 255;
constexpr int kTableColours = 256;
// Fillings listed with filling 0, "no filling".
constexpr int kFillingsWithZero = 256;
// Set-state bit for a value, and the value's block.
constexpr std::uint32_t kValue = 0x10000;

// The title's number in the mask's text table (host text 13100030); the labels' numbers follow it.
constexpr int kTitleText = 30;

struct Row {
    int ablauf;
    Type type;
    const wchar_t* label;
    int labelText; // its number in the host's text table
    double firstValue;
    int initValue; // the hosted-control init integer; 0 for none
};
constexpr std::array<Row, 7> kRows{{
    {PenCombo, Type::PenCombo, L"Pen:", 31, 3, 0},
    {LineTypeCombo, Type::StrokeCombo, L"Line type:", 32, 4, 0},
    {ColourCombo, Type::ColorCombo, L"Colour:", 33, 2, kColours},
    {TableColourCombo, Type::ColorCombo, L"Colour (table):", 34, 57, kTableColours},
    {PatternCombo, Type::PatternCombo, L"Pattern:", 35, 1, 0},
    {HatchingCombo, Type::HatchingCombo, L"Hatching:", 36, 5, 0},
    {FillingCombo, Type::FillingCombo, L"Filling:", 37, 30, kFillingsWithZero},
}};

bool HasOpenListHeight(Type type) {
    return type == Type::PatternCombo || type == Type::HatchingCombo || type == Type::FillingCombo;
}

} // namespace

FormatMask::FormatMask() : MaskExampleRoad(MaskTb, MaskFolge) {}

void FormatMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Line format", kTitleText}, kSampleDocument);

    short y = 16;
    for (const Row& row : kRows) {
        KORWEN_DlgItemTemplate label =
            Item(Type::Static, 100 + row.ablauf, Bereich, Place{kLabelX, short(y + 2), kLabelWidth, 20},
                 row.labelText, row.label);
        service.AddItemTmpKorWenDialog(&label);
        const short height = HasOpenListHeight(row.type) ? short(kRowHeight + kOpenListHeight) : kRowHeight;
        KORWEN_DlgItemTemplate combo =
            Item(row.type, row.ablauf, Bereich, Place{kComboX, y, kComboWidth, height}, 0, L"");
        if (row.initValue != 0)
            combo.HostedInitData =
                std::make_shared<KorWenHostedControlInitData>(KorWenHostedControlInitData{row.initValue});
        service.AddItemTmpKorWenDialog(&combo);
        y = short(y + kRowStep);
    }
    KORWEN_DlgItemTemplate ok = MaskItemRecords::FrameButton(OkButtonId, {324, 270, 80, 24});
    KORWEN_DlgItemTemplate cancel = MaskItemRecords::FrameButton(CancelButtonId, {412, 270, 80, 24});
    service.AddItemTmpKorWenDialog(&ok);
    service.AddItemTmpKorWenDialog(&cancel);
    service.AddDialogItemsCompleted();
    // The element's present format.
    for (const Row& row : kRows) {
        KORWEN_DlgItemTemplate value = MaskItemRecords::StateCall(row.ablauf, Bereich, kValue);
        MaskItemRecords::SetValueBlock(value, row.firstValue);
        service.SetStateItemKorWenDialog(&value);
    }
}

MaskOutcome FormatMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    return FrameOutcome(action);
}

void FormatMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    for (const Row& row : kRows)
        result.formatValues.push_back(
            service.GetItemValueKorWenDialog(row.ablauf, Bereich, int(State::Value)));
}
