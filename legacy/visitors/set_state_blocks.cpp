/*
 * Reads the untyped block attached to a set-state record into plain structures. Each Read function
 * takes a block with its size and returns nothing when the fixed part does not fit; the functions
 * ending in Of find the size for a record and pass it on. Fields are copied out by byte offset,
 * and record counts given by the sender are cut to what fits. CopiedBlockScope ties a copied block
 * to the size of its original on a process-wide stack, which TypeBlockSize searches.
 */
#include "legacy/visitors/set_state_blocks.h"

#include "include/formloom/korwen_dlg_item_template.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace KorvaneWpfControls::SetStateBlocks {

namespace {

constexpr std::size_t ValueBytes = sizeof(double);
constexpr std::size_t SelectionQuadBytes = 4 * sizeof(std::int32_t);
constexpr std::size_t ImageMoveBytes = 4 * sizeof(double);
// Scroll range: a word the range does not use, then value, minimum and maximum.
constexpr std::size_t ScrollValueOffset = 8;
constexpr std::size_t ScrollMinimumOffset = 16;
constexpr std::size_t ScrollMaximumOffset = 24;
// 32 bytes: the maximum is the last field and starts at byte 24.
constexpr std::size_t ScrollRangeBytes = ScrollMaximumOffset + sizeof(double);

// Tab block: page index, page count, page to select, then the titles.
constexpr std::size_t TabPageIndexOffset = 0;
constexpr std::size_t TabPageCountOffset = 4;
constexpr std::size_t TabSelectedPageOffset = 8;
constexpr std::size_t TabTitlesOffset = offsetof(KORWEN_TabControlEx, Titles);
constexpr std::size_t TabTitleBytes = sizeof(char16_t) * KORWEN_TabControlEx::TitleLength;
// 12 bytes, enough for the three page fields; a block may end here and carry no titles.
constexpr std::size_t TabHeaderBytes = TabSelectedPageOffset + sizeof(std::int32_t);

// List block header fields that are read here.
constexpr std::size_t ListCountOffset = 4;
constexpr std::size_t ListSelectionModeOffset = 8;
constexpr std::size_t ListComboStyleOffset = 48;

// Copying works for a block at any address, where reading through a cast pointer would need the
// right alignment. No bounds are checked here, so callers compare the size first.
template <class T> T At(const void* block, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof(T));
    return value;
}

// The text of a field of `bytes` bytes: up to its first NUL, or the whole field without one.
QString TextField(const void* block, std::size_t offset, std::size_t bytes) {
    const std::size_t units = bytes / sizeof(char16_t);
    const char* start = static_cast<const char*>(block) + offset;
    QString text;
    for (std::size_t i = 0; i < units; ++i) {
        const auto unit = At<char16_t>(start, i * sizeof(char16_t));
        if (unit == u'\0')
            break;
        text.append(QChar(unit));
    }
    return text;
}

// The number of records the sender claims, cut to what fits in `available` bytes.
int Bounded(std::int32_t claimed, std::size_t available, std::size_t recordBytes) {
    if (claimed <= 0)
        return 0;
    // A partial record at the end does not count: 5 claimed records of 40 bytes in 100 available
    // bytes give 2. Negative claims have been turned away above, as the conversion to unsigned
    // would make them huge.
    return int(std::min<std::size_t>(std::size_t(claimed), available / recordBytes));
}

} // namespace

// A negative number of entries counts as 0, so the result is at least the header size.
std::size_t ListBlockSize(int entries) {
    return ListHeaderBytes + ListEntryBytes * std::size_t(std::max(entries, 0));
}

std::optional<double> ReadValue(const void* block, std::size_t size) {
    if (!block || size < ValueBytes)
        return std::nullopt;
    return At<double>(block, 0);
}

std::optional<SelectionQuad> ReadSelectionQuad(const void* block, std::size_t size) {
    if (!block || size < SelectionQuadBytes)
        return std::nullopt;
    // The two middle words are flags sent as 32-bit integers; a value other than 0 means true.
    return SelectionQuad{At<std::int32_t>(block, 0), At<std::int32_t>(block, 4) != 0,
                         At<std::int32_t>(block, 8) != 0, At<std::int32_t>(block, 12)};
}

std::optional<ImageMove> ReadImageMove(const void* block, std::size_t size) {
    if (!block || size < ImageMoveBytes)
        return std::nullopt;
    return ImageMove{At<double>(block, 0), At<double>(block, 8), At<double>(block, 16),
                     At<double>(block, 24)};
}

std::optional<ScrollRange> ReadScrollRange(const void* block, std::size_t size) {
    if (!block || size < ScrollRangeBytes)
        return std::nullopt;
    return ScrollRange{At<double>(block, ScrollValueOffset), At<double>(block, ScrollMinimumOffset),
                       At<double>(block, ScrollMaximumOffset)};
}

std::optional<TabBlock> ReadTabBlock(const void* block, std::size_t size) {
    if (!block || size < TabHeaderBytes)
        return std::nullopt;
    TabBlock tab;
    // Both page numbers are passed on as sent. Whoever uses them compares them with the pages that
    // exist, as UpdateTabPage does with the index.
    tab.pageIndex = At<std::int32_t>(block, TabPageIndexOffset);
    tab.selectedPage = At<std::int32_t>(block, TabSelectedPageOffset);
    // The size may lie between the header's end and the first title. The sizes are unsigned, so a
    // plain subtraction would wrap round to a huge number there.
    const std::size_t available = size > TabTitlesOffset ? size - TabTitlesOffset : 0;
    const int titles = Bounded(At<std::int32_t>(block, TabPageCountOffset), available, TabTitleBytes);
    for (int i = 0; i < titles; ++i)
        tab.titles.push_back(
            TextField(block, TabTitlesOffset + std::size_t(i) * TabTitleBytes, TabTitleBytes));
    return tab;
}

std::optional<ListBlock> ReadListBlock(const void* block, std::size_t size) {
    if (!block || size < ListHeaderBytes)
        return std::nullopt;
    ListBlock list;
    list.selectionMode = ListSelectionMode(At<std::int16_t>(block, ListSelectionModeOffset));
    list.comboStyle = ComboStyle(At<std::int16_t>(block, ListComboStyleOffset));
    // The size is at least ListHeaderBytes at this point, so this subtraction cannot wrap.
    const int count =
        Bounded(At<std::int32_t>(block, ListCountOffset), size - ListHeaderBytes, ListEntryBytes);
    list.entries.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Entries follow the header without gaps, and the text takes up the rest of its entry from
        // ListEntryTextOffset on.
        const std::size_t entry = ListHeaderBytes + std::size_t(i) * ListEntryBytes;
        list.entries.push_back(
            {At<std::int16_t>(block, entry + ListEntryStateOffset),
             TextField(block, entry + ListEntryTextOffset, ListEntryBytes - ListEntryTextOffset)});
    }
    return list;
}

namespace {
// The copies being read, newest last, with the sizes of their originals' blocks.
std::vector<std::pair<const void*, std::size_t>>& CopiedBlocks() {
    static std::vector<std::pair<const void*, std::size_t>> blocks;
    return blocks;
}
} // namespace

CopiedBlockScope::CopiedBlockScope(const KORWEN_DlgItemTemplate& copy, const KORWEN_DlgItemTemplate& original)
    : m_block(copy.TypeBlock) {
    // A record without a block is not entered. The destructor tests the same stored pointer, so it
    // removes an entry exactly when one was added.
    if (m_block)
        CopiedBlocks().emplace_back(m_block, KorWenBlockSize(original.TypeBlock));
}

CopiedBlockScope::~CopiedBlockScope() {
    if (m_block)
        CopiedBlocks().pop_back();
}

// For a copied block the smaller of its own size and the original's counts: 64 against 48 gives
// 48. The search runs from the newest entry back, so the innermost update's entry is found first.
// A block that was never entered keeps its own size.
std::size_t TypeBlockSize(const KORWEN_DlgItemTemplate& item) {
    const std::size_t own = KorWenBlockSize(item.TypeBlock);
    const auto& copies = CopiedBlocks();
    for (auto it = copies.rbegin(); it != copies.rend(); ++it)
        if (it->first == item.TypeBlock)
            return std::min(own, it->second);
    return own;
}

std::optional<double> ValueOf(const KORWEN_DlgItemTemplate& item) {
    return ReadValue(item.TypeBlock, TypeBlockSize(item));
}

std::optional<SelectionQuad> SelectionQuadOf(const KORWEN_DlgItemTemplate& item) {
    return ReadSelectionQuad(item.TypeBlock, TypeBlockSize(item));
}

std::optional<ImageMove> ImageMoveOf(const KORWEN_DlgItemTemplate& item) {
    return ReadImageMove(item.TypeBlock, TypeBlockSize(item));
}

std::optional<ScrollRange> ScrollRangeOf(const KORWEN_DlgItemTemplate& item) {
    return ReadScrollRange(item.TypeBlock, KorWenBlockSize(item.TypeBlock));
}

std::optional<TabBlock> TabBlockOf(const KORWEN_DlgItemTemplate& item) {
    return ReadTabBlock(item.TypeBlock, TypeBlockSize(item));
}

std::optional<ListBlock> ListBlockOf(const KORWEN_DlgItemTemplate& item) {
    return ReadListBlock(item.TypeBlock, TypeBlockSize(item));
}

} // namespace KorvaneWpfControls::SetStateBlocks
