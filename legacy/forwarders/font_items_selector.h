#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace NativeCallForwarders {

// What the font logic's adapter needs of the control it fills: a list of entries with ids, texts,
// separators and icons, and a selection. The font control implements it.
class FORMLOOM_EXPORT IFontItemsSelector {
public:
    virtual ~IFontItemsSelector();
    virtual int FontItemCount() const = 0;
    // -1 when nothing is selected.
    virtual int SelectedFontItem() const = 0;
    // Selects the entry at `index` (-1 for none); returns the selection afterwards.
    virtual int SelectFontItem(int index) = 0;
    virtual int FontItemId(int index) const = 0;
    virtual void SetFontItemId(int index, int id) = 0;
    virtual QString FontItemText(int index) const = 0;
    // Inserts an entry (separator kind 0 none, 1 single, 2 double) at `index`, or appends for -1; returns
    // its position.
    virtual int InsertFontItem(int index, const QString& text, int separatorKind, bool enabled) = 0;
    virtual void SetFontItemIcon(int index, int iconId, bool enabled) = 0;
    virtual void ClearFontItems() = 0;
    virtual void SetFontToolTip(const QString& text) = 0;
};

} // namespace NativeCallForwarders
