// Converted masks: the mask-to-XAML mapping and how the manager fills it, the loaders the window factories
// call, the paths of the conversion output, the export of a mask window, the resource query and the
// attribute-dialog register.
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/c_wpf_dialogs_manager_private.h"
#include "engine/manager/xaml_conversion_tables.h"

#include "engine/startup/zuvadu_settings.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/registry_access.h"
#include "legacy/export/mask_xaml_export.h"
#include "legacy/export/serialize_localized_content_visitor.h"
#include "platform/runtime/modules.h"
#include "platform/ui/window.h"
#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"
#include "platform/win/native_path.h"
#include "services/resource_loaders/c_dll_embedded_resource_loader.h"
#include "services/resource_loaders/c_loose_file_loader.h"
#include "services/resource_loaders/xaml_path_rules.h"
#include "services/xml_stores/attribute_dialog_manager.h"
#include "services/xml_stores/web_address_collection_manager.h"

#include <QDir>
#include <QFileInfo>

using AttributeDialogs::AttributeDialogManager;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::CWPFWindowHelper;
namespace PathRules = TevWpfResourceLoader::XamlPathRules;

namespace {

constexpr int kTraceCategory = 10;
constexpr int kTraceLevel = 15;
// Flag bits of a conversion-table row.
constexpr unsigned kMainResourceNotUsed = 0x1;
// The bits are tested separately: a row with flags 3 is both unsupported and without its main
// resource, a row with 0 is neither.
constexpr unsigned kNotSupported = 0x2;
// Folder names below the private folder. LoadWindowFromXaml and GetXamlFilePath both build their
// conversion paths from ConversionOutput.
const QString ConversionOutput = QStringLiteral("XamlConversionOutput");
const QString GuiFolder = QStringLiteral("TevKor_GUI_WPF");
// The ANSI code page here is UTF-8, whose default character is the replacement character: a display name
// that could not be converted carries it, and gets "_" in its place.
constexpr unsigned kAnsiCodePage = 65001;
constexpr unsigned kMaxCharSize = 4;
constexpr char16_t kUnicodeDefaultChar = 0xFFFD;

void Debug(const QString& text) {
    // Debug output adds no line end of its own, so one is appended. The wide string is held in a
    // variable to keep the pointer valid during the call.
    const std::wstring wide = QString(text + QLatin1Char('\n')).toStdWString();
    win::OutputDebugStringW(wide.c_str());
}

QString Text(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// Callers append file and folder names directly to this text, so it has to end with a separator.
QString PrivateFolder() {
    return CWPFWindowHelper::GetZuvaduVadovezerPrivateFolder();
}

// Keeps a loaded window when it is a mask window; anything else is reported and discarded.
std::unique_ptr<CTevMaskeWpfWindow> AsMaskWindow(std::unique_ptr<QObject> loaded, const QString& source) {
    // Nothing loaded is not reported here; the caller simply goes on to its next source.
    if (!loaded)
        return nullptr;
    if (qobject_cast<CTevMaskeWpfWindow*>(loaded.get())) {
        // The type is tested before release(), so ownership moves only when the cast is known to
        // hold. Otherwise the object stays with `loaded` and is destroyed on return.
        return std::unique_ptr<CTevMaskeWpfWindow>(static_cast<CTevMaskeWpfWindow*>(loaded.release()));
    }
    Debug(QStringLiteral("%1: the loaded %2 is no mask window; it is discarded.")
              .arg(source, QString::fromLatin1(loaded->metaObject()->className())));
    return nullptr;
}

std::unique_ptr<CTevMaskeWpfWindow> Loaded(TevWpfResourceLoader::IWpfResourceLoader& loader,
                                           const QString& source) {
    // The loader's result is released and wrapped again at once, which hands the object over as a
    // plain QObject for the type test.
    return AsMaskWindow(std::unique_ptr<QObject>(loader.Load().release()), source);
}

// A window from XAML takes the controls from its own tree, gets their item models back and asks for its
// hosted controls' context.
void MarkCreatedFromXaml(CTevMaskeWpfWindow& window) {
    window.SetIsCreatedFromXaml(true);
    window.RestoreSettingsOfControls();
    window.SetupHostedControlInitRequests();
}

} // namespace

XamlConversionMapping& CWPFDialogsManager::Mapping() {
    return d->mapping;
}

// --- Filling

void CWPFDialogsManager::XAML_TABLE_ENTRY(unsigned flags, int tb, int folge, const wchar_t* assembly,
                                          const wchar_t* relativePath) {
    // A row without assembly or path is skipped. The flags state what is not the case, so they are
    // inverted for the mapping: flags 0 gives "main resource used" and "supported". The `false`
    // marks the entry as not compiled, and LoadWindowFromCompiledBaml then returns no window for
    // it.
    if (assembly && relativePath)
        d->mapping.AddMapping(tb, folge, assembly, relativePath, L"", (flags & kMainResourceNotUsed) == 0,
                              false, (flags & kNotSupported) == 0);
}

void CWPFDialogsManager::XAML_TABLE_ENTRY(unsigned flags, int tb, int folge, const wchar_t* assembly,
                                          const wchar_t* relativePath, const wchar_t* compiledClass) {
    // Same as the overload above, but the entry is marked as compiled. A null class is stored as
    // an empty name, which LoadWindowFromCompiledBaml turns down.
    if (assembly && relativePath)
        d->mapping.AddMapping(tb, folge, assembly, relativePath, compiledClass ? compiledClass : L"",
                              (flags & kMainResourceNotUsed) == 0, true, (flags & kNotSupported) == 0);
}

void CWPFDialogsManager::XAML_AD_TABLE_ENTRY(int objectType, int dialogIndex, int pathNr,
                                             const wchar_t* relativePath, const wchar_t* displayName) {
    d->mapping.AddAttributeDialogMapping(objectType, dialogIndex, pathNr, relativePath, displayName);
}

void CWPFDialogsManager::XAML_LEAF_LOCATION(const wchar_t* assembly, const wchar_t* relativeFolder) {
    d->mapping.AddLeafLocation(assembly, relativeFolder);
}

void CWPFDialogsManager::FillXamlConversionMapping() {
    // Exports mark texts whose host text differs from the shown one when the developer asks for it.
    KorvaneWpfControls::SerializeLocalizedContentVisitor::IsLocErrorDetectionEnabled =
        getZuvaduVadovezerDebugIntValue(ZuvaduSetting::DebugWPFLocalizedTexts) != 0;
    // Leaf locations go in before the conversion table; GetXamlFilePath needs both, the table for
    // the mask's entry and the leaf for the folder of its assembly.
    setLeafLocations();
    populateXamlConversionTable();
    QTR_traceModul(
        kTraceCategory, kTraceLevel, "%s",
        "-------------------------- Loading AddressCollection - Start --------------------------\n");
    auto& addresses = AddressCollectionFile::WebAddressCollectionManager::GetInstance();
    // Cleared first so that loading starts from an empty collection when the mapping is filled
    // again.
    addresses.ClearAddressCollection();
    addresses.LoadAddressCollection();
    QTR_traceModul(
        kTraceCategory, kTraceLevel, "%s",
        "-------------------------- Loading  AddressCollection - End --------------------------\n");
}

void CWPFDialogsManager::setLeafLocations() {
    // The converted strings are temporaries: the pointers passed here are valid only until the
    // call returns.
    for (const XamlConversionTables::SourceFolderRow& row : XamlConversionTables::SourceFolderTable())
        XAML_LEAF_LOCATION(row.assembly.toStdWString().c_str(), row.folder.toStdWString().c_str());
    // The attribute-dialog folder gets the same parent, TevKor_GUI_WPF, that LoadWindowFromXaml
    // writes into its fallback path for attribute dialogs.
    XAML_LEAF_LOCATION(AttributeDialogManager::DefaultAttributeDialogsFolderName().toStdWString().c_str(),
                       GuiFolder.toStdWString().c_str());
}

void CWPFDialogsManager::populateXamlConversionTable() {
    for (const XamlConversionTables::ConversionRow& row : XamlConversionTables::ConversionTable()) {
        // Kept in locals because both branches below pass pointers into them.
        const std::wstring assembly = row.assembly.toStdWString();
        const std::wstring path = row.relativePath.toStdWString();
        // A compiled class selects the longer overload, and with it the "compiled" mark; a row
        // without one can only be loaded from XAML.
        if (row.compiledClass)
            XAML_TABLE_ENTRY(row.flags, row.tb, row.folge, assembly.c_str(), path.c_str(),
                             row.compiledClass->toStdWString().c_str());
        else
            XAML_TABLE_ENTRY(row.flags, row.tb, row.folge, assembly.c_str(), path.c_str());
    }
    // Part of filling the table, so SaveAttributeRegister gets the attribute dialogs back as well
    // when it calls this method again.
    appendAttributeDialogsToXamlConversionTable();
}

void CWPFDialogsManager::appendAttributeDialogsToXamlConversionTable() {
    QTR_traceModul(
        kTraceCategory, kTraceLevel, "%s",
        "-------------------------- Registering attribute dialogs - Start --------------------------\n");
    AttributeDialogManager& registers = AttributeDialogManager::GetInstance();
    // Dialogs are numbered in the order they are added, so those of the installation come before
    // the office standard ones. With two of one object type in the first register and one in the
    // second, they get 1, 2 and 3.
    for (const int pathNr :
         {AttributeDialogManager::InstallationPathNr, AttributeDialogManager::OfficeStandardPathNr}) {
        // Both passes use the same register object. Without the clear, the second pass could add
        // the installation's dialogs again under the office path number.
        registers.ClearRegister();
        registers.LoadRegister(pathNr);
        populateRegisterToConfigurationTable(registers.GetRegister(), pathNr);
    }
    QTR_traceModul(
        kTraceCategory, kTraceLevel, "%s",
        "-------------------------- Registering attribute dialogs - End --------------------------\n");
}

void CWPFDialogsManager::populateRegisterToConfigurationTable(
    const AttributeDialogs::AttributeDialogRegister& reg, int pathNr) {
    const QString folder = AttributeDialogManager::DefaultAttributeDialogsFolderName();
    for (const AttributeDialogs::AttributeDialogDescription& item : reg.AttributeDialogItems) {
        // The index follows from what the mapping already holds for this object type, not from the
        // index stored in the register. A skipped dialog uses up no number: if the second of three
        // has no file, the other two get 1 and 2.
        const int dialogIndex = d->mapping.AttributeDialogCount(item.ObjectType) + 1;
        const QString file = GetAttributeDialogFileName(pathNr, folder, item.DialogFilePath);
        // A path that leaves the register's folder names no file of it: it is treated as missing.
        if (file.isNull() || !QFileInfo::exists(win::NativePath(file))) {
            // The trace shows the index stored in the register, and the raw path when no full file
            // name could be built.
            QTR_traceModul(
                kTraceCategory, kTraceLevel,
                "\n\tERROR : Missing attribute dialog file: \n\tObjectType = %d \n\tDialogIndex= %d\n\t  "
                "       File = %s \n",
                item.ObjectType, item.DialogIndex,
                (file.isNull() ? item.DialogFilePath : file).toUtf8().constData());
            QTR_traceModul(kTraceCategory, kTraceLevel, "%s", "\n");
            continue;
        }
        // The path is stored as the register gives it, relative to its folder; pathNr is stored
        // with it so that LoadWindowFromXaml can build the full name later.
        XAML_AD_TABLE_ENTRY(item.ObjectType, dialogIndex, pathNr, item.DialogFilePath.toStdWString().c_str(),
                            item.DialogDisplayName.toStdWString().c_str());
    }
}

QString CWPFDialogsManager::GetAttributeDialogFileName(int pathNr, const QString& folder,
                                                       const QString& path) {
    // The path number selects the tag of the root folder. Any other number gives no tag and so a
    // null file name, which callers test with isNull().
    const wchar_t* tag = pathNr == AttributeDialogManager::InstallationPathNr     ? L"ETC"
                         : pathNr == AttributeDialogManager::OfficeStandardPathNr ? L"STD"
                                                                                  : nullptr;
    // Both parts are checked before they are joined, so neither the folder nor the path can lead
    // out of the tagged root.
    if (!tag || !PathRules::StaysInsideRoot(path) || !PathRules::StaysInsideRoot(folder))
        return {};
    // One arg() call with all three strings replaces the markers together, so a "%2" inside a
    // folder name is not taken for a marker.
    return QStringLiteral("%1\\%2\\%3").arg(Text(QSYST_GetKorvaneFolderByTag(tag)), folder, path);
}

// --- Loaders

std::unique_ptr<CTevMaskeWpfWindow> CWPFDialogsManager::LoadWindowFromCompiledBaml(int datei, int tb,
                                                                                   int folge) {
    // Null when the mask has no mapping; the checks below allow for that.
    const XamlConversionMapping::XamlMappingProperties* entry =
        d->mapping.getXamlMappingProperties(datei, tb, folge);
    if (entry && !entry->supported) {
        const std::wstring text =
            QStringLiteral(
                "The WPF dialog %1/%2 is not supported.\n\nKorvane can be in an undefined state now, "
                "please restart Korvane.")
                .arg(tb)
                .arg(folge)
                .toStdWString();
        // The box has no owner window and holds this thread until the user confirms it. It does
        // not end the call: the checks and the load below still follow.
        win::MessageBoxW(nullptr, text.c_str(), L"Korvane ZuvaduVadovezer", win::MB_OK);
    }
    // No entry, no names or no "compiled" mark means there is no class to create. The null result
    // leaves the mask to another factory.
    if (!entry || entry->assemblyName.empty() || entry->compiledClass.empty() || !entry->compiled)
        return nullptr;
    const QString assembly = Text(entry->assemblyName);
    const QString className = Text(entry->compiledClass);
    std::unique_ptr<QObject> created;
    try {
        // An exception from the module ends only this attempt: it is written to the debug output
        // and the caller gets null. A class that the module does not have is reported too and
        // reaches AsMaskWindow as null.
        created = runtime::Modules::CreateInstance(runtime::Modules::NormalizedName(assembly), className);
        if (!created)
            Debug(QStringLiteral("%1: the module has no class %2.").arg(assembly, className));
    } catch (const std::exception& e) {
        Debug(QStringLiteral("%1 (%2): %3").arg(assembly, className, QString::fromUtf8(e.what())));
        return nullptr;
    }
    std::unique_ptr<CTevMaskeWpfWindow> window = AsMaskWindow(std::move(created), className);
    if (window)
        MarkCreatedFromXaml(*window);
    return window;
}

// Tries the sources in order and stops at the first window: an embedded resource for ordinary
// masks, or the register's file and then the conversion output for attribute dialogs. The mask's
// own export in the private folder is the last resort for both.
std::unique_ptr<CTevMaskeWpfWindow> CWPFDialogsManager::LoadWindowFromXaml(int datei, int tb, int folge) {
    const XamlConversionMapping::XamlMappingProperties* entry =
        d->mapping.getXamlMappingProperties(datei, tb, folge);
    // Without a mapping entry both strings stay empty, which rules out the two mapped branches and
    // leaves the exported file.
    const QString assembly = entry ? Text(entry->assemblyName) : QString();
    const QString path = entry ? Text(entry->xamlRelativePath) : QString();
    const bool usablePath = PathRules::StaysInsideRoot(path);
    std::unique_ptr<CTevMaskeWpfWindow> window;
    if (datei == TevWpfMaskeDateiNumber && !assembly.isEmpty() && usablePath) {
        // The loader is given plain pointers, so the two strings are variables that live as long
        // as it does.
        const std::wstring module = assembly.toStdWString();
        const std::wstring resource = PathRules::ResourceNameOf(path).toStdWString();
        TevWpfResourceLoader::CDllEmbeddedResourceLoader loader(module.c_str(), resource.c_str());
        window = Loaded(loader, QString::fromStdWString(resource));
    } else if (datei == TevWpfAttributeMaskeDateiNumber && entry && usablePath) {
        const QString file =
            GetAttributeDialogFileName(d->mapping.GetAttributeDialogPathNr(datei, tb, folge), assembly, path);
        // Null when the path number is unknown or a part leaves its folder. That source is then
        // skipped and the conversion output is tried.
        if (!file.isNull()) {
            TevWpfResourceLoader::CLooseFileLoader loader(file);
            window = Loaded(loader, file);
        }
        // The folder name is checked again here, since this path does not come from
        // GetAttributeDialogFileName.
        if (!window && PathRules::StaysInsideRoot(assembly)) {
            const QString output = QStringLiteral("%1%2\\%3\\%4\\%5")
                                       .arg(PrivateFolder(), ConversionOutput, GuiFolder, assembly, path);
            TevWpfResourceLoader::CLooseFileLoader loader(output);
            window = Loaded(loader, output);
        }
        // The file may carry other numbers than the dialog was registered under. The requested id
        // is set so that later lookups by the window's numbers find the right mapping entry.
        if (window && (window->GetTevMaskenDatei() != datei || window->GetTevMaskenTb() != tb ||
                       window->GetTevMaskenFolge() != folge))
            window->SetMaskId(WpfDialogID(datei, tb, folge));
    }
    // A dynamic mask is never written out, so it has no export of its own to look for.
    if (!window && !WpfDialogID(datei, tb, folge).IsDynamic()) {
        // For datei 1, tb 12 and folge 3 the name is "maske_d(1)_t(12)_f(3).xaml", directly in the
        // private folder.
        const QString own = QStringLiteral("%1maske_d(%2)_t(%3)_f(%4).xaml")
                                .arg(PrivateFolder())
                                .arg(datei)
                                .arg(tb)
                                .arg(folge);
        TevWpfResourceLoader::CLooseFileLoader loader(own);
        window = Loaded(loader, own);
    }
    // Done once at the end, so a window is set up the same way whichever source it came from.
    if (window)
        MarkCreatedFromXaml(*window);
    return window;
}

// --- Paths and export

std::wstring CWPFDialogsManager::GetXamlFilePath(int datei, int tb, int folge) {
    // Returns the path without the ".xaml" extension. A mapped mask gets a place in the conversion
    // output; one without a usable entry, leaf or path gets a "maske_d..." name in the private
    // folder.
    const XamlConversionMapping::XamlMappingProperties* entry =
        d->mapping.getXamlMappingProperties(datei, tb, folge);
    const wchar_t* leaf = entry ? d->mapping.GetLeafUpperRelativePath(entry->assemblyName.c_str()) : nullptr;
    QString result;
    if (entry && leaf && !entry->xamlRelativePath.empty() &&
        PathRules::StaysInsideRoot(Text(entry->xamlRelativePath)) &&
        PathRules::StaysInsideRoot(Text(entry->assemblyName)) &&
        PathRules::StaysInsideRoot(QString::fromWCharArray(leaf))) {
        QString path = Text(entry->xamlRelativePath);
        const qsizetype extension = path.indexOf(QLatin1String(".xaml"));
        // Cuts at the first ".xaml", so "Sub/Page.xaml" becomes "Sub/Page". A path that begins
        // with ".xaml" is left whole, as cutting it would leave no name.
        if (extension > 0)
            path.truncate(extension);
        // With leaf L, assembly A and path "Sub/Page.xaml" this gives
        // XamlConversionOutput/L/A/Sub/Page below the private folder.
        result = QStringLiteral("%1%2/%3/%4/%5")
                     .arg(PrivateFolder(), ConversionOutput, QString::fromWCharArray(leaf),
                          Text(entry->assemblyName), path);
    } else {
        result = QStringLiteral("%1maske_d(%2)_t(%3)_f(%4)")
                     .arg(PrivateFolder())
                     .arg(TevWpfMaskeDateiNumber)
                     .arg(tb)
                     .arg(folge);
    }
    // Creates the folder but not the file, so asking for the path already changes the disk.
    QDir().mkpath(QFileInfo(win::NativePath(result)).path());
    return result.toStdWString();
}

void CWPFDialogsManager::HandleGetXamlFilePath(const ChannelPayload<12>& payload) {
    // Values 0 to 2 are the mask's numbers; value 3 takes the answer.
    payload.get<3>() = GetXamlFilePath(payload.get<0>(), payload.get<1>(), payload.get<2>());
}

void CWPFDialogsManager::SaveTopWindowToXaml() {
    if (auto* top = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow()))
        SaveMaskWindowToXaml(*top);
}

void CWPFDialogsManager::SaveMaskWindowToXaml(CTevMaskeWpfWindow& window) {
    // A mask without a mapping entry is exported too, with these fields left empty. The source
    // folder also stays empty when the assembly has no leaf location.
    KorvaneWpfControls::MaskXamlExport::Mapping mapping;
    const XamlConversionMapping::XamlMappingProperties* entry = d->mapping.getXamlMappingProperties(
        window.GetTevMaskenDatei(), window.GetTevMaskenTb(), window.GetTevMaskenFolge());
    if (entry) {
        mapping.assemblyName = Text(entry->assemblyName);
        mapping.relativeXamlPath = Text(entry->xamlRelativePath);
        mapping.compiledClassWithNamespace = Text(entry->compiledClass);
        if (const wchar_t* leaf = d->mapping.GetLeafUpperRelativePath(entry->assemblyName.c_str()))
            mapping.sourceFolder = QString::fromWCharArray(leaf);
    }
    KorvaneWpfControls::MaskXamlExport::Export(&window, mapping, PrivateFolder());
}

// --- The resource query

bool CWPFDialogsManager::AnswerMainDialogResourceUsed(int datei, int tb, int folge) const {
    // 0/0 stands for the top mask, and then datei is replaced as well. With no mask on top the
    // numbers stay as passed and the mapping is asked for tb 0, folge 0.
    if (tb == 0 && folge == 0) {
        if (auto* top = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow())) {
            datei = top->GetTevMaskenDatei();
            tb = top->GetTevMaskenTb();
            folge = top->GetTevMaskenFolge();
        }
    }
    return d->mapping.IsMainDialogArrayResourceUsed(datei, tb, folge);
}

bool CWPFDialogsManager::IsMainDialogArrayResourceUsed(int datei, int tb, int folge) {
    if (tb == 0 && folge == 0) {
        // A dynamic mask still waiting for its window is built from the host's template, so the
        // answer is true without asking the mapping.
        if (!d->idStack.empty() && d->idStack.back().IsDynamic())
            return true;
        // The cached numbers are used, not the window, because this may run on another thread than
        // the window's. They replace datei too.
        d->topWindowCache.GetDialogID(&datei, &tb, &folge);
        // Still 0/0 means that no mask is being created, for instance after DisplayKorWenDialog
        // has reset the cache. The event then leads to HandleIsMainDialogResourceUsed, which can
        // look at the top window; if nothing answers, the starting value true stands.
        if (tb == 0 && folge == 0) {
            bool result = true;
            d->callbacking.FireEvent<eIsMainDialogResourceUsed>(ChannelPayload<9>(datei, 0, 0, result));
            return result;
        }
    }
    return AnswerMainDialogResourceUsed(datei, tb, folge);
}

void CWPFDialogsManager::HandleIsMainDialogResourceUsed(const ChannelPayload<9>& payload) {
    payload.get<3>() = AnswerMainDialogResourceUsed(payload.get<0>(), payload.get<1>(), payload.get<2>());
}

// --- Attribute-dialog register

void CWPFDialogsManager::InitAttributeRegister() {
    // Starts a new registration: call this first, then AddAttributeDialogToRegister for each
    // dialog, then SaveAttributeRegister. The reset drops the mappings of ordinary masks as well,
    // and they come back only when SaveAttributeRegister fills the table again.
    AttributeDialogManager& registers = AttributeDialogManager::GetInstance();
    registers.InitRegister();
    registers.ClearRegister();
    d->mapping.ResetAllMappings();
}

void CWPFDialogsManager::AddAttributeDialogToRegister(int tb, int, const wchar_t* displayName) {
    // The second number passed by the host is ignored; the index is one more than the count
    // already mapped for this object type, so numbering starts at 1 after a reset.
    const int dialogIndex = d->mapping.AttributeDialogCount(tb) + 1;
    QTR_traceModul(
        kTraceCategory, kTraceLevel,
        "CPInfoEx: success=%d MaxCharSize=%u UnicodeDefaultChar=0x%04X CodePage=%u CodePageName=%s\n", 1,
        kMaxCharSize, unsigned(kUnicodeDefaultChar), kAnsiCodePage, "65001 (UTF-8)");
    // A null name counts as empty. The text is kept as received for the trace, while the cleaned
    // copy below goes into the register.
    const QString received = displayName ? QString::fromWCharArray(displayName) : QString();
    QTR_traceModul(kTraceCategory, kTraceLevel,
                   "AddAttributeDialogToRegister: ObjectType=%d DialogIndex=%d Name=%s\n", tb, dialogIndex,
                   received.toUtf8().constData());
    QString name = received;
    name.replace(QChar(kUnicodeDefaultChar), QLatin1Char('_'));
    // The display name keeps its spaces, the file name loses them. "Wall Type" with tb 5 and index
    // 2 becomes "WallType_5_2.xaml", provided FileNamePart leaves such a name as it is. The
    // numbers keep "A B" and "AB" apart, which would otherwise share a file.
    QString fileName = PathRules::FileNamePart(name);
    fileName.remove(QLatin1Char(' '));
    fileName += QStringLiteral("_%1_%2.xaml").arg(tb).arg(dialogIndex);
    // Mapping and register must get the same index, name and file. The mapping entry raises the
    // count for the next dialog; the register entry is what SaveRegister writes out.
    d->mapping.AddAttributeDialogMapping(tb, dialogIndex, AttributeDialogManager::OfficeStandardPathNr,
                                         fileName.toStdWString().c_str(), name.toStdWString().c_str());
    AttributeDialogManager::GetInstance().RegisterDialog(tb, dialogIndex, name, fileName);
    QTR_traceModul(kTraceCategory, kTraceLevel, "Registered: ObjectType=%d DialogIndex=%d Name=%s File=%s\n",
                   tb, dialogIndex, name.toUtf8().constData(), fileName.toUtf8().constData());
}

void CWPFDialogsManager::SaveAttributeRegister() {
    AttributeDialogManager& registers = AttributeDialogManager::GetInstance();
    // Saving has to come before the clear, which would otherwise throw away the dialogs just
    // added. The table is then filled from the registers as loaded again, which also renumbers the
    // dialogs and leaves out those whose file does not exist.
    registers.SaveRegister();
    registers.ClearRegister();
    d->mapping.ResetAllMappings();
    populateXamlConversionTable();
}

KorWenAttributeDialogsMap* CWPFDialogsManager::GetAttributeDialogsMap() {
    // The map belongs to the manager: callers must not delete it, and its contents change when the
    // mappings are reset or filled.
    return &d->mapping.GetAttributeDialogsMap();
}
