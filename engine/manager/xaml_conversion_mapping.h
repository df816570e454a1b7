#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/wpf_dialog_id.h"

#include <map>
#include <string>

// Where the converted window of a legacy mask lives: a compiled class of a module, XAML embedded in the
// module, or for attribute masks a loose file listed in the attribute-dialog register. Also the folder of
// each module below the conversion root. Filled by the dialog manager; no lock (the host does not change
// the register while masks are being created).
class FORMLOOM_EXPORT XamlConversionMapping {
public:
    // One mask's entry.
    struct XamlMappingProperties {
        std::wstring assemblyName;        // the module, or the attribute-dialog folder name
        std::wstring xamlRelativePath;    // may hold a subfolder
        std::wstring compiledClass;       // with namespace; empty when there is none
        std::wstring attributeDialogName; // attribute masks only
        bool mainDialogArrayResourceUsed = true;
        bool compiled = false; // the entry has a compiled class
        bool supported = false;
    };

    // The path number an attribute dialog has when the register does not say.
    static constexpr int DefaultAttributeDialogPathNr = 30;

    // Sets entry {19, tb, folge}, replacing any; false and nothing stored for a null assembly or path.
    bool AddMapping(int tb, int folge, const wchar_t* assembly, const wchar_t* relativePath,
                    const wchar_t* compiledClass, bool mainResourceUsed, bool compiled, bool supported);
    // The same with main-resource-used false.
    bool AddMapping(int tb, int folge, const wchar_t* assembly, const wchar_t* relativePath,
                    const wchar_t* compiledClass, bool compiled, bool supported);
    // Sets entry {23, objectType, dialogIndex} to the register's file in the attribute-dialog folder and
    // appends (path number, name) to the object type's dialogs; false and nothing stored for a null path
    // or name.
    bool AddAttributeDialogMapping(int objectType, int dialogIndex, int pathNr, const wchar_t* relativePath,
                                   const wchar_t* displayName);
    // Sets the folder of a module below the conversion root when both are given. Always false.
    bool AddLeafLocation(const wchar_t* assembly, const wchar_t* relativeFolder);

    // The entry of a mask, or null.
    const XamlMappingProperties* getXamlMappingProperties(int datei, int tb, int folge) const;
    // A field of the entry; null without entry.
    const wchar_t* GetAssemblyName(int datei, int tb, int folge) const;
    const wchar_t* GetXamlRelativePath(int datei, int tb, int folge) const;
    const wchar_t* GetCompiledClassWithNamespace(int datei, int tb, int folge) const;
    const wchar_t* GetAttributeDialogDisplayName(int datei, int tb, int folge) const;
    // The path number stored for (tb, folge) among the attribute dialogs; 30 when tb has none or folge is
    // outside them.
    int GetAttributeDialogPathNr(int datei, int tb, int folge) const;
    // The folder of a module below the conversion root; null when unknown.
    const wchar_t* GetLeafUpperRelativePath(const wchar_t* assembly) const;
    // False for the dynamic mask; else the entry's flag, true without entry.
    bool IsMainDialogArrayResourceUsed(int datei, int tb, int folge) const;
    // The entry's flag; false without entry.
    bool IsBamlCompiled(int datei, int tb, int folge) const;
    // The entry's flag; true without entry.
    bool IsSupportedDialog(int datei, int tb, int folge) const;
    // Empties the masks and the attribute dialogs; the module folders stay.
    void ResetAllMappings();
    // The attribute dialogs by object type: (path number, display name), position i for Folge i + 1.
    KorWenAttributeDialogsMap& GetAttributeDialogsMap();
    // How many attribute dialogs an object type has.
    int AttributeDialogCount(int objectType) const;

private:
    std::map<WpfDialogID, XamlMappingProperties> m_masks;
    std::map<std::wstring, std::wstring> m_leafLocations;
    KorWenAttributeDialogsMap m_attributeDialogs;
};
