/*
 * Builds a dynamic mask for a wall, keeps the shown area in step with the length and height, and
 * reads the controls into the result. Build creates the mask, adds the item records, completes the
 * list, fills the combo and sets the first values, in that order. From then on the service holds
 * the values, and the methods ask it for them by control number. Lengths start as millimetres, are
 * shown in the document's unit and return to millimetres for the area.
 */
#include "host/modules/mask_examples/wall_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/wpf_dialog_id.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/unit_settings.h"

#include <array>
#include <string>

namespace {

using MaskItemRecords::CancelButtonId;
using MaskItemRecords::OkButtonId;

using namespace WallMaskIds;
using MaskItemRecords::Item;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr short kWidth = 500;
constexpr short kHeight = 300;
constexpr double kSquareMillimetresPerSquareMetre = 1e6;

// The formats of the boxes: lengths and the angle in the document's units with the unit shown, the area in
// square metres, the date, and the layers as a small whole number between their limits.
constexpr wchar_t kLengthFormat[] = L"G10;UNIT";
constexpr wchar_t kAreaFormat[] = L"F10.2;TT= m²";
constexpr wchar_t kAngleFormat[] = L"U10;UNIT";
constexpr wchar_t kDateFormat[] = L"D10";
// The limits repeat MinLayers and MaxLayers from the header as text, so a change has to be made in
// both places.
constexpr wchar_t kLayersFormat[] = L"I2;MIN=1.0;MAX=9.0";

// Numbers of the mask's texts in the host's text table (global id (Tb + 100) * 100000 + n).
namespace Text {
// These names repeat those of the controls: Text::Length is text 3 while plain Length is control
// 12, so the qualifier decides which is meant. The materials below use texts 12 to 15, so a new
// caption needs another number.
constexpr int Title = 1;
constexpr int Size = 2;
constexpr int Length = 3;
constexpr int Height = 4;
constexpr int Thickness = 5;
constexpr int Area = 6;
constexpr int Placement = 7;
constexpr int Angle = 8;
constexpr int Survey = 9;
constexpr int Layers = 10;
constexpr int Material = 11;
} // namespace Text

// The materials the combo offers, in its order, with the English text standing in where the host's table
// has none.
struct MaterialEntry {
    int textNumber;
    const char16_t* text;
};
// The order is part of the result: the entry at index n is value n + 1 of the combo, so inserting
// a material shifts the numbers after it.
constexpr std::array<MaterialEntry, 4> kMaterials{{
    {12, u"Masonry"},
    {13, u"Concrete"},
    {14, u"Timber frame"},
    {15, u"Drywall"},
}};

// A material's name in the host's language.
std::u16string MaterialName(const MaterialEntry& entry) {
    constexpr int Capacity = 256;
    wchar_t text[Capacity] = {};
    // Zero or less counts as no text and yields the built-in English name. Masonry, for instance,
    // is text (32 + 100) * 100000 + 12 = 13200012.
    if (ll_get_text(unsigned(KorWenMaskTextId(MaskTb, entry.textNumber)), text, Capacity) <= 0)
        return entry.text;
    std::u16string name;
    for (const wchar_t* c = text; *c; ++c)
        name += char16_t(*c);
    return name;
}

// In a box ButtonText carries the format, so it is set after Item has filled the record.
KORWEN_DlgItemTemplate Box(Type type, int ablauf, MaskItemRecords::Place place, const wchar_t* format) {
    KORWEN_DlgItemTemplate item = Item(type, ablauf, Bereich, place, 0, L"");
    item.ButtonText = format;
    return item;
}

// Lengths cross in the document's unit, which the host may switch; the mask thinks in millimetres.
double ToDocumentUnit(double millimetres) {
    // The host's figure serves as the millimetres in one unit: at 1000, 5000 mm becomes 5, and
    // ToMillimetres turns 5 back into 5000.
    return millimetres / GetAktuelleLaengeneinheit();
}
double ToMillimetres(double inDocumentUnit) {
    return inDocumentUnit * GetAktuelleLaengeneinheit();
}

void SetValue(IKorvaneWinDialogs& service, int ablauf, double value) {
    KORWEN_DlgItemTemplate call = MaskItemRecords::StateCall(ablauf, Bereich, State::Value);
    MaskItemRecords::SetValueBlock(call, value);
    service.SetStateItemKorWenDialog(&call);
}

double ValueOf(IKorvaneWinDialogs& service, int ablauf) {
    return service.GetItemValueKorWenDialog(ablauf, Bereich, int(State::Value));
}

} // namespace

WallMask::WallMask() : MaskExampleRoad(MaskTb, MaskFolge) {}

void WallMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Wall", Text::Title});

    KORWEN_DlgItemTemplate items[] = {
        Item(Type::Groupbox, SizeGroup, Bereich, {8, 8, 484, 136}, Text::Size, L"Size"),
        Item(Type::Static, LengthLabel, Bereich, {20, 34, 150, 20}, Text::Length, L"Length:"),
        Box(Type::Edit, Length, {180, 32, 140, 22}, kLengthFormat),
        // Next to the length in the order of the keys: a wall is drawn by its length and what it is made of.
        Item(Type::Static, MaterialLabel, Bereich, {336, 34, 148, 20}, Text::Material, L"Material:"),
        Item(Type::Combobox, Material, Bereich, {336, 58, 148, 22}, 0, L""),
        Item(Type::Static, HeightLabel, Bereich, {20, 60, 150, 20}, Text::Height, L"Height:"),
        Box(Type::Edit, Height, {180, 58, 140, 22}, kLengthFormat),
        Item(Type::Static, ThicknessLabel, Bereich, {20, 86, 150, 20}, Text::Thickness, L"Thickness:"),
        Box(Type::Edit, Thickness, {180, 84, 140, 22}, kLengthFormat),
        Item(Type::Static, AreaLabel, Bereich, {20, 112, 150, 20}, Text::Area, L"Area:"),
        Box(Type::Edit, Area, {180, 110, 140, 22}, kAreaFormat),
        Item(Type::Groupbox, PlacementGroup, Bereich, {8, 152, 484, 110}, Text::Placement, L"Placement"),
        Item(Type::Static, AngleLabel, Bereich, {20, 178, 150, 20}, Text::Angle, L"Angle to the axis:"),
        Box(Type::Edit, Angle, {180, 176, 140, 22}, kAngleFormat),
        Item(Type::Static, SurveyLabel, Bereich, {20, 204, 150, 20}, Text::Survey, L"Date of survey:"),
        Box(Type::Edit, Survey, {180, 202, 140, 22}, kDateFormat),
        Item(Type::Static, LayersLabel, Bereich, {20, 230, 150, 20}, Text::Layers, L"Number of layers:"),
        Box(Type::UpDownControl, Layers, {180, 228, 70, 22}, kLayersFormat),
        MaskItemRecords::FrameButton(OkButtonId, {324, 270, 80, 24}),
        MaskItemRecords::FrameButton(CancelButtonId, {412, 270, 80, 24}),
    };
    for (KORWEN_DlgItemTemplate& item : items) {
        // The module works the area out; the user only reads it.
        if (item.Ablauf == Area && item.ItemType == int(Type::Edit))
            item.State |= State::GeneralState | State::Disable;
        service.AddItemTmpKorWenDialog(&item);
    }
    // The calls below address controls by number, so they wait until the item list is complete.
    service.AddDialogItemsCompleted();

    // The combo is filled once it exists; its first entry is chosen.
    std::vector<std::u16string> materials;
    materials.reserve(std::size(kMaterials));
    for (const MaterialEntry& entry : kMaterials)
        materials.push_back(MaterialName(entry));
    KORWEN_DlgItemTemplate fill = MaskItemRecords::StateCall(Material, Bereich, State::ScrollBarValues);
    fill.ItemType = int(Type::Combobox);
    MaskItemRecords::SetListBlock(fill, materials);
    service.SetStateItemKorWenDialog(&fill);

    // The three lengths are converted from millimetres; the angle, date and layer count go in as
    // they are. The area comes last because ShowArea reads the length and height back from their
    // boxes.
    SetValue(service, Length, ToDocumentUnit(FirstLength));
    SetValue(service, Height, ToDocumentUnit(FirstHeight));
    SetValue(service, Thickness, ToDocumentUnit(FirstThickness));
    SetValue(service, Angle, FirstAngle);
    SetValue(service, Survey, FirstSurvey);
    SetValue(service, Layers, FirstLayers);
    ShowArea(service);
}

void WallMask::ShowArea(IKorvaneWinDialogs& service) {
    const double length = ToMillimetres(ValueOf(service, Length));
    const double height = ToMillimetres(ValueOf(service, Height));
    // The first values give 5000 * 2750 / 1e6 = 13.75 square metres whatever the document's unit,
    // because both factors are millimetres here.
    SetValue(service, Area, length * height / kSquareMillimetresPerSquareMetre);
}

MaskOutcome WallMask::Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) {
    if (const MaskOutcome outcome = FrameOutcome(action); outcome != MaskOutcome::None)
        return outcome;
    const bool edited = action.Action == int(KorWEN_ActionType::KillFocus) && action.Bereich == Bereich;
    // The test is for loss of focus, not for a changed value, so leaving the box twice with the
    // same length records it twice.
    if (edited && action.Ablauf == Length)
        m_lengthsRead.push_back(ValueOf(service, Length));
    if (edited && (action.Ablauf == Length || action.Ablauf == Height))
        ShowArea(service);
    return MaskOutcome::None;
}

void WallMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    WallValues& wall = result.wall;
    // The lengths are stored in the document's unit, as the boxes hold them, while the area is in
    // square metres.
    wall.length = ValueOf(service, Length);
    wall.height = ValueOf(service, Height);
    wall.thickness = ValueOf(service, Thickness);
    wall.area = ValueOf(service, Area);
    wall.angle = ValueOf(service, Angle);
    wall.survey = int(ValueOf(service, Survey));
    wall.layers = int(ValueOf(service, Layers));
    wall.material = int(ValueOf(service, Material));
    // The combo counts from 1: value 2 picks kMaterials[1], Concrete. Zero or a number above 4
    // leaves materialName as it was, and the check keeps the index inside the array.
    if (wall.material >= 1 && size_t(wall.material) <= kMaterials.size()) {
        const std::u16string name = MaterialName(kMaterials[size_t(wall.material - 1)]);
        wall.materialName.assign(name.begin(), name.end());
    }
}

// Copies a member and asks the service for nothing, so unlike ReadAccepted it does not depend on
// the controls.
void WallMask::AfterEnd(MaskExampleResult& result) {
    result.wall.lengthsRead = m_lengthsRead;
}
