#include "include/tevkor/resource_store.h"

#include <atomic>

namespace {

std::atomic<int> g_lengthUnit{int(KorvaneLengthUnit::Millimetre)};

} // namespace

KorvaneLengthUnit GetCurrentLengthUnit() {
    return KorvaneLengthUnit(g_lengthUnit.load());
}

bool SetCurrentLengthUnit(int unit) {
    if (unit < int(KorvaneLengthUnit::Millimetre) || unit > int(KorvaneLengthUnit::Foot))
        return false;
    g_lengthUnit = unit;
    return true;
}

bool IsImperialLengthUnit(KorvaneLengthUnit unit) {
    return unit == KorvaneLengthUnit::Inch || unit == KorvaneLengthUnit::Foot;
}
