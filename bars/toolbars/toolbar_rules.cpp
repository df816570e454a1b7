#include "bars/toolbars/toolbar_rules.h"

#include <array>
#include <cmath>
#include <utility>

namespace ToolbarRules {

namespace {

constexpr std::array<std::pair<int, int>, 18> ButtonEvents{{
    {1, 0},
    {2, 44},
    {3, 43},
    {4, 100},
    {5, 191},
    {6, 139},
    {7, 90},
    {8, 91},
    {9, 30073},
    {10, 30492},
    {13, 0},
    {14, 77},
    {15, 39},
    {16, 158},
    {17, 53},
    {18, 40},
    {23, 269},
    {24, 25},
}};

constexpr std::array<std::pair<int, int>, 10> StatusEvents{{
    {-3, 30},
    {-2, 33},
    {1, 51},
    {2, 115},
    {3, 31},
    {5, 50},
    {6, 57},
    {7, 32},
    {8, 34},
    {18, 49},
}};

struct MappedRow {
    int first;
    int last;
    MappedButton target;
};
constexpr std::array<MappedRow, 16> MappedRows{{
    {2, 2, {9, EnableCondition::Always}},
    {3, 3, {18, EnableCondition::NavigationAvailable}},
    {4, 4, {2, EnableCondition::Always}},
    {5, 5, {3, EnableCondition::Always}},
    {6, 14, {1, EnableCondition::Always}},
    {19, 19, {7, EnableCondition::ZoomPrevious}},
    {20, 20, {8, EnableCondition::ZoomNext}},
    {21, 21, {13, EnableCondition::Always}},
    {23, 23, {17, EnableCondition::Always}},
    {24, 24, {15, EnableCondition::Always}},
    {25, 25, {16, EnableCondition::Always}},
    {26, 26, {5, EnableCondition::Always}},
    {27, 27, {6, EnableCondition::Always}},
    {28, 30, {10, EnableCondition::Always}},
    {43, 66, {10, EnableCondition::Always}},
    {87, 87, {24, EnableCondition::Always}},
}};

int Lookup(const auto& table, int key) {
    for (const auto& [k, v] : table)
        if (k == key)
            return v;
    return NoEvent;
}

} // namespace

win::RECT CalculateToolbarRect(const win::RECT& frame, int horizMargin, int vertMargin, int nearToEdge,
                               double scale) {
    const double factor = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    const int height = int(StripHeight * factor);
    win::RECT r;
    r.left = frame.left + horizMargin;
    r.right = frame.right - horizMargin;
    r.top = nearToEdge == EdgeTop ? frame.top + vertMargin : frame.bottom - height - vertMargin;
    r.bottom = r.top + height;
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

win::RECT ProjectionsPopupRect(const win::RECT& toolbar, int width, int height, int placement) {
    constexpr int Below = 3;
    if (placement == Below)
        return {toolbar.left, toolbar.bottom, toolbar.left + width + PopupFrame,
                toolbar.bottom + height + PopupFrame};
    return {toolbar.left, toolbar.top - height - PopupFrame, toolbar.left + width + PopupFrame, toolbar.top};
}

int ButtonEventId(int button) {
    return Lookup(ButtonEvents, button);
}

int StatusEventId(int status) {
    return Lookup(StatusEvents, status);
}

int ProjectionEventId(int projection) {
    constexpr int Plan = 51;
    if (projection == 1 || projection == 18)
        return Plan;
    const int event = StatusEventId(projection);
    return event == NoEvent ? Plan : event;
}

std::optional<MappedButton> MappedButtonOf(int mappedId) {
    for (const MappedRow& row : MappedRows)
        if (mappedId >= row.first && mappedId <= row.last)
            return row.target;
    return std::nullopt;
}

double ExposureValue(double x, bool rounding, bool up) {
    // Beyond this the half steps are not representable as int; the box's range is far inside.
    constexpr double Limit = 1e6;
    if (!rounding || !std::isfinite(x) || std::fabs(x) > Limit)
        return x;
    int n = int(2 * x);
    if (x != n / 2.0) {
        if (x > 0 && !up)
            n = int(2 * (x + 0.5));
        else if (x <= 0 && up)
            n = int(2 * (x - 0.5));
    }
    return n / 2.0;
}

SectionActions SectionSelectionActions(int current, std::optional<int> chosen, int selectByInteractor) {
    const int c = current;
    if (c > 0 && chosen && *chosen > 0)
        return {true, false, 1};
    if (c > 0 && !chosen)
        return {false, true, 1};
    if (c == 0 && chosen && *chosen == selectByInteractor)
        return {true, false, 1};
    if (c == -1 && !chosen)
        return {false, true, 1};
    if (c == -1 && chosen && *chosen > 0)
        return {false, false, 1};
    if (c > 0 && chosen && *chosen == selectByInteractor)
        return {false, false, 2};
    return {};
}

} // namespace ToolbarRules
