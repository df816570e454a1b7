#include "include/tevkor/engineering_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The bar diameters of the one design code the host ships, in catalogue order.
constexpr std::array<double, 12> StandardDiameters{6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 40, 50};
constexpr int StandardCatalogue = 0;
// Diameters closer than this count as equal.
constexpr double Tolerance = 1e-6;

} // namespace

struct EngCatalogInterpreter::Private {
    bool readOnly = true;
    std::vector<double> diameters;
};

EngCatalogInterpreter::EngCatalogInterpreter(bool readOnly) : d(std::make_unique<Private>()) {
    d->readOnly = readOnly;
}

EngCatalogInterpreter::~EngCatalogInterpreter() = default;

bool EngCatalogInterpreter::InitializeDiameters(int catalogue) {
    d->diameters.clear();
    if (catalogue != CurrentCatalogue && catalogue != StandardCatalogue)
        return false;
    d->diameters.assign(StandardDiameters.begin(), StandardDiameters.end());
    return true;
}

int EngCatalogInterpreter::GetIndexOfBarDiameter(double diameter, int mode) const {
    if (!std::isfinite(diameter) || d->diameters.empty())
        return -1;
    int best = -1;
    for (int i = 0; i < int(d->diameters.size()); ++i) {
        const double candidate = d->diameters[size_t(i)];
        const double distance = std::abs(candidate - diameter);
        switch (mode) {
        case Exact:
            if (distance <= Tolerance)
                return i;
            break;
        case NextLarger:
            if (candidate + Tolerance >= diameter && (best < 0 || candidate < d->diameters[size_t(best)]))
                best = i;
            break;
        case Nearest:
            if (best < 0 || distance < std::abs(d->diameters[size_t(best)] - diameter))
                best = i;
            break;
        default:
            return -1;
        }
    }
    return best;
}

std::vector<double> EngCatalogInterpreter::GetBarDiameters(bool sorted) const {
    std::vector<double> list = d->diameters;
    if (sorted)
        std::sort(list.begin(), list.end());
    return list;
}
