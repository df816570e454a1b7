/*
 * Converts between the host's packed colour numbers and QColor.
 */
#include "controls/levels/colour_numbers.h"

#include "include/tevkor/colour_dialog.h"

namespace KorvaneWpfControls {

namespace {
constexpr int RedShift = 16;
constexpr int GreenShift = 8;
constexpr unsigned ChannelMask = 0xFF;
} // namespace

QColor IntToColor(int rgb) {
    // Unsigned, so the shifts bring in zeros. 0xFF8000 gives red 255, green 128 and blue 0; bits
    // above 23 are masked away.
    const auto bits = unsigned(rgb);
    return QColor(int((bits >> RedShift) & ChannelMask), int((bits >> GreenShift) & ChannelMask),
                  int(bits & ChannelMask));
}

int ColorToInt(const QColor& colour) {
    double channels[3] = {double(colour.red()), double(colour.green()), double(colour.blue())};
    int number = 0;
    rgb_in_int_wandeln(&number, channels);
    return number;
}

} // namespace KorvaneWpfControls
