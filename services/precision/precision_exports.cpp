#include "include/formloom/precision_for_measurement_units.h"

#include "services/precision/precision_collection_manager.h"

// Native code and the store number the units alike; the two enumerations must not drift apart.
static_assert(int(_MeasurementUnitTypeEnum::longitudinal_mm) ==
              PrecisionCollectionHandler::PrecisionPrescription::longitudinal_mm);
static_assert(int(_MeasurementUnitTypeEnum::longitudinal_feet) ==
              PrecisionCollectionHandler::PrecisionPrescription::longitudinal_feet);
static_assert(int(_MeasurementUnitTypeEnum::area_mm) ==
              PrecisionCollectionHandler::PrecisionPrescription::area_mm);
static_assert(int(_MeasurementUnitTypeEnum::area_feet) ==
              PrecisionCollectionHandler::PrecisionPrescription::area_feet);
static_assert(int(_MeasurementUnitTypeEnum::volume_mm) ==
              PrecisionCollectionHandler::PrecisionPrescription::volume_mm);
static_assert(int(_MeasurementUnitTypeEnum::volume_feet) ==
              PrecisionCollectionHandler::PrecisionPrescription::volume_feet);
static_assert(int(_MeasurementUnitTypeEnum::angle_deg) ==
              PrecisionCollectionHandler::PrecisionPrescription::angle_deg);
static_assert(int(_MeasurementUnitTypeEnum::angle_gon) ==
              PrecisionCollectionHandler::PrecisionPrescription::angle_gon);
static_assert(int(_MeasurementUnitTypeEnum::gradient_angle) ==
              PrecisionCollectionHandler::PrecisionPrescription::gradient_angle);
static_assert(int(_MeasurementUnitTypeEnum::gradient_promile) ==
              PrecisionCollectionHandler::PrecisionPrescription::gradient_promile);
static_assert(int(_MeasurementUnitTypeEnum::gradient_promile) + 1 ==
              PrecisionCollectionHandler::PrecisionPrescription::EndOfUnitType);

using PrecisionCollectionHandler::PrecisionCollectionManager;
using PrecisionCollectionHandler::PrecisionPrescription;

namespace {

PrecisionPrescription::MeasurementUnitTypeEnum ToManaged(_MeasurementUnitTypeEnum unit) {
    return PrecisionPrescription::ConvertMeasurementUnitType(static_cast<int>(unit));
}

} // namespace

void PopulatePrecisionCollection() {
    PrecisionCollectionManager& manager = PrecisionCollectionManager::GetInstance();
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
