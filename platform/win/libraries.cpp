/*
 * Loads shared libraries by their Windows names and hands out small ids instead of the loader's
 * own pointers. A load turns the name into a file, opens it, then either raises the count of an
 * existing entry or adds a new one. Later calls look the id up in that table under its lock, so a
 * stale or foreign handle is reported as an error or an empty path rather than followed.
 */
#include "platform/win/libraries.h"

#include "platform/win/native_path.h"
#include "platform/win/threads.h"
#include "platform/win/wide_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>
#include <unordered_map>

#include <dlfcn.h>
#include <link.h>

namespace win {

namespace {

// Stands for one dlopen reference, however high loads climbs; dlclose runs when loads reaches 0.
struct Library {
    void* handle = nullptr;
    QString path;
    int loads = 0;
};

constexpr ULONG_PTR FirstModule = 0x8000000;
constexpr ULONG_PTR ModuleStep = 4;

struct Libraries {
    std::mutex lock;
    std::unordered_map<ULONG_PTR, Library> byId;
    ULONG_PTR next = 0;
};

Libraries& Table() {
    static auto* table = new Libraries;
    return *table;
}

// The folder of this library: where the framework's own libraries sit.
QString OwnFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

// Opens the library; with a path the file itself, else beside us and then on the run path.
void* Open(const QString& windowsName, QString& path) {
    const QString native = NativePath(windowsName);
    const QFileInfo info(native);
    const QString file = LibraryFileName(info.fileName());
    // RTLD_NOW makes a library with unresolved functions fail here and not at a first call later;
    // RTLD_LOCAL keeps its symbols from resolving those of libraries loaded afterwards.
    constexpr int Flags = RTLD_NOW | RTLD_LOCAL;
    if (native.contains(QLatin1Char('/'))) {
        path = info.absoluteDir().filePath(file);
        return ::dlopen(QFile::encodeName(path).constData(), Flags);
    }
    const QString beside = OwnFolder() + QLatin1Char('/') + file;
    if (QFileInfo::exists(beside)) {
        path = beside;
        // A file beside us that fails to load ends the search; the run path is not tried.
        return ::dlopen(QFile::encodeName(beside).constData(), Flags);
    }
    void* handle = ::dlopen(QFile::encodeName(file).constData(), Flags);
    if (handle) {
        // Ask the loader where it found the file, through any symbol's address or the link map.
        path = file;
        if (void* map = nullptr; ::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map) {
            const char* name = static_cast<const struct link_map*>(map)->l_name;
            if (name && *name)
                path = QFile::decodeName(name);
        }
    }
    return handle;
}

} // namespace

QString LibraryFileName(const QString& windowsName) {
    QString name = windowsName;
    if (name.endsWith(QLatin1String(".so")) || name.contains(QLatin1String(".so.")))
        return name;
    // "Foo.DLL" loses four characters and becomes "libFoo.so"; "libFoo.dll" gives "libFoo.so" too,
    // as the prefix is not doubled.
    if (name.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        name.chop(4);
    if (!name.startsWith(QLatin1String("lib")))
        name.prepend(QLatin1String("lib"));
    return name + QLatin1String(".so");
}

HMODULE LoadLibraryW(const wchar_t* name) {
    const QString windowsName = FromWide(name);
    if (windowsName.isEmpty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    QString path;
    // Opened before the table lock is taken, because dlopen runs the library's initialisers, which
    // may load libraries themselves.
    void* handle = Open(windowsName, path);
    if (!handle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    auto& table = Table();
    std::lock_guard lock(table.lock);
    // dlopen returns the same handle for a file already open, so different spellings of one
    // library meet in one entry.
    for (auto& [id, library] : table.byId) {
        if (library.handle == handle) {
            ++library.loads;
            ::dlclose(handle); // the table holds one reference per library
            return reinterpret_cast<HMODULE>(id);
        }
    }
    const ULONG_PTR id = FirstModule + ModuleStep * table.next++;
    table.byId.emplace(id, Library{handle, path, 1});
    return reinterpret_cast<HMODULE>(id);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!name) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    auto& table = Table();
    std::lock_guard lock(table.lock);
    const auto it = table.byId.find(reinterpret_cast<ULONG_PTR>(module));
    if (it == table.byId.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Still under the lock, so no FreeLibrary call can close the handle during the lookup.
    void* symbol = ::dlsym(it->second.handle, name);
    if (!symbol) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
    auto& table = Table();
    std::lock_guard lock(table.lock);
    const auto it = table.byId.find(reinterpret_cast<ULONG_PTR>(module));
    if (it == table.byId.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // After two loads the first call only lowers the count to 1; the second closes the library and
    // makes its id stale.
    if (--it->second.loads == 0) {
        ::dlclose(it->second.handle);
        table.byId.erase(it);
    }
    return TRUE;
}

QString ModuleFilePath(HMODULE module) {
    // A null module means the program itself. Without an application object the path comes from
    // the /proc link.
    if (!module)
        return QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                            : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    auto& table = Table();
    std::lock_guard lock(table.lock);
    const auto it = table.byId.find(reinterpret_cast<ULONG_PTR>(module));
    return it == table.byId.end() ? QString() : it->second.path;
}

} // namespace win
