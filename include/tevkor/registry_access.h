#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's registry access: folders by tag and the registry base. The same functions are exported by the
// plug-in TevKor_RegistryAccess, which the framework loads by name.

// The host's registry base under HKEY_CURRENT_USER.
inline constexpr wchar_t kKorvaneRegistryBase[] = L"Software\\Tevrand\\Korvane";

// The folder of a tag: "STD" (office standard), "ETC" (installation data) or "USR" (user), without a
// trailing backslash; empty for any other tag or null. The folder is created on first use.
TEVKOR_EXPORT std::wstring QSYST_GetKorvaneFolderByTag(const wchar_t* tag);

// The edition query: 0 for the full edition, non-zero for the reduced one, which has no connect services.
TEVKOR_EXPORT int IsPellandorVersion();
// Sets what the edition query answers (the edition does at start-up; tests too).
TEVKOR_EXPORT void SetPellandorVersion(int reducedEdition);
