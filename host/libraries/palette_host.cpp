#include "include/tevkor/palette_host.h"

#include <QString>

#include <array>
#include <atomic>

namespace {

std::atomic<ITevPaletteManager*> g_manager{nullptr};

// The host's standalone palettes (library, layer, object, navigator, styles, quick access and task
// palettes): they close themselves, so the palettes of the framework leave their close button alone.
constexpr std::array<const wchar_t*, 7> StandaloneContainers{
    L"0B3A5E21-6C1D-4F8A-9E27-5D4C3B2A1F01", L"1C4B6F32-7D2E-4A9B-8F38-6E5D4C3B2A02",
    L"2D5C7A43-8E3F-4BAC-9A49-7F6E5D4C3B03", L"3E6D8B54-9F4A-4CBD-AB5A-8A7F6E5D4C04",
    L"4F7E9C65-AA5B-4DCE-BC6B-9B8A7F6E5D05", L"5A8FAD76-BB6C-4EDF-CD7C-AC9B8A7F6E06",
    L"6B9ABE87-CC7D-4FEA-DE8D-BDAC9B8A7F07",
};

} // namespace

ITevPaletteManager* getPaletteManagerInstance() {
    return g_manager.load();
}

ITevPaletteManager* SetPaletteManagerInstance(ITevPaletteManager* manager) {
    return g_manager.exchange(manager);
}

const wchar_t* PaletteHost_ApplicationRegistryKey() {
    return L"Tevrand";
}

const wchar_t* PaletteHost_ProfileName() {
    return L"Korvane";
}

bool PaletteHost_IsStandaloneContainer(const wchar_t* containerUuid) {
    if (!containerUuid)
        return false;
    const QString id = QString::fromWCharArray(containerUuid);
    for (const wchar_t* standalone : StandaloneContainers) {
        if (id.compare(QString::fromWCharArray(standalone), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
