/*
 * Puts the handle-based registry calls on top of RegistryStore. A call turns its HKEY into a path
 * through the table of open keys, adds the subkey or value name and leaves the work to the store;
 * values cross over as raw bytes through ToBytes and FromBytes. A handle stands for a path only,
 * so it outlives a deleted key, and value calls through it then give ERROR_KEY_DELETED. The
 * table's mutex is released before the store is called, so the two locks are never held together.
 */
#include "platform/win/registry.h"

#include "platform/win/registry_store.h"
#include "platform/win/wide_text.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace win {

using detail::RegistryStore;
using detail::RegistryValue;

namespace {

constexpr ULONG_PTR FirstKey = 0x2000000;
constexpr ULONG_PTR KeyStep = 4;

// Open keys: handle to path. HKEY_CURRENT_USER is the root, always open.
struct OpenKeys {
    // Guards both the map and the counter.
    std::mutex lock;
    std::unordered_map<ULONG_PTR, QString> paths;
    ULONG_PTR next = 0;
};

// Allocated once and never freed, so calls made while static objects are being destroyed still
// find the table.
OpenKeys& Keys() {
    static auto* keys = new OpenKeys;
    return *keys;
}

// An empty path means the root and nullopt means an unknown or closed handle, so callers must test
// the optional and not the text.
std::optional<QString> PathOf(HKEY key) {
    if (key == HKEY_CURRENT_USER)
        return QString();
    auto& keys = Keys();
    std::lock_guard lock(keys.lock);
    const auto it = keys.paths.find(reinterpret_cast<ULONG_PTR>(key));
    if (it == keys.paths.end())
        return std::nullopt;
    return it->second;
}

HKEY NewHandle(const QString& path) {
    auto& keys = Keys();
    std::lock_guard lock(keys.lock);
    // The counter only moves forward, so a closed handle does not come to mean another key. The
    // first ids are 0x2000000, 0x2000004 and 0x2000008.
    const ULONG_PTR id = FirstKey + KeyStep * keys.next++;
    keys.paths.emplace(id, path);
    return reinterpret_cast<HKEY>(id);
}

// The bytes a value has in the Windows form.
std::vector<BYTE> ToBytes(const RegistryValue& value) {
    std::vector<BYTE> bytes;
    const auto appendText = [&](const QString& text) {
        const std::wstring wide = text.toStdWString();
        const auto* begin = reinterpret_cast<const BYTE*>(wide.c_str());
        // The + 1 takes in the zero that c_str() guarantees: "ab" gives three wide characters,
        // which is 12 bytes where wchar_t has four.
        bytes.insert(bytes.end(), begin, begin + (wide.size() + 1) * sizeof(wchar_t));
    };
    switch (value.type) {
    case REG_DWORD: {
        const DWORD v = std::get<DWORD>(value.data);
        const auto* begin = reinterpret_cast<const BYTE*>(&v);
        bytes.assign(begin, begin + sizeof v);
        break;
    }
    case REG_SZ:
        appendText(std::get<QString>(value.data));
        break;
    case REG_MULTI_SZ:
        for (const QString& s : std::get<QStringList>(value.data))
            appendText(s);
        // An empty text adds just its zero, which closes the list: "a", "b" become a 0 b 0 0, and
        // an empty list becomes a single zero.
        appendText(QString());
        break;
    default: {
        // Whatever type lands here must carry a QByteArray, or std::get throws.
        const QByteArray& raw = std::get<QByteArray>(value.data);
        bytes.assign(raw.begin(), raw.end());
    }
    }
    return bytes;
}

// Reads wide text from `size` bytes; stops at the first zero.
QString TextFrom(const BYTE* data, DWORD size, DWORD& used) {
    const auto* chars = reinterpret_cast<const wchar_t*>(data);
    const DWORD count = size / sizeof(wchar_t);
    DWORD n = 0;
    while (n < count && chars[n] != L'\0')
        ++n;
    // Counts the zero only when one was found, so the multi-string loop can step straight to the
    // next string. "ab" with its zero uses three characters, without it two.
    used = (n < count ? n + 1 : n) * DWORD(sizeof(wchar_t));
    return QString::fromWCharArray(chars, qsizetype(n));
}

// The reverse of ToBytes. An empty result means the type is not supported or the bytes do not fit
// it, which RegSetValueExW reports as ERROR_INVALID_PARAMETER.
std::optional<RegistryValue> FromBytes(DWORD type, const BYTE* data, DWORD size) {
    if (!data && size > 0)
        return std::nullopt;
    switch (type) {
    case REG_DWORD: {
        // Longer data is accepted, and only the first sizeof(DWORD) bytes count.
        if (size < sizeof(DWORD))
            return std::nullopt;
        DWORD v = 0;
        std::memcpy(&v, data, sizeof v);
        return RegistryValue{type, v};
    }
    case REG_SZ: {
        DWORD used = 0;
        // With size 0 the data pointer may be null, so it is not read.
        return RegistryValue{type, size ? TextFrom(data, size, used) : QString()};
    }
    case REG_MULTI_SZ: {
        QStringList strings;
        DWORD offset = 0;
        // Also ends when less than one whole character is left, so a list without its closing zero
        // is still accepted. An empty string ends the list early, and what follows it is dropped.
        while (offset + sizeof(wchar_t) <= size) {
            DWORD used = 0;
            const QString s = TextFrom(data + offset, size - offset, used);
            if (s.isEmpty())
                break; // the closing empty string
            strings << s;
            offset += used;
        }
        return RegistryValue{type, strings};
    }
    case REG_BINARY:
        return RegistryValue{type, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))};
    default:
        return std::nullopt;
    }
}

} // namespace

void SetRegistryRoot(const QString& folder) {
    RegistryStore::Instance().SetRoot(folder);
}

QString RegistryRoot() {
    return RegistryStore::Instance().Root();
}

LSTATUS RegCreateKeyExW(HKEY parent, const wchar_t* subKey, DWORD, wchar_t*, DWORD, REGSAM, void*,
                        HKEY* result, DWORD* disposition) {
    const auto base = PathOf(parent);
    // A null result is refused before the store is touched, so no key is created for a caller who
    // could not receive its handle.
    if (!base || !result)
        return LSTATUS(ERROR_INVALID_HANDLE);
    const QString path = RegistryStore::Join(*base, FromWide(subKey));
    bool created = false;
    const LONG status = RegistryStore::Instance().CreateKey(path, &created);
    // On failure no handle is made and *result keeps its old value.
    if (status != LONG(ERROR_SUCCESS))
        return status;
    *result = NewHandle(path);
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return LSTATUS(ERROR_SUCCESS);
}

LSTATUS RegCreateKeyW(HKEY parent, const wchar_t* subKey, HKEY* result) {
    return RegCreateKeyExW(parent, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                           result, nullptr);
}

LSTATUS RegOpenKeyExW(HKEY parent, const wchar_t* subKey, DWORD, REGSAM, HKEY* result) {
    const auto base = PathOf(parent);
    if (!base || !result)
        return LSTATUS(ERROR_INVALID_HANDLE);
    const QString path = RegistryStore::Join(*base, FromWide(subKey));
    // Opening never creates: a missing key fails before a handle is made.
    if (!RegistryStore::Instance().KeyExists(path))
        return LSTATUS(ERROR_FILE_NOT_FOUND);
    *result = NewHandle(path);
    return LSTATUS(ERROR_SUCCESS);
}

LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    const auto path = PathOf(key);
    if (!path)
        return LSTATUS(ERROR_INVALID_HANDLE);
    if (data && !size)
        return LSTATUS(ERROR_INVALID_PARAMETER);
    RegistryValue value;
    const LONG status = RegistryStore::Instance().Read(*path, FromWide(name), value);
    if (status != LONG(ERROR_SUCCESS))
        return status == LONG(ERROR_KEY_DELETED) ? LSTATUS(ERROR_KEY_DELETED) : LSTATUS(ERROR_FILE_NOT_FOUND);
    const std::vector<BYTE> bytes = ToBytes(value);
    // The type is reported even when the buffer then proves too small.
    if (type)
        *type = value.type;
    const DWORD needed = DWORD(bytes.size());
    if (!data) {
        if (size)
            *size = needed;
        return LSTATUS(ERROR_SUCCESS);
    }
    // Sizes are in bytes. For a REG_DWORD and a *size of 2, nothing is copied, *size becomes 4 and
    // the caller can retry.
    if (*size < needed) {
        *size = needed;
        return LSTATUS(ERROR_MORE_DATA);
    }
    std::memcpy(data, bytes.data(), bytes.size());
    *size = needed;
    return LSTATUS(ERROR_SUCCESS);
}

LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    const auto path = PathOf(key);
    if (!path)
        return LSTATUS(ERROR_INVALID_HANDLE);
    // Converted before the store is called, so malformed input changes nothing.
    const auto value = FromBytes(type, data, size);
    if (!value)
        return LSTATUS(ERROR_INVALID_PARAMETER);
    return RegistryStore::Instance().Write(*path, FromWide(name), *value);
}

LSTATUS RegDeleteValueW(HKEY key, const wchar_t* name) {
    const auto path = PathOf(key);
    if (!path)
        return LSTATUS(ERROR_INVALID_HANDLE);
    const LONG status = RegistryStore::Instance().DeleteValue(*path, FromWide(name));
    return status == LONG(ERROR_KEY_DELETED) ? LSTATUS(ERROR_KEY_DELETED) : status;
}

LSTATUS RegDeleteKeyW(HKEY parent, const wchar_t* subKey) {
    const auto base = PathOf(parent);
    if (!base)
        return LSTATUS(ERROR_INVALID_HANDLE);
    // Handles already open on the deleted key stay in the table until they are closed.
    return RegistryStore::Instance().DeleteKey(RegistryStore::Join(*base, FromWide(subKey)));
}

LSTATUS RegCloseKey(HKEY key) {
    // The root is not in the table, so closing it succeeds without effect.
    if (key == HKEY_CURRENT_USER)
        return LSTATUS(ERROR_SUCCESS);
    auto& keys = Keys();
    std::lock_guard lock(keys.lock);
    // Closing the same handle twice gives ERROR_INVALID_HANDLE the second time.
    return keys.paths.erase(reinterpret_cast<ULONG_PTR>(key)) ? LSTATUS(ERROR_SUCCESS)
                                                              : LSTATUS(ERROR_INVALID_HANDLE);
}

} // namespace win
