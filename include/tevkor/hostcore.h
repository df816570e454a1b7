#pragma once

#include "include/tevkor/tevkor_export.h"

// The host core, loaded by name ("hostcore.dll"): objects of the host made by export-instance type.

// Export-instance types the host core makes.
namespace ExportInstanceType {
inline constexpr int LayerFunctions = 35;
} // namespace ExportInstanceType

// The host's layer functions (export instance 35). Slots in declaration order.
class ILayerFunctions {
public:
    // The active layer of the current document.
    virtual int GetActiveLayerNumber() = 0;
    // Makes another layer active; false for a number of 0 or less.
    virtual bool SetActiveLayerNumber(int layer) = 0;

protected:
    ~ILayerFunctions() = default;
};

extern "C" {
// Makes an object of the type into `*instance`; 1 on success, 0 (and null) for an unknown type.
TEVKOR_EXPORT int CreateExportInstance(int type, void** instance);
// Destroys an object made by CreateExportInstance; 1 on success, 0 for null or an unknown type.
TEVKOR_EXPORT int DestroyExportInstance(int type, void* instance);
}
