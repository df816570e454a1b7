#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/font_combo_logic.h"

namespace NativeCallForwarders {

class IFontItemsSelector;
class IFontSelectorControlLogicBridge;

// The host's list interface over the font control: the font logic fills and reads the control through it,
// and it asks the logic (through the bridge) how each font is shown. Final and deleted only as itself, so
// the host's destructor-less interface below it needs no virtual destructor.
class FORMLOOM_EXPORT FontComboGUIAdapter final // NOLINT(cppcoreguidelines-virtual-class-destructor)
    : public IFontComboGUI {
public:
    explicit FontComboGUIAdapter(IFontSelectorControlLogicBridge* bridge);
    ~FontComboGUIAdapter() = default;

    void SetSelector(IFontItemsSelector* selector) { m_selector = selector; }

    int GUI_SetSelection(int index) override;
    int GUI_GetSelection() override;
    int GUI_GetItemsCount() override;
    int GUI_GetItemData(int index) override;
    void GUI_SetItemData(int index, int data) override;
    std::wstring GUI_GetItemText(int index) override;
    void GUI_SetDropDownItemsCount(int count) override;
    void GUI_SetToolTipText(const std::wstring& text) override;
    void GUI_BeforeUpdateFontList() override;
    void GUI_AfterUpdateFontList() override;
    // Not supported: throws runtime::NotImplementedException.
    std::wstring GUI_GetWindowText() override;
    // Not supported: throws runtime::NotImplementedException.
    void GUI_SetWindowText(const std::wstring& text) override;
    int GUI_FindStringExact(int start, const wchar_t* text) override;
    int GUI_FindStringExact(int start, const std::wstring& text) override;
    HWND GUI_GetParentWindow() override;
    int GUI_InsertString(int index, const wchar_t* text) override;

private:
    IFontSelectorControlLogicBridge* m_bridge;
    IFontItemsSelector* m_selector = nullptr;
};

} // namespace NativeCallForwarders
