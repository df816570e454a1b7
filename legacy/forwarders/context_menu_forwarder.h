#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/context_menu.h"

#include <QString>

#include <vector>

namespace NativeCallForwarders {

// One entry of a numbered context menu; a separator has a null text and number -1.
struct NumberedMenuEntry {
    QString text;
    int number = -1;
    bool IsSeparator() const { return number == -1 && text.isNull(); }
};

// The front to the host's context-menu record. The menu itself is the control library's: whoever shows
// it takes the entries from CreateContextMenu and reports its end through OnMenuClose. The record must
// outlive the menu's modal loop. GUI thread only.
class FORMLOOM_EXPORT ContextMenuForwarder {
public:
    explicit ContextMenuForwarder(ContextMenu_t* menuRecord);

    // The entries of the record in order (none for a null record, negative count or missing arrays);
    // sets the result slot to 0.
    std::vector<NumberedMenuEntry> CreateContextMenu();
    // The menu closed with `selectedNumber` chosen (0 or less for none): a chosen number is written to
    // the result slot.
    void OnMenuClose(int selectedNumber);
    // Writes the result slot (nothing without one).
    void SetResultNumber(int number);

private:
    ContextMenu_t* m_record;
};

} // namespace NativeCallForwarders
