#include "include/formloom/korwen_dlg_item_template.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <utility>

namespace {

// A zero-filled copy of a malloc'ed block in its whole allocated size, or null.
void* CopyBlock(const void* block) {
    if (!block)
        return nullptr;
    const std::size_t size = malloc_usable_size(const_cast<void*>(block));
    // Only what the copy holds beyond the original's bytes is cleared: list blocks run to hundreds of
    // kilobytes, and clearing them first would write each byte twice.
    void* copy = std::malloc(size ? size : 1);
    if (!copy)
        return nullptr;
    if (size)
        std::memcpy(copy, block, size);
    const std::size_t held = malloc_usable_size(copy);
    if (held > size)
        std::memset(static_cast<char*>(copy) + size, 0, held - size);
    return copy;
}

// Every field but the two blocks, which each assignment handles in its own way. The texts, the raw data and
// the init data are moved when the source is an rvalue, copied otherwise.
template <class Source> void AssignFields(KORWEN_DlgItemTemplate& to, Source&& from) {
    to.HostedInitData = std::forward<Source>(from).HostedInitData;
    to.Ablauf = from.Ablauf;
    to.Bereich = from.Bereich;
    to.ItemType = from.ItemType;
    to.State = from.State;
    to.ExtraFlags = from.ExtraFlags;
    to.x = from.x;
    to.y = from.y;
    to.cx = from.cx;
    to.cy = from.cy;
    to.TabPage = from.TabPage;
    to.Text = std::forward<Source>(from).Text;
    to.Reserved80 = from.Reserved80;
    to.TextNumber = from.TextNumber;
    to.RawData = std::forward<Source>(from).RawData;
    to.GraphicsText = std::forward<Source>(from).GraphicsText;
    to.ButtonText = std::forward<Source>(from).ButtonText;
    to.InternalValue = from.InternalValue;
    to.RedrawFunction = from.RedrawFunction;
    to.Value = from.Value;
    to.DimSettings = from.DimSettings;
}

} // namespace

std::size_t KorWenBlockSize(const void* block) {
    // The blocks are malloc'ed, so the allocator knows their size.
    return block ? malloc_usable_size(const_cast<void*>(block)) : 0;
}

KORWEN_DlgItemTemplate::KORWEN_DlgItemTemplate() : TypeBlock(nullptr), SecondBlock(nullptr) {
    clear();
}

KORWEN_DlgItemTemplate::KORWEN_DlgItemTemplate(const KORWEN_DlgItemTemplate& other)
    : KORWEN_DlgItemTemplate() {
    *this = other;
}

KORWEN_DlgItemTemplate& KORWEN_DlgItemTemplate::operator=(const KORWEN_DlgItemTemplate& other) {
    if (this == &other)
        return *this;
    void* typeBlock = CopyBlock(other.TypeBlock);
    void* secondBlock = CopyBlock(other.SecondBlock);
    std::free(TypeBlock);
    std::free(SecondBlock);
    TypeBlock = typeBlock;
    SecondBlock = secondBlock;

    AssignFields(*this, other);
    return *this;
}

KORWEN_DlgItemTemplate::KORWEN_DlgItemTemplate(KORWEN_DlgItemTemplate&& other) noexcept
    : TypeBlock(nullptr), SecondBlock(nullptr) {
    clear();
    *this = std::move(other);
}

KORWEN_DlgItemTemplate& KORWEN_DlgItemTemplate::operator=(KORWEN_DlgItemTemplate&& other) noexcept {
    if (this == &other)
        return *this;
    std::free(TypeBlock);
    std::free(SecondBlock);
    TypeBlock = std::exchange(other.TypeBlock, nullptr);
    SecondBlock = std::exchange(other.SecondBlock, nullptr);
    AssignFields(*this, std::move(other));
    // NOLINTNEXTLINE(bugprone-use-after-move): clear() makes the moved-from record an empty one again.
    other.clear();
    return *this;
}

KORWEN_DlgItemTemplate::~KORWEN_DlgItemTemplate() {
    clear();
}

void KORWEN_DlgItemTemplate::clear() {
    HostedInitData.reset();
    Ablauf = 0;
    Bereich = 0;
    ItemType = 0;
    State = 0;
    ExtraFlags = 0;
    x = y = cx = cy = 0;
    TabPage = 0;
    Reserved80 = 0;
    TextNumber = 0;
    Text.clear();
    GraphicsText.clear();
    ButtonText.clear();
    std::free(TypeBlock);
    std::free(SecondBlock);
    TypeBlock = nullptr;
    SecondBlock = nullptr;
    InternalValue = 0;
    RedrawFunction = nullptr;
    Value = 0.0;
}
