#pragma once

#include "include/formloom/formloom_export.h"

#include <QPainterPath>
#include <QString>

#include <optional>

namespace KorvaneWpfControls {

// Reads the path mini-language of vector pictures: an optional fill rule (F0 even-odd, F1 non-zero), then
// M, L, H, V, C, S, Q, T, A and Z, absolute in capitals and relative in small letters, numbers separated
// by blanks or commas. Nullopt for anything else, a missing number or a non-finite one.
FORMLOOM_EXPORT std::optional<QPainterPath> ParsePathGeometry(const QString& data);

// Reads "x,y x,y ..." point lists (Polyline, Polygon); nullopt for an odd count or a bad number.
std::optional<QPolygonF> ParsePointList(const QString& points);

} // namespace KorvaneWpfControls
