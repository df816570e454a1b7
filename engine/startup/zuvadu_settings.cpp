/*
 * Reads and writes integer debug settings as DWORD values of one key under HKEY_CURRENT_USER. The
 * key's path is built from a base that the host's registry library supplies, and is cached under
 * g_pathLock once found. Each accessor holds a SettingsKey for the length of its call; as that
 * creates a missing key, even a read or an existence check can change the registry.
 */
#include "engine/startup/zuvadu_settings.h"

#include "platform/win/libraries.h"
#include "platform/win/registry.h"

#include <array>
#include <mutex>

namespace {

constexpr wchar_t kRegistryLibrary[] = L"TevKor_RegistryAccess.dll";
constexpr char kRegistryBaseExport[] = "DOTNET_GetResRegBaseStr";
constexpr wchar_t kSettingsSuffix[] = L"\\Settings\\ZuvaduVadovezer";
constexpr int kRegistryBaseCapacity = 260;

using RegistryBaseFunction = int (*)(wchar_t* buffer, int capacity);

// Written as 0 when missing, in this order.
constexpr std::array<const wchar_t*, 8> kDefaultOffSettings{
    ZuvaduSetting::MFCConvertedToWPF,      ZuvaduSetting::WinFormsConvertedToWPF,
    ZuvaduSetting::DebugWPFLocalizedTexts, ZuvaduSetting::WPFTestMessageOn,
    ZuvaduSetting::WPFWindowDebugMenu,     ZuvaduSetting::WPFBinaryDataTest,
    ZuvaduSetting::WPFForcedGenerateSVG,   ZuvaduSetting::ShowControlBkColorStatus,
};

// Guards the two strings below.
std::mutex g_pathLock;
std::wstring g_registryBase;
std::wstring g_settingsPath;

// Asks the host's registry library for its base; empty when it, or its export, is missing.
std::wstring QueryRegistryBase() {
    std::wstring base;
    win::HMODULE library = win::LoadLibraryW(kRegistryLibrary);
    if (!library)
        return base;
    if (auto function =
            reinterpret_cast<RegistryBaseFunction>(win::GetProcAddress(library, kRegistryBaseExport))) {
        // Zero-filled, so the base stays empty if the function writes nothing; its return value is
        // not used.
        std::array<wchar_t, kRegistryBaseCapacity> buffer{};
        function(buffer.data(), kRegistryBaseCapacity);
        // Ends the text even if the function filled the whole buffer, which leaves at most 259
        // characters.
        buffer.back() = L'\0';
        base = buffer.data();
    }
    win::FreeLibrary(library);
    return base;
}

// Opens the settings key; when it is missing, creates it and reports that it was missing.
struct SettingsKey {
    win::HKEY key = nullptr;
    bool existed = false;

    // Afterwards `key` is either open or null. `existed` stays false for a key created here, so
    // callers can tell a fresh, empty key from one that was there.
    SettingsKey(win::REGSAM access) {
        const std::wstring path = ZuvaduVadovezerSettingsPath();
        existed =
            win::RegOpenKeyExW(win::HKEY_CURRENT_USER, path.c_str(), 0, access, &key) == win::ERROR_SUCCESS;
        if (!existed) {
            key = nullptr;
            createResult = win::RegCreateKeyW(win::HKEY_CURRENT_USER, path.c_str(), &key);
            if (createResult != win::ERROR_SUCCESS)
                key = nullptr;
        }
    }
    ~SettingsKey() {
        if (key)
            win::RegCloseKey(key);
    }
    // A copy would close the same handle twice.
    SettingsKey(const SettingsKey&) = delete;
    SettingsKey& operator=(const SettingsKey&) = delete;

    long createResult = win::ERROR_SUCCESS;
};

long WriteDword(win::HKEY key, const wchar_t* name, int value) {
    const win::DWORD data = static_cast<win::DWORD>(value);
    return win::RegSetValueExW(key, name, 0, win::REG_DWORD, reinterpret_cast<const win::BYTE*>(&data),
                               sizeof data);
}

} // namespace

// While the base is empty, each call asks the library again, so a library that becomes available
// later is still picked up. The query runs with the lock held, and std::mutex is not recursive:
// nothing called from there may come back to this function.
std::wstring ZuvaduVadovezerSettingsPath() {
    std::lock_guard guard(g_pathLock);
    if (g_registryBase.empty()) {
        g_registryBase = QueryRegistryBase();
        // Built once, from the first base the host gives.
        if (!g_registryBase.empty() && g_settingsPath.empty())
            g_settingsPath = g_registryBase + kSettingsSuffix;
    }
    return g_settingsPath;
}

// Returns 0 for a missing value, for one that is not a DWORD and for a failed read, so a stored 0
// looks the same; isZuvaduVadovezerDebugIntValueCreated tells whether a value exists. The 0 is
// written just when the key itself was missing, not when an existing key lacks the value.
int getZuvaduVadovezerDebugIntValue(const wchar_t* name) {
    SettingsKey settings(win::KEY_READ);
    if (!settings.existed) {
        if (settings.key)
            WriteDword(settings.key, name, 0);
        return 0;
    }
    win::DWORD type = 0;
    win::DWORD data = 0;
    win::DWORD size = sizeof data;
    if (win::RegQueryValueExW(settings.key, name, nullptr, &type, reinterpret_cast<win::BYTE*>(&data),
                              &size) != win::ERROR_SUCCESS ||
        type != win::REG_DWORD)
        return 0;
    return static_cast<int>(data);
}

// Returns a Windows error code, ERROR_SUCCESS when the value was written.
long setZuvaduVadovezerDebugIntValue(const wchar_t* name, int value) {
    // A missing key is created and written, so that a first start keeps what it sets.
    SettingsKey settings(win::KEY_ALL_ACCESS);
    if (!settings.key)
        return settings.createResult != win::ERROR_SUCCESS ? settings.createResult
                                                           : long(win::ERROR_ACCESS_DENIED);
    return WriteDword(settings.key, name, value);
}

int isZuvaduVadovezerDebugIntValueCreated(const wchar_t* name) {
    SettingsKey settings(win::KEY_READ);
    if (!settings.existed)
        return 0;
    // Null outputs ask just whether the value is there; its type does not matter.
    return win::RegQueryValueExW(settings.key, name, nullptr, nullptr, nullptr, nullptr) == win::ERROR_SUCCESS
               ? 1
               : 0;
}

void EnsureZuvaduVadovezerRegistryDefaults() {
    // Set to 1 on each call, replacing a stored value, whereas the settings in the loop keep what
    // they have.
    setZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML, 1);
    for (const wchar_t* name : kDefaultOffSettings) {
        if (!isZuvaduVadovezerDebugIntValueCreated(name))
            setZuvaduVadovezerDebugIntValue(name, 0);
    }
}
