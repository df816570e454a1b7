#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/button_text.h"
#include "include/tevkor/progress_and_messages.h"

#include <QString>

#include <array>
#include <memory>

class KORWEN_RawData;

// The host functions that live in libraries the framework does not link: the legacy mask methods and
// dialog images of the input module, the export-instance factory of the host core, the selected
// projection of the basis module and the progress bars of the progress library. The libraries are loaded by
// name on first use (beside the framework or on the run path, never from the working folder); each export is
// resolved on its first call and cached. Thread-safe: host threads call it as well as the GUI thread.
class FORMLOOM_EXPORT CZuvaduVadovezerBinder {
public:
    // The libraries, in load order. The first three load with the binder; the progress library loads
    // when one of its functions is first called.
    enum class Library { Hostcore = 0, BasisModule = 1, InputModule = 2, ProgressAndMessages = 3 };
    static constexpr std::size_t LibraryCount = 4;
    static constexpr std::size_t EagerLibraryCount = 3;
    using LibraryNames = std::array<QString, LibraryCount>;

    // The names used by the process-wide binder: "hostcore.dll", "TevKor_BasisModule.dll",
    // "TevKor_InputModule.dll", "TevKor_ProgressAndMessages.dll".
    static LibraryNames DefaultLibraryNames();

    // The process-wide binder, made (and its libraries loaded) on first use; freed when Formloom unloads.
    static CZuvaduVadovezerBinder& instance();

    // A binder of its own over other library names; it loads them now and frees them when it goes.
    explicit CZuvaduVadovezerBinder(const LibraryNames& names);
    ~CZuvaduVadovezerBinder();
    CZuvaduVadovezerBinder(const CZuvaduVadovezerBinder&) = delete;
    CZuvaduVadovezerBinder& operator=(const CZuvaduVadovezerBinder&) = delete;

    // Whether the library was loaded (a library loaded on first use is tried now).
    bool IsLoaded(Library library) const;

    // Every operation returns 0 (false, or does nothing) when its library or export is missing; a missing
    // export is looked for again on the next call.
    int Hostcore_CreateExportInstance(int type, void** instance);
    int Hostcore_DestroyExportInstance(int type, void* instance);
    int Hostcore_mth_ini_mask(void* arrayData, int ablauf, int bereich, int buttonProperty,
                              BUTTONTEXT& record);
    int Hostcore_mth_end_mask(void* arrayData, int ablauf, int bereich, int buttonProperty,
                              BUTTONTEXT& record, void* result);
    int Hostcore_RunArrayDataTestFileOfXAML(void* arrayData, int ablauf, int bereich, int testType,
                                            int checkTextLength);
    int Hostcore_LoadImageForNativeWPFDialogFromXMLFile(void* arrayData, KORWEN_RawData* image,
                                                        const QString& path, double& width, double& height);
    int Hostcore_GenerateImageForNativeWPFDialogUpToId(void* arrayData, KORWEN_RawData* image, int imageId,
                                                       double& width, double& height);
    void Hostcore_RemoveInternDB(int ablauf);
    int Hostcore_KorvaneListboxCheckInput(int ablauf, const QString& text);
    bool Hostcore_dbox_is_active_surface_filter(int entry);
    void Hostcore_DeleteWinMaske(int tb, int folge);
    int Basis_getSelectedMOKProjektionNr();
    // The progress bars; each passes its arguments on in the library's order and returns its result.
    bool Progress_StartProgressBar(int numberOfSteps, std::wstring_view detail, int& progressBarId,
                                   std::wstring_view title, bool canBeCanceled, bool startImmediately);
    bool Progress_MakeStep(int step, int progressBarId, std::wstring_view detail);
    bool Progress_DestroyProgressBar(int progressBarId);
    void* Progress_GetProgressbarHwnd();
    bool Progress_ProgressBarAdditionalInfo(std::wstring_view detail, int& progressBarId);
    bool Progress_ResetProgressBar(int numberOfSteps, int progressBarId, std::wstring_view detail,
                                   bool canBeCanceled, std::wstring_view newTitle);
    // A new progress-bar object the caller deletes; null without the library.
    KorvaneWpfProgressBar::WpfProgressBar* Progress_CreateWpfProgressBar();

    // How many times exports were looked up in the libraries (each successful lookup counts once).
    int ResolvedExportCount() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
