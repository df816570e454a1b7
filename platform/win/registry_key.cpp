/*
 * Offers typed access to one key by path, without handles. Open and Create fix the path once, and
 * every later call looks the key up again in RegistryStore. An object therefore keeps no lock and
 * does not keep its key alive: once the key is deleted, reads come back empty and writes return
 * false.
 */
#include "platform/win/registry_key.h"

#include "platform/win/registry_store.h"

namespace win {

using detail::RegistryStore;
using detail::RegistryValue;

namespace {

template <class T> std::optional<T> ReadAs(const QString& path, const QString& name, DWORD type) {
    RegistryValue value;
    // The type is compared before std::get, which throws when T is not the alternative held.
    // Callers must pair T with its type, such as DWORD with REG_DWORD.
    if (RegistryStore::Instance().Read(path, name, value) != LONG(ERROR_SUCCESS) || value.type != type)
        return std::nullopt;
    return std::get<T>(value.data);
}

} // namespace

std::optional<RegistryKey> RegistryKey::Open(const QString& path) {
    if (!RegistryStore::Instance().KeyExists(path))
        return std::nullopt;
    // Normalising leaves letter case alone, so Path() shows the caller's spelling even when the
    // key was created with another.
    return RegistryKey(RegistryStore::Normalise(path));
}

std::optional<RegistryKey> RegistryKey::Create(const QString& path) {
    if (RegistryStore::Instance().CreateKey(path, nullptr) != LONG(ERROR_SUCCESS))
        return std::nullopt;
    return RegistryKey(RegistryStore::Normalise(path));
}

std::optional<DWORD> RegistryKey::ReadDword(const QString& name) const {
    return ReadAs<DWORD>(m_path, name, REG_DWORD);
}

std::optional<QString> RegistryKey::ReadString(const QString& name) const {
    return ReadAs<QString>(m_path, name, REG_SZ);
}

std::optional<QStringList> RegistryKey::ReadMultiString(const QString& name) const {
    return ReadAs<QStringList>(m_path, name, REG_MULTI_SZ);
}

bool RegistryKey::HasValue(const QString& name) const {
    RegistryValue value;
    return RegistryStore::Instance().Read(m_path, name, value) == LONG(ERROR_SUCCESS);
}

bool RegistryKey::WriteDword(const QString& name, DWORD value) const {
    return RegistryStore::Instance().Write(m_path, name, RegistryValue{REG_DWORD, value}) ==
           LONG(ERROR_SUCCESS);
}

bool RegistryKey::WriteString(const QString& name, const QString& value) const {
    return RegistryStore::Instance().Write(m_path, name, RegistryValue{REG_SZ, value}) == LONG(ERROR_SUCCESS);
}

bool RegistryKey::DeleteValue(const QString& name) const {
    // Also false when there was no such value.
    return RegistryStore::Instance().DeleteValue(m_path, name) == LONG(ERROR_SUCCESS);
}

} // namespace win
