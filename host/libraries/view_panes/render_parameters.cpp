/*
 * Keeps the render types in one list behind a mutex, built-in types first and the user's after
 * them, each addressed by its position. The accessors read, mark for editing and delete under the
 * lock. Saving writes only the names of the user's types to the registry; loading rebuilds the
 * default list and drops the user's types that the saved names lack. Deleting an entry moves the
 * later ones down, so an index held by a caller may then name another type.
 */
#include "include/tevkor/render_parameters.h"
#include "include/tevkor/language_texts.h"
#include "platform/win/registry.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

namespace {

constexpr wchar_t StoreKey[] = L"Software\\Tevrand\\Korvane\\Views";
constexpr wchar_t StoreValue[] = L"UserRenderTypes";

// The built-in types' names in the host's text table. The user's own types keep the names they were
// stored under.
enum class TextId : unsigned {
    WireFrame = 100709,
    HiddenLines = 100710,
    Shaded = 100711,
    RealTime = 72000508,
};

std::wstring Text(TextId id) {
    return LanguageTextLine(unsigned(id)).toStdWString();
}

struct Entry {
    std::wstring name;
    RenderParameters parameters;
    bool own = false; // the user's own type
};

// The built-in types, then the user's.
std::vector<Entry> DefaultEntries() {
    return {
        {Text(TextId::WireFrame), {RenderKind::WireFrame, 1, false}, false},
        {Text(TextId::HiddenLines), {RenderKind::HiddenLines, 1, false}, false},
        {Text(TextId::Shaded), {RenderKind::Shaded, 1, false}, false},
        {Text(TextId::RealTime), {RenderKind::RealTime, 1, true}, false},
        {L"Sketch", {RenderKind::HiddenLines, 2, false}, true},
        {L"Presentation", {RenderKind::Shaded, 1, true}, true},
    };
}

struct Store {
    std::mutex lock;
    std::vector<Entry> entries = DefaultEntries();
    // Position of the type marked for editing, or -1 for none. It has to follow deletions in the
    // list.
    int forEdit = -1;
};

// Created on first use, so the names are looked up in the text table then and not at program
// start.
Store& TheStore() {
    static Store store;
    return store;
}

bool Valid(const Store& store, int index) {
    return index >= 0 && index < int(store.entries.size());
}

// A double index that names an entry; -1 otherwise.
int IndexOf(double value) {
    // The range tests come first because converting a double outside the range of int is
    // undefined; a NaN fails the first one. 2.0 gives 2, while 2.5, -1.0 and 1e6 give -1.
    return value >= 0 && value < 1e6 && value == double(int(value)) ? int(value) : -1;
}

} // namespace

int RenderParametersAccessor::GetRenderParametersSize() {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    return int(store.entries.size());
}

std::wstring RenderParametersAccessor::GetRenderParametersName(int index) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    return Valid(store, index) ? store.entries[size_t(index)].name : std::wstring();
}

// An invalid index yields default parameters, not an error.
RenderParameters RenderParametersAccessor::GetRenderParameters(int index, bool planPlot) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    if (!Valid(store, index))
        return {};
    RenderParameters parameters = store.entries[size_t(index)].parameters;
    // Changes the local copy only, so the stored type stays RealTime. Plan plots get Shaded, with
    // the other parameters as stored.
    if (planPlot && parameters.kind == RenderKind::RealTime)
        parameters.kind = RenderKind::Shaded;
    return parameters;
}

bool RenderParametersAccessor::GetCanDeleteRenderParameters(int index) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    return Valid(store, index) && store.entries[size_t(index)].own;
}

void RenderParametersAccessor::SetRenderParametersForEdit(double index) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    const int i = IndexOf(index);
    // An invalid index clears the mark; the former one is not kept.
    store.forEdit = Valid(store, i) ? i : -1;
}

int RenderParametersAccessor::GetRenderParametersForEdit() {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    return store.forEdit;
}

bool RenderParametersAccessor::DeleteRenderParameters(double index) {
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    const int i = IndexOf(index);
    if (!Valid(store, i) || !store.entries[size_t(i)].own)
        return false;
    store.entries.erase(store.entries.begin() + i);
    // Keeps the mark on the same type. With 5 marked, deleting 4 moves the mark to 4, while
    // deleting 5 clears it.
    if (store.forEdit == i)
        store.forEdit = -1;
    else if (store.forEdit > i)
        --store.forEdit;
    return true;
}

void RenderParametersAccessor::SaveRenderParameters() {
    Store& store = TheStore();
    QStringList names;
    {
        // The lock covers only the copying of names, so other threads don't wait for the registry.
        std::lock_guard guard(store.lock);
        for (const Entry& entry : store.entries)
            if (entry.own)
                names << QString::fromStdWString(entry.name);
    }
    win::HKEY key = nullptr;
    if (win::RegCreateKeyW(win::HKEY_CURRENT_USER, StoreKey, &key) != win::ERROR_SUCCESS)
        return;
    // Line feeds separate the names, so a name must not contain one. With no user types left the
    // text is empty, and loading it drops both default user types.
    const std::wstring text = names.join(QLatin1Char('\n')).toStdWString();
    // The size is in bytes and includes the final null. The two default names joined make 19
    // characters, so 20 times 2 gives 40 bytes.
    win::RegSetValueExW(key, StoreValue, 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(text.c_str()),
                        win::DWORD((text.size() + 1) * sizeof(wchar_t)));
    win::RegCloseKey(key);
}

void RenderParametersAccessor::LoadRenderParameters() {
    std::vector<Entry> entries = DefaultEntries();
    win::HKEY key = nullptr;
    if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, StoreKey, 0, win::KEY_READ, &key) == win::ERROR_SUCCESS) {
        wchar_t buffer[1024] = {};
        // One character is held back, so the zeroed buffer still ends in a null if the stored text
        // lacks one. A value that doesn't fit makes the query fail, and the defaults then stay
        // complete.
        win::DWORD size = sizeof(buffer) - sizeof(wchar_t);
        win::DWORD type = 0;
        if (win::RegQueryValueExW(key, StoreValue, nullptr, &type, reinterpret_cast<win::BYTE*>(buffer),
                                  &size) == win::ERROR_SUCCESS &&
            type == win::REG_SZ) {
            const QStringList kept =
                QString::fromWCharArray(buffer).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Saved names can only remove defaults: an unknown name adds nothing, and the built-in
            // types stay whatever the list says.
            std::erase_if(entries, [&](const Entry& e) {
                return e.own && !kept.contains(QString::fromStdWString(e.name));
            });
        }
        win::RegCloseKey(key);
    }
    Store& store = TheStore();
    std::lock_guard guard(store.lock);
    // The new list was built before the lock was taken. The edit mark is reset because positions
    // may have changed.
    store.entries = std::move(entries);
    store.forEdit = -1;
}
