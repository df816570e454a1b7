#pragma once

#include "include/formloom/formloom_export.h"

#include <QVariantList>

namespace WpfGuiHelpers {

// True when the values are equal in pairs (first with second, third with fourth, ...); an odd last value
// is ignored. Two nulls are equal; a null and a value are not.
FORMLOOM_EXPORT bool EqualInPairs(const QVariantList& values);

} // namespace WpfGuiHelpers
