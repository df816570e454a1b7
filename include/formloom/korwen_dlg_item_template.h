#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_raw_data.h"
#include "include/tevkor/dimension_settings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Layouts below are those of libstdc++ on 64-bit Linux, which match what the records' users were built
// for: a wide string object takes 32 bytes, a shared pointer 16.
static_assert(sizeof(std::wstring) == 32, "the legacy records hold 32-byte wide strings");
static_assert(sizeof(std::shared_ptr<int>) == 16);

// Init data of a hosted control; for a colour combo the maximum number of colours.
struct KorWenHostedControlInitData {
    std::int32_t Value = 0;
};
static_assert(sizeof(KorWenHostedControlInitData) == 4);

// An item's owner-draw function: paints item (ablauf, bereich) into a device context of the given size and
// returns non-zero when it painted.
using REDRAWFUNCTION = int (*)(int ablauf, int bereich, void* deviceContext, int width, int height);

// Type block of scroll bars, sliders and edit boxes with the scroll-bar state bit.
struct KORWEN_ScrollBarEx {
    std::uint8_t Reserved[8];
    double Value;
    double Minimum;
    double Maximum;
    std::uint32_t Flags; // KORWEN_ScrollBarEx::Vertical, ShowTextBox
    static constexpr std::uint32_t Vertical = 0x1;
    static constexpr std::uint32_t ShowTextBox = 0x2;
};
static_assert(sizeof(KORWEN_ScrollBarEx) == 40 && offsetof(KORWEN_ScrollBarEx, Flags) == 32);

// Type block of tab controls: a header followed by one 100-character title per page. The block is as long
// as the page count needs; KORWEN_TabControlEx::SizeFor gives that length.
struct KORWEN_TabControlEx {
    static constexpr int TitleLength = 100;
    std::int32_t PageIndex; // the page a state call applies to (with the tab-page extra flag)
    std::int32_t PageCount;
    std::int32_t SelectedPage;
    std::int32_t Reserved[2];
    char16_t Titles[1][TitleLength]; // zero-terminated; page i at offset 20 + 200 * i

    // Bytes of a block holding `pages` titles (at least the 220 of one page).
    static constexpr std::size_t SizeFor(int pages) {
        return 20 + sizeof(char16_t) * TitleLength * static_cast<std::size_t>(pages < 1 ? 1 : pages);
    }
};
static_assert(offsetof(KORWEN_TabControlEx, Titles) == 20 && sizeof(KORWEN_TabControlEx) == 220);

// The bytes a record's block (type block, second block) may be read at: its allocated size, 0 for null.
// Counts and texts inside a block are the sender's claims; readers bound them by this.
FORMLOOM_EXPORT std::size_t KorWenBlockSize(const void* block);

// One dialog item of a legacy mask. Shared with native modules: the layout is fixed, and the record owns its
// two blocks (malloc'ed), its raw data and its texts. Copies are deep except for the hosted init data,
// which is shared.
class FORMLOOM_EXPORT KORWEN_DlgItemTemplate {
public:
    // Empty texts, no blocks, empty raw data, default dimension settings, every scalar 0.
    KORWEN_DlgItemTemplate();
    KORWEN_DlgItemTemplate(const KORWEN_DlgItemTemplate& other);
    // Deep copy: the blocks are copied in their allocated size. Safe for self-assignment.
    KORWEN_DlgItemTemplate& operator=(const KORWEN_DlgItemTemplate& other);
    // Takes texts, blocks and raw data over, so that lists of records grow and reorder without copying
    // them; `other` is left cleared and without raw data.
    KORWEN_DlgItemTemplate(KORWEN_DlgItemTemplate&& other) noexcept;
    KORWEN_DlgItemTemplate& operator=(KORWEN_DlgItemTemplate&& other) noexcept;
    ~KORWEN_DlgItemTemplate();

    // Releases the init data, zeroes the scalars, empties the texts and frees both blocks. Raw data and
    // dimension settings stay.
    void clear();

    std::shared_ptr<KorWenHostedControlInitData> HostedInitData;
    std::uint16_t Ablauf;
    std::uint16_t Bereich;    // KorWenFrameButtonBereich for a dialog-frame button
    std::int32_t ItemType;    // KorWEN_TypeItem
    std::uint32_t State;      // KorWenState bits
    std::uint32_t ExtraFlags; // KorWenExtraFlag bits
    std::int16_t x;
    std::int16_t y;
    std::int16_t cx;
    std::int16_t cy;
    std::int16_t TabPage; // 1-based page of the mask's tab control; 0 or less: the mask itself
    std::wstring Text;
    std::int32_t Reserved80; // copied and cleared, not interpreted
    std::int32_t TextNumber; // in the mask's text table; 0 = none
    void* TypeBlock;         // malloc'ed, owned; null when absent
    void* SecondBlock;       // malloc'ed, owned: the symbol list of symbol controls
    KORWEN_RawData RawData;
    std::wstring GraphicsText; // XAML of a vector graphic
    std::wstring ButtonText;   // the legacy format text
    std::int32_t InternalValue;
    REDRAWFUNCTION RedrawFunction;
    double Value;
    Korvane::Formatter::DimensionSettings DimSettings;
};

static_assert(sizeof(KORWEN_DlgItemTemplate) == 312);
static_assert(offsetof(KORWEN_DlgItemTemplate, Ablauf) == 16 &&
              offsetof(KORWEN_DlgItemTemplate, ItemType) == 20);
static_assert(offsetof(KORWEN_DlgItemTemplate, State) == 24 &&
              offsetof(KORWEN_DlgItemTemplate, ExtraFlags) == 28);
static_assert(offsetof(KORWEN_DlgItemTemplate, x) == 32 && offsetof(KORWEN_DlgItemTemplate, TabPage) == 40);
static_assert(offsetof(KORWEN_DlgItemTemplate, Text) == 48 &&
              offsetof(KORWEN_DlgItemTemplate, Reserved80) == 80);
static_assert(offsetof(KORWEN_DlgItemTemplate, TextNumber) == 84 &&
              offsetof(KORWEN_DlgItemTemplate, TypeBlock) == 88);
static_assert(offsetof(KORWEN_DlgItemTemplate, SecondBlock) == 96 &&
              offsetof(KORWEN_DlgItemTemplate, RawData) == 104);
static_assert(offsetof(KORWEN_DlgItemTemplate, GraphicsText) == 120);
static_assert(offsetof(KORWEN_DlgItemTemplate, ButtonText) == 152);
static_assert(offsetof(KORWEN_DlgItemTemplate, InternalValue) == 184);
static_assert(offsetof(KORWEN_DlgItemTemplate, RedrawFunction) == 192);
static_assert(offsetof(KORWEN_DlgItemTemplate, Value) == 200 &&
              offsetof(KORWEN_DlgItemTemplate, DimSettings) == 208);
