/*
 * Turns the sample building into flat lines and draws them with GDI. A projector maps a model
 * point to the picture plane, or to nothing when the point is behind the eye; ProjectAndFit runs
 * it over the chosen elements and scales the result into the picture. Parallel and perspective
 * views differ only in their projector. One GE_DrawDataToDC overload takes the picture size from
 * the caller, the other from the bitmap selected into the context.
 */
#include "include/tevkor/model_drawing.h"

#include "host/libraries/views/sample_building.h"

#include "platform/win/device_context.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using SampleBuilding::Basis;
using SampleBuilding::Dot;

constexpr win::COLORREF ViewBackground = 0xFFFFFF;
constexpr win::COLORREF DialogFace = 0xF0F0F0;
constexpr win::COLORREF WireColour = 0x202020;
constexpr int EraseViewIndependent = -16;
// Points closer to the eye than this (millimetres) are behind it for the perspective.
constexpr double NearPlane = 10;

struct Picture2D {
    double x, y;
};

using Projector = std::function<std::optional<Picture2D>(const ModelPoint&)>;

// Elements are numbered from 1 and end is included. The range is cut to what exists, so 0 to 99
// becomes 1 to 9 for the nine elements. An empty range, an empty picture or an unusable fill gives
// no lines.
std::vector<ModelLine2D> ProjectAndFit(int start, int end, const Projector& project, int width, int height,
                                       double fill) {
    std::vector<ModelLine2D> lines;
    const auto& elements = SampleBuilding::Elements();
    start = std::max(start, 1);
    end = std::min(end, int(elements.size()));
    if (start > end || width <= 0 || height <= 0 || !std::isfinite(fill) || fill <= 0)
        return lines;
    for (int n = start; n <= end; ++n)
        for (const auto& edge : elements[n - 1].edges) {
            const auto a = project(edge[0]);
            const auto b = project(edge[1]);
            // An edge with one end behind the eye is left out whole, not clipped. The y values
            // change sign because picture rows grow downwards while the projected y points up.
            if (a && b)
                lines.push_back({a->x, -a->y, b->x, -b->y, n});
        }
    if (lines.empty())
        return lines;
    double left = lines[0].x1, right = left, top = lines[0].y1, bottom = top;
    for (const ModelLine2D& l : lines) {
        left = std::min({left, l.x1, l.x2});
        right = std::max({right, l.x1, l.x2});
        top = std::min({top, l.y1, l.y2});
        bottom = std::max({bottom, l.y1, l.y2});
    }
    // The lower bound avoids a division by zero when all lines share one x or one y.
    const double spanX = std::max(right - left, 1e-9), spanY = std::max(bottom - top, 1e-9);
    // One scale serves both axes to keep the proportions. A span of 8000 by 6000 in 400 by 400
    // pixels with fill 0.9 gives 0.045 and 0.06, so 0.045 is used.
    const double scale = std::min(width * fill / spanX, height * fill / spanY);
    // Centres the drawing and cancels its own origin. In that example the width becomes 360, which
    // leaves 20 pixels on each side.
    const double offsetX = (width - spanX * scale) / 2 - left * scale;
    const double offsetY = (height - spanY * scale) / 2 - top * scale;
    for (ModelLine2D& l : lines) {
        l.x1 = l.x1 * scale + offsetX;
        l.x2 = l.x2 * scale + offsetX;
        l.y1 = l.y1 * scale + offsetY;
        l.y2 = l.y2 * scale + offsetY;
    }
    return lines;
}

// Only the direction counts here, not the distance. The basis is captured by value because the
// projector outlives this call.
Projector Parallel(int projection) {
    const Basis basis = SampleBuilding::BasisLookingAlong(SampleBuilding::EyeDirection(projection));
    return [basis](const ModelPoint& p) -> std::optional<Picture2D> {
        return Picture2D{Dot(p, basis.right), Dot(p, basis.up)};
    };
}

Projector Perspective(const KorvnViewData& view) {
    const ModelPoint towardsEye{view.eye.x - view.target.x, view.eye.y - view.target.y,
                                view.eye.z - view.target.z};
    const Basis basis = SampleBuilding::BasisLookingAlong(towardsEye);
    const ModelPoint eye = view.eye;
    return [basis, eye](const ModelPoint& p) -> std::optional<Picture2D> {
        const ModelPoint v{p.x - eye.x, p.y - eye.y, p.z - eye.z};
        // The basis vector points back to the eye, so the sign is turned to make the depth
        // positive for points in front.
        const double depth = -Dot(v, basis.towardsEye);
        // Also keeps the division below away from zero and from negative depths, which would
        // mirror the point.
        if (depth < NearPlane)
            return std::nullopt;
        // Dividing by the depth makes distant parts smaller. The unit doesn't matter, since
        // ProjectAndFit scales the result anyway.
        return Picture2D{Dot(v, basis.right) / depth, Dot(v, basis.up) / depth};
    };
}

void DrawLines(win::HDC dc, const std::vector<ModelLine2D>& lines) {
    const win::HPEN pen = win::CreatePen(0, 1, WireColour);
    const win::HGDIOBJ old = win::SelectObject(dc, pen);
    for (const ModelLine2D& l : lines) {
        win::MoveToEx(dc, int(std::lround(l.x1)), int(std::lround(l.y1)), nullptr);
        win::LineTo(dc, int(std::lround(l.x2)), int(std::lround(l.y2)));
    }
    // The pen must be out of the context before it can be deleted.
    win::SelectObject(dc, old);
    win::DeleteObject(pen);
}

// The size of the bitmap selected into a context; empty when none.
QSize SelectedBitmapSize(win::HDC dc) {
    // SelectObject returns the object it replaces, so a one-pixel probe brings out the current
    // bitmap.
    const win::HBITMAP probe = win::CreateCompatibleBitmap(dc, 1, 1);
    const win::HGDIOBJ selected = win::SelectObject(dc, probe);
    QSize size;
    if (selected) {
        size = win::BitmapImage(static_cast<win::HBITMAP>(selected)).size();
        // Puts the caller's bitmap back, which also frees the probe for deletion.
        win::SelectObject(dc, selected);
    }
    win::DeleteObject(probe);
    return size;
}

} // namespace

// First element number, to be used with ArrayData_getMaxDatenBelegung as the last. For null both
// are 0, which ProjectAndFit turns into an empty range.
int ArrayData_getDatenBeginn(const ArrayData* arrayData) {
    return arrayData ? 1 : 0;
}

int ArrayData_getMaxDatenBelegung(const ArrayData* arrayData) {
    return arrayData ? int(SampleBuilding::Elements().size()) : 0;
}

int ArrayData_holeArraySetting_IA(const ArrayData*) {
    return 0;
}

int ArrayData_holeArraySetting_IE(const ArrayData*) {
    return 0;
}

std::vector<ModelLine2D> GE_ProjectData(int start, int end, int projection, int width, int height,
                                        double fill) {
    return ProjectAndFit(start, end, Parallel(projection), width, height, fill);
}

std::vector<ModelLine2D> GE_ProjectDataFromView(int start, int end, const KorvnViewData& view, int width,
                                                int height, double fill) {
    return ProjectAndFit(start, end, Perspective(view), width, height, fill);
}

void GE_EraseControlBackground(int mode, win::HDC dc, int width, int height) {
    if (!dc || width <= 0 || height <= 0)
        return;
    // Only EraseViewIndependent selects the view's background; other modes get the dialog colour.
    const win::HBRUSH brush =
        win::CreateSolidBrush(mode == EraseViewIndependent ? ViewBackground : DialogFace);
    const win::RECT rect{0, 0, width, height};
    win::FillRect(dc, &rect, brush);
    win::DeleteObject(brush);
}

// True means that the arguments could be used, even if the range held no lines.
bool GE_DrawDataToDC(ArrayData* arrayData, int start, int end, int projection, win::HDC dc, int width,
                     int height, double fill) {
    if (!arrayData || !dc)
        return false;
    DrawLines(dc, GE_ProjectData(start, end, projection, width, height, fill));
    return true;
}

// The view data must point to a KorvnViewData, as the cast cannot check it. The unnamed numbers
// are ignored.
bool GE_DrawDataToDC(ArrayData* arrayData, int start, int end, double fill, void* viewData, int, win::HDC dc,
                     int, int, int, int) {
    if (!arrayData || !dc || !viewData)
        return false;
    // The picture takes the size of the selected bitmap. Without one the size is empty, no line is
    // drawn, and the result is still true.
    const QSize size = SelectedBitmapSize(dc);
    DrawLines(dc, GE_ProjectDataFromView(start, end, *static_cast<const KorvnViewData*>(viewData),
                                         size.width(), size.height(), fill));
    return true;
}

win::HFONT GetDialogFont() {
    return nullptr;
}
