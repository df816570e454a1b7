#include "host/modules/mask_examples/mask_item_records.h"

#include "include/formloom/korwen_transfer_action_data.h"
#include "include/formloom/wpf_dialog_id.h"
#include "include/tevkor/array_data.h"
#include "include/tevkor/language_texts.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace MaskItemRecords {

namespace {

struct SampleDocument {
    static constexpr int SettingsCount = 64;
    explicit SampleDocument(int documentId) : resources(documentId), data(settings, &resources) {}
    double settings[SettingsCount] = {};
    KorvnDocumentResources resources;
    ArrayData data;
};

constexpr size_t kColourBytes = 3;
// The host's list block: a header, then one fixed entry per list entry holding its state bits and its text.
constexpr size_t kListHeaderBytes = 52;
constexpr size_t kListCountOffset = 4;
constexpr size_t kListSelectionModeOffset = 8;
constexpr size_t kListEntryBytes = 10180;
constexpr size_t kEntryStateOffset = 20;
constexpr size_t kEntryTextOffset = 22;
constexpr size_t kEntryTextLength = (kListEntryBytes - kEntryTextOffset) / sizeof(char16_t);
constexpr std::int16_t kSingleSelection = 1;
// The header of an adaptive list's block, and where an entry's text ends (its RGB filling id follows).
constexpr size_t kListOptionsOffset = 10;
constexpr size_t kListEditBoxOffset = 12;
constexpr size_t kListTitleOffset = 13;
constexpr size_t kListAllNoneOffset = 14;
constexpr size_t kListFilterOffset = 15;
constexpr size_t kListCheckedButtonOffset = 16;
constexpr size_t kListMinimumOffset = 24;
constexpr size_t kListMaximumOffset = 32;
constexpr size_t kListExitStatusOffset = 44;
constexpr size_t kListEntryTextChars = (1024 - kEntryTextOffset) / sizeof(char16_t);
constexpr std::int16_t kEntrySelected = 0x4;

template <class T> void Put(std::uint8_t* block, size_t offset, T value) {
    std::memcpy(block + offset, &value, sizeof value);
}

// Replaces the item's type block by a zeroed list block of `count` entries that holds its count; null when
// it cannot be allocated.
std::uint8_t* NewListBlock(KORWEN_DlgItemTemplate& item, size_t count) {
    std::free(item.TypeBlock);
    auto* block = static_cast<std::uint8_t*>(std::calloc(1, kListHeaderBytes + count * kListEntryBytes));
    item.TypeBlock = block;
    if (block)
        Put(block, kListCountOffset, std::int32_t(count));
    return block;
}

} // namespace

namespace {
thread_local int t_maskTexts = 0; // the text group of the mask being built on this thread
} // namespace

KORWEN_DlgItemTemplate Item(KorWEN_TypeItem type, int ablauf, int bereich, Place place, int textNumber,
                            const wchar_t* text) {
    KORWEN_DlgItemTemplate item;
    item.ItemType = int(type);
    item.Ablauf = std::uint16_t(ablauf);
    item.Bereich = std::uint16_t(bereich);
    item.x = std::int16_t(place.x);
    item.y = std::int16_t(place.y);
    item.cx = std::int16_t(place.width);
    item.cy = std::int16_t(place.height);
    item.TextNumber = textNumber;
    item.Text = text ? text : L"";
    if (textNumber != 0 && t_maskTexts != 0) {
        constexpr int Capacity = 256;
        wchar_t localised[Capacity] = {};
        if (ll_get_text(unsigned(KorWenMaskTextId(t_maskTexts, textNumber)), localised, Capacity) > 0)
            item.Text = localised;
    }
    return item;
}

void UseMaskTexts(int tb) {
    t_maskTexts = tb;
}

KORWEN_DlgItemTemplate OnPage(KORWEN_DlgItemTemplate item, int page) {
    item.TabPage = std::int16_t(page);
    return item;
}

KORWEN_DlgItemTemplate FrameButton(int buttonId, Place place) {
    // Text number 0: the framework gives OK and Cancel their fixed texts.
    return Item(KorWEN_TypeItem::Button, buttonId, KorWenFrameButtonBereich, place, 0, L"");
}

KORWEN_DlgItemTemplate TabControl(int ablauf, int bereich, Place place,
                                  std::initializer_list<PageTitle> titles) {
    KORWEN_DlgItemTemplate item = Item(KorWEN_TypeItem::TabControl, ablauf, bereich, place, 0, L"");
    const int pages = int(titles.size());
    auto* block = static_cast<KORWEN_TabControlEx*>(std::calloc(1, KORWEN_TabControlEx::SizeFor(pages)));
    if (!block)
        return item;
    block->PageCount = pages;
    int page = 0;
    for (const PageTitle& title : titles) {
        // The title passes through an item record, which looks it up in the current language.
        const KORWEN_DlgItemTemplate named =
            Item(KorWEN_TypeItem::Static, 0, 0, Place{}, title.textNumber, title.text);
        const wchar_t* text = named.Text.c_str();
        char16_t* slot = block->Titles[0] + std::ptrdiff_t(page) * KORWEN_TabControlEx::TitleLength;
        for (int i = 0; text[i] && i < KORWEN_TabControlEx::TitleLength - 1; ++i)
            slot[i] = char16_t(text[i]);
        ++page;
    }
    item.TypeBlock = block;
    return item;
}

void SetColourBlock(KORWEN_DlgItemTemplate& item, unsigned rgb) {
    std::free(item.TypeBlock);
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(kColourBytes));
    item.TypeBlock = bytes;
    if (!bytes)
        return;
    bytes[0] = std::uint8_t(rgb >> 16);
    bytes[1] = std::uint8_t(rgb >> 8);
    bytes[2] = std::uint8_t(rgb);
}

void SetValueBlock(KORWEN_DlgItemTemplate& item, double value) {
    std::free(item.TypeBlock);
    item.TypeBlock = std::malloc(sizeof(double));
    if (item.TypeBlock)
        std::memcpy(item.TypeBlock, &value, sizeof(double));
}

unsigned ColourOf(const KORWEN_DlgItemTemplate& item) {
    const auto* bytes = static_cast<const std::uint8_t*>(item.TypeBlock);
    return bytes ? unsigned(bytes[0]) << 16 | unsigned(bytes[1]) << 8 | bytes[2] : 0;
}

void SetListBlock(KORWEN_DlgItemTemplate& item, std::initializer_list<const char16_t*> entries) {
    std::vector<std::u16string> texts;
    for (const char16_t* text : entries)
        texts.emplace_back(text);
    SetListBlock(item, texts);
}

void SetListBlock(KORWEN_DlgItemTemplate& item, const std::vector<std::u16string>& entries) {
    std::uint8_t* block = NewListBlock(item, entries.size());
    if (!block)
        return;
    Put(block, kListSelectionModeOffset, kSingleSelection);
    size_t entry = kListHeaderBytes;
    for (const std::u16string& text : entries) {
        if (entry == kListHeaderBytes)
            Put(block, entry + kEntryStateOffset, kEntrySelected);
        for (size_t i = 0; i < text.size() && i + 1 < kEntryTextLength; ++i)
            Put(block, entry + kEntryTextOffset + i * sizeof(char16_t), text[i]);
        entry += kListEntryBytes;
    }
}

void SetAdaptiveListBlock(KORWEN_DlgItemTemplate& item, const ListOptions& options,
                          std::initializer_list<ListEntry> entries) {
    std::uint8_t* block = NewListBlock(item, entries.size());
    if (!block)
        return;
    Put(block, kListSelectionModeOffset, options.selectionMode);
    Put(block, kListOptionsOffset, options.options);
    Put(block, kListEditBoxOffset, std::uint8_t(options.editBoxVisible));
    Put(block, kListTitleOffset, std::uint8_t(options.titleVisible));
    Put(block, kListAllNoneOffset, std::uint8_t(options.allNoneVisible));
    Put(block, kListFilterOffset, std::uint8_t(options.filterVisible));
    Put(block, kListCheckedButtonOffset, std::int32_t(options.checkedButton));
    Put(block, kListMinimumOffset, options.minimum);
    Put(block, kListMaximumOffset, options.maximum);
    Put(block, kListExitStatusOffset, std::int32_t(options.exitStatus));
    size_t entry = kListHeaderBytes;
    for (const ListEntry& e : entries) {
        Put(block, entry + kEntryStateOffset, e.state);
        for (size_t i = 0; i < e.text.size() && i + 1 < kListEntryTextChars; ++i)
            Put(block, entry + kEntryTextOffset + i * sizeof(char16_t), e.text[i]);
        entry += kListEntryBytes;
    }
}

KORWEN_DlgItemTemplate StateCall(int ablauf, int bereich, std::uint32_t state) {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = std::uint16_t(ablauf);
    item.Bereich = std::uint16_t(bereich);
    item.State = state;
    return item;
}

ArrayData& SampleArrayData(int documentId) {
    // Masks are built on the road's worker thread as well as on the GUI thread.
    static std::mutex lock;
    static std::map<int, std::unique_ptr<SampleDocument>> documents;
    const std::lock_guard guard(lock);
    auto& document = documents[documentId];
    if (!document)
        document = std::make_unique<SampleDocument>(documentId);
    return document->data;
}

bool IsFrameButton(const KORWEN_TransferActionData& action, int buttonId) {
    return action.Ablauf == buttonId && std::uint16_t(action.Bereich) == KorWenFrameButtonBereich;
}

} // namespace MaskItemRecords
