#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "platform/win/types.h"

#include <QString>

#include <cstdint>

class QObject;

namespace KorvaneWpfControls {
class CTevMaskeWpfWindow;
}

// The answers of the item queries and commands for one control of a mask, on the GUI thread. A null
// control gives each one's neutral answer: null record, 0.0, empty text, index -1, message result 0. The
// framework's own control classes answer here; every other control answers for itself through
// ITevMaskeWpfControl.
namespace MaskItemQueries {

// A new record of the asked parts of the control's state (the caller owns it), or null.
FORMLOOM_EXPORT KORWEN_DlgItemTemplate* GetItemState(QObject* control, int ablauf, int bereich,
                                                     std::uint32_t stateType);
// The control's value of `valueType`; 0.0 unless a row applies.
FORMLOOM_EXPORT double GetItemValue(QObject* control, std::uint32_t valueType);
// The control's text of `valueType`; empty unless a row applies.
FORMLOOM_EXPORT QString GetItemText(QObject* control, std::uint32_t valueType);
// Status 1 (selected index, 1-based) or 2 (is entry `number` selected); -1 unless a row applies.
FORMLOOM_EXPORT int GetDboxIndex(QObject* control, int status, int number);

// Messages 1 to 3 go to the mask's first tab control whatever control they name.
bool IsTabMessage(int message);
// The first tab control of the window's tree; null when none.
QObject* FirstTabControl(KorvaneWpfControls::CTevMaskeWpfWindow* window);
// Runs the command on the control; 0 unless it answers.
FORMLOOM_EXPORT int SendMessage(QObject* control, int ablauf, int message, int parameter);

// Native code counts entries without separators, so every index it exchanges crosses these helpers.
// The index of entry `originalIndex` without the separators before it; -1 outside the entries or on a
// separator.
FORMLOOM_EXPORT int GetIndex_NoSeparatorInc(QObject* control, int originalIndex);
// The separator-free index of the selected entry of a combo box; -1 when nothing or a separator is
// selected, and for controls that are no combo box. `index` is not used for combo boxes.
FORMLOOM_EXPORT int GetSelectedIndex_NoSeparatorInc(QObject* control, int index);

// The effect of a tab message on a tab control with `count` pages.
struct TabMessageEffect {
    int result = 0;
    int selectPage = -1; // the page to select; -1 none
    int enablePage = -1; // the page to enable or disable; -1 none
    bool enable = false;
};
// Message 1 the count, 2 select page `parameter`, 3 page `ablauf` enabled when `parameter` is non-zero.
// A page number outside the pages changes nothing.
FORMLOOM_EXPORT TabMessageEffect TabMessage(int count, int selected, int message, int ablauf, int parameter);

// The legacy number of a reference-point position 0 to 9; 0 outside.
int RefPointLegacyNumber(int position);

// The window answers a rectangle query with six ints.
inline constexpr int DialogRectValueCount = 6;
// The window's six ints {a, b, c, d, dx, dy} into the caller's rectangle: a to bottom, b to left, c to
// right, d to top (the order the native code has always read), then dx and dy. Null outputs are skipped.
FORMLOOM_EXPORT void StoreDialogRect(const int values[DialogRectValueCount], win::RECT* rect, int* dx,
                                     int* dy);

} // namespace MaskItemQueries
