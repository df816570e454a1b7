#include "services/utilities/file_open_save_dialog.h"
#include "include/tevkor/edition_flags.h"
#include "include/tevkor/folder_access.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/skinning.h"
#include "include/tevkor/user_dialogs.h"
#include "platform/win/message_box.h"

#include <array>
#include <vector>

namespace KorvaneWpfControls {

namespace {

// The folder and the text naming the subfolder of each candidate place, in the order offered.
struct Candidate {
    KorvaneFolderNumber folder;
    unsigned subfolderText;
};
constexpr std::array<Candidate, 4> Candidates{{
    {KorvaneFolderNumber::Installation, 1501988},
    {KorvaneFolderNumber::OfficeStandard, 1501989},
    {KorvaneFolderNumber::UserLocal, 1501990},
    {KorvaneFolderNumber::Documents, 1501991},
}};
constexpr int SubfolderNameCapacity = 180;
constexpr unsigned FolderNotCreatedText = 100218;
constexpr int TextCapacity = 1024;

std::wstring Text(unsigned textId, int capacity) {
    std::vector<wchar_t> buffer(size_t(capacity), L'\0');
    const int length = ll_get_text(textId, buffer.data(), capacity);
    return std::wstring(buffer.data(), size_t(length));
}

// Skinning stays off while a host dialog shows: the system dialog keeps its own look.
class NoAutoSkinning {
public:
    NoAutoSkinning() : m_was(CVisualStylesAbstractSkin::isAutoSkinning()) {
        CVisualStylesAbstractSkin::setAutoSkinning(false);
    }
    ~NoAutoSkinning() { CVisualStylesAbstractSkin::setAutoSkinning(m_was); }
    NoAutoSkinning(const NoAutoSkinning&) = delete;
    NoAutoSkinning& operator=(const NoAutoSkinning&) = delete;

private:
    bool m_was;
};

enum class Kind { Open, Save, Directory };

QString Show(Kind kind, const QString& filter, const QString& initialDirectory, const QString& fileName,
             const QStringList& places, int& filterIndex, const QString& dialogTitle,
             const QString& defaultExt) {
    std::vector<std::wstring> wide;
    for (const QString& place : places)
        wide.push_back(place.toStdWString());
    const NoAutoSkinning noSkinning;
    return QString::fromStdWString(DirectoryFileOpenSaveDialog(
        filter.toStdWString(), initialDirectory.toStdWString(), fileName.toStdWString(), wide, filterIndex,
        dialogTitle.toStdWString(), defaultExt.toStdWString(), kind == Kind::Save, kind == Kind::Directory));
}

} // namespace

QStringList FileOpenSaveDialog::GetDefaultCustomPlacesList(bool fileOpenDialog) {
    size_t first = 0;
    if (!fileOpenDialog)
        first = lzdarf3() == 0 ? 2 : 1;
    size_t end = Candidates.size();
    if (sxyz84() != 0)
        --end;
    const int probe = int(KorvaneFolderNumber::Probe);
    QStringList places;
    for (size_t i = first; i < end; ++i) {
        const std::wstring folder = lfinigC(int(Candidates[i].folder));
        const std::wstring subfolder = Text(Candidates[i].subfolderText, SubfolderNameCapacity);
        if (folder.empty() || !SetKorvaneFolder(probe, folder + subfolder))
            continue;
        if (!KorvaneFolderExists(probe) && !CreateKorvaneFolder(probe)) {
            const std::wstring message = Text(FolderNotCreatedText, TextCapacity);
            win::MessageBoxW(nullptr, message.c_str(), nullptr, win::MB_OK | win::MB_ICONWARNING);
            continue;
        }
        places.push_back(QString::fromStdWString(lfinigC(probe)));
    }
    return places;
}

QString FileOpenSaveDialog::GetFileOpenDialog(const QString& filter, const QString& initialDirectory,
                                              const QString& fileName, const QStringList& places,
                                              int& filterIndex, const QString& dialogTitle,
                                              const QString& defaultExt) {
    return Show(Kind::Open, filter, initialDirectory, fileName, places, filterIndex, dialogTitle, defaultExt);
}

QString FileOpenSaveDialog::GetFileSaveDialog(const QString& filter, const QString& initialDirectory,
                                              const QString& fileName, const QStringList& places,
                                              int& filterIndex, const QString& dialogTitle,
                                              const QString& defaultExt) {
    return Show(Kind::Save, filter, initialDirectory, fileName, places, filterIndex, dialogTitle, defaultExt);
}

QString FileOpenSaveDialog::GetDirectoryBrowserDialog(const QString& filter, const QString& initialDirectory,
                                                      const QString& fileName, const QStringList& places,
                                                      int& filterIndex, const QString& dialogTitle,
                                                      const QString& defaultExt) {
    return Show(Kind::Directory, filter, initialDirectory, fileName, places, filterIndex, dialogTitle,
                defaultExt);
}

} // namespace KorvaneWpfControls
