/*
 * Declares the Qt-facing interface to the font logic and the class that implements it by
 * forwarding. Callers can hold the interface alone, and the adapter too gets this object as an
 * IFontSelectorControlLogicBridge, so neither needs the logic's own header. The implementing class
 * owns the adapter and the logic, while the control stays the caller's. Fonts are addressed in
 * three ways, by list position, by font ID and by name, and the parameter names tell which one an
 * operation takes.
 */
#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <memory>

// A forward declaration is enough for the std::unique_ptr member below, as long as the constructor
// and destructor are defined where the type is complete.
class FontComboLogic;

namespace NativeCallForwarders {

class FontComboGUIAdapter; // NOLINT(cppcoreguidelines-virtual-class-destructor): final, deleted as itself
// Appears here as a pointer alone, so its header is not needed.
class IFontItemsSelector;

// The host's font logic as the font controls see it, one operation for each of the logic's.
class FORMLOOM_EXPORT IFontSelectorControlLogicBridge {
public:
    // Virtual, so that deleting through an interface pointer runs the forwarder's destructor and
    // releases the logic and the adapter in the right order.
    virtual ~IFontSelectorControlLogicBridge();
    virtual void LoadFontList() = 0;
    virtual void EnableVectorFonts(bool enable) = 0;
    virtual void EnableTrueTypeFonts(bool enable) = 0;
    virtual bool IsVectorFont(const QString& name) = 0;
    // Overloaded with the name version: an int argument means a list position. SetSelectedFont
    // looks alike, but its int is a font ID.
    virtual bool IsVectorFont(int index) = 0;
    virtual bool IsTrueTypeFont(int index) = 0;
    virtual bool IsSeparator(int index) = 0;
    virtual bool IsFontDisabled(int index) = 0;
    virtual int GetIndexByFontID(int id) = 0;
    virtual int GetIndexByFontName(const QString& name) = 0;
    virtual QString GetFontNameByIndex(int index) = 0;
    virtual QString GetFontNameByFontID(int id) = 0;
    virtual int GetFontIDByFontName(const QString& name) = 0;
    // The int is a font ID here; SetCurSel is the operation that takes a position.
    virtual bool SetSelectedFont(int id) = 0;
    virtual bool SetSelectedFont(const QString& name) = 0;
    virtual QString GetSelectedFont() = 0;
    virtual int GetSelectedFontID() = 0;
    virtual bool IsVectorFontSelected() = 0;
    virtual bool IsTrueTypeFontSelected() = 0;
    virtual QString GetFirstInternalTTFont() = 0;
    virtual int GetFirstInternalTTFontID() = 0;
    virtual void SetTextNrOnClickOnDisabledFont(int textNumber) = 0;
    virtual void SetDropDownItems(int count) = 0;
    virtual void SetCurSel(int index) = 0;
    virtual void SetToolTip(const QString& text) = 0;
    virtual void SetMoveSymbolFontsToTheEnd(bool move) = 0;
    virtual bool IsVectorFontsEnabled() = 0;
    virtual bool IsTrueTypeFontsEnabled() = 0;
    virtual QString GetNotInstalledTTFont(int id) = 0;
    virtual int GetTextNrOnClickOnDisabledFont() = 0;
    virtual int GetDropDownItems() = 0;
    // The implementation answers this and the next three from static functions, yet they are
    // virtual members so that a holder of the interface can reach them without naming the logic
    // class.
    virtual bool IsVectorFontID(int id) = 0;
    virtual bool IsTrueTypeFontID(int id) = 0;
    virtual bool IsOpenTrueTypeFont(const QString& name) = 0;
    virtual bool IsAdobeTrueTypeFont(const QString& name) = 0;
    virtual void OnNewSelection() = 0;
    virtual void OnSelectionChange() = 0;
    virtual int GetItemData(int index) = 0;
    virtual int GetSingleFontTypeBitmapID(int id, const QString& name) = 0;
};

// The front to the host's font-selector logic: it owns the logic and the adapter through which the logic
// fills and reads the master selector (the font control). Every operation forwards to the logic's own.
class FORMLOOM_EXPORT FontSelectorControlLogicForwarder : public IFontSelectorControlLogicBridge {
public:
    // Must stay out of line, since FontComboGUIAdapter and FontComboLogic are incomplete types in
    // this header and std::unique_ptr needs the full type to delete them.
    FontSelectorControlLogicForwarder();
    ~FontSelectorControlLogicForwarder() override;
    // The adapter is built with this object's address, so a copy would share or lose that link.
    // Declaring the copy operations, even as deleted, also keeps the compiler from generating move
    // operations.
    FontSelectorControlLogicForwarder(const FontSelectorControlLogicForwarder&) = delete;
    FontSelectorControlLogicForwarder& operator=(const FontSelectorControlLogicForwarder&) = delete;

    // The control the logic fills; null detaches it. The control must outlive its use here.
    void SetMasterSelectorControl(IFontItemsSelector* selector);

    void LoadFontList() override;
    void EnableVectorFonts(bool enable) override;
    void EnableTrueTypeFonts(bool enable) override;
    bool IsVectorFont(const QString& name) override;
    bool IsVectorFont(int index) override;
    bool IsTrueTypeFont(int index) override;
    bool IsSeparator(int index) override;
    bool IsFontDisabled(int index) override;
    int GetIndexByFontID(int id) override;
    int GetIndexByFontName(const QString& name) override;
    QString GetFontNameByIndex(int index) override;
    QString GetFontNameByFontID(int id) override;
    int GetFontIDByFontName(const QString& name) override;
    bool SetSelectedFont(int id) override;
    bool SetSelectedFont(const QString& name) override;
    QString GetSelectedFont() override;
    int GetSelectedFontID() override;
    bool IsVectorFontSelected() override;
    bool IsTrueTypeFontSelected() override;
    QString GetFirstInternalTTFont() override;
    int GetFirstInternalTTFontID() override;
    void SetTextNrOnClickOnDisabledFont(int textNumber) override;
    void SetDropDownItems(int count) override;
    void SetCurSel(int index) override;
    void SetToolTip(const QString& text) override;
    void SetMoveSymbolFontsToTheEnd(bool move) override;
    bool IsVectorFontsEnabled() override;
    bool IsTrueTypeFontsEnabled() override;
    QString GetNotInstalledTTFont(int id) override;
    int GetTextNrOnClickOnDisabledFont() override;
    int GetDropDownItems() override;
    bool IsVectorFontID(int id) override;
    bool IsTrueTypeFontID(int id) override;
    bool IsOpenTrueTypeFont(const QString& name) override;
    bool IsAdobeTrueTypeFont(const QString& name) override;
    void OnNewSelection() override;
    void OnSelectionChange() override;
    int GetItemData(int index) override;
    int GetSingleFontTypeBitmapID(int id, const QString& name) override;

private:
    // Declared before m_logic on purpose: members are built in this order and destroyed in
    // reverse, so the adapter is there for the whole life of the logic that points to it. Swapping
    // the two lines would hand the logic a pointer from a member not yet built.
    std::unique_ptr<FontComboGUIAdapter> m_adapter;
    std::unique_ptr<FontComboLogic> m_logic;
};

} // namespace NativeCallForwarders
