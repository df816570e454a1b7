/*
 * Lets font combo logic drive a list it knows only by index, by passing its GUI calls on to a font
 * items selector. A refill runs in a fixed order: the list is cleared, entries are inserted, and a
 * final pass asks the bridge for the icon and enabled state of each entry. While no selector is
 * set, calls that need one do nothing or return a neutral value.
 */
#include "legacy/forwarders/font_combo_gui_adapter.h"

#include "legacy/forwarders/font_items_selector.h"
#include "legacy/forwarders/font_selector_control_logic_forwarder.h"

#include "platform/runtime/exceptions.h"

namespace NativeCallForwarders {

namespace {

// Separator kinds of the entries the logic inserts.
constexpr int NoSeparator = 0;
constexpr int SingleSeparator = 1;
constexpr int DoubleSeparator = 2;

} // namespace

IFontItemsSelector::~IFontItemsSelector() = default;

FontComboGUIAdapter::FontComboGUIAdapter(IFontSelectorControlLogicBridge* bridge) : m_bridge(bridge) {}

// Without a selector the result is -1, the same as for no selection in GUI_GetSelection.
int FontComboGUIAdapter::GUI_SetSelection(int index) {
    return m_selector ? m_selector->SelectFontItem(index) : -1;
}

int FontComboGUIAdapter::GUI_GetSelection() {
    return m_selector ? m_selector->SelectedFontItem() : -1;
}

int FontComboGUIAdapter::GUI_GetItemsCount() {
    return m_selector ? m_selector->FontItemCount() : 0;
}

// The 0 returned without a selector cannot be told from an entry whose id is 0.
int FontComboGUIAdapter::GUI_GetItemData(int index) {
    return m_selector ? m_selector->FontItemId(index) : 0;
}

void FontComboGUIAdapter::GUI_SetItemData(int index, int data) {
    if (m_selector)
        m_selector->SetFontItemId(index, data);
}

std::wstring FontComboGUIAdapter::GUI_GetItemText(int index) {
    return m_selector ? m_selector->FontItemText(index).toStdWString() : std::wstring();
}

// The requested count is ignored.
void FontComboGUIAdapter::GUI_SetDropDownItemsCount(int) {}

void FontComboGUIAdapter::GUI_SetToolTipText(const std::wstring& text) {
    if (m_selector)
        m_selector->SetFontToolTip(QString::fromStdWString(text));
}

void FontComboGUIAdapter::GUI_BeforeUpdateFontList() {
    if (m_selector)
        m_selector->ClearFontItems();
}

// Has to run after the entries and their ids are in place, since the icon is looked up from the id
// and the text of each entry.
void FontComboGUIAdapter::GUI_AfterUpdateFontList() {
    if (!m_selector || !m_bridge)
        return;
    for (int i = 0; i < m_selector->FontItemCount(); ++i) {
        const QString text = m_selector->FontItemText(i);
        // The bridge's font index is found by name, as it need not equal the position in the list.
        const int index = m_bridge->GetIndexByFontName(text);
        // TrueType fonts follow one setting of the bridge, all others the setting for vector
        // fonts.
        const bool enabled = m_bridge->IsTrueTypeFont(index) ? m_bridge->IsTrueTypeFontsEnabled()
                                                             : m_bridge->IsVectorFontsEnabled();
        m_selector->SetFontItemIcon(i, m_bridge->GetSingleFontTypeBitmapID(m_selector->FontItemId(i), text),
                                    enabled);
    }
}

std::wstring FontComboGUIAdapter::GUI_GetWindowText() {
    throw runtime::NotImplementedException();
}

void FontComboGUIAdapter::GUI_SetWindowText(const std::wstring&) {
    throw runtime::NotImplementedException();
}

// Compares case-sensitively and searches from `start` to the end without wrapping round: with the
// only match at 1, a start of 3 gives -1. A negative start searches the whole list.
int FontComboGUIAdapter::GUI_FindStringExact(int start, const wchar_t* text) {
    if (!m_selector || !text)
        return -1;
    const QString wanted = QString::fromWCharArray(text);
    for (int i = std::max(start, 0); i < m_selector->FontItemCount(); ++i)
        if (m_selector->FontItemText(i) == wanted)
            return i;
    return -1;
}

int FontComboGUIAdapter::GUI_FindStringExact(int start, const std::wstring& text) {
    return GUI_FindStringExact(start, text.c_str());
}

HWND FontComboGUIAdapter::GUI_GetParentWindow() {
    return nullptr;
}

// Separators arrive as ordinary strings and are recognised by comparing them with the logic's two
// separator texts. The last argument of InsertFontItem is true only for entries that are not
// separators.
int FontComboGUIAdapter::GUI_InsertString(int index, const wchar_t* text) {
    if (!m_selector || !text)
        return -1;
    const QString entry = QString::fromWCharArray(text);
    int separator = NoSeparator;
    if (entry == QString::fromWCharArray(FontComboLogic::c_strSeparator))
        separator = SingleSeparator;
    else if (entry == QString::fromWCharArray(FontComboLogic::c_strDoubleSeparator))
        separator = DoubleSeparator;
    return m_selector->InsertFontItem(index, entry, separator, separator == NoSeparator);
}

} // namespace NativeCallForwarders
