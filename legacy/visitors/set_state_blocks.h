#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class KORWEN_DlgItemTemplate;

namespace KorvaneWpfControls {

// The type blocks of set-state records, read within their allocated size. A block that is absent or too
// short for its header gives nothing; counts are cut to the entries the block really holds and texts to
// their field, with or without a terminating NUL.
namespace SetStateBlocks {

// A list block: a 52-byte header, then one 10180-byte entry per list entry.
inline constexpr std::size_t ListHeaderBytes = 52;
inline constexpr std::size_t ListEntryBytes = 10180;
// Within an entry: its state bits, then its text up to the entry's end.
inline constexpr std::size_t ListEntryStateOffset = 20;
inline constexpr std::size_t ListEntryTextOffset = 22;

// State bits of a list entry.
namespace EntryState {
inline constexpr std::int16_t Disabled = 0x2;
inline constexpr std::int16_t Selected = 0x4;
inline constexpr std::int16_t NotSelected = 0x8;
} // namespace EntryState

// Selection modes of a list block.
enum class ListSelectionMode : std::int16_t { None = 0, Single = 1, Multiple = 2 };
// Combo styles of a list block.
enum class ComboStyle : std::int16_t { DropDownList = 0, Editable = 1 };

struct ListEntry {
    std::int16_t state = 0;
    QString text;
};

struct ListBlock {
    ListSelectionMode selectionMode = ListSelectionMode::None;
    ComboStyle comboStyle = ComboStyle::DropDownList;
    std::vector<ListEntry> entries;
};

struct TabBlock {
    int pageIndex = 0;    // the page a page operation applies to
    int selectedPage = 0; // the page to select when no titles follow
    std::vector<QString> titles;
};

struct SelectionQuad {
    int entry = 0; // 1-based; 0 none; -k check button k
    bool multiple = false;
    bool select = false;
    int state = 0;
};

struct ImageMove {
    double dx = 0, dy = 0, width = 0, height = 0;
};

// A scroll range: the value and the limits it lies between.
struct ScrollRange {
    double value = 0, minimum = 0, maximum = 0;
};

// Bytes of a list block holding `entries` entries.
FORMLOOM_EXPORT std::size_t ListBlockSize(int entries);

// Each reader takes a block and the bytes that may be read of it.
FORMLOOM_EXPORT std::optional<double> ReadValue(const void* block, std::size_t size);
FORMLOOM_EXPORT std::optional<SelectionQuad> ReadSelectionQuad(const void* block, std::size_t size);
FORMLOOM_EXPORT std::optional<ImageMove> ReadImageMove(const void* block, std::size_t size);
FORMLOOM_EXPORT std::optional<ScrollRange> ReadScrollRange(const void* block, std::size_t size);
FORMLOOM_EXPORT std::optional<TabBlock> ReadTabBlock(const void* block, std::size_t size);
FORMLOOM_EXPORT std::optional<ListBlock> ReadListBlock(const void* block, std::size_t size);

// A copy of a record measures its blocks as the original's: the allocator may give a copied block more
// slack than the original had. While a scope is open, reads of the copy's type block are bounded by the
// original's size. Scopes nest (GUI thread only).
class CopiedBlockScope {
public:
    CopiedBlockScope(const KORWEN_DlgItemTemplate& copy, const KORWEN_DlgItemTemplate& original);
    ~CopiedBlockScope();
    CopiedBlockScope(const CopiedBlockScope&) = delete;
    CopiedBlockScope& operator=(const CopiedBlockScope&) = delete;

private:
    const void* m_block;
};

// The bytes of a record's type block that may be read: its allocation, or the original's for a copy.
FORMLOOM_EXPORT std::size_t TypeBlockSize(const KORWEN_DlgItemTemplate& item);

// The same for a record's type block, measured by TypeBlockSize.
FORMLOOM_EXPORT std::optional<double> ValueOf(const KORWEN_DlgItemTemplate& item);
std::optional<SelectionQuad> SelectionQuadOf(const KORWEN_DlgItemTemplate& item);
std::optional<ImageMove> ImageMoveOf(const KORWEN_DlgItemTemplate& item);
std::optional<ScrollRange> ScrollRangeOf(const KORWEN_DlgItemTemplate& item);
FORMLOOM_EXPORT std::optional<TabBlock> TabBlockOf(const KORWEN_DlgItemTemplate& item);
FORMLOOM_EXPORT std::optional<ListBlock> ListBlockOf(const KORWEN_DlgItemTemplate& item);

} // namespace SetStateBlocks

} // namespace KorvaneWpfControls
