/*
 * Maps folder numbers and tags to subfolders of the user's generic data location and hands out
 * their paths with backslashes. A lookup by number asks the mutex-guarded map of settable paths
 * first and the fixed table second, while a lookup by tag uses only its own table. Lookups through
 * the fixed tables try to create the directory as a side effect; settable paths are returned as
 * they were stored. The checks that touch the disk pass the text through win::NativePath first.
 */
#include "host/libraries/korvane_folders.h"

#include "include/tevkor/folder_access.h"
#include "include/tevkor/registry_access.h"

#include "platform/win/native_path.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cwchar>
#include <map>
#include <optional>

namespace tevkor::detail {

QString KorvaneFolder(const QString& kind) {
    if (kind.isEmpty())
        return {};
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The kind is appended as it is, so "Std" gives Tevrand/Korvane/Std below the data location.
    const QString path = QDir(root).filePath(QStringLiteral("Tevrand/Korvane/") + kind);
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

std::wstring HostPathForm(const QString& nativePath, bool trailingBackslash) {
    if (nativePath.isEmpty())
        return {};
    QString text = nativePath;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The backslash is added only when missing: "a/b" becomes "a\b\", and "a/b/" gives the same
    // text.
    if (trailingBackslash && !text.endsWith(QLatin1Char('\\')))
        text += QLatin1Char('\\');
    return text.toStdWString();
}

} // namespace tevkor::detail

namespace {

// Folder numbers and tags, and the subfolder each stands for.
const std::map<int, QString>& FoldersByNumber() {
    static const std::map<int, QString> folders{
        {static_cast<int>(KorvaneFolderNumber::UserLocal), QStringLiteral("UserLocal")},
        {static_cast<int>(KorvaneFolderNumber::Private), QStringLiteral("Private")},
        {static_cast<int>(KorvaneFolderNumber::Installation), QStringLiteral("Etc")},
        {static_cast<int>(KorvaneFolderNumber::OfficeStandard), QStringLiteral("Std")},
        {static_cast<int>(KorvaneFolderNumber::Documents), QStringLiteral("Documents")},
    };
    return folders;
}

const std::map<std::wstring, QString>& FoldersByTag() {
    static const std::map<std::wstring, QString> folders{
        {L"STD", QStringLiteral("Std")},
        {L"ETC", QStringLiteral("Etc")},
        {L"USR", QStringLiteral("User")},
    };
    return folders;
}

// The settable folders and the paths they were given.
struct SettableFolders {
    QMutex mutex;
    // The keys present here decide which numbers can be set at all; the empty path means that none
    // has been given yet.
    std::map<int, std::wstring> paths{{static_cast<int>(KorvaneFolderNumber::Probe), {}}};
};

SettableFolders& Settable() {
    static SettableFolders folders;
    return folders;
}

// No value means that the number is not settable; an empty string means settable but not set.
// lfinigC returns that empty string and does not go on to the fixed table.
std::optional<std::wstring> SettablePath(int number) {
    SettableFolders& folders = Settable();
    QMutexLocker lock(&folders.mutex);
    const auto it = folders.paths.find(number);
    if (it == folders.paths.end())
        return std::nullopt;
    return it->second;
}

} // namespace

bool SetKorvaneFolder(int number, const std::wstring& path) {
    if (path.empty())
        return false;
    SettableFolders& folders = Settable();
    QMutexLocker lock(&folders.mutex);
    // A number without an entry is refused rather than added, so the fixed folders cannot be
    // redirected through this function.
    const auto it = folders.paths.find(number);
    if (it == folders.paths.end())
        return false;
    it->second = tevkor::detail::HostPathForm(QString::fromStdWString(path), true);
    return true;
}

bool KorvaneFolderExists(int number) {
    // For a number of the fixed table lfinigC has just tried to create the folder, so the check
    // then tells whether that worked.
    const std::wstring path = lfinigC(number);
    return !path.empty() && QFileInfo(win::NativePath(QString::fromStdWString(path))).isDir();
}

bool CreateKorvaneFolder(int number) {
    const std::wstring path = lfinigC(number);
    return !path.empty() && QDir().mkpath(win::NativePath(QString::fromStdWString(path))) &&
           KorvaneFolderExists(number);
}

std::wstring lfinigC(int number) {
    if (const std::optional<std::wstring> settable = SettablePath(number))
        return *settable;
    const auto it = FoldersByNumber().find(number);
    if (it == FoldersByNumber().end())
        return {};
    return tevkor::detail::HostPathForm(tevkor::detail::KorvaneFolder(it->second), true);
}

std::wstring QSYST_GetKorvaneFolderByTag(const wchar_t* tag) {
    if (!tag)
        return {};
    const auto it = FoldersByTag().find(tag);
    if (it == FoldersByTag().end())
        return {};
    // Paths by tag come without the trailing backslash, unlike those by number, so a caller has to
    // add one before a file name.
    return tevkor::detail::HostPathForm(tevkor::detail::KorvaneFolder(it->second), false);
}
