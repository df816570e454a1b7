/*
 * Draws a black horizontal line at half height to show a pen thickness, then gives the device
 * context its former pen back.
 */
#include "include/formloom/pen_definition_helper.h"

#include "platform/win/device_context.h"

#include <cmath>
#include <limits>

namespace {

// Pen widths in the preview are four pixels a millimetre of thickness.
constexpr double PixelsPerThicknessUnit = 4.0;
constexpr int SolidPenStyle = 0; // PS_SOLID
constexpr int MaxPenWidth = 4096;

// The cap is tested before the cast, so a huge thickness cannot overflow int. 0.6 gives 2.4, cut
// to 2; anything below 0.25 gives 0, which GDI draws one pixel wide.
int PenWidth(double thickness) {
    const double width = thickness * PixelsPerThicknessUnit;
    if (!std::isfinite(width) || width <= 0)
        return 0;
    return width >= MaxPenWidth ? MaxPenWidth : int(width);
}

} // namespace

void PenDefinitionHelper_DrawSimpleLineThickness(win::HDC dcToDrawInto, int width, int height,
                                                 double penThickness) {
    if (!dcToDrawInto)
        return;
    win::HPEN pen = win::CreatePen(SolidPenStyle, PenWidth(penThickness), win::RGB(0, 0, 0));
    win::HGDIOBJ previous = win::SelectObject(dcToDrawInto, pen);
    win::MoveToEx(dcToDrawInto, 0, height / 2, nullptr);
    win::LineTo(dcToDrawInto, width, height / 2);
    // A pen must not be deleted while it is selected, so the old one goes back first.
    win::SelectObject(dcToDrawInto, previous);
    win::DeleteObject(pen);
}
