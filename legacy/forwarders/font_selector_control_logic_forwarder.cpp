/*
 * Carries font questions and commands from Qt callers to FontComboLogic, turning QString into
 * std::wstring on the way in and back again on the way out. The constructor links the parts in a
 * ring: the adapter knows this object as its bridge, the logic knows the adapter, and the adapter
 * reaches the control set by SetMasterSelectorControl. Methods that need the logic object test
 * m_logic first and return false, 0 or an empty string without it. Questions about a bare font ID
 * or name go to static functions of FontComboLogic and need no such test.
 */
#include "legacy/forwarders/font_selector_control_logic_forwarder.h"

#include "legacy/forwarders/font_combo_gui_adapter.h"

#include "include/tevkor/font_combo_logic.h"

namespace NativeCallForwarders {

// Defined out of line, so the interface's one function with a body has its home in this file and
// not in each file that includes the header.
IFontSelectorControlLogicBridge::~IFontSelectorControlLogicBridge() = default;

// The adapter has to exist first, because the logic's constructor takes its raw pointer. The order
// of the members in the class decides this, not the order written here.
FontSelectorControlLogicForwarder::FontSelectorControlLogicForwarder()
    : m_adapter(std::make_unique<FontComboGUIAdapter>(this)),
      m_logic(std::make_unique<FontComboLogic>(m_adapter.get())) {}

// The logic goes first: it may still talk to its adapter while it ends.
FontSelectorControlLogicForwarder::~FontSelectorControlLogicForwarder() {
    // reset() sets m_logic to null before it deletes the logic. A call that comes back through the
    // bridge during that deletion therefore meets the null tests below and gets the neutral
    // result.
    m_logic.reset();
    m_adapter.reset();
}

// Passes the pointer to the adapter and does nothing more: no list is loaded and no selection is
// made here, so a newly attached control gets its entries from a later LoadFontList. The adapter
// lives as long as this object, so it is used without a null test.
void FontSelectorControlLogicForwarder::SetMasterSelectorControl(IFontItemsSelector* selector) {
    m_adapter->SetSelector(selector);
}

void FontSelectorControlLogicForwarder::LoadFontList() {
    if (!m_logic)
        return;
    m_logic->LoadFontList();
}

void FontSelectorControlLogicForwarder::EnableVectorFonts(bool enable) {
    if (!m_logic)
        return;
    m_logic->EnableVectorFonts(enable);
}

void FontSelectorControlLogicForwarder::EnableTrueTypeFonts(bool enable) {
    if (!m_logic)
        return;
    m_logic->EnableTrueTypeFonts(enable);
}

bool FontSelectorControlLogicForwarder::IsVectorFont(const QString& name) {
    if (!m_logic)
        return false;
    return m_logic->IsVectorFont(name.toStdWString());
}

// The number is a position in the list, not a font ID; for an ID use IsVectorFontID. Both are
// plain int, so the compiler does not catch a mix-up.
bool FontSelectorControlLogicForwarder::IsVectorFont(int index) {
    if (!m_logic)
        return false;
    return m_logic->IsVectorFont(index);
}

bool FontSelectorControlLogicForwarder::IsTrueTypeFont(int index) {
    if (!m_logic)
        return false;
    return m_logic->IsTrueTypeFont(index);
}

bool FontSelectorControlLogicForwarder::IsSeparator(int index) {
    if (!m_logic)
        return false;
    return m_logic->IsSeparator(index);
}

bool FontSelectorControlLogicForwarder::IsFontDisabled(int index) {
    if (!m_logic)
        return false;
    return m_logic->IsFontDisabled(index);
}

// Translates a font ID into a list position. Without the logic the answer is 0, not the -1 that
// the selector uses for no selection, so 0 alone does not prove that a font was found.
int FontSelectorControlLogicForwarder::GetIndexByFontID(int id) {
    if (!m_logic)
        return 0;
    return m_logic->GetIndexByFontID(id);
}

int FontSelectorControlLogicForwarder::GetIndexByFontName(const QString& name) {
    if (!m_logic)
        return 0;
    return m_logic->GetIndexByFontName(name.toStdWString());
}

QString FontSelectorControlLogicForwarder::GetFontNameByIndex(int index) {
    if (!m_logic)
        return QString();
    return QString::fromStdWString(m_logic->GetFontNameByIndex(index));
}

QString FontSelectorControlLogicForwarder::GetFontNameByFontID(int id) {
    if (!m_logic)
        return QString();
    return QString::fromStdWString(m_logic->GetFontNameByFontID(id));
}

int FontSelectorControlLogicForwarder::GetFontIDByFontName(const QString& name) {
    if (!m_logic)
        return 0;
    return m_logic->GetFontIDByFontName(name.toStdWString());
}

// Selects by font ID, while SetCurSel takes a list position. The result is the logic's own answer,
// and false when there is no logic.
bool FontSelectorControlLogicForwarder::SetSelectedFont(int id) {
    if (!m_logic)
        return false;
    return m_logic->SetSelectedFont(id);
}

bool FontSelectorControlLogicForwarder::SetSelectedFont(const QString& name) {
    if (!m_logic)
        return false;
    return m_logic->SetSelectedFont(name.toStdWString());
}

QString FontSelectorControlLogicForwarder::GetSelectedFont() {
    if (!m_logic)
        return QString();
    return QString::fromStdWString(m_logic->GetSelectedFont());
}

int FontSelectorControlLogicForwarder::GetSelectedFontID() {
    if (!m_logic)
        return 0;
    return m_logic->GetSelectedFontID();
}

bool FontSelectorControlLogicForwarder::IsVectorFontSelected() {
    if (!m_logic)
        return false;
    return m_logic->IsVectorFontSelected();
}

bool FontSelectorControlLogicForwarder::IsTrueTypeFontSelected() {
    if (!m_logic)
        return false;
    return m_logic->IsTrueTypeFontSelected();
}

QString FontSelectorControlLogicForwarder::GetFirstInternalTTFont() {
    if (!m_logic)
        return QString();
    return QString::fromStdWString(m_logic->GetFirstInternalTTFont());
}

int FontSelectorControlLogicForwarder::GetFirstInternalTTFontID() {
    if (!m_logic)
        return 0;
    return m_logic->GetFirstInternalTTFontID();
}

void FontSelectorControlLogicForwarder::SetTextNrOnClickOnDisabledFont(int textNumber) {
    if (!m_logic)
        return;
    m_logic->SetTextNrOnClickOnDisabledFont(textNumber);
}

void FontSelectorControlLogicForwarder::SetDropDownItems(int count) {
    if (!m_logic)
        return;
    m_logic->SetDropDownItems(count);
}

// Takes a list position and returns nothing; a caller that must know the outcome can ask
// GetSelectedFontID afterwards.
void FontSelectorControlLogicForwarder::SetCurSel(int index) {
    if (!m_logic)
        return;
    m_logic->SetCurSel(index);
}

void FontSelectorControlLogicForwarder::SetToolTip(const QString& text) {
    if (!m_logic)
        return;
    m_logic->SetToolTip(text.toStdWString());
}

void FontSelectorControlLogicForwarder::SetMoveSymbolFontsToTheEnd(bool move) {
    if (!m_logic)
        return;
    m_logic->SetMoveSymbolFontsToTheEnd(move);
}

bool FontSelectorControlLogicForwarder::IsVectorFontsEnabled() {
    if (!m_logic)
        return false;
    return m_logic->IsVectorFontsEnabled();
}

bool FontSelectorControlLogicForwarder::IsTrueTypeFontsEnabled() {
    if (!m_logic)
        return false;
    return m_logic->IsTrueTypeFontsEnabled();
}

QString FontSelectorControlLogicForwarder::GetNotInstalledTTFont(int id) {
    if (!m_logic)
        return QString();
    return QString::fromStdWString(m_logic->GetNotInstalledTTFont(id));
}

int FontSelectorControlLogicForwarder::GetTextNrOnClickOnDisabledFont() {
    if (!m_logic)
        return 0;
    return m_logic->GetTextNrOnClickOnDisabledFont();
}

int FontSelectorControlLogicForwarder::GetDropDownItems() {
    if (!m_logic)
        return 0;
    return m_logic->GetDropDownItems();
}

// A static function of the logic class answers from the ID, so m_logic plays no part and there is
// no neutral result to fall back on.
bool FontSelectorControlLogicForwarder::IsVectorFontID(int id) {
    return FontComboLogic::IsVectorFontID(id);
}

bool FontSelectorControlLogicForwarder::IsTrueTypeFontID(int id) {
    return FontComboLogic::IsTrueTypeFontID(id);
}

bool FontSelectorControlLogicForwarder::IsOpenTrueTypeFont(const QString& name) {
    return FontComboLogic::IsOpenTrueTypeFont(name.toStdWString());
}

bool FontSelectorControlLogicForwarder::IsAdobeTrueTypeFont(const QString& name) {
    return FontComboLogic::IsAdobeTrueTypeFont(name.toStdWString());
}

// The forwarder keeps no selection of its own. This and OnSelectionChange are two separate
// notifications of the logic, and neither calls the other here.
void FontSelectorControlLogicForwarder::OnNewSelection() {
    if (!m_logic)
        return;
    m_logic->OnNewSelection();
}

void FontSelectorControlLogicForwarder::OnSelectionChange() {
    if (!m_logic)
        return;
    m_logic->OnSelectionChange();
}

// Asks the logic for the entry's data instead of reading FontItemId from the selector, so it works
// through the same object as the other queries.
int FontSelectorControlLogicForwarder::GetItemData(int index) {
    if (!m_logic)
        return 0;
    return m_logic->GetItemData(index);
}

// Static like the ID and name tests above: both the ID and the name are handed over, and no list
// position is involved.
int FontSelectorControlLogicForwarder::GetSingleFontTypeBitmapID(int id, const QString& name) {
    return FontComboLogic::GetSingleFontTypeBitmapID(id, name.toStdWString());
}

} // namespace NativeCallForwarders
