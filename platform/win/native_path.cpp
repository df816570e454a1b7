/*
 * Turns backslash paths into slash paths for Qt's file calls and fills caller buffers with the
 * temporary folder.
 */
#include "platform/win/native_path.h"

#include "platform/win/wide_text.h"

#include <QDir>
#include <QFileInfo>

namespace win {

QString NativePath(const QString& path) {
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool network = native.startsWith(QLatin1String("//"));
    // One pass is not enough for long runs: "a////b" becomes "a//b" and only then "a/b".
    while (native.contains(QLatin1String("//")))
        native.replace(QLatin1String("//"), QLatin1String("/"));
    // The loop cut a leading "//" to one slash, so one is put back.
    return network ? QLatin1Char('/') + native : native;
}

QString NativePath(const wchar_t* path) {
    return NativePath(FromWide(path));
}

BOOL PathFileExistsW(const wchar_t* path) {
    const QString native = NativePath(path);
    return !native.isEmpty() && QFileInfo::exists(native) ? TRUE : FALSE;
}

QString TempFolder() {
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

DWORD GetTempPathW(DWORD size, wchar_t* buffer) {
    const std::wstring folder = TempFolder().toStdWString();
    // The zero needs room too: "/tmp/" has 5 characters and needs size 6.
    if (!buffer || size <= folder.size())
        return DWORD(folder.size() + 1);
    return DWORD(CopyToBuffer(TempFolder(), buffer, size));
}

} // namespace win
