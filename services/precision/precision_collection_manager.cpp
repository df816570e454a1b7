/*
 * Keeps the precision collection in memory, answers lookups from it and moves it to and from its
 * file. Loading, clearing, setting and saving maintain the flags in Private, and saving passes
 * them, together with the file's existence, to DecidePrecisionSave, which settles whether anything
 * is written. Lookups go through Find or FindOrAdd, and the latter adds default entries on the
 * way. The collection is created on first access, so a lookup also works before any load.
 */
#include "services/precision/precision_collection_manager.h"

#include "include/tevkor/general_utils.h"
#include "include/tevkor/registry_access.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/native_path.h"
#include "services/localization/host_text_lookup.h"
#include "services/precision/precision_collection_xml.h"
#include "services/precision/precision_save_rule.h"

#include <QFileInfo>

#include <algorithm>

namespace PrecisionCollectionHandler {

namespace {

// The framework's trace category and level.
constexpr int TraceCategory = 10;
constexpr int TraceLevel = 15;
constexpr const wchar_t* UserFolderTag = L"USR";
const QString DefaultVersion = QStringLiteral("1");
const QString UnknownCaption = QStringLiteral("PrecisionForMeasurementUnits");

std::string Narrow(const QString& text) {
    return text.toStdString();
}

// Runs in the middle of parsing. MessageBoxW blocks until the user closes it, so the load waits at
// each unknown item, and boxes may appear for a file that is rejected further on.
void ShowUnknownContent(PrecisionCollectionXml::UnknownKind kind, const QString& name, const QString& text) {
    const QString format = kind == PrecisionCollectionXml::UnknownKind::Node
                               ? QStringLiteral("Unknown Node: \n %1 \n %2")
                               : QStringLiteral("Unknown attribute: \n %1 \n %2");
    const std::wstring message = format.arg(name, text).toStdWString();
    const std::wstring caption = UnknownCaption.toStdWString();
    win::MessageBoxW(nullptr, message.c_str(), caption.c_str(), win::MB_OK | win::MB_ICONINFORMATION);
}

} // namespace

struct PrecisionCollectionManager::Private {
    std::unique_ptr<PrecisionCollection> collection;
    // True after a load attempt, successful or not; clearing does not reset it.
    bool initialised = false;
    // True after a successful save or load, including a load that found no file and created the
    // defaults.
    bool loaded = false;
    // Set when a precision takes a different value; entries added by a lookup do not set it.
    bool changed = false;
    QString filePath;

    PrecisionCollection& Collection() {
        if (!collection)
            collection = std::make_unique<PrecisionCollection>();
        return *collection;
    }

    // Returns the first match, so later duplicates of a unit have no effect. The pointer leads
    // into the vector and may become invalid when an entry is added.
    PrecisionPrescription* Find(MeasurementUnitTypeEnum unit) {
        auto& list = Collection().PrecisionCollectionItemList;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [unit](const PrecisionPrescription& p) { return p.UnitId == unit; });
        return it == list.end() ? nullptr : &*it;
    }

    // The unit's entry, added with its default precision when it has none.
    PrecisionPrescription& FindOrAdd(MeasurementUnitTypeEnum unit, bool* added) {
        *added = false;
        if (PrecisionPrescription* found = Find(unit))
            return *found;
        *added = true;
        auto& list = Collection().PrecisionCollectionItemList;
        list.push_back({unit, PrecisionPrescription::DefaultPrecision(unit)});
        return list.back();
    }

    // Adds to what is there: if one unit was set to 5 before, it keeps the 5 and the units without
    // an entry are filled in. The version is overwritten in either case.
    void CreateDefaults() {
        Collection().VersionNumber = DefaultVersion;
        // The loop relies on the enumerators between the two bounds being consecutive.
        for (int unit = PrecisionPrescription::longitudinal_mm;
             unit <= PrecisionPrescription::gradient_promile; ++unit) {
            bool added = false;
            FindOrAdd(static_cast<MeasurementUnitTypeEnum>(unit), &added);
        }
    }
};

PrecisionCollectionManager& PrecisionCollectionManager::GetInstance() {
    // The object is not deleted, so code that runs during shutdown can still reach it.
    static PrecisionCollectionManager* manager =
        new PrecisionCollectionManager; // lives until the process ends
    return *manager;
}

PrecisionCollectionManager::PrecisionCollectionManager(QString filePath) : d(std::make_unique<Private>()) {
    d->filePath = std::move(filePath);
}

PrecisionCollectionManager::~PrecisionCollectionManager() = default;

PrecisionCollection& PrecisionCollectionManager::GetPrecisionCollection() {
    return d->Collection();
}

void PrecisionCollectionManager::InitPrecisionCollection() {
    d->CreateDefaults();
}

void PrecisionCollectionManager::ClearPrecisionCollection() {
    // A new object is installed, so references obtained from GetPrecisionCollection before this
    // call are no longer valid.
    d->collection = std::make_unique<PrecisionCollection>();
    d->loaded = false;
    d->changed = false;
}

QString PrecisionCollectionManager::PrecisonCollectionFileName() {
    // The folder is looked up once and the path stored for later calls; a path given to the
    // constructor is used as it is.
    if (d->filePath.isEmpty()) {
        const QString folder = QString::fromStdWString(QSYST_GetKorvaneFolderByTag(UserFolderTag));
        d->filePath = QStringLiteral("%1\\%2").arg(folder, QLatin1StringView(FileName));
    }
    return d->filePath;
}

void PrecisionCollectionManager::LoadPrecisionCollection() {
    QTR_traceModul(TraceCategory, TraceLevel, "\n---Load PrecisionCollection : ");
    const QString path = PrecisonCollectionFileName();
    const QString nativePath = win::NativePath(path);
    bool succeeded = false;
    if (!QFileInfo::exists(nativePath)) {
        d->CreateDefaults();
        succeeded = true;
    } else {
        QString error;
        // Stays empty when the file cannot be read and also when its content is rejected; both
        // cases end in the same trace line.
        std::optional<PrecisionCollection> read;
        if (const auto bytes = win::ReadStoredFile(nativePath, &error))
            read = PrecisionCollectionXml::Read(*bytes, ShowUnknownContent, &error);
        if (read) {
            // Assigns into the existing object, so references to the collection stay valid, while
            // pointers to its former entries do not.
            d->Collection() = std::move(*read);
            succeeded = true;
        } else {
            QTR_traceModul(TraceCategory, TraceLevel,
                           "\n INFO: PrecisionCollectionFile - \n\t %s - can not be loaded.\n",
                           Narrow(path).c_str());
        }
    }
    // A failed load ends with loaded and changed both false, the state in which saving keeps an
    // existing file. A later change of a precision sets changed again.
    d->initialised = true;
    d->changed = false;
    d->loaded = succeeded;
    if (succeeded)
        QTR_traceModul(TraceCategory, TraceLevel, "---SuccesFully Loaded\n");
}

void PrecisionCollectionManager::SavePrecisionCollection() {
    QTR_traceModul(TraceCategory, TraceLevel, "\n--- Save PrecisionCollection :");
    const QString path = PrecisonCollectionFileName();
    const QString nativePath = win::NativePath(path);
    PrecisionSaveState state;
    state.fileExists = QFileInfo::exists(nativePath);
    state.initialised = d->initialised;
    state.loaded = d->loaded;
    state.changed = d->changed;
    switch (DecidePrecisionSave(state)) {
    // The defaults are filled in memory; nothing is written here, and the flags stay as they are.
    case PrecisionSaveAction::CreateDefaults:
        d->CreateDefaults();
        return;
    case PrecisionSaveAction::Keep:
        QTR_traceModul(
            TraceCategory, TraceLevel,
            "\nINFO: PrecisionCollectionFile - \n\t %s - kept: the collection was neither loaded nor "
            "changed.\n",
            Narrow(path).c_str());
        return;
    case PrecisionSaveAction::Write:
        break;
    }
    QString error;
    // On failure loaded and changed keep their values, so a later save starts from the same state
    // and can try again.
    if (!win::WriteFileAtomically(nativePath, PrecisionCollectionXml::Write(d->Collection()), &error)) {
        QTR_traceModul(
            TraceCategory, TraceLevel,
            "\nINFO: PrecisionCollectionFile - \n\t %s - can not be saved. File is writeprotected.\n",
            Narrow(path).c_str());
        return;
    }
    d->loaded = true;
    d->changed = false;
    QTR_traceModul(TraceCategory, TraceLevel, "---SuccesFully Saved\n");
}

int PrecisionCollectionManager::getPrecisionPrescription(MeasurementUnitTypeEnum unit) {
    bool added = false;
    return d->FindOrAdd(PrecisionPrescription::Normalized(unit), &added).UnitPrecision;
}

bool PrecisionCollectionManager::setPrecisionPrescription(MeasurementUnitTypeEnum unit, int precision) {
    PrecisionPrescription* found = d->Find(PrecisionPrescription::Normalized(unit));
    if (!found)
        return false;
    // Setting the value already stored leaves changed alone, so it is no reason in itself to
    // replace the file.
    if (found->UnitPrecision != precision) {
        found->UnitPrecision = precision;
        d->changed = true;
    }
    return true;
}

bool PrecisionCollectionManager::getPrecisionDescriptionItemData(MeasurementUnitTypeEnum unit,
                                                                 PrecisionPrescription* description) {
    if (!description)
        return false;
    bool added = false;
    const PrecisionPrescription& found = d->FindOrAdd(PrecisionPrescription::Normalized(unit), &added);
    description->UnitId = found.UnitId;
    description->UnitPrecision = found.UnitPrecision;
    // False marks a description taken from an entry that was just added. Asking twice for a unit
    // without an entry gives false, then true, since the first call added it.
    return !added;
}

int PrecisionCollectionManager::getUnitTypeDescrTextID(MeasurementUnitTypeEnum unit) {
    return PrecisionPrescription::DescriptionTextId(unit);
}

QString PrecisionCollectionManager::getUnitTypeDescrStrg(MeasurementUnitTypeEnum unit) {
    return getKorvplotTextSingleLine(getUnitTypeDescrTextID(unit));
}

int PrecisionCollectionManager::getDefaultPrecisionPrescription(MeasurementUnitTypeEnum unit) {
    return PrecisionPrescription::DefaultPrecision(unit);
}

QString PrecisionCollectionManager::getKorvplotTextSingleLine(int textId) {
    // Without this test the cast would turn -1 into 4294967295 and ask for a text under that id.
    if (textId < 0)
        return {};
    return WpfGuiHelpers::HostTextLookup::SingleLine(static_cast<quint32>(textId));
}

} // namespace PrecisionCollectionHandler
