#pragma once

#include "include/tevkor/tevkor_export.h"

#include <memory>
#include <vector>

// The host's engineering catalogue: the bar diameters of reinforcing steel, in millimetres.
class TEVKOR_EXPORT EngCatalogInterpreter {
public:
    // How GetIndexOfBarDiameter matches a diameter.
    enum MatchMode : int { Exact = 0, NextLarger = 1, Nearest = 2 };
    // The catalogue of the current design code.
    static constexpr int CurrentCatalogue = -1;

    // `readOnly` opens the catalogue for lookups only (the framework never changes it).
    explicit EngCatalogInterpreter(bool readOnly);
    ~EngCatalogInterpreter();
    EngCatalogInterpreter(const EngCatalogInterpreter&) = delete;
    EngCatalogInterpreter& operator=(const EngCatalogInterpreter&) = delete;

    // Loads the diameters of catalogue `catalogue` (CurrentCatalogue for the current design code); false for
    // an unknown catalogue, which leaves the list empty.
    bool InitializeDiameters(int catalogue);
    // The index of `diameter` in the list by `mode`; -1 when none matches or the diameter is not finite.
    int GetIndexOfBarDiameter(double diameter, int mode) const;
    // The diameters, smallest first when `sorted`, else in catalogue order.
    std::vector<double> GetBarDiameters(bool sorted) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
