/*
 * Stores and loads whole files, using POSIX calls for the writing. WriteFileAtomically runs in a
 * fixed order: temporary file, write, fsync, permissions, close, rename, folder fsync. A failure
 * up to the rename leaves through Fail, and no state is kept between calls.
 */
#include "platform/win/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

namespace {

// Returns false in every case, so that callers can return it directly. They pass the code in,
// saved before cleanup calls can overwrite errno.
bool Fail(QString* error, const QString& step, const QString& path, int code) {
    if (error)
        *error =
            QStringLiteral("Cannot %1 '%2': %3").arg(step, path, QString::fromLocal8Bit(std::strerror(code)));
    return false;
}

// write() may take only part of the data: if it takes 6 of 10 bytes, the next round sends 4 from
// offset 6. An interrupted call is retried.
bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(error, QStringLiteral("create the folder of"), path, errno ? errno : EACCES);
    // rename() cannot cross file systems, so the temporary file sits in the target's folder.
    // mkostemp fills in the Xs in place.
    QByteArray temp = QFile::encodeName(info.absoluteFilePath()) + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(error, QStringLiteral("create a temporary file for"), path, errno);
    const auto abandon = [&](const QString& step) {
        const int code = errno ? errno : EIO;
        ::close(fd);
        ::unlink(temp.constData());
        return Fail(error, step, path, code);
    };
    // A write() that returns 0 sets no errno; with the old value cleared, abandon reports EIO
    // instead of a stale reason.
    errno = 0;
    if (!WriteAll(fd, bytes.constData(), bytes.size()))
        return abandon(QStringLiteral("write"));
    if (::fsync(fd) != 0)
        return abandon(QStringLiteral("flush"));
    // Keep the permissions of the file we replace, as an editor would.
    struct stat old {};
    // mkostemp creates the file for its owner alone, so a new target gets 0644 explicitly.
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    else
        ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temp.constData());
        return Fail(error, QStringLiteral("close"), path, code);
    }
    if (::rename(temp.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        const int code = errno;
        ::unlink(temp.constData());
        return Fail(error, QStringLiteral("replace"), path, code);
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already replaced here, so failing to flush the folder does not change the
    // result.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<QByteArray> ReadStoredFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace win
