#pragma once

#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "legacy/model/control_property.h"
#include "legacy/visitors/set_state_blocks.h"
#include "tests/engine/windows/mask_window_support.h"

#include "platform/ui/panel.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace formloom::test {

// A set-state record for (ablauf, bereich) with a command and a text.
inline KORWEN_DlgItemTemplate SetStateItem(int ablauf, int bereich, std::uint32_t command,
                                           const std::wstring& text = {}) {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = std::uint16_t(ablauf);
    item.Bereich = std::uint16_t(bereich);
    item.State = command;
    item.Text = text;
    return item;
}

// Gives the record a zero-filled type block of `bytes` bytes, owned by the record.
inline char* GiveBlock(KORWEN_DlgItemTemplate& item, std::size_t bytes) {
    std::free(item.TypeBlock);
    item.TypeBlock = std::calloc(1, bytes);
    return static_cast<char*>(item.TypeBlock);
}

template <class T> void Put(char* block, std::size_t offset, T value) {
    std::memcpy(block + offset, &value, sizeof(T));
}

// The block is zero-filled, so the text's terminator is already in place.
inline void PutText(char* block, std::size_t offset, const std::u16string& text) {
    std::memcpy( // NOLINT(bugprone-not-null-terminated-result)
        block + offset, text.data(), text.size() * sizeof(char16_t));
}

inline void GiveValue(KORWEN_DlgItemTemplate& item, double value) {
    Put(GiveBlock(item, sizeof(double)), 0, value);
}

// One list entry: its state bits and text.
struct Entry {
    std::int16_t state;
    std::u16string text;
};

// A list block with the entries; `claimed` is the count written into it (the entries' number by default).
inline void GiveList(KORWEN_DlgItemTemplate& item, const std::vector<Entry>& entries, std::int16_t mode = 1,
                     std::int16_t comboStyle = 0, std::optional<int> claimed = std::nullopt) {
    namespace B = KorvaneWpfControls::SetStateBlocks;
    char* block = GiveBlock(item, B::ListBlockSize(int(entries.size())));
    Put<std::int32_t>(block, 4, std::int32_t(claimed.value_or(int(entries.size()))));
    Put<std::int16_t>(block, 8, mode);
    Put<std::int16_t>(block, 48, comboStyle);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t at = B::ListHeaderBytes + i * B::ListEntryBytes;
        Put<std::int16_t>(block, at + B::ListEntryStateOffset, entries[i].state);
        PutText(block, at + B::ListEntryTextOffset, entries[i].text);
    }
}

// A tab block with a page index, the page to select and titles.
inline void GiveTabs(KORWEN_DlgItemTemplate& item, int pageIndex, int selectedPage,
                     const std::vector<std::u16string>& titles) {
    char* block = GiveBlock(item, KORWEN_TabControlEx::SizeFor(int(titles.size())));
    Put<std::int32_t>(block, 0, pageIndex);
    Put<std::int32_t>(block, 4, std::int32_t(titles.size()));
    Put<std::int32_t>(block, 8, selectedPage);
    for (std::size_t i = 0; i < titles.size(); ++i)
        PutText(block, 20 + i * 200, titles[i]);
}

// Puts a control into the mask with its identity and, unless asked not to, a model.
template <class T>
T* AddToMask(KorvaneWpfControls::CTevMaskeWpfWindow& window, T* control, int ablauf, int bereich,
             bool withModel = true) {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = std::uint16_t(ablauf);
    item.Bereich = std::uint16_t(bereich);
    KorvaneWpfControls::CTevMaskeWpfWindow::AssignData(control, &item);
    if (withModel)
        KorvaneWpfControls::CTevMaskeWpfWindow::SetSettingsOfControl(control,
                                                                     new KorvaneWpfControls::ControlProperty);
    window.MainCanvasForDialogItems()->AddChild(control);
    return control;
}

inline KorvaneWpfControls::ControlProperty* ModelOf(ui::DependencyObject* control) {
    return KorvaneWpfControls::CTevMaskeWpfWindow::GetSettingsOfControl(control);
}

// The packed button property that asks for every selection change of the user.
inline constexpr int ExternalResponseBit = 0x200;

// Makes the control's model ask for every selection change of the user.
inline void WantExternalResponse(ui::DependencyObject* control) {
    KorvaneWpfControls::CTevMaskeWpfWindow::ActualiseInternal(control, ExternalResponseBit);
}

} // namespace formloom::test
