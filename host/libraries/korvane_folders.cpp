#include "host/libraries/korvane_folders.h"

#include "include/tevkor/folder_access.h"
#include "include/tevkor/registry_access.h"

#include <QDir>
#include <QStandardPaths>

#include <cwchar>
#include <map>

namespace tevkor::detail {

QString KorvaneFolder(const QString& kind) {
    if (kind.isEmpty())
        return {};
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString path = QDir(root).filePath(QStringLiteral("Tevrand/Korvane/") + kind);
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

std::wstring HostPathForm(const QString& nativePath, bool trailingBackslash) {
    if (nativePath.isEmpty())
        return {};
    QString text = nativePath;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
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

} // namespace

std::wstring lfinigC(int number) {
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
    return tevkor::detail::HostPathForm(tevkor::detail::KorvaneFolder(it->second), false);
}
