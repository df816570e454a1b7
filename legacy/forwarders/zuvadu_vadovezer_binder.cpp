/*
 * Resolves functions of the host's libraries at run time and forwards calls to them. A forwarding
 * method asks Function for a typed pointer; Address finds it in a per-export cache, or takes the
 * library from the export table and looks the name up. Without a pointer the method returns a
 * neutral value instead of calling. Handles, cache and lock sit in Private, so lookups from
 * several threads share one result. The first three libraries load in the constructor, the
 * progress library on first need.
 */
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"

#include "platform/win/debug_output.h"
#include "platform/win/libraries.h"

#include <cfenv>

#include <atomic>
#include <mutex>

namespace {

// Writes the debug line of a library load: its file name, then "successful" or "failed".
void ReportLoad(const QString& name, win::HMODULE library) {
    // The two-argument form of arg fills both places in one pass, so a library name that itself
    // contains "%2" is not expanded.
    const QString line = QStringLiteral("Loading '%1' from default location: %2")
                             .arg(name, library ? QStringLiteral("successful") : QStringLiteral("failed"));
    // The temporary wide string lives until the end of this statement, which covers the call.
    win::OutputDebugStringW(line.toStdWString().c_str());
}

// The exports, one cache slot each.
enum Export : std::size_t {
    // Each value indexes both the address cache and the Exports table, so a new export goes to the
    // same position in both. ExportCount stays last because it sizes the two arrays.
    CreateExportInstance,
    DestroyExportInstance,
    MthIniMask,
    MthEndMask,
    RunArrayDataTest,
    LoadImageFromXml,
    GenerateImageUpToId,
    RemoveInternalDb,
    ListboxCheckInput,
    SurfaceFilter,
    DeleteWinMaske,
    SelectedProjection,
    StartProgress,
    MakeProgressStep,
    DestroyProgress,
    ProgressHwnd,
    ProgressAdditionalInfo,
    ResetProgress,
    CreateProgressObject,
    ExportCount
};

// One row of the export table: the library that holds the function and the exact name it is
// exported under.
struct ExportEntry {
    CZuvaduVadovezerBinder::Library library;
    const char* name;
};

using Lib = CZuvaduVadovezerBinder::Library;
// Row order must follow the Export enum: StartProgress is 12, so the thirteenth row names it.
// Swapped rows still compile and would call a function through the wrong signature.
constexpr std::array<ExportEntry, ExportCount> Exports{{
    {Lib::Hostcore, "CreateExportInstance"},
    {Lib::Hostcore, "DestroyExportInstance"},
    {Lib::InputModule, "mth_ini_mask"},
    {Lib::InputModule, "mth_end_mask"},
    {Lib::InputModule, "RunArrayDataTestFileOfXAML"},
    {Lib::InputModule, "LoadImageForNativeWPFDialogFromXMLFile"},
    {Lib::InputModule, "GenerateImageForNativeWPFDialogUpToId"},
    {Lib::InputModule, "RemoveInternalDB"},
    {Lib::InputModule, "KorvaneListboxCheckInput"},
    {Lib::InputModule, "dbox_is_active_surface_filter"},
    {Lib::InputModule, "DeleteWinMaske"},
    {Lib::BasisModule, "getSelectedMOKProjektionNr"},
    {Lib::ProgressAndMessages, kStartProgressBarExport},
    {Lib::ProgressAndMessages, kMakeStepExport},
    {Lib::ProgressAndMessages, kDestroyProgressBarExport},
    {Lib::ProgressAndMessages, kGetProgressbarHwndExport},
    {Lib::ProgressAndMessages, kProgressBarAdditionalInfoExport},
    {Lib::ProgressAndMessages, kResetProgressBarExport},
    {Lib::ProgressAndMessages, kCreateWpfProgressBarExport},
}};

using CreateExportInstanceFn = int (*)(int, void**);
using DestroyExportInstanceFn = int (*)(int, void*);
using MthIniMaskFn = int (*)(void*, int, int, int, BUTTONTEXT*, int);
using MthEndMaskFn = int (*)(void*, int, int, int, BUTTONTEXT*, int, void*);
using RunArrayDataTestFn = int (*)(void*, int, int, int, int);
using LoadImageFn = int (*)(void*, KORWEN_RawData*, const wchar_t*, double*, double*);
using GenerateImageFn = int (*)(void*, KORWEN_RawData*, int, double*, double*);
using RemoveInternalDbFn = void (*)(int);
using ListboxCheckInputFn = int (*)(int, const wchar_t*);
using SurfaceFilterFn = bool (*)(int);
using DeleteWinMaskeFn = void (*)(int, int);
using SelectedProjectionFn = int (*)();

// Restores the floating-point environment the host's image loader may change.
class FpuControlScope {
public:
    // Saves the rounding mode and exception flags along with the rest of the environment of the
    // calling thread.
    FpuControlScope() { std::fegetenv(&m_saved); }
    // Runs on every way out of the scope, and puts the saved environment back without raising
    // floating-point exceptions.
    ~FpuControlScope() { std::fesetenv(&m_saved); }
    FpuControlScope(const FpuControlScope&) = delete;
    FpuControlScope& operator=(const FpuControlScope&) = delete;

private:
    std::fenv_t m_saved{};
};

} // namespace

// The state behind the binder. The names and the handles of the eager libraries are written in the
// constructor; later changes to handles and addresses happen under resolveLock.
struct CZuvaduVadovezerBinder::Private {
    LibraryNames names;
    // A null handle stands for a library that failed to load or has not been tried yet.
    std::array<win::HMODULE, LibraryCount> libraries{};
    // Whether a library loaded on first use was tried; guarded by resolveLock.
    std::array<bool, LibraryCount> tried{};
    // A null slot means not found so far. Slots are atomic so that a cached address can be read
    // without the lock.
    std::array<std::atomic<void*>, ExportCount> addresses{};
    // Serialises lookups and the late library load, so two threads cannot load or count the same
    // thing twice.
    std::mutex resolveLock;
    // Atomic because ResolvedExportCount reads it without the lock.
    std::atomic<int> resolved{0};

    // The cached address, looked up once it is found; null (tried again next time) while missing.
    void* Address(Export which) {
        // The usual path takes no lock. The acquire load pairs with the release store below.
        if (void* cached = addresses[which].load(std::memory_order_acquire))
            return cached;
        std::lock_guard lock(resolveLock);
        // Another thread may have stored the address while this one waited for the lock. Relaxed
        // order is enough here, since the mutex already orders the two threads.
        if (void* cached = addresses[which].load(std::memory_order_relaxed))
            return cached;
        // May load the library, which is why it runs inside the lock.
        const win::HMODULE library = LibraryLocked(std::size_t(Exports[which].library));
        if (!library)
            return nullptr;
        void* address = reinterpret_cast<void*>(win::GetProcAddress(library, Exports[which].name));
        // Only a found address is cached. It is also counted here, and the second check above
        // keeps that to once per export, so the count cannot pass 19.
        if (address) {
            addresses[which].store(address, std::memory_order_release);
            ++resolved;
        }
        return address;
    }

    // The cast is unchecked: F has to match the parameters and result of the export that `which`
    // names. A missing export comes out as a null function pointer, which callers test.
    template <class F> F Function(Export which) { return reinterpret_cast<F>(Address(which)); }

    // The library, loaded now when it loads on first use and was not tried yet. Called under resolveLock.
    win::HMODULE LibraryLocked(std::size_t index) {
        // Indexes 0 to 2 skip this and return the constructor's handle; index 3, the progress
        // library, enters it once.
        if (index >= EagerLibraryCount && !tried[index]) {
            // Marked before loading, so a failed load is not repeated: later calls get the null
            // handle straight away.
            tried[index] = true;
            libraries[index] = Load(names[index]);
        }
        return libraries[index];
    }

    // Used for the late load only; the constructor loads its libraries itself and reports them
    // afterwards.
    static win::HMODULE Load(const QString& name) {
        const win::HMODULE library = win::LoadLibraryW(name.toStdWString().c_str());
        ReportLoad(name, library);
        return library;
    }
};

// The order must match the Library enum, whose values index this array.
CZuvaduVadovezerBinder::LibraryNames CZuvaduVadovezerBinder::DefaultLibraryNames() {
    return {QStringLiteral("hostcore.dll"), QStringLiteral("TevKor_BasisModule.dll"),
            QStringLiteral("TevKor_InputModule.dll"), QStringLiteral("TevKor_ProgressAndMessages.dll")};
}

CZuvaduVadovezerBinder& CZuvaduVadovezerBinder::instance() {
    // A function-local static: made once even when several threads ask first, freed at unload.
    static CZuvaduVadovezerBinder binder(DefaultLibraryNames());
    return binder;
}

// A library that cannot be loaded leaves a null handle and does not make construction fail; its
// functions then give their neutral results.
CZuvaduVadovezerBinder::CZuvaduVadovezerBinder(const LibraryNames& names) : d(std::make_unique<Private>()) {
    d->names = names;
    for (auto& address : d->addresses)
        address.store(nullptr);
    for (std::size_t i = 0; i < EagerLibraryCount; ++i)
        d->libraries[i] = win::LoadLibraryW(names[i].toStdWString().c_str());
    // Reported in a second pass, once all three loads are done.
    for (std::size_t i = 0; i < EagerLibraryCount; ++i)
        ReportLoad(names[i], d->libraries[i]);
}

// Takes no lock, so no other thread may still be inside a call of this binder. Addresses obtained
// from the freed libraries must not be used afterwards.
CZuvaduVadovezerBinder::~CZuvaduVadovezerBinder() {
    // The progress library stays: its windows and bar objects may outlive the binder.
    for (std::size_t i = 0; i < EagerLibraryCount; ++i) {
        // Libraries that failed to load have nothing to free.
        if (d->libraries[i])
            win::FreeLibrary(d->libraries[i]);
    }
}

// Asking for the progress library can load it. That works in a const method because the state is
// reached through a pointer.
bool CZuvaduVadovezerBinder::IsLoaded(Library library) const {
    std::lock_guard lock(d->resolveLock);
    return d->LibraryLocked(std::size_t(library)) != nullptr;
}

int CZuvaduVadovezerBinder::ResolvedExportCount() const {
    return d->resolved.load();
}

// A result of 0 can come from the host or from a missing export; the caller cannot tell them
// apart. When the export is missing, `instance` is left untouched.
int CZuvaduVadovezerBinder::Hostcore_CreateExportInstance(int type, void** instance) {
    const auto f = d->Function<CreateExportInstanceFn>(CreateExportInstance);
    return f ? f(type, instance) : 0;
}

int CZuvaduVadovezerBinder::Hostcore_DestroyExportInstance(int type, void* instance) {
    const auto f = d->Function<DestroyExportInstanceFn>(DestroyExportInstance);
    return f ? f(type, instance) : 0;
}

// The host takes the record by address, followed by one more argument that is fixed at 0 here.
int CZuvaduVadovezerBinder::Hostcore_mth_ini_mask(void* arrayData, int ablauf, int bereich,
                                                  int buttonProperty, BUTTONTEXT& record) {
    const auto f = d->Function<MthIniMaskFn>(MthIniMask);
    return f ? f(arrayData, ablauf, bereich, buttonProperty, &record, 0) : 0;
}

// The exported function expects `result` last, after the fixed 0, so the order differs from this
// method's own list.
int CZuvaduVadovezerBinder::Hostcore_mth_end_mask(void* arrayData, int ablauf, int bereich,
                                                  int buttonProperty, BUTTONTEXT& record, void* result) {
    const auto f = d->Function<MthEndMaskFn>(MthEndMask);
    return f ? f(arrayData, ablauf, bereich, buttonProperty, &record, 0, result) : 0;
}

int CZuvaduVadovezerBinder::Hostcore_RunArrayDataTestFileOfXAML(void* arrayData, int ablauf, int bereich,
                                                                int testType, int checkTextLength) {
    const auto f = d->Function<RunArrayDataTestFn>(RunArrayDataTest);
    return f ? f(arrayData, ablauf, bereich, testType, checkTextLength) : 0;
}

int CZuvaduVadovezerBinder::Hostcore_LoadImageForNativeWPFDialogFromXMLFile(void* arrayData,
                                                                            KORWEN_RawData* image,
                                                                            const QString& path,
                                                                            double& width, double& height) {
    // Looked up first, so a missing export returns before the path is converted.
    const auto f = d->Function<LoadImageFn>(LoadImageFromXml);
    if (!f)
        return 0;
    // Kept in a named variable because the pointer handed to the host must stay valid for the
    // whole call.
    const std::wstring widePath = path.toStdWString();
    // Declared after the conversion so that it encloses just the host call; the environment is
    // restored after the result has been taken.
    FpuControlScope fpu;
    return f(arrayData, image, widePath.c_str(), &width, &height);
}

// `width` and `height` keep the caller's values when the export is missing.
int CZuvaduVadovezerBinder::Hostcore_GenerateImageForNativeWPFDialogUpToId(void* arrayData,
                                                                           KORWEN_RawData* image, int imageId,
                                                                           double& width, double& height) {
    const auto f = d->Function<GenerateImageFn>(GenerateImageUpToId);
    return f ? f(arrayData, image, imageId, &width, &height) : 0;
}

// The method and the export are spelled differently; the table maps RemoveInternalDb to
// "RemoveInternalDB".
void CZuvaduVadovezerBinder::Hostcore_RemoveInternDB(int ablauf) {
    if (const auto f = d->Function<RemoveInternalDbFn>(RemoveInternalDb))
        f(ablauf);
}

int CZuvaduVadovezerBinder::Hostcore_KorvaneListboxCheckInput(int ablauf, const QString& text) {
    const auto f = d->Function<ListboxCheckInputFn>(ListboxCheckInput);
    if (!f)
        return 0;
    // Owns the characters that the host reads during the call below.
    const std::wstring wide = text.toStdWString();
    return f(ablauf, wide.c_str());
}

bool CZuvaduVadovezerBinder::Hostcore_dbox_is_active_surface_filter(int entry) {
    const auto f = d->Function<SurfaceFilterFn>(SurfaceFilter);
    return f ? f(entry) : false;
}

void CZuvaduVadovezerBinder::Hostcore_DeleteWinMaske(int tb, int folge) {
    if (const auto f = d->Function<DeleteWinMaskeFn>(DeleteWinMaske))
        f(tb, folge);
}

int CZuvaduVadovezerBinder::Basis_getSelectedMOKProjektionNr() {
    const auto f = d->Function<SelectedProjectionFn>(SelectedProjection);
    return f ? f() : 0;
}

// The string views and the reference cross the library border as they are, so both sides must
// agree on their layout. The viewed text has to live until the call returns. Without the export
// `progressBarId` is unchanged.
bool CZuvaduVadovezerBinder::Progress_StartProgressBar(int numberOfSteps, std::wstring_view detail,
                                                       int& progressBarId, std::wstring_view title,
                                                       bool canBeCanceled, bool startImmediately) {
    const auto f = d->Function<StartProgressBarFunction>(StartProgress);
    return f ? f(numberOfSteps, detail, progressBarId, title, canBeCanceled, startImmediately) : false;
}

bool CZuvaduVadovezerBinder::Progress_MakeStep(int step, int progressBarId, std::wstring_view detail) {
    const auto f = d->Function<MakeStepFunction>(MakeProgressStep);
    return f ? f(step, progressBarId, detail) : false;
}

bool CZuvaduVadovezerBinder::Progress_DestroyProgressBar(int progressBarId) {
    const auto f = d->Function<DestroyProgressBarFunction>(DestroyProgress);
    return f ? f(progressBarId) : false;
}

void* CZuvaduVadovezerBinder::Progress_GetProgressbarHwnd() {
    const auto f = d->Function<GetProgressbarHwndFunction>(ProgressHwnd);
    return f ? f() : nullptr;
}

bool CZuvaduVadovezerBinder::Progress_ProgressBarAdditionalInfo(std::wstring_view detail,
                                                                int& progressBarId) {
    const auto f = d->Function<ProgressBarAdditionalInfoFunction>(ProgressAdditionalInfo);
    return f ? f(detail, progressBarId) : false;
}

// The order differs from Progress_StartProgressBar: the id is passed by value before the detail,
// and the title comes last.
bool CZuvaduVadovezerBinder::Progress_ResetProgressBar(int numberOfSteps, int progressBarId,
                                                       std::wstring_view detail, bool canBeCanceled,
                                                       std::wstring_view newTitle) {
    const auto f = d->Function<ResetProgressBarFunction>(ResetProgress);
    return f ? f(numberOfSteps, progressBarId, detail, canBeCanceled, newTitle) : false;
}

KorvaneWpfProgressBar::WpfProgressBar* CZuvaduVadovezerBinder::Progress_CreateWpfProgressBar() {
    const auto f = d->Function<CreateWpfProgressBarFunction>(CreateProgressObject);
    return f ? f() : nullptr;
}
