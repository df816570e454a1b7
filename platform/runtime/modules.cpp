/*
 * Keeps the process's table of modules and fills it from two sides: registrations that libraries
 * made while loading, and plug-ins opened on demand. Find, Loaded and Load first take the pending
 * registrations under the lock, so a built-in module is known before the table is searched. Load
 * then turns the name into a file through Locate, opens it, runs its registration function and
 * only then adds the module to the table.
 */
#include "platform/runtime/modules.h"

#include "platform/runtime/exceptions.h"
#include "platform/runtime/module_registration.h"

#include <QDir>
#include <QFileInfo>
#include <QRecursiveMutex>

#include <dlfcn.h>
#include <link.h>

#include <memory>

namespace runtime {

namespace {

// The table owns its modules through pointers, so a Module reference handed out stays good when
// the vector grows. Entries are only ever added.
struct Table {
    QRecursiveMutex lock;
    std::vector<std::unique_ptr<Module>> modules; // built-in and loaded, in the order they became known
};

Table& TheTable() {
    static Table table;
    return table;
}

// The caller holds the lock. The comparison is case-sensitive and expects a name that went through
// NormalizedName.
Module* FindLocked(Table& t, const QString& name) {
    for (const auto& m : t.modules) {
        if (m->Name() == name)
            return m.get();
    }
    return nullptr;
}

// Runs the registration functions of built-in modules whose libraries loaded since the last look.
void TakeBuiltInsLocked(Table& t) {
    for (const ModuleRegistration* r : ModuleRegistration::TakePending()) {
        const QString name = Modules::NormalizedName(QString::fromUtf8(r->Name()));
        // The first registration of a name wins; the function of a later one is not run.
        if (FindLocked(t, name))
            continue;
        ModuleRegistrar registrar(name);
        if (r->Function())
            r->Function()(registrar);
        // Added after its function has run, so the table holds no module whose types are still
        // being registered.
        t.modules.push_back(std::make_unique<Module>(name, QString()));
    }
}

const int s_anchor = 0; // an address inside this library, to find the library's file

QString PlatformLibraryPath() {
    Dl_info info{};
    if (dladdr(&s_anchor, &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
    return {};
}

// The dynamic linker's own search list for libraries this library opens.
QStringList RunPathFolders(const QString& library) {
    QStringList folders;
    // RTLD_NOLOAD opens nothing new: it gives a handle only if the library is already loaded. The
    // handle still counts as a reference, which dlclose below gives back.
    void* handle = dlopen(library.toLocal8Bit().constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return folders;
    Dl_serinfo size{};
    // The list is read in two steps: the first query tells the size and the count, the second
    // fills a buffer of that size. The second query needs both numbers in the buffer's header,
    // hence the copy of the struct.
    if (dlinfo(handle, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        // Elements of max_align_t give the buffer the alignment the struct needs, and the extra
        // one covers the remainder: with 16-byte elements, 100 bytes take 6 + 1 = 7 elements, or
        // 112 bytes.
        std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        *info = size;
        if (dlinfo(handle, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                folders << QString::fromLocal8Bit(info->dls_serpath[i].dls_name);
        }
    }
    dlclose(handle);
    return folders;
}

// Reading the error also clears it, so this gives the text once and must run before another dl
// call replaces it.
QString DlError() {
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QString();
}

} // namespace

// Only one ending is cut: " Foo.DLL " becomes "Foo", while "Foo.dll.dll" becomes "Foo.dll".
QString Modules::NormalizedName(QStringView name) {
    QStringView n = name.trimmed();
    if (n.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        n.chop(4);
    return n.toString();
}

QStringList Modules::FileNames(QStringView name) {
    const QString base = NormalizedName(name);
    if (base.isEmpty())
        return {};
    return {QStringLiteral("lib") + base + QStringLiteral(".so"),
            QStringLiteral("lib") + base + QStringLiteral("D.so")};
}

QStringList Modules::SearchFolders() {
    QStringList candidates;
    const QString platform = PlatformLibraryPath();
    if (!platform.isEmpty())
        candidates << QFileInfo(platform).absolutePath();
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    if (executable.exists())
        candidates << QFileInfo(executable.symLinkTarget()).absolutePath();
    if (!platform.isEmpty())
        candidates << RunPathFolders(platform);

    QStringList folders;
    for (const QString& c : std::as_const(candidates)) {
        // "" and relative entries resolve against the working folder.
        if (c.isEmpty() || QDir::isRelativePath(c))
            continue;
        // Cleaned paths let two spellings of a folder, such as "/a/lib" and "/a/b/../lib", count
        // as one; the earlier position is kept.
        const QString clean = QDir::cleanPath(c);
        if (!folders.contains(clean))
            folders << clean;
    }
    return folders;
}

QString Modules::Locate(const QString& name) {
    const QStringList files = FileNames(name);
    if (files.isEmpty())
        return {};
    const QStringList folders = SearchFolders();
    // File names form the outer loop, so "libX.so" in the last folder is preferred to "libXD.so"
    // in the first.
    for (const QString& file : files) {
        for (const QString& folder : folders) {
            const QFileInfo candidate(QDir(folder).filePath(file));
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
    }
    return {};
}

Module* Modules::Find(const QString& name) {
    auto& t = TheTable();
    QMutexLocker lock(&t.lock);
    TakeBuiltInsLocked(t);
    return FindLocked(t, NormalizedName(name));
}

std::vector<Module*> Modules::Loaded() {
    auto& t = TheTable();
    QMutexLocker lock(&t.lock);
    TakeBuiltInsLocked(t);
    std::vector<Module*> out;
    out.reserve(t.modules.size());
    for (const auto& m : t.modules)
        out.push_back(m.get());
    return out;
}

Module& Modules::Load(const QString& name) {
    const QString moduleName = NormalizedName(name);
    auto& t = TheTable();
    // Held while the registration function runs: it may load the modules it needs (the lock is recursive),
    // and nobody sees a half-registered module.
    QMutexLocker lock(&t.lock);
    TakeBuiltInsLocked(t);
    if (Module* known = FindLocked(t, moduleName))
        return *known;

    const QString path = moduleName.isEmpty() ? QString() : Locate(moduleName);
    if (path.isEmpty())
        throw FileNotFoundException(
            QStringLiteral("Could not load file or assembly '%1'. The file was not found.").arg(moduleName),
            moduleName);

    // Clears an error left by an earlier call, so that the text reported below belongs to this
    // dlopen.
    dlerror();
    // RTLD_NOW resolves every symbol here, so a missing function fails the load instead of a later
    // call. RTLD_LOCAL keeps the plug-in's symbols from resolving references in libraries loaded
    // later; plug-ins share the name of their entry point, which is therefore looked up through
    // the handle.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw BadImageFormatException(
            QStringLiteral("Could not load file or assembly '%1': %2").arg(moduleName, DlError()), path);
    // A library registered as built-in by its static objects is that module; no entry point needed.
    TakeBuiltInsLocked(t);
    // The handle is kept open here as well, because the module's code lives in that library.
    if (Module* builtIn = FindLocked(t, moduleName))
        return *builtIn;

    auto entry = reinterpret_cast<ModuleRegisterFunction>(dlsym(handle, ModuleEntryPoint));
    if (!entry) {
        dlclose(handle);
        throw BadImageFormatException(QStringLiteral("The library '%1' of module '%2' has no %3 function.")
                                          .arg(path, moduleName, QLatin1String(ModuleEntryPoint)),
                                      path);
    }
    ModuleRegistrar registrar(moduleName);
    try {
        entry(registrar);
    } catch (...) {
        // Takes back the types registered before the exception. The library is not closed, since
        // the registry keeps retired entries whose factories and meta-objects lie in it.
        TypeRegistry::RemoveModule(moduleName);
        throw;
    }
    // The library stays open for the life of the process: its types and resources are in use.
    t.modules.push_back(std::make_unique<Module>(moduleName, path));
    return *t.modules.back();
}

std::unique_ptr<QObject> Modules::CreateInstance(const QString& module, const QString& fullTypeName) {
    return Load(module).CreateInstance(fullTypeName);
}

} // namespace runtime
