/*
 * Draws a point symbol with the host routine that fits its source and builds such entries from a
 * legacy symbol block. The resource decides both the routine and whether the id or the symbol
 * number is handed to it. The document comes from SetInitObject, and the symbol number and bitmap
 * id also decide which data template shows the row.
 */
#include "controls/lists/korvane_items_control_symbol_item.h"

#include "controls/combos/symbol_block_reader.h"

#include "controls/pictures/key_colour_rule.h"
#include "controls/pictures/korvane_image.h"

#include "include/tevkor/language_texts.h"
#include "include/tevkor/resource_store.h"
#include "include/tevkor/symbol_controls.h"

#include <algorithm>

namespace KorvaneWpfControls {

namespace {

// Pixels a drawn symbol keeps free of the row's edges; the symbol table's symbols draw larger, so they
// keep more.
constexpr int TypicalSymbolSizeCorrection = 4;
// 24 - 18 + 4 = 10, against 4 for other symbols, before DPI scaling.
constexpr int SymbolTableSizeCorrection = 24 - 18 + TypicalSymbolSizeCorrection;
constexpr int SmallestSymbolSize = 8;
// The height of a host icon entry of a symbol block.
constexpr int IconEntryHeight = 16;

} // namespace

void KorvaneItemsControlSymbolItem::SetItemName(const QString& name) {
    SetNotifying(m_name, name, "ItemName");
}

void KorvaneItemsControlSymbolItem::SetSymbolBehaviour(int behaviour) {
    SetNotifying(m_behaviour, behaviour, "SymbolBehaviour");
}

void KorvaneItemsControlSymbolItem::SetOR_Filter(bool orFilter) {
    SetNotifying(m_orFilter, orFilter, "OR_Filter");
}

void KorvaneItemsControlSymbolItem::SetShowSymbolID_Left(bool show) {
    SetNotifying(m_idLeft, show, "ShowSymbolID_Left");
}

void KorvaneItemsControlSymbolItem::SetShowSymbolID_Right(bool show) {
    SetNotifying(m_idRight, show, "ShowSymbolID_Right");
}

void KorvaneItemsControlSymbolItem::SetSymbolResource(SymbolResourceEnum resource) {
    SetNotifying(m_resource, resource, "SymbolResource");
}

void KorvaneItemsControlSymbolItem::SetSymbolNumber(int number) {
    SetNotifying(m_symbolNumber, number, "SymbolNumber");
}

void KorvaneItemsControlSymbolItem::SetBitmapId(int id) {
    SetNotifying(m_bitmapId, id, "BitmapId");
}

bool KorvaneItemsControlSymbolItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    // A new item has symbol number 0 and passes; -1 with no bitmap id stops here, before the
    // context is looked at.
    if (m_symbolNumber == -1 && m_bitmapId <= 0)
        return false;
    KorvaneItemsControlOwnerDrawItem::DrawItem(dc, width, height, target);
    if (!CanDraw(dc))
        return dc != nullptr;
    // Comes after the context check, so a blank symbol still answers false for a null context and
    // true otherwise.
    if (m_symbolNumber == BlankSymbolNumber)
        return true;
    const DrawArea area = AreaFor(width, height, target);
    switch (m_resource) {
    // Both point-symbol sources return from the switch, as their routines take the area directly
    // and need no computed size.
    case SymbolResourceEnum::RuxServicePointSymbolRecource:
        CDimPointSymbolComboBox::DrawSymbolItem(dc, ID(), area.rect, m_behaviour, m_orFilter, m_document,
                                                nullptr, true);
        return true;
    case SymbolResourceEnum::RuxServiceKorvaneSymbolInCoatRecource:
        CKorvaneSymbolInCoatComboBox::DrawSymbolItem(dc, m_symbolNumber, area.rect, m_behaviour, m_orFilter,
                                                     m_document, nullptr, true);
        return true;
    default:
        break;
    }
    const bool fromTable = m_resource == SymbolResourceEnum::KorvaneSymbolTableRecource;
    const double scale = GetDpiScale(false);
    const int correction = DrawnPixelSize(fromTable ? SymbolTableSizeCorrection : TypicalSymbolSizeCorrection,
                                          scale, area.dpiDependent, false);
    const int margin = area.rect.top;
    // One size serves both directions, so the shorter side counts: 40 by 24 with margin 1 leaves
    // 22, and a correction of 4 gives 18, one of 10 gives 12.
    int size = std::min(width, height - 2 * margin) - correction;
    // A low row can use up the whole size: height 10 with margin 1 and correction 10 gives -2, so
    // the smallest size steps in.
    if (size <= 0)
        size = DrawnPixelSize(SmallestSymbolSize, scale, area.dpiDependent, false);
    CSymbolComboBox::DrawSymbolItemExtended(dc, fromTable ? ID() : m_symbolNumber, area.rect, size, fromTable,
                                            m_document, L"", true);
    return true;
}

QString KorvaneItemsControlSymbolItem::GetDataTemplateName() const {
    // The symbol number wins over the bitmap id, and 0 counts as a number: 0 with bitmap 7 still
    // picks the symbol template.
    if (m_symbolNumber >= 0)
        return QStringLiteral("korvaneSymbolItemDataTemplate");
    if (m_bitmapId > 0)
        return QStringLiteral("korvaneSymbolAsBitmapItemDataTemplate");
    return QStringLiteral("korvaneSymbolItemOnlyTextDataTemplate");
}

void KorvaneItemsControlSymbolItem::SetInitObject(const WpfControlInitObjectPtr& initObject) {
    if (!initObject || m_document == initObject->KorvaneDocID)
        return;
    m_document = initObject->KorvaneDocID;
    onVisualAspectsChanged();
}

std::unique_ptr<KorvaneItemsControlSymbolItem>
KorvaneItemsControlSymbolItem::FromBlockEntry(const SymbolBlockEntry& entry, int nameMode, int itemHeight) {
    auto item = std::make_unique<KorvaneItemsControlSymbolItem>(entry.id);
    // The entry's one number goes to a single field and the other gets -1, which lets
    // GetDataTemplateName tell icons from symbols.
    item->SetSymbolNumber(entry.isIcon ? -1 : entry.number);
    item->SetBitmapId(entry.isIcon ? entry.number : -1);
    if (nameMode == SymbolBlockReader::NamesByTextId && entry.textId > 0)
        item->SetItemName(LanguageTextLine(unsigned(entry.textId)));
    else if (nameMode == SymbolBlockReader::InlineNames)
        item->SetItemName(entry.name);
    // An icon ignores itemHeight; for a symbol, 0 or less leaves the item's height as constructed.
    if (entry.isIcon)
        item->SetHeight(IconEntryHeight);
    else if (itemHeight > 0)
        item->SetHeight(itemHeight);
    return item;
}

} // namespace KorvaneWpfControls
