#include "include/tevkor/design_resources.h"
#include "host/libraries/korvane_folders.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/user_dialogs.h"
#include "platform/win/native_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <memory>

namespace {

// The image dialog's filter names in the host's text table.
constexpr unsigned ImagesText = 72000751;
constexpr unsigned AllFilesText = 72000752;

// The image dialog's filters, "name|patterns" pairs, named in the host language.
std::wstring ImageFilter() {
    const QString filter =
        LanguageTextLine(ImagesText) +
        QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.svg)|*.png;*.jpg;*.jpeg;*.bmp;*.svg|") +
        LanguageTextLine(AllFilesText) + QStringLiteral("|*.*");
    return filter.toStdWString();
}
constexpr char FolderPrefix[] = "Korvane.Bitmaps.";

struct Documents {
    QMutex mutex;
    std::map<int, std::unique_ptr<CRUX_BitmapResources>> open;
};

Documents& State() {
    static Documents documents;
    return documents;
}

QString NativeFolder(const CRUX_BitmapResources& resources) {
    return win::NativePath(QString::fromStdWString(resources.temporaryFolder));
}

bool CopyOut(const std::wstring& text, wchar_t* buffer, int capacity) {
    if (int(text.size()) >= capacity)
        return false;
    text.copy(buffer, text.size());
    buffer[text.size()] = L'\0';
    return true;
}

} // namespace

CRUX_BitmapResources* DesignResources_OpenDocument(int documentId) {
    Documents& documents = State();
    QMutexLocker lock(&documents.mutex);
    std::unique_ptr<CRUX_BitmapResources>& entry = documents.open[documentId];
    if (!entry) {
        // The process id keeps two hosts that open documents of the same number apart.
        const QString folder =
            QDir(win::TempFolder())
                .filePath(QLatin1String(FolderPrefix) + QString::number(QCoreApplication::applicationPid()) +
                          QLatin1Char('.') + QString::number(documentId));
        if (!QDir().mkpath(folder)) {
            documents.open.erase(documentId);
            return nullptr;
        }
        entry = std::make_unique<CRUX_BitmapResources>();
        entry->documentId = documentId;
        entry->temporaryFolder = tevkor::detail::HostPathForm(folder, true);
    }
    return entry.get();
}

CRUX_BitmapResources* DesignResources_GetBitmapResources(int documentId) {
    Documents& documents = State();
    QMutexLocker lock(&documents.mutex);
    const auto it = documents.open.find(documentId);
    return it == documents.open.end() ? nullptr : it->second.get();
}

void DesignResources_CloseDocument(int documentId) {
    Documents& documents = State();
    QMutexLocker lock(&documents.mutex);
    const auto it = documents.open.find(documentId);
    if (it == documents.open.end())
        return;
    QDir(NativeFolder(*it->second)).removeRecursively();
    documents.open.erase(it);
}

bool BitmapResOpenDialogW(CRUX_BitmapResources* resources, int kind, wchar_t* path, wchar_t* fileName,
                          int capacity) {
    if (!resources || kind != BitmapResourceKind || !path || !fileName || capacity < 1)
        return false;
    int filterIndex = 1;
    const std::wstring chosen = DirectoryFileOpenSaveDialog(
        ImageFilter(), std::wstring(path), std::wstring(fileName), {}, filterIndex, L"", L"");
    if (chosen.empty())
        return false;
    const QFileInfo source(win::NativePath(QString::fromStdWString(chosen)));
    if (!source.isFile())
        return false;
    const std::wstring name = source.fileName().toStdWString();
    if (int(name.size()) >= capacity || int(resources->temporaryFolder.size()) >= capacity)
        return false;
    // The image joins the document's resources: a copy in its folder, replacing one of that name.
    const QString target = QDir(NativeFolder(*resources)).filePath(source.fileName());
    if (QFileInfo(target) != source) {
        QFile::remove(target);
        if (!QFile::copy(source.filePath(), target))
            return false;
    }
    return CopyOut(name, fileName, capacity) && CopyOut(resources->temporaryFolder, path, capacity);
}

namespace {

struct Surfaces {
    QMutex mutex;
    std::map<int, std::map<int, ResSurfaceDefinition>> byDocument;
};

Surfaces& SurfaceState() {
    static Surfaces surfaces;
    return surfaces;
}

// Spring, as the host's animation settings start.
constexpr int DefaultSeason = 1;

} // namespace

bool GetSurfaceResources(int documentId) {
    Surfaces& s = SurfaceState();
    QMutexLocker lock(&s.mutex);
    const auto found = s.byDocument.find(documentId);
    return found != s.byDocument.end() && !found->second.empty();
}

bool GetSurfaceDefinitionFromID(int documentId, int id, ResSurfaceDefinition& definition) {
    Surfaces& s = SurfaceState();
    QMutexLocker lock(&s.mutex);
    const auto document = s.byDocument.find(documentId);
    if (document == s.byDocument.end())
        return false;
    const auto surface = document->second.find(id);
    if (surface == document->second.end())
        return false;
    definition = surface->second;
    return true;
}

void SetSurfaceDefinition(int documentId, int id, const ResSurfaceDefinition& definition) {
    Surfaces& s = SurfaceState();
    QMutexLocker lock(&s.mutex);
    s.byDocument[documentId][id] = definition;
}

void ClearSurfaceDefinitions(int documentId) {
    Surfaces& s = SurfaceState();
    QMutexLocker lock(&s.mutex);
    s.byDocument.erase(documentId);
}

unsigned getAniSurfaceDiffuseColor(const ResSurfaceDefinition& definition) {
    return definition.diffuseColor;
}

int get_ani_season() {
    return DefaultSeason;
}
