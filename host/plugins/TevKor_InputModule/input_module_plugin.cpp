/*
 * Exports the C functions that dialogs call for item values, images, input checks and surface
 * filters. Item values are stored under a pair of numbers when an item ends and copied back into
 * the record when the same pair starts again, until they are removed. These values and the filter
 * set share one module object and its mutex, while the image functions and the input check keep no
 * state.
 */
#include "generated_images.h"

#include "include/formloom/korwen_raw_data.h"
#include "include/tevkor/input_module.h"
#include "platform/win/native_path.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

namespace {

constexpr int MaxListboxEntry = 255;
constexpr qint64 MaxImageFileSize = qint64{16} * 1024 * 1024;
constexpr char16_t FirstPrintable = 0x20;

// What an item's end method keeps for its next start.
struct ItemValues {
    double displayedDouble = 0;
    std::int32_t displayedInt = 0;
    // Sized from the record's own field, so the copies in both directions always fit.
    char16_t displayedString[std::size(BUTTONTEXT{}.displayedString)]{};
};

struct Module {
    // Guards the map and the set; the counter is atomic and is used without it.
    std::mutex lock;
    std::map<std::pair<int, int>, ItemValues> internalDb;
    std::set<int> activeSurfaceFilters;
    std::atomic<int> deletedMasks{0};
};

Module& Shared() {
    static Module module;
    return module;
}

} // namespace

extern "C" TEVKOR_EXPORT int mth_ini_mask(void*, int ablauf, int bereich, int, BUTTONTEXT* record, int) {
    if (!record)
        return 0;
    Module& module = Shared();
    std::lock_guard lock(module.lock);
    const auto it = module.internalDb.find({ablauf, bereich});
    // With nothing stored the record keeps what the caller put in it, and the call still returns
    // 1.
    if (it != module.internalDb.end()) {
        record->displayedDouble = it->second.displayedDouble;
        record->displayedInt = it->second.displayedInt;
        std::copy(std::begin(it->second.displayedString), std::end(it->second.displayedString),
                  record->displayedString);
    }
    return 1;
}

extern "C" TEVKOR_EXPORT int mth_end_mask(void*, int ablauf, int bereich, int, BUTTONTEXT* record, int,
                                          void* result) {
    if (!record)
        return 0;
    ItemValues values;
    values.displayedDouble = record->displayedDouble;
    values.displayedInt = record->displayedInt;
    std::copy(std::begin(record->displayedString), std::end(record->displayedString), values.displayedString);
    // Forces an end even if the record's text fills the whole field; the last character is then
    // lost.
    values.displayedString[std::size(values.displayedString) - 1] = u'\0';
    {
        Module& module = Shared();
        std::lock_guard lock(module.lock);
        // The record was copied before the lock was taken, so the lock covers just this write.
        // Earlier values of the same pair are replaced.
        module.internalDb[{ablauf, bereich}] = values;
    }
    if (result) {
        const int done = 1;
        // The untyped target must have room for an int; copying bytes makes no demand on its
        // alignment.
        std::memcpy(result, &done, sizeof done);
    }
    return 1;
}

extern "C" TEVKOR_EXPORT void RemoveInternalDB(int ablauf) {
    Module& module = Shared();
    std::lock_guard lock(module.lock);
    // Only the first number is compared: with (5,1), (5,2) and (6,1) stored, removing 5 leaves
    // (6,1).
    std::erase_if(module.internalDb, [ablauf](const auto& entry) { return entry.first.first == ablauf; });
}

extern "C" TEVKOR_EXPORT int RunArrayDataTestFileOfXAML(void* arrayData, int, int, int, int) {
    return arrayData ? 1 : 0;
}

extern "C" TEVKOR_EXPORT int LoadImageForNativeWPFDialogFromXMLFile(void*, KORWEN_RawData* image,
                                                                    const wchar_t* path, double* width,
                                                                    double* height) {
    if (!image || !path || !*path)
        return 0;
    QFile file(win::NativePath(QString::fromWCharArray(path)));
    // The size is checked before anything is read, so an oversized file is never loaded; exactly
    // 16 MiB is still accepted.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxImageFileSize)
        return 0;
    const QByteArray document = file.readAll();
    QSizeF size;
    // Comes before the image is filled, so a document without a usable size leaves the image and
    // both dimensions as they were.
    if (!GeneratedImages::DeclaredSize(document, size))
        return 0;
    image->SetRawData(std::uint64_t(document.size()), document.constData());
    if (width)
        *width = size.width();
    if (height)
        *height = size.height();
    return 1;
}

extern "C" TEVKOR_EXPORT int GenerateImageForNativeWPFDialogUpToId(void*, KORWEN_RawData* image, int imageId,
                                                                   double* width, double* height) {
    QByteArray svg;
    QSizeF size;
    // The null check comes first, so no picture is generated without a target. Width and height
    // are optional here too.
    if (!image || !GeneratedImages::Generate(imageId, svg, size))
        return 0;
    image->SetRawData(std::uint64_t(svg.size()), svg.constData());
    if (width)
        *width = size.width();
    if (height)
        *height = size.height();
    return 1;
}

extern "C" TEVKOR_EXPORT int KorvaneListboxCheckInput(int, const wchar_t* text) {
    if (!text || !*text)
        return 0;
    const QString entry = QString::fromWCharArray(text);
    // Counts UTF-16 units: 255 pass and 256 do not, and a character outside the basic plane counts
    // as two.
    if (entry.size() > MaxListboxEntry)
        return 0;
    // Refuses control characters below the space, such as tabs and line breaks.
    return std::all_of(entry.begin(), entry.end(), [](QChar c) { return c.unicode() >= FirstPrintable; }) ? 1
                                                                                                          : 0;
}

extern "C" TEVKOR_EXPORT bool dbox_is_active_surface_filter(int entry) {
    Module& module = Shared();
    std::lock_guard lock(module.lock);
    return module.activeSurfaceFilters.count(entry) != 0;
}

extern "C" TEVKOR_EXPORT void dbox_set_active_surface_filter(int entry, bool active) {
    Module& module = Shared();
    std::lock_guard lock(module.lock);
    // Entries are held once: activating one twice and clearing it once leaves it inactive, and
    // clearing an unknown one does nothing.
    if (active)
        module.activeSurfaceFilters.insert(entry);
    else
        module.activeSurfaceFilters.erase(entry);
}

extern "C" TEVKOR_EXPORT void DeleteWinMaske(int, int) {
    // The atomic increment needs no lock, so calls from several threads are all counted.
    ++Shared().deletedMasks;
}

extern "C" TEVKOR_EXPORT int DeletedWinMaskeCount() {
    return Shared().deletedMasks.load();
}
