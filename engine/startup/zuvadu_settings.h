#pragma once

#include "include/formloom/formloom_export.h"

#include <string>

// The framework's DWORD settings under HKEY_CURRENT_USER, in the key made of the host's registry base and
// "\Settings\ZuvaduVadovezer". Non-zero means on.

// Names of the settings.
namespace ZuvaduSetting {
inline constexpr wchar_t WPFFromXAML[] = L"WPFFromXAML";
inline constexpr wchar_t MFCConvertedToWPF[] = L"MFCConvertedToWPF";
inline constexpr wchar_t WinFormsConvertedToWPF[] = L"WinFormsConvertedToWPF";
inline constexpr wchar_t DebugWPFLocalizedTexts[] = L"DebugWPFLocalizedTexts";
inline constexpr wchar_t WPFTestMessageOn[] = L"WPFTestMessageOn";
inline constexpr wchar_t WPFWindowDebugMenu[] = L"WPFWindowDebugMenu";
inline constexpr wchar_t WPFBinaryDataTest[] = L"WPFBinaryDataTest";
inline constexpr wchar_t WPFForcedGenerateSVG[] = L"WPFForcedGenerateSVG";
inline constexpr wchar_t ShowControlBkColorStatus[] = L"ShowControlBkColorStatus";
inline constexpr wchar_t ActionsLogEnabled[] = L"ActionsLogEnabled";
inline constexpr wchar_t WPFDialogLogEnabled[] = L"WPFDialogLogEnabled";
} // namespace ZuvaduSetting

// The value; 0 when missing. A missing key is created with the value 0 in it.
FORMLOOM_EXPORT int getZuvaduVadovezerDebugIntValue(const wchar_t* name);
// Writes the value, creating the key when missing. 0 on success, otherwise the system error of the failed
// create or write.
FORMLOOM_EXPORT long setZuvaduVadovezerDebugIntValue(const wchar_t* name, int value);
// 1 when the value exists, else 0. A missing key is created (empty).
FORMLOOM_EXPORT int isZuvaduVadovezerDebugIntValueCreated(const wchar_t* name);

// The settings key path; empty while the host supplies no registry base (the values then sit directly
// under HKEY_CURRENT_USER).
std::wstring ZuvaduVadovezerSettingsPath();

// Start-up defaults: "WPFFromXAML" set to 1, the other settings the host reads written as 0 when missing.
void EnsureZuvaduVadovezerRegistryDefaults();
