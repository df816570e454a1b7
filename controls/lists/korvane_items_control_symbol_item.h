#pragma once

#include "controls/lists/korvane_items_control_owner_draw_item.h"

#include <memory>

namespace KorvaneWpfControls {

struct SymbolBlockEntry;

// Where a symbol combo's symbols come from.
enum class SymbolResourceEnum : int {
    No_SymbolRecourceUsed = 0,                // the legacy item's symbol block
    SymbolRecourcesBounded = 1,               // entries supplied by the dialog's binding
    KorvaneSymbolTableRecource = 2,           // the document's symbol table
    RuxServicePointSymbolRecource = 3,        // dimension-line point symbols
    RuxServiceKorvaneSymbolInCoatRecource = 4 // coated point symbols
};

// A point symbol, drawn by the host from its source: by ID for the symbol table and the dimension-line
// symbols, by SymbolNumber (its picture) for the others.
class FORMLOOM_EXPORT KorvaneItemsControlSymbolItem : public KorvaneItemsControlOwnerDrawItem {
public:
    // The picture number the host shows without drawing anything.
    static constexpr int BlankSymbolNumber = 995000;

    using KorvaneItemsControlOwnerDrawItem::KorvaneItemsControlOwnerDrawItem;

    // The entry of a legacy item's symbol block: a symbol or a host icon, named as the block's name mode
    // (SymbolBlockReader) says. Icons are 16 pixels high, symbols `itemHeight` when that is above 0.
    static std::unique_ptr<KorvaneItemsControlSymbolItem> FromBlockEntry(const SymbolBlockEntry& entry,
                                                                         int nameMode, int itemHeight);

    int DocumentID() const { return m_document; }
    const QString& ItemName() const { return m_name; }
    void SetItemName(const QString& name);
    int SymbolBehaviour() const { return m_behaviour; }
    void SetSymbolBehaviour(int behaviour);
    bool OR_Filter() const { return m_orFilter; }
    void SetOR_Filter(bool orFilter);
    // Whether the id is shown left or right of the picture.
    bool ShowSymbolID_Left() const { return m_idLeft; }
    void SetShowSymbolID_Left(bool show);
    bool ShowSymbolID_Right() const { return m_idRight; }
    void SetShowSymbolID_Right(bool show);
    SymbolResourceEnum SymbolResource() const { return m_resource; }
    void SetSymbolResource(SymbolResourceEnum resource);
    // The symbol's picture number; -1 for none.
    int SymbolNumber() const { return m_symbolNumber; }
    void SetSymbolNumber(int number);
    // A host icon shown in place of a drawn picture when there is no symbol number; 0 for none.
    int BitmapId() const { return m_bitmapId; }
    void SetBitmapId(int id);

    // Nothing to draw without symbol number and icon: false at once.
    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override;
    QString GetDataTemplateName() const override;
    QString ToString() const override { return m_name; }
    void SetInitObject(const WpfControlInitObjectPtr& initObject) override;

private:
    int m_document = 0;
    QString m_name;
    int m_behaviour = 1;
    bool m_orFilter = true;
    bool m_idLeft = false;
    bool m_idRight = false;
    SymbolResourceEnum m_resource = SymbolResourceEnum::KorvaneSymbolTableRecource;
    int m_symbolNumber = 0;
    int m_bitmapId = 0;
};

} // namespace KorvaneWpfControls
