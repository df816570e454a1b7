#pragma once

#include "include/tevkor/tevkor_export.h"
#include "include/tevkor/window_handle.h"

#include <memory>
#include <string>

// The host's font-selector logic: which fonts a font list offers (the host's own vector fonts and the
// installed TrueType fonts), in what order, by which ids, and what its selection is. It drives a list
// through IFontComboGUI.

// What the logic asks of the list it fills. Slots in declaration order; the logic never deletes it.
class IFontComboGUI {
public:
    virtual int GUI_SetSelection(int index) = 0;
    virtual int GUI_GetSelection() = 0;
    virtual int GUI_GetItemsCount() = 0;
    virtual int GUI_GetItemData(int index) = 0;
    virtual void GUI_SetItemData(int index, int data) = 0;
    virtual std::wstring GUI_GetItemText(int index) = 0;
    virtual void GUI_SetDropDownItemsCount(int count) = 0;
    virtual void GUI_SetToolTipText(const std::wstring& text) = 0;
    virtual void GUI_BeforeUpdateFontList() = 0;
    virtual void GUI_AfterUpdateFontList() = 0;
    virtual std::wstring GUI_GetWindowText() = 0;
    virtual void GUI_SetWindowText(const std::wstring& text) = 0;
    virtual int GUI_FindStringExact(int start, const wchar_t* text) = 0;
    virtual int GUI_FindStringExact(int start, const std::wstring& text) = 0;
    virtual HWND GUI_GetParentWindow() = 0;
    virtual int GUI_InsertString(int index, const wchar_t* text) = 0;

protected:
    ~IFontComboGUI() = default;
};

class TEVKOR_EXPORT FontComboLogic {
public:
    // The texts of the entries that only separate the vector fonts, the TrueType fonts and the symbol fonts.
    static const wchar_t* const c_strSeparator;
    static const wchar_t* const c_strDoubleSeparator;
    // Ids: the host's vector fonts count from 1, the installed TrueType fonts from FirstTrueTypeFontID.
    static constexpr int FirstTrueTypeFontID = 10000;
    // The host icons of the two kinds of font.
    static constexpr int VectorFontBitmapID = 11109;
    static constexpr int TrueTypeFontBitmapID = 15015;

    explicit FontComboLogic(IFontComboGUI* gui);
    virtual ~FontComboLogic();
    FontComboLogic(const FontComboLogic&) = delete;
    FontComboLogic& operator=(const FontComboLogic&) = delete;

    // Fills the list with the fonts of the enabled kinds and selects the selected font again.
    void LoadFontList();
    void EnableVectorFonts(bool enable);
    void EnableTrueTypeFonts(bool enable);
    bool IsVectorFont(const std::wstring& name) const;
    bool IsVectorFont(int index) const;
    bool IsTrueTypeFont(int index) const;
    bool IsSeparator(int index) const;
    // A font of a kind that is switched off.
    bool IsFontDisabled(int index) const;
    // List positions; -1 when not listed.
    int GetIndexByFontID(int id) const;
    int GetIndexByFontName(const std::wstring& name) const;
    std::wstring GetFontNameByIndex(int index) const;
    std::wstring GetFontNameByFontID(int id) const;
    // 0 for a name that is no font.
    int GetFontIDByFontName(const std::wstring& name) const;
    bool SetSelectedFont(int id);
    bool SetSelectedFont(const std::wstring& name);
    std::wstring GetSelectedFont() const;
    int GetSelectedFontID() const;
    bool IsVectorFontSelected() const;
    bool IsTrueTypeFontSelected() const;
    std::wstring GetFirstInternalTTFont() const;
    int GetFirstInternalTTFontID() const;
    void SetTextNrOnClickOnDisabledFont(int textNumber);
    void SetDropDownItems(int count);
    void SetCurSel(int index);
    void SetToolTip(const std::wstring& text);
    void SetMoveSymbolFontsToTheEnd(bool move);
    bool IsVectorFontsEnabled() const;
    bool IsTrueTypeFontsEnabled() const;
    // The name of a TrueType id that no installed font has; empty otherwise.
    std::wstring GetNotInstalledTTFont(int id) const;
    int GetTextNrOnClickOnDisabledFont() const;
    int GetDropDownItems() const;
    static bool IsVectorFontID(int id);
    static bool IsTrueTypeFontID(int id);
    static bool IsOpenTrueTypeFont(const std::wstring& name);
    static bool IsAdobeTrueTypeFont(const std::wstring& name);
    // The list's selection changed to a new entry; a disabled font or a separator returns to the last font.
    void OnNewSelection();
    void OnSelectionChange();
    int GetItemData(int index) const;
    static int GetSingleFontTypeBitmapID(int id, const std::wstring& name);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
