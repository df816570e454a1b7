#include "include/tevkor/scales.h"

#include <array>

namespace {

// The usual scales of building drawings, from details to site plans.
constexpr std::array<int, 16> BuildingScales{1,   2,   5,   10,  20,   25,   50,   75,
                                             100, 200, 250, 500, 1000, 2000, 2500, 5000};

} // namespace

void ConvertMasstabNumberToMasstabString(int denominator, std::wstring& text, bool withSpaces) {
    text.clear();
    if (denominator <= 0)
        return;
    text = withSpaces ? L"1 : " : L"1:";
    text += std::to_wstring(denominator);
}

double CTevMasstabComboBox::GetMasstabValue(int index) {
    if (index < 0 || index >= int(BuildingScales.size()))
        return 0.0;
    return double(BuildingScales[std::size_t(index)]);
}

std::vector<int> HostScales_List() {
    return {BuildingScales.begin(), BuildingScales.end()};
}
