#pragma once

// HKEY_CURRENT_USER in the Windows form. The keys live in one file, <root>/registry.json, where the root
// is the user's configuration folder + "/formloom" unless SetRegistryRoot moved it. Every change is
// written at once through the atomic writer; a change that cannot be written is not kept and the call
// returns ERROR_WRITE_FAULT.
//
// Strings travel as wchar_t with their terminating zero; REG_MULTI_SZ as zero-terminated strings followed
// by one more zero. Values are REG_DWORD, REG_SZ, REG_MULTI_SZ or REG_BINARY.

#include "platform/export.h"
#include "platform/win/types.h"

#include <QString>

namespace win {

// Moves the registry to `folder` (tests give every test its own) and forgets what was loaded.
PLATFORM_EXPORT void SetRegistryRoot(const QString& folder);
// The folder that holds the registry file.
PLATFORM_EXPORT QString RegistryRoot();

PLATFORM_EXPORT LSTATUS RegCreateKeyExW(HKEY parent, const wchar_t* subKey, DWORD reserved, wchar_t* keyClass,
                                        DWORD options, REGSAM access, void* security, HKEY* result,
                                        DWORD* disposition);
PLATFORM_EXPORT LSTATUS RegCreateKeyW(HKEY parent, const wchar_t* subKey, HKEY* result);
// ERROR_FILE_NOT_FOUND for a missing key.
PLATFORM_EXPORT LSTATUS RegOpenKeyExW(HKEY parent, const wchar_t* subKey, DWORD options, REGSAM access,
                                      HKEY* result);
// With `data` null only the type and size are reported; a buffer too small gives ERROR_MORE_DATA and the
// size needed.
PLATFORM_EXPORT LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, DWORD* reserved, DWORD* type,
                                         BYTE* data, DWORD* size);
PLATFORM_EXPORT LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, DWORD reserved, DWORD type,
                                       const BYTE* data, DWORD size);
PLATFORM_EXPORT LSTATUS RegDeleteValueW(HKEY key, const wchar_t* name);
// Deletes a key without subkeys.
PLATFORM_EXPORT LSTATUS RegDeleteKeyW(HKEY parent, const wchar_t* subKey);
PLATFORM_EXPORT LSTATUS RegCloseKey(HKEY key);

} // namespace win
