#pragma once

#include "services/precision/precision_prescription.h"

#include <QString>

#include <vector>

namespace PrecisionCollectionHandler {

// The content of the precision file: a version and one prescription per unit, in file order.
struct PrecisionCollection {
    // The version text; null when the file has none. Defaults are version "1".
    QString VersionNumber;
    // The prescriptions; the first one of a unit is the one that counts.
    std::vector<PrecisionPrescription> PrecisionCollectionItemList;
};

} // namespace PrecisionCollectionHandler
