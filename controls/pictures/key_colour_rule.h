#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/win/types.h"

#include <cstddef>
#include <cstdint>

namespace KorvaneWpfControls {

// Owner-drawn bitmaps are filled with this GDI colour (red 0xC0, green 0xC0, blue 0xC1) before drawing.
inline constexpr win::COLORREF KorvaneKeyColour = 0xC1C0C0;

// Makes 32-bit pixels (blue, green, red, alpha in memory) opaque, except those that still have the key
// colour, which become fully transparent. `byteCount` beyond the last whole pixel is ignored.
FORMLOOM_EXPORT void ApplyKeyColourRule(std::uint8_t* pixels, std::size_t byteCount);

// The pixel size an owner-drawn picture of `value` device-independent units gets on a screen of `factor`
// (logical DPI / 96). Without DPI-dependent drawing, or up to factor 1, it is the value cut to a whole
// number. Above 1.49 with `keepParity`, an odd size stays odd and an even one even.
FORMLOOM_EXPORT int DrawnPixelSize(double value, double factor, bool dpiDependent, bool keepParity);

// The disabled look of a drawn picture: inside `rect`, every second pixel in checkerboard order (those
// whose x + y is even) takes `greyText`; the others stay.
void ApplyDisabledEffect(win::HDC dc, const win::RECT& rect, win::COLORREF greyText);

} // namespace KorvaneWpfControls
