/*
 * Stores where each mask's converted window is found and answers lookups by file number, table and
 * sequence number. The Add methods fill a map keyed by dialog id; attribute dialogs also go into a
 * list per object type, which is read by position. The getters share one entry lookup and differ
 * in what they answer when there is no entry: null for texts, a fixed default for flags. Module
 * folders sit in a map of their own, which a reset leaves alone.
 */
#include "engine/manager/xaml_conversion_mapping.h"

#include "services/xml_stores/attribute_dialog_manager.h"

namespace {

// Null means no entry; an entry whose field was not filled gives an empty string. The text belongs
// to the entry, so the pointer lasts only until the entry is replaced or the mappings are reset.
const wchar_t* TextOrNull(const XamlConversionMapping::XamlMappingProperties* entry,
                          std::wstring XamlConversionMapping::XamlMappingProperties::*field) {
    return entry ? (entry->*field).c_str() : nullptr;
}

} // namespace

bool XamlConversionMapping::AddMapping(int tb, int folge, const wchar_t* assembly,
                                       const wchar_t* relativePath, const wchar_t* compiledClass,
                                       bool mainResourceUsed, bool compiled, bool supported) {
    // Tested first, because building a std::wstring from null is undefined; only the compiled
    // class may be null and becomes empty.
    if (!assembly || !relativePath)
        return false;
    XamlMappingProperties entry;
    entry.assemblyName = assembly;
    entry.xamlRelativePath = relativePath;
    entry.compiledClass = compiledClass ? compiledClass : L"";
    entry.mainDialogArrayResourceUsed = mainResourceUsed;
    entry.compiled = compiled;
    entry.supported = supported;
    // Assigns a whole new entry, so nothing of an earlier one for the same mask survives.
    m_masks[WpfDialogID(TevWpfMaskeDateiNumber, tb, folge)] = std::move(entry);
    return true;
}

// The overloads differ only in their number of flags: two mean compiled and supported, while three
// start with main-resource-used.
bool XamlConversionMapping::AddMapping(int tb, int folge, const wchar_t* assembly,
                                       const wchar_t* relativePath, const wchar_t* compiledClass,
                                       bool compiled, bool supported) {
    return AddMapping(tb, folge, assembly, relativePath, compiledClass, false, compiled, supported);
}

// Writes to two places that must agree: the entry is keyed by dialogIndex, while the list goes by
// position. The dialogs of an object type therefore have to be added once each, in order from 1.
bool XamlConversionMapping::AddAttributeDialogMapping(int objectType, int dialogIndex, int pathNr,
                                                      const wchar_t* relativePath,
                                                      const wchar_t* displayName) {
    if (!relativePath || !displayName)
        return false;
    XamlMappingProperties entry;
    entry.assemblyName =
        AttributeDialogs::AttributeDialogManager::DefaultAttributeDialogsFolderName().toStdWString();
    entry.xamlRelativePath = relativePath;
    entry.attributeDialogName = displayName;
    entry.mainDialogArrayResourceUsed = false;
    entry.compiled = false;
    entry.supported = true;
    m_masks[WpfDialogID(TevWpfAttributeMaskeDateiNumber, objectType, dialogIndex)] = std::move(entry);
    m_attributeDialogs[objectType].emplace_back(pathNr, displayName);
    return true;
}

bool XamlConversionMapping::AddLeafLocation(const wchar_t* assembly, const wchar_t* relativeFolder) {
    // The result is the same whether or not the folder was stored; a second folder for a module
    // replaces the first.
    if (assembly && relativeFolder)
        m_leafLocations[assembly] = relativeFolder;
    return false;
}

// Adding other masks does not move an entry in a std::map, so the pointer holds until
// ResetAllMappings; adding the same mask again changes what it points to.
const XamlConversionMapping::XamlMappingProperties*
XamlConversionMapping::getXamlMappingProperties(int datei, int tb, int folge) const {
    const auto it = m_masks.find(WpfDialogID(datei, tb, folge));
    return it == m_masks.end() ? nullptr : &it->second;
}

const wchar_t* XamlConversionMapping::GetAssemblyName(int datei, int tb, int folge) const {
    return TextOrNull(getXamlMappingProperties(datei, tb, folge), &XamlMappingProperties::assemblyName);
}

const wchar_t* XamlConversionMapping::GetXamlRelativePath(int datei, int tb, int folge) const {
    return TextOrNull(getXamlMappingProperties(datei, tb, folge), &XamlMappingProperties::xamlRelativePath);
}

const wchar_t* XamlConversionMapping::GetCompiledClassWithNamespace(int datei, int tb, int folge) const {
    return TextOrNull(getXamlMappingProperties(datei, tb, folge), &XamlMappingProperties::compiledClass);
}

const wchar_t* XamlConversionMapping::GetAttributeDialogDisplayName(int datei, int tb, int folge) const {
    return TextOrNull(getXamlMappingProperties(datei, tb, folge),
                      &XamlMappingProperties::attributeDialogName);
}

// The file number is ignored, as the list holds attribute dialogs only. With three dialogs, folge
// 2 reads index 1, while 0 and 4 give the default 30.
int XamlConversionMapping::GetAttributeDialogPathNr(int, int tb, int folge) const {
    const auto it = m_attributeDialogs.find(tb);
    // folge < 1 must be ruled out before the index is formed, since 0 - 1 would wrap around in
    // std::size_t.
    if (it == m_attributeDialogs.end() || folge < 1 || std::size_t(folge) > it->second.size())
        return DefaultAttributeDialogPathNr;
    return it->second[std::size_t(folge) - 1].first;
}

const wchar_t* XamlConversionMapping::GetLeafUpperRelativePath(const wchar_t* assembly) const {
    if (!assembly)
        return nullptr;
    const auto it = m_leafLocations.find(assembly);
    return it == m_leafLocations.end() ? nullptr : it->second.c_str();
}

bool XamlConversionMapping::IsMainDialogArrayResourceUsed(int datei, int tb, int folge) const {
    // Tested before the lookup, so an entry stored for the dynamic mask has no influence here.
    if (WpfDialogID(datei, tb, folge).IsDynamic())
        return false;
    const XamlMappingProperties* entry = getXamlMappingProperties(datei, tb, folge);
    return entry ? entry->mainDialogArrayResourceUsed : true;
}

bool XamlConversionMapping::IsBamlCompiled(int datei, int tb, int folge) const {
    // A mask without entry counts as not compiled, unlike the two neighbouring flags, which are
    // true in that case.
    const XamlMappingProperties* entry = getXamlMappingProperties(datei, tb, folge);
    return entry && entry->compiled;
}

bool XamlConversionMapping::IsSupportedDialog(int datei, int tb, int folge) const {
    const XamlMappingProperties* entry = getXamlMappingProperties(datei, tb, folge);
    // The true for a missing entry is separate from the struct's own default of false, which the
    // Add methods overwrite.
    return entry ? entry->supported : true;
}

// Entry and text pointers from the getters are invalid afterwards; folder texts from
// GetLeafUpperRelativePath stay valid.
void XamlConversionMapping::ResetAllMappings() {
    m_masks.clear();
    m_attributeDialogs.clear();
}

// Hands out the register itself, so a caller's change affects path numbers and counts at once but
// leaves the mask entries untouched.
KorWenAttributeDialogsMap& XamlConversionMapping::GetAttributeDialogsMap() {
    return m_attributeDialogs;
}

// This is also the highest folge for which GetAttributeDialogPathNr reads a stored number.
int XamlConversionMapping::AttributeDialogCount(int objectType) const {
    const auto it = m_attributeDialogs.find(objectType);
    return it == m_attributeDialogs.end() ? 0 : int(it->second.size());
}
