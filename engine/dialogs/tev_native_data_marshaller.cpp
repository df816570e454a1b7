#include "engine/dialogs/tev_native_data_marshaller.h"

ITevNativeDataMarshaller::~ITevNativeDataMarshaller() = default;
