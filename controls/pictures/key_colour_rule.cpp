/*
 * Holds the pixel arithmetic of owner drawing: which pixels become transparent, which are greyed
 * when disabled, and how many pixels a size in units takes. The functions keep no state, and sizes
 * are cut towards zero, never rounded.
 */
#include "controls/pictures/key_colour_rule.h"

#include "platform/win/device_context.h"

#include <cmath>
#include <limits>

namespace KorvaneWpfControls {

namespace {

constexpr double ScalingStart = 1.0;
// From this factor on, scaling can turn an odd size into an even one, which shifts centred lines.
constexpr double ParityCorrectionStart = 1.49;

// Converting a double outside the int range is undefined in C++, so such values are clamped first;
// NaN and the infinities give 0.
int CutToInt(double value) {
    if (!std::isfinite(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace

void ApplyKeyColourRule(std::uint8_t* pixels, std::size_t byteCount) {
    if (!pixels)
        return;
    for (std::size_t i = 0; i + 4 <= byteCount; i += 4) {
        std::uint8_t* p = pixels + i;
        // Puts the bytes in COLORREF order, blue highest: memory bytes C1 C0 C0 give 0xC1C0C0 and
        // so alpha 0.
        const win::COLORREF colour = (win::COLORREF(p[0]) << 16) | (win::COLORREF(p[1]) << 8) | p[2];
        p[3] = colour == KorvaneKeyColour ? 0 : 255;
    }
}

void ApplyDisabledEffect(win::HDC dc, const win::RECT& rect, win::COLORREF greyText) {
    if (!dc)
        return;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left + ((rect.left + y) % 2 != 0 ? 1 : 0); x < rect.right; x += 2)
            win::SetPixel(dc, x, y, greyText);
}

int DrawnPixelSize(double value, double factor, bool dpiDependent, bool keepParity) {
    const int unscaled = CutToInt(value);
    if (!dpiDependent || !std::isfinite(factor) || factor <= ScalingStart)
        return unscaled;
    // For 15 units at factor 1.5, 22.5 is cut to 22; 15 is odd, so the result is 21.
    int n = CutToInt(factor * value);
    if (factor > ParityCorrectionStart && keepParity && (n % 2 != 0) != (unscaled % 2 != 0))
        --n;
    return n;
}

} // namespace KorvaneWpfControls
