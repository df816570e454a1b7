#pragma once

// A C++ face for one key of HKEY_CURRENT_USER (see registry.h for where keys live).

#include "platform/export.h"
#include "platform/win/types.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace win {

class PLATFORM_EXPORT RegistryKey {
public:
    // The key at `path` (backslashes) when it exists.
    static std::optional<RegistryKey> Open(const QString& path);
    // The key at `path`, created with its parents when missing; empty when that cannot be written.
    static std::optional<RegistryKey> Create(const QString& path);

    // The key's path below HKEY_CURRENT_USER.
    const QString& Path() const { return m_path; }

    // Typed reads: empty when the value is missing or of another kind.
    std::optional<DWORD> ReadDword(const QString& name) const;
    std::optional<QString> ReadString(const QString& name) const;
    std::optional<QStringList> ReadMultiString(const QString& name) const;
    // True when a value of that name exists.
    bool HasValue(const QString& name) const;

    // Typed writes: false when the key is gone or the file cannot be written.
    bool WriteDword(const QString& name, DWORD value) const;
    bool WriteString(const QString& name, const QString& value) const;
    bool DeleteValue(const QString& name) const;

private:
    explicit RegistryKey(QString path) : m_path(std::move(path)) {}
    QString m_path;
};

} // namespace win
