#include "include/tevkor/registry_access.h"
#include "include/tevkor/tevkor_export.h"

#include <cwchar>

// Copies the host's registry base into `buffer` of `capacity` wide characters (zero-terminated, cut to
// fit); returns the characters written without the zero.
extern "C" TEVKOR_EXPORT int DOTNET_GetResRegBaseStr(wchar_t* buffer, int capacity) {
    if (!buffer || capacity <= 0)
        return 0;
    const std::size_t length = std::wcslen(kKorvaneRegistryBase);
    const std::size_t n = length < static_cast<std::size_t>(capacity - 1) ? length : capacity - 1;
    std::wmemcpy(buffer, kKorvaneRegistryBase, n);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}
