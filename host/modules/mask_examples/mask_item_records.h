#pragma once

#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class ArrayData;
class KORWEN_TransferActionData;

// Building item records for a mask, as a native module writes them.
namespace MaskItemRecords {

// The settings and resources of sample document `documentId` as a module holds them: one block a document,
// alive while the module is loaded.
ArrayData& SampleArrayData(int documentId);
// The Bereich numbers of the dialog-frame buttons every example mask has.
constexpr int OkButtonId = 103;
constexpr int CancelButtonId = 104;
// Whether `action` is a press of the dialog-frame button `buttonId` (OK or Cancel).
bool IsFrameButton(const KORWEN_TransferActionData& action, int buttonId);

// Where an item stands, in dialog units.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// An item of `type` with its identity, place and text; `textNumber` names the text in the mask's text
// table, which the framework shows in place of `text`.
KORWEN_DlgItemTemplate Item(KorWEN_TypeItem type, int ablauf, int bereich, Place place, int textNumber,
                            const wchar_t* text);
// While a mask of group `tb` is built on this thread, a record with a text number takes that text from the
// host's table in the current language, as a native module passes it; `text` stands in where the table has
// none. 0 ends it.
void UseMaskTexts(int tb);
// The same item on page `page` (1-based) of the mask's tab control.
KORWEN_DlgItemTemplate OnPage(KORWEN_DlgItemTemplate item, int page);
// A dialog-frame button, which the mask's dialog bar replaces: OK or Cancel.
KORWEN_DlgItemTemplate FrameButton(int buttonId, Place place);
// A page title of a tab control: its number in the mask's text table, and the text that stands in where
// the table has none.
struct PageTitle {
    int textNumber;
    const wchar_t* text;
};
// A tab control whose type block holds one title for each page, taken from the host's table like the
// texts of the other items.
KORWEN_DlgItemTemplate TabControl(int ablauf, int bereich, Place place,
                                  std::initializer_list<PageTitle> titles);
// Gives `item` a 3-byte colour block (red, green, blue), as colour buttons and their set-state calls carry.
void SetColourBlock(KORWEN_DlgItemTemplate& item, unsigned rgb);
// Gives the record a value block holding `value` (the record owns it).
void SetValueBlock(KORWEN_DlgItemTemplate& item, double value);
// The colour of a 3-byte colour block as 0xRRGGBB; 0 without a block.
unsigned ColourOf(const KORWEN_DlgItemTemplate& item);
// Gives `item` a list block with `entries` (the first one selected), as the set-state call that fills a
// list box carries.
void SetListBlock(KORWEN_DlgItemTemplate& item, std::initializer_list<const char16_t*> entries);
void SetListBlock(KORWEN_DlgItemTemplate& item, const std::vector<std::u16string>& entries);
// What an adaptive list's block tells besides its entries.
struct ListOptions {
    std::int16_t selectionMode = 1; // 0 none, 1 single, 2 multiple
    std::int16_t options = 0;       // 0x1 add button, 0x2 adaptive
    bool editBoxVisible = true;
    bool titleVisible = true;
    bool allNoneVisible = false;
    bool filterVisible = false;
    int checkedButton = 0;
    double minimum = -1.0;
    double maximum = -1.0;
    int exitStatus = 1;
};
// One entry of an adaptive list: its state bits (0x2 disabled, 0x4 selected) and text.
struct ListEntry {
    std::int16_t state = 0;
    std::u16string text;
};
// Gives `item` an adaptive list's block with the options and entries.
void SetAdaptiveListBlock(KORWEN_DlgItemTemplate& item, const ListOptions& options,
                          std::initializer_list<ListEntry> entries);
// A set-state call for (ablauf, bereich) changing what `state` says.
KORWEN_DlgItemTemplate StateCall(int ablauf, int bereich, std::uint32_t state);

} // namespace MaskItemRecords
