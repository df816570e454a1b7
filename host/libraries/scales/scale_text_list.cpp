/*
 * Serves a fixed table of drawing scales by index, gated by a flag that MAST_make_liste sets under
 * g_lock. Until a build has succeeded the count is 0 and the table lookups report nothing, so
 * callers build first, then ask for the count, then read rows. The short list of basic
 * denominators needs no build and stays available as the fallback.
 */
#include "include/tevkor/scales.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct ScaleLine {
    int denominator;
    const wchar_t* description;
};

// The scale texts of the host: the usual scales of building drawings with what each is used for.
constexpr std::array<ScaleLine, 12> ScaleLines{{
    {1, L"Full size"},
    {5, L"Detail"},
    {10, L"Detail"},
    {20, L"Detail"},
    {25, L""},
    {50, L"Working drawing"},
    {100, L"Design drawing"},
    {200, L"Design drawing"},
    {250, L""},
    {500, L"Site plan"},
    {1000, L"Site plan"},
    {2500, L""},
}};

// The fallback when the list cannot be built.
constexpr std::array<int, 6> BasicDenominators{1, 10, 50, 100, 500, 1000};

std::mutex g_lock;
bool g_built = false;
std::atomic<bool> g_buildFails{false};

// Takes g_lock itself, so code that already holds the lock must read g_built directly: std::mutex
// is not recursive.
bool Built() {
    std::lock_guard lock(g_lock);
    return g_built;
}

} // namespace

// Returns 0 on success and 1 on failure. A failing build also withdraws a list that was built
// before.
int MAST_make_liste() {
    std::lock_guard lock(g_lock);
    g_built = !g_buildFails;
    return g_built ? 0 : 1;
}

int get_MAST_anzahl_eintraege() {
    return Built() ? int(ScaleLines.size()) : 0;
}

double get_MAST_zahlenwerte(int index) {
    if (!Built() || index < 0 || index >= int(ScaleLines.size()))
        return 0.0;
    return double(ScaleLines[std::size_t(index)].denominator);
}

// An empty result counts as failure: index 4, field 2 is the blank description of scale 25 and
// returns false, while field 1 of the same row gives "25".
bool getSeparatedDataFromScaleTextLine(int index, int field, std::wstring& text) {
    text.clear();
    if (!Built() || index < 0 || index >= int(ScaleLines.size()))
        return false;
    const ScaleLine& line = ScaleLines[std::size_t(index)];
    switch (field) {
    case 0:
        ConvertMasstabNumberToMasstabString(line.denominator, text, false);
        break;
    case 1:
        text = std::to_wstring(line.denominator);
        break;
    case 2:
        text = line.description;
        break;
    default:
        break;
    }
    return !text.empty();
}

int get_basicScaleDenominatorsCount() {
    return int(BasicDenominators.size());
}

double get_basicScaleDenominatorValue(int index) {
    if (index < 0 || index >= int(BasicDenominators.size()))
        return 0.0;
    return double(BasicDenominators[std::size_t(index)]);
}

void MAST_SetBuildFailsForTesting(bool fails) {
    std::lock_guard lock(g_lock);
    g_buildFails = fails;
    g_built = false;
}
