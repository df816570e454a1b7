#pragma once

// Internal to platform/win: the tree behind HKEY_CURRENT_USER, kept in one file.

#include "platform/win/types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace win::detail {

// One value: DWORD, string, multi-string or bytes.
struct RegistryValue {
    DWORD type = REG_NONE;
    std::variant<DWORD, QString, QStringList, QByteArray> data;
};

// Keys by path (backslashes, case-insensitive, case kept). Every change is written through the atomic
// writer at once; a change whose write fails is undone, so memory and file never disagree. Thread-safe.
class RegistryStore {
public:
    static RegistryStore& Instance();

    // Moves the store to `folder` (the file is folder/registry.json) and forgets what was loaded.
    void SetRoot(const QString& folder);
    QString Root();
    QString FilePath();

    // The canonical form of a key path: backslashes, no empty parts.
    static QString Normalise(const QString& path);
    static QString Join(const QString& parent, const QString& child);

    bool KeyExists(const QString& path);
    // Creates the key and its parents; ERROR_SUCCESS, or ERROR_WRITE_FAULT when the file cannot be written.
    LONG CreateKey(const QString& path, bool* created);
    // Deletes a key without subkeys.
    LONG DeleteKey(const QString& path);
    // ERROR_FILE_NOT_FOUND for a missing value, ERROR_KEY_DELETED for a missing key.
    LONG Read(const QString& path, const QString& name, RegistryValue& value);
    LONG Write(const QString& path, const QString& name, const RegistryValue& value);
    LONG DeleteValue(const QString& path, const QString& name);

private:
    struct Key {
        QString path;                                                // as first created
        std::map<QString, std::pair<QString, RegistryValue>> values; // by lower-case name
    };
    using Keys = std::map<QString, Key>; // by lower-case path; the root is ""

    void LoadLocked();
    bool SaveLocked();
    // Runs `change` on the keys and writes them; on a failed write the old keys come back.
    template <class F> LONG Change(F&& change);

    std::mutex m_lock;
    QString m_root;
    bool m_loaded = false;
    Keys m_keys;
};

} // namespace win::detail
