#include "engine/windows/temp_log_file.h"

#include "platform/win/native_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KorvaneWpfControls {

namespace {

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
// The buffer the temporary folder is asked into.
constexpr int TempPathLength = 260;

} // namespace

QString TempLogFile::PathOf(const QString& fileName) {
    wchar_t buffer[TempPathLength + 1] = {};
    const auto length = win::GetTempPathW(TempPathLength, buffer);
    const QString folder = length > 0 && length <= TempPathLength
                               ? QString::fromWCharArray(buffer, int(length))
                               : win::TempFolder();
    return win::NativePath(folder + fileName);
}

bool TempLogFile::Append(const QString& nativePath, const QByteArray& bytes) {
    const QByteArray path = nativePath.toLocal8Bit();
    const int fd =
        ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, OwnerOnly);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok && (info.st_mode & 0777) != OwnerOnly)
        ok = ::fchmod(fd, OwnerOnly) == 0;
    qsizetype written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            ok = false;
        else
            written += n;
    }
    ::close(fd);
    return ok;
}

} // namespace KorvaneWpfControls
