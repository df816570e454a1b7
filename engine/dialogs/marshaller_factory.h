#pragma once

#include "engine/dialogs/tev_native_data_marshaller.h"
#include "include/formloom/formloom_export.h"

#include <QString>

#include <memory>

// Creates marshallers of other modules by name, for managed callers that pick their own.
class MarshallerFactory {
public:
    // The class created late-bound from the module; null when nothing was created or it is no marshaller.
    static std::shared_ptr<ITevNativeDataMarshaller> CreateMarshaller(const QString& assemblyName,
                                                                      const QString& marshallerTypeName);
};
