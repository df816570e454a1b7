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

    HostedInitData = other.HostedInitData;
    Ablauf = other.Ablauf;
    Bereich = other.Bereich;
    ItemType = other.ItemType;
    State = other.State;
    ExtraFlags = other.ExtraFlags;
    x = other.x;
    y = other.y;
    cx = other.cx;
    cy = other.cy;
    TabPage = other.TabPage;
    Text = other.Text;
    Reserved80 = other.Reserved80;
    TextNumber = other.TextNumber;
    RawData = other.RawData;
    GraphicsText = other.GraphicsText;
    ButtonText = other.ButtonText;
    InternalValue = other.InternalValue;
    RedrawFunction = other.RedrawFunction;
    Value = other.Value;
    DimSettings = other.DimSettings;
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
    HostedInitData = std::move(other.HostedInitData);
    Ablauf = other.Ablauf;
    Bereich = other.Bereich;
    ItemType = other.ItemType;
    State = other.State;
    ExtraFlags = other.ExtraFlags;
    x = other.x;
    y = other.y;
    cx = other.cx;
    cy = other.cy;
    TabPage = other.TabPage;
    Text = std::move(other.Text);
    Reserved80 = other.Reserved80;
    TextNumber = other.TextNumber;
    RawData = std::move(other.RawData);
    GraphicsText = std::move(other.GraphicsText);
    ButtonText = std::move(other.ButtonText);
    InternalValue = other.InternalValue;
    RedrawFunction = other.RedrawFunction;
    Value = other.Value;
    DimSettings = other.DimSettings;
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
