#pragma once

#include "platform/export.h"

#include <QString>

#include <optional>

namespace runtime {

// A type named with its module: "Formbridge!NativeDataMarshallers.IntListMarshaller".
struct PLATFORM_EXPORT TypeLocation {
    QString module;
    QString typeName;

    // Splits at the first "!"; nullopt when there is none or either side is empty.
    static std::optional<TypeLocation> Parse(QStringView location);
};

} // namespace runtime
