/*
 * Supplies fixed symbol sizes in millimetres, and an empty list for an unknown id.
 */
#include "include/tevkor/general_utils.h"

namespace Korvane {

namespace {

constexpr double MillimetresPerInch = 25.4;

} // namespace

std::vector<double> PredefinedValuesManager::GetPredefinedValues(int list) {
    switch (list) {
    case SymbolSizesMetric:
        return {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 7.0, 10.0};
    // Both imperial lists share sizes converted from inches, for example 0.125 * 25.4 = 3.175.
    case SymbolSizesImperialDecimal:
    case SymbolSizesImperial: {
        std::vector<double> sizes;
        for (const double inches : {0.0625, 0.09375, 0.125, 0.1875, 0.25, 0.375, 0.5})
            sizes.push_back(inches * MillimetresPerInch);
        return sizes;
    }
    default:
        return {};
    }
}

} // namespace Korvane
