#pragma once

#include <QString>

// The host's folders on this system: one root under the user's data folder (XDG), one subfolder per
// folder kind. Internal to the host's libraries.
namespace tevkor::detail {

// The native path of a folder kind, created when missing; empty for an unknown kind.
QString KorvaneFolder(const QString& kind);
// The host form of a native path: backslashes, as the framework's path texts are written.
std::wstring HostPathForm(const QString& nativePath, bool trailingBackslash);

} // namespace tevkor::detail
