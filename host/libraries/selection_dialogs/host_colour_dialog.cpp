/*
 * Lets the user pick a colour in a Qt dialog and carries it as one integer, red in bits 16 to 23,
 * green in 8 to 15, blue in 0 to 7. Callers obtain the object that shows the dialog from
 * CreateClass and hand it back to DestroyClass; an availability switch can make creation return
 * null.
 */
#include "include/tevkor/colour_dialog.h"
#include "include/tevkor/language_texts.h"

#include <QColorDialog>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace {

constexpr unsigned ColourDialogTitle = 1300950;
constexpr double ChannelMax = 255.0;
constexpr int RedShift = 16;
constexpr int GreenShift = 8;
constexpr unsigned ChannelMask = 0xFF;

std::atomic<bool> g_available{true};

// Clamps before rounding so lround stays within 0 to 255: 300.0 gives 255 and 127.5 gives 128. NaN
// and infinities become 0.
int Channel(double value) {
    return std::isfinite(value) ? int(std::lround(std::clamp(value, 0.0, ChannelMax))) : 0;
}

} // namespace

CKorvaneExport ALLG_KorvaneExport;

CKorvaneExpAllg::CKorvaneExpAllg() = default;
CKorvaneExpAllg::~CKorvaneExpAllg() = default;

int CKorvaneExpAllg::ChooseColour(ArrayData*, int& colour, int, bool) {
    // Shifting and masking splits the channels: 0x336699 gives 51, 102 and 153. Bits above 23 are
    // ignored.
    const auto rgb = unsigned(colour);
    QColorDialog dialog(QColor(int((rgb >> RedShift) & ChannelMask), int((rgb >> GreenShift) & ChannelMask),
                               int(rgb & ChannelMask)));
    dialog.setObjectName(QStringLiteral("HostColourDialog"));
    dialog.setWindowTitle(LanguageTextLine(ColourDialogTitle));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Cancelling returns before the write below, so the caller's colour keeps its value.
    if (dialog.exec() != QDialog::Accepted)
        return Cancelled;
    const QColor chosen = dialog.selectedColor();
    double channels[3] = {double(chosen.red()), double(chosen.green()), double(chosen.blue())};
    rgb_in_int_wandeln(&colour, channels);
    return Chosen;
}

// The caller owns the new object and must release it through DestroyClass with the same type.
CKorvaneExpAllg* CKorvaneExport::CreateClass(int type) {
    return type == GeneralExport && g_available ? new CKorvaneExpAllg() : nullptr;
}

void CKorvaneExport::DestroyClass(int type, CKorvaneExpAllg** object) {
    if (type != GeneralExport || !object)
        return;
    // Deleting null is harmless, and clearing the caller's pointer makes a second call do nothing.
    delete *object;
    *object = nullptr;
}

void CKorvaneExport::SetAvailable(bool available) {
    g_available = available;
}

void rgb_in_int_wandeln(int* colour, double rgb[3]) {
    if (!colour || !rgb)
        return;
    *colour = (Channel(rgb[0]) << RedShift) | (Channel(rgb[1]) << GreenShift) | Channel(rgb[2]);
}
