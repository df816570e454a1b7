/*
 * Holds the logic of a font list whose widget is reached through IFontComboGUI. Font ids tie
 * everything together: vector fonts count from 1, installed fonts from FirstTrueTypeFontID, and 0
 * means a separator or no font. LoadFontList stores the id with each row, and the queries by index
 * read it back from the widget. The selection is remembered as an id, so it survives a reload that
 * moves the rows.
 */
#include "include/tevkor/font_combo_logic.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// The host's own stroke fonts, drawn by the host and listed first.
constexpr const wchar_t* kVectorFonts[] = {L"Korvane Standard", L"Korvane Simplex", L"Korvane Technical",
                                           L"Korvane Outline"};
constexpr int kVectorFontCount = int(std::size(kVectorFonts));

// The id is FirstTrueTypeFontID plus the position among the families at first use, so it should
// not be taken as valid in another run or on another machine.
struct InstalledFont {
    int id;
    std::wstring name;
    bool symbol;
};

// The installed TrueType fonts, in the font database's order; the same ids for the process's life.
const std::vector<InstalledFont>& InstalledFonts() {
    // Built once. Fonts installed later do not show up here, which keeps the ids stable.
    static const std::vector<InstalledFont> fonts = [] {
        std::vector<InstalledFont> list;
        const QStringList families = QFontDatabase::families();
        for (int i = 0; i < families.size(); ++i) {
            const bool symbol = QFontDatabase::writingSystems(families[i]).contains(QFontDatabase::Symbol);
            list.push_back({FontComboLogic::FirstTrueTypeFontID + i, families[i].toStdWString(), symbol});
        }
        return list;
    }();
    return fonts;
}

} // namespace

const wchar_t* const FontComboLogic::c_strSeparator = L"\x2500";
const wchar_t* const FontComboLogic::c_strDoubleSeparator = L"\x2550";

struct FontComboLogic::Private {
    IFontComboGUI* gui = nullptr;
    bool vectorEnabled = true;
    bool trueTypeEnabled = true;
    bool symbolsLast = false;
    int selectedId = 0;
    int textOnDisabled = 0;
    int dropDownItems = 0;
    std::wstring toolTip;

    // Without a widget the list counts as empty, so lookups by index need no null check of their
    // own.
    int Count() const { return gui ? gui->GUI_GetItemsCount() : 0; }
    // Gives 0 for an index out of range, the same answer as for a separator; both id tests refuse
    // it.
    int IdAt(int index) const {
        return gui && index >= 0 && index < Count() ? gui->GUI_GetItemData(index) : 0;
    }
};

FontComboLogic::FontComboLogic(IFontComboGUI* gui) : d(std::make_unique<Private>()) {
    d->gui = gui;
}

FontComboLogic::~FontComboLogic() = default;

// Adds vector fonts, a separator and then the installed fonts. With symbolsLast set, symbol fonts
// are held back and follow a double separator, which is left out when there are none.
void FontComboLogic::LoadFontList() {
    IFontComboGUI* gui = d->gui;
    if (!gui)
        return;
    gui->GUI_BeforeUpdateFontList();
    const auto add = [gui](const std::wstring& name, int id) {
        // The id goes to the index the widget reports, since that is where the row really landed.
        const int at = gui->GUI_InsertString(-1, name.c_str());
        gui->GUI_SetItemData(at, id);
    };
    // Both kinds are always listed; a kind that is switched off shows its fonts disabled.
    for (int i = 0; i < kVectorFontCount; ++i)
        add(kVectorFonts[i], i + 1);
    add(c_strSeparator, 0);
    std::vector<const InstalledFont*> symbols;
    for (const InstalledFont& font : InstalledFonts()) {
        if (d->symbolsLast && font.symbol)
            symbols.push_back(&font);
        else
            add(font.name, font.id);
    }
    if (!symbols.empty()) {
        add(c_strDoubleSeparator, 0);
        for (const InstalledFont* font : symbols)
            add(font->name, font->id);
    }
    gui->GUI_AfterUpdateFontList();
    // Row numbers may have changed, so the remembered id is looked up again. This also shows a
    // font chosen before the list was filled.
    if (d->selectedId != 0)
        gui->GUI_SetSelection(GetIndexByFontID(d->selectedId));
}

void FontComboLogic::EnableVectorFonts(bool enable) {
    d->vectorEnabled = enable;
}

void FontComboLogic::EnableTrueTypeFonts(bool enable) {
    d->trueTypeEnabled = enable;
}

bool FontComboLogic::IsVectorFont(const std::wstring& name) const {
    return std::any_of(std::begin(kVectorFonts), std::end(kVectorFonts),
                       [&](const wchar_t* f) { return name == f; });
}

bool FontComboLogic::IsVectorFont(int index) const {
    return IsVectorFontID(d->IdAt(index));
}

bool FontComboLogic::IsTrueTypeFont(int index) const {
    return IsTrueTypeFontID(d->IdAt(index));
}

// Recognised by the row's text rather than its id.
bool FontComboLogic::IsSeparator(int index) const {
    if (!d->gui || index < 0 || index >= d->Count())
        return false;
    const std::wstring text = d->gui->GUI_GetItemText(index);
    return text == c_strSeparator || text == c_strDoubleSeparator;
}

// Separators belong to neither kind and so do not count as disabled; OnNewSelection tests for them
// separately.
bool FontComboLogic::IsFontDisabled(int index) const {
    return (IsVectorFont(index) && !d->vectorEnabled) || (IsTrueTypeFont(index) && !d->trueTypeEnabled);
}

int FontComboLogic::GetIndexByFontID(int id) const {
    // Separators carry id 0 too, so without this check a search for "no font" would find the first
    // one.
    if (id == 0)
        return -1;
    for (int i = 0; i < d->Count(); ++i)
        if (d->IdAt(i) == id)
            return i;
    return -1;
}

int FontComboLogic::GetIndexByFontName(const std::wstring& name) const {
    return d->gui ? d->gui->GUI_FindStringExact(0, name) : -1;
}

std::wstring FontComboLogic::GetFontNameByIndex(int index) const {
    if (!d->gui || index < 0 || index >= d->Count() || IsSeparator(index))
        return std::wstring();
    return d->gui->GUI_GetItemText(index);
}

std::wstring FontComboLogic::GetFontNameByFontID(int id) const {
    // The range check also guards the array access; id 1 is element 0.
    if (IsVectorFontID(id))
        return kVectorFonts[id - 1];
    for (const InstalledFont& font : InstalledFonts())
        if (font.id == id)
            return font.name;
    return std::wstring();
}

// Vector fonts are searched first and win if an installed font has the same name. 0 means not
// found.
int FontComboLogic::GetFontIDByFontName(const std::wstring& name) const {
    for (int i = 0; i < kVectorFontCount; ++i)
        if (name == kVectorFonts[i])
            return i + 1;
    for (const InstalledFont& font : InstalledFonts())
        if (font.name == name)
            return font.id;
    return 0;
}

// A known font is accepted even if it has no row yet; LoadFontList selects it later. An id with
// neither a row nor a name is refused and the old selection stays. The enable flags are not
// consulted here, unlike in OnNewSelection.
bool FontComboLogic::SetSelectedFont(int id) {
    const int index = GetIndexByFontID(id);
    if (index < 0 && GetFontNameByFontID(id).empty())
        return false;
    d->selectedId = id;
    if (d->gui && index >= 0)
        d->gui->GUI_SetSelection(index);
    return true;
}

bool FontComboLogic::SetSelectedFont(const std::wstring& name) {
    const int id = GetFontIDByFontName(name);
    return id != 0 && SetSelectedFont(id);
}

std::wstring FontComboLogic::GetSelectedFont() const {
    return GetFontNameByFontID(d->selectedId);
}

int FontComboLogic::GetSelectedFontID() const {
    return d->selectedId;
}

bool FontComboLogic::IsVectorFontSelected() const {
    return IsVectorFontID(d->selectedId);
}

bool FontComboLogic::IsTrueTypeFontSelected() const {
    return IsTrueTypeFontID(d->selectedId);
}

std::wstring FontComboLogic::GetFirstInternalTTFont() const {
    return InstalledFonts().empty() ? std::wstring() : InstalledFonts().front().name;
}

int FontComboLogic::GetFirstInternalTTFontID() const {
    return InstalledFonts().empty() ? 0 : InstalledFonts().front().id;
}

void FontComboLogic::SetTextNrOnClickOnDisabledFont(int textNumber) {
    d->textOnDisabled = textNumber;
}

void FontComboLogic::SetDropDownItems(int count) {
    d->dropDownItems = count;
    if (d->gui)
        d->gui->GUI_SetDropDownItemsCount(count);
}

// Takes the same path as a choice by the user, so moving to a separator or a disabled font is
// undone.
void FontComboLogic::SetCurSel(int index) {
    if (d->gui)
        d->gui->GUI_SetSelection(index);
    OnSelectionChange();
}

void FontComboLogic::SetToolTip(const std::wstring& text) {
    d->toolTip = text;
    if (d->gui)
        d->gui->GUI_SetToolTipText(text);
}

// Takes effect at the next LoadFontList; rows already in the list are not moved.
void FontComboLogic::SetMoveSymbolFontsToTheEnd(bool move) {
    d->symbolsLast = move;
}

bool FontComboLogic::IsVectorFontsEnabled() const {
    return d->vectorEnabled;
}

bool FontComboLogic::IsTrueTypeFontsEnabled() const {
    return d->trueTypeEnabled;
}

// Makes a placeholder name for an id in the TrueType range that no installed font has. The count
// starts at 1, so FirstTrueTypeFontID + 4 gives "TrueType 5". Installed fonts and other ids give
// empty text.
std::wstring FontComboLogic::GetNotInstalledTTFont(int id) const {
    if (!IsTrueTypeFontID(id) || !GetFontNameByFontID(id).empty())
        return std::wstring();
    return L"TrueType " + std::to_wstring(id - FirstTrueTypeFontID + 1);
}

int FontComboLogic::GetTextNrOnClickOnDisabledFont() const {
    return d->textOnDisabled;
}

int FontComboLogic::GetDropDownItems() const {
    return d->dropDownItems;
}

bool FontComboLogic::IsVectorFontID(int id) {
    return id >= 1 && id <= kVectorFontCount;
}

// There is no upper bound, so ids of fonts that are not installed pass too; GetNotInstalledTTFont
// relies on that.
bool FontComboLogic::IsTrueTypeFontID(int id) {
    return id >= FirstTrueTypeFontID;
}

// Asks the font database directly instead of the cached list, so the two can differ if fonts
// change while the program runs.
bool FontComboLogic::IsOpenTrueTypeFont(const std::wstring& name) {
    const QString family = QString::fromStdWString(name);
    return QFontDatabase::families().contains(family) && QFontDatabase::isScalable(family);
}

bool FontComboLogic::IsAdobeTrueTypeFont(const std::wstring&) {
    return false; // the host installs no Type 1 fonts
}

// Carries the widget's current row over into selectedId. The widget has already moved when this
// runs, so refusing a row means setting the old one again.
void FontComboLogic::OnNewSelection() {
    if (!d->gui)
        return;
    const int index = d->gui->GUI_GetSelection();
    if (index < 0)
        return;
    if (IsSeparator(index) || IsFontDisabled(index)) {
        // Separators and fonts of a switched-off kind cannot be chosen: the last font stays.
        d->gui->GUI_SetSelection(GetIndexByFontID(d->selectedId));
        return;
    }
    d->selectedId = d->IdAt(index);
}

void FontComboLogic::OnSelectionChange() {
    OnNewSelection();
}

int FontComboLogic::GetItemData(int index) const {
    return d->IdAt(index);
}

// Separators and other ids outside both ranges get 0, meaning no bitmap.
int FontComboLogic::GetSingleFontTypeBitmapID(int id, const std::wstring&) {
    if (IsVectorFontID(id))
        return VectorFontBitmapID;
    if (IsTrueTypeFontID(id))
        return TrueTypeFontBitmapID;
    return 0;
}
