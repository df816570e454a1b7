#include "host/modules/mask_examples/options_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"

#include <array>
#include <memory>

namespace {

using MaskItemRecords::CancelButtonId;
using MaskItemRecords::OkButtonId;

using namespace OptionsMaskIds;
using MaskItemRecords::Item;
using MaskItemRecords::OnPage;
using MaskItemRecords::Place;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

// The mask's size in dialog units.
// Masks are never shown narrower than 500, so the mask takes that width.
constexpr short kWidth = 500;
constexpr short kHeight = 300;
constexpr int kGeneralPage = 1;
constexpr int kDisplayPage = 2;
// The settings button shows host icon 10487; an icon item's text is the icon number plus 1.
constexpr wchar_t kSettingsIcon[] = L"10488";
// State bit of a set-state call whose type block holds list entries.
constexpr std::uint32_t kListEntries = 0x4000000;
// State bit of an item whose text is an icon number.
constexpr std::uint32_t kIconItem = 0x80;

// Numbers of the mask's texts in the host's text table (global id (Tb + 100) * 100000 + n).
namespace Text {
constexpr int Title = 1;
constexpr int Grid = 2;
constexpr int Snap = 3;
constexpr int Spacing = 4;
constexpr int SpacingValue = 5;
constexpr int Units = 6;
constexpr int Metres = 7;
constexpr int Centimetres = 8;
constexpr int Feet = 9;
constexpr int MetresNote = 10;
constexpr int CentimetresNote = 11;
constexpr int FeetNote = 12;
constexpr int Appearance = 13;
constexpr int Settings = 14;
constexpr int Colour = 15;
constexpr int Layers = 16;
constexpr int GeneralPage = 17;
constexpr int DisplayPage = 18;
} // namespace Text

// What the unit note says for each radio button: its text number and the English text the table holds.
struct UnitText {
    int ablauf;
    int textNumber;
    const wchar_t* text;
};
constexpr std::array<UnitText, 3> kUnitNotes{{
    {Metres, Text::MetresNote, L"Lengths are entered in metres."},
    {Centimetres, Text::CentimetresNote, L"Lengths are entered in centimetres."},
    {Feet, Text::FeetNote, L"Lengths are entered in feet."},
}};

// The highlight colours the colour button cycles through.
constexpr std::array<unsigned, 3> kHighlightColours{FirstColour, 0xC8402A, 0x3E9B4F};

// One state query; the record is ours to delete.
std::uint32_t StateOf(IKorvaneWinDialogs& service, int ablauf, int bereich, std::uint32_t type) {
    std::unique_ptr<KORWEN_DlgItemTemplate> state(
        service.GetStateItemKorWenDialog(ablauf, bereich, int(type)));
    return state ? state->State : 0;
}

} // namespace

OptionsMask::OptionsMask() : MaskExampleRoad(MaskTb, MaskFolge) {}

void OptionsMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Drawing options", Text::Title});

    KORWEN_DlgItemTemplate items[] = {
        MaskItemRecords::TabControl(TabControl, Bereich, Place{8, 8, 484, 250},
                                    {{Text::GeneralPage, L"General"}, {Text::DisplayPage, L"Display"}}),
        // General: the grid and the units.
        OnPage(Item(Type::Groupbox, GridGroup, Bereich, {8, 8, 228, 112}, Text::Grid, L"Grid"), kGeneralPage),
        OnPage(
            Item(Type::Checkbox, SnapCheckBox, Bereich, {20, 32, 200, 20}, Text::Snap, L"Snap to the grid"),
            kGeneralPage),
        OnPage(Item(Type::Static, SpacingLabel, Bereich, {20, 62, 100, 20}, Text::Spacing, L"Grid spacing:"),
               kGeneralPage),
        OnPage(Item(Type::Static, SpacingValue, Bereich, {124, 62, 100, 20}, Text::SpacingValue, L"50 cm"),
               kGeneralPage),
        OnPage(Item(Type::Groupbox, UnitsGroup, Bereich, {244, 8, 228, 112}, Text::Units, L"Units"),
               kGeneralPage),
        OnPage(Item(Type::Radiobutton, Metres, UnitBereich, {256, 32, 200, 20}, Text::Metres, L"Metres"),
               kGeneralPage),
        OnPage(Item(Type::Radiobutton, Centimetres, UnitBereich, {256, 58, 200, 20}, Text::Centimetres,
                    L"Centimetres"),
               kGeneralPage),
        OnPage(Item(Type::Radiobutton, Feet, UnitBereich, {256, 84, 200, 20}, Text::Feet, L"Feet"),
               kGeneralPage),
        OnPage(Item(Type::Static, UnitNote, Bereich, {8, 132, 464, 20}, Text::MetresNote, kUnitNotes[0].text),
               kGeneralPage),
        // Appearance: a settings button with an icon and the highlight colour.
        OnPage(Item(Type::Groupbox, AppearanceGroup, Bereich, {8, 160, 464, 56}, Text::Appearance,
                    L"Appearance"),
               kGeneralPage),
        OnPage(Item(Type::Button, SettingsButton, Bereich, {20, 182, 28, 26}, 0, kSettingsIcon),
               kGeneralPage),
        OnPage(Item(Type::Static, SettingsLabel, Bereich, {56, 185, 170, 20}, Text::Settings,
                    L"Display settings"),
               kGeneralPage),
        OnPage(Item(Type::Button, ColourButton, Bereich, {244, 182, 28, 26}, 0, L""), kGeneralPage),
        OnPage(
            Item(Type::Static, ColourLabel, Bereich, {280, 185, 180, 20}, Text::Colour, L"Highlight colour"),
            kGeneralPage),
        // Display: the recent layers.
        OnPage(Item(Type::Static, LayersLabel, Bereich, {8, 8, 200, 20}, Text::Layers, L"Recent layers:"),
               kDisplayPage),
        OnPage(Item(Type::Listbox, LayersList, Bereich, {8, 30, 200, 120}, 0, L""), kDisplayPage),
        MaskItemRecords::FrameButton(OkButtonId, {324, 270, 80, 24}),
        MaskItemRecords::FrameButton(CancelButtonId, {412, 270, 80, 24}),
    };
    for (KORWEN_DlgItemTemplate& item : items) {
        if (item.ItemType == int(Type::Checkbox) || item.ItemType == int(Type::Radiobutton))
            item.State |= State::ButtonLook;
        // The first state of the controls travels in their records: metres chosen, the spacing waiting for
        // the check box.
        if (item.Ablauf == Metres && item.Bereich == UnitBereich)
            item.State |= State::GeneralState | State::Checked;
        if (item.Ablauf == SpacingLabel || item.Ablauf == SpacingValue)
            item.State |= State::GeneralState | State::Disable;
        if (item.Ablauf == SettingsButton)
            item.State |= kIconItem;
        if (item.Ablauf == ColourButton) {
            item.State |= State::FillColour;
            MaskItemRecords::SetColourBlock(item, FirstColour);
        }
        service.AddItemTmpKorWenDialog(&item);
    }
    service.AddDialogItemsCompleted();
    // Lists are filled once their controls exist.
    KORWEN_DlgItemTemplate layers = MaskItemRecords::StateCall(LayersList, Bereich, kListEntries);
    MaskItemRecords::SetListBlock(layers, {u"Walls", u"Doors and windows", u"Furniture", u"Dimensions"});
    service.SetStateItemKorWenDialog(&layers);
}

MaskOutcome OptionsMask::Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) {
    if (const MaskOutcome outcome = FrameOutcome(action); outcome != MaskOutcome::None)
        return outcome;
    if (action.Ablauf == SnapCheckBox && action.Bereich == Bereich) {
        ShowSpacing(service, StateOf(service, SnapCheckBox, Bereich, State::GeneralState) & State::Checked);
    } else if (action.Bereich == UnitBereich) {
        const int chosen = service.GetActiveRadioAblaufNum(UnitBereich);
        for (const UnitText& note : kUnitNotes) {
            if (note.ablauf != chosen)
                continue;
            KORWEN_DlgItemTemplate text = MaskItemRecords::StateCall(UnitNote, Bereich, State::Text);
            text.Text = note.text;
            text.TextNumber = note.textNumber;
            service.SetStateItemKorWenDialog(&text);
        }
    } else if (action.Ablauf == ColourButton && action.Bereich == Bereich) {
        m_colour = (m_colour + 1) % kHighlightColours.size();
        KORWEN_DlgItemTemplate colour = MaskItemRecords::StateCall(ColourButton, Bereich, State::FillColour);
        MaskItemRecords::SetColourBlock(colour, kHighlightColours[m_colour]);
        service.SetStateItemKorWenDialog(&colour);
    }
    return MaskOutcome::None;
}

void OptionsMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    result.snapToGrid = StateOf(service, SnapCheckBox, Bereich, State::GeneralState) & State::Checked;
    result.spacingEnabled = StateOf(service, SpacingLabel, Bereich, State::GeneralState) & State::Enable;
    result.unitAblauf = service.GetActiveRadioAblaufNum(UnitBereich);
    std::unique_ptr<KORWEN_DlgItemTemplate> colour(
        service.GetStateItemKorWenDialog(ColourButton, Bereich, int(State::FillColour)));
    result.highlightColour = colour ? MaskItemRecords::ColourOf(*colour) : 0;
}

void OptionsMask::ShowSpacing(IKorvaneWinDialogs& service, bool enabled) {
    const std::uint32_t state = State::GeneralState | (enabled ? State::Enable : State::Disable);
    for (int ablauf : {SpacingLabel, SpacingValue}) {
        KORWEN_DlgItemTemplate call = MaskItemRecords::StateCall(ablauf, Bereich, state);
        service.SetStateItemKorWenDialog(&call);
    }
}
