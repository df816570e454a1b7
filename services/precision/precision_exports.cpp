/*
 * Plain functions over the one shared collection manager; a unit argument is converted to the
 * collection's own enumeration before it reaches a lookup.
 */
#include "include/formloom/precision_for_measurement_units.h"

#include "services/precision/precision_collection_manager.h"

using PrecisionCollectionHandler::PrecisionCollectionManager;
using PrecisionCollectionHandler::PrecisionPrescription;

namespace {

// Numbers outside 0 to 27 arrive as UndefinedUnitType, so the two lookups below pass on either a
// table unit or that one value.
PrecisionPrescription::MeasurementUnitTypeEnum ToManaged(_MeasurementUnitTypeEnum unit) {
    return PrecisionPrescription::ConvertMeasurementUnitType(static_cast<int>(unit));
}

} // namespace

void PopulatePrecisionCollection() {
    PrecisionCollectionManager& manager = PrecisionCollectionManager::GetInstance();
    // The clear has to precede the load; the other way round it would discard what was just
    // loaded.
    manager.ClearPrecisionCollection();
    manager.LoadPrecisionCollection();
}

void StorePrecisionCollection() {
    PrecisionCollectionManager::GetInstance().SavePrecisionCollection();
}

int GetPrecisionPrescription(_MeasurementUnitTypeEnum unit) {
    return PrecisionCollectionManager::GetInstance().getPrecisionPrescription(ToManaged(unit));
}

int GetUnitTypeDescrTextID(_MeasurementUnitTypeEnum unit) {
    return PrecisionCollectionManager::getUnitTypeDescrTextID(ToManaged(unit));
}
