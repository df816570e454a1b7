#pragma once

#include "include/tevkor/tevkor_export.h"

#include <QImage>
#include <QString>

// The host's icon store: icons by number, drawn from the Breeze icon theme.

// The range of icon numbers.
constexpr int IconNumberFirst = 100;
constexpr int IconNumberLast = 99999;

// The icon-theme name of an icon number; empty when the number has no icon or lies outside the range.
TEVKOR_EXPORT QString IconStore_GetIconName(int iconNumber);
// The SVG file of an icon number drawn closest to `size` pixels; empty when none is installed.
TEVKOR_EXPORT QString IconStore_GetIconFile(int iconNumber, int size);
// The icon drawn as a square of `size` device-independent pixels for the device pixel ratio `dpiScale`
// (the image carries the ratio). A null image when the number has no icon, or for a size or scale that is
// not positive and finite.
TEVKOR_EXPORT QImage IconStore_GetIcon(int iconNumber, int size, double dpiScale);
