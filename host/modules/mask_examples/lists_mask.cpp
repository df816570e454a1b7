/*
 * Opens a converted mask with several kinds of list, fills or preselects each one, and reads the
 * selected indices back at OK. Build first adds a record for each list and completes the items,
 * then sends the contents as set-state calls, since those address controls by Ablauf and Bereich.
 * Fill carries whole entry lists; the pattern and symbol lists get just a value. Nothing is kept
 * in the object between calls, so ReadAccepted asks the service for each selection.
 */
#include "host/modules/mask_examples/lists_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"

namespace {

using namespace ListsMaskIds;
using MaskItemRecords::Item;
using MaskItemRecords::ListEntry;
using MaskItemRecords::ListOptions;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr int kSampleDocument = 0;
// Marks the entry a list opens with; each filled list below has one.
constexpr std::int16_t kSelected = 0x4;
constexpr std::int16_t kAdaptiveWithAddButton = 0x1;
constexpr int kAddButton = 1101;
// A fill that takes the block's options too.
constexpr std::uint32_t kFill = State::ScrollBarValues;

// A drawing file's fixed columns: number (5), gap (3), name (76), state text.
std::u16string DocumentEntry(const std::u16string& number, const std::u16string& name,
                             const std::u16string& state) {
    // Pads by absolute position, so the columns line up whatever the lengths: "  101" grows to 8
    // characters, the name to 84, and the state starts at index 84. A name over 76 characters is
    // cut, as resize also shortens.
    std::u16string text = number;
    text.resize(8, u' ');
    text += name;
    text.resize(84, u' ');
    return text + state;
}

void Fill(IKorvaneWinDialogs& service, int ablauf, Type type, const ListOptions& options,
          std::initializer_list<ListEntry> entries) {
    KORWEN_DlgItemTemplate fill = MaskItemRecords::StateCall(ablauf, Bereich, kFill);
    // StateCall is given no control type, so the record is told here which kind of list its block
    // is for.
    fill.ItemType = int(type);
    MaskItemRecords::SetAdaptiveListBlock(fill, options, entries);
    service.SetStateItemKorWenDialog(&fill);
}

} // namespace

ListsMask::ListsMask() : MaskExampleRoad(ListsMaskIds::Tb, ListsMaskIds::Folge) {}

void ListsMask::Build(IKorvaneWinDialogs& service) {
    // The sample document is passed along so that the resource lists have its settings and arrays
    // as their context.
    CreateMask(service, {820, 440, L"Lists"}, kSampleDocument);
    // The converted window takes the records' states only; its lists stand where its XAML puts them.
    KORWEN_DlgItemTemplate items[] = {
        Item(Type::TextListbox, Woods, Bereich, {0, 0, 180, 180}, 0, L""),
        Item(Type::RealListbox, Distances, Bereich, {0, 0, 180, 180}, 0, L""),
        Item(Type::ColorListbox, Colours, Bereich, {0, 0, 180, 180}, 0, L""),
        Item(Type::PatternListbox, Patterns, Bereich, {0, 0, 180, 180}, 0, L""),
        Item(Type::IconListbox, Symbols, Bereich, {0, 0, 180, 180}, 0, L""),
        Item(Type::FolderListbox, Folders, Bereich, {0, 0, 180, 180}, 0, L""),
        Item(Type::DocumentListbox, Documents, Bereich, {0, 0, 180, 180}, 0, L""),
    };
    for (KORWEN_DlgItemTemplate& item : items)
        service.AddItemTmpKorWenDialog(&item);
    service.AddDialogItemsCompleted();

    ListOptions text;
    text.options = kAdaptiveWithAddButton;
    text.checkedButton = kAddButton;
    Fill(service, Woods, Type::TextListbox, text,
         {{0, u"Ash"},
          {0, u"Beech"},
          {kSelected, u"Douglas fir"},
          {0, u"Larch"},
          {0, u"Oak"},
          {0, u"Spruce"}});
    // Numbers travel as text, like the woods, and share the same options with the add button.
    Fill(service, Distances, Type::RealListbox, text,
         {{0, u"0.625"}, {kSelected, u"1.25"}, {0, u"2.5"}, {0, u"5"}, {0, u"10"}});
    // Separate options, so the add button of the first two lists is not carried over.
    ListOptions resources;
    resources.editBoxVisible = false;
    Fill(service, Colours, Type::ColorListbox, resources,
         {{0, u"1"}, {0, u"2"}, {kSelected, u"3"}, {0, u"4"}, {0, u"5"}, {0, u"6"}, {0, u"7"}, {0, u"8"}});
    // No entries are sent for patterns and symbols, only the value to open with.
    KORWEN_DlgItemTemplate pattern = MaskItemRecords::StateCall(Patterns, Bereich, State::Value);
    MaskItemRecords::SetValueBlock(pattern, 2);
    service.SetStateItemKorWenDialog(&pattern);
    KORWEN_DlgItemTemplate symbol = MaskItemRecords::StateCall(Symbols, Bereich, State::Value);
    MaskItemRecords::SetValueBlock(symbol, 1);
    service.SetStateItemKorWenDialog(&symbol);
    ListOptions files;
    files.editBoxVisible = false;
    // Depth is written as two leading spaces a level: "Office tower" is at the top, "  Plans"
    // below it and "    Ground floor" below that.
    Fill(service, Folders, Type::FolderListbox, files,
         {{0, u"Office tower"},
          {0, u"  Plans"},
          {kSelected, u"    Ground floor"},
          {0, u"    First floor"},
          {0, u"  Details"},
          {0, u"Archive"}});
    // File numbers are padded on the left to five characters, the width DocumentEntry expects.
    Fill(service, Documents, Type::DocumentListbox, files,
         {{0, DocumentEntry(u"  101", u"Ground floor walls", u"open")},
          {kSelected, DocumentEntry(u"  102", u"Ground floor slabs", u"open")},
          {0, DocumentEntry(u"  201", u"First floor walls", u"")},
          {0x2, DocumentEntry(u"  900", u"Site plan", u"referenced")}});
}

MaskOutcome ListsMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    return FrameOutcome(action);
}

void ListsMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    // Relies on the list ids running without a gap from Woods (1) to Documents (7): the list with
    // id n lands at formatValues[n - 1]. A new list must extend that run and move the end of the
    // loop.
    for (int list = Woods; list <= Documents; ++list)
        result.formatValues.push_back(
            service.GetItemValueKorWenDialog(list, Bereich, int(State::SelectedIndex)));
}
