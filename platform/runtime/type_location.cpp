/*
 * Splits text at its first "!", so "A!B!C" gives "A" and "B!C".
 */
#include "platform/runtime/type_location.h"

namespace runtime {

std::optional<TypeLocation> TypeLocation::Parse(QStringView location) {
    const qsizetype bang = location.indexOf(QLatin1Char('!'));
    // An index of -1 means no "!", 0 an empty module part.
    if (bang <= 0 || bang + 1 >= location.size())
        return std::nullopt;
    return TypeLocation{location.left(bang).trimmed().toString(),
                        location.mid(bang + 1).trimmed().toString()};
}

} // namespace runtime
