/*
 * Computes the view state that follows from a command event, working on a copy and leaving the
 * caller's state alone. ApplyViewCommand tries the projection table first, then the toggles, then
 * the single commands, and an unknown event returns the copy unchanged. New projections and zooms
 * pass through MoveTo, which feeds the history; zoom back and forward shift places between its two
 * stacks.
 */
#include "include/tevkor/model_view_state.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Pairs of command event and projection number. No projection here is 0, which lets
// ProjectionOfCommand return 0 for an event that is not in the table.
constexpr std::array<std::pair<int, int>, 9> ProjectionCommands{{
    {30, -3},
    {33, -2},
    {51, 1},
    {115, 2},
    {31, 3},
    {50, 5},
    {57, 6},
    {32, 7},
    {34, 8},
}};
// Interaction, grid, hatching, layers, openings, clip box, dimensions, sections, navigation, lights,
// camera.
constexpr std::array<int, 11> ToggleCommands{43, 191, 139, 49, 77, 39, 158, 53, 40, 269, 25};

constexpr int ZoomAll = 44;
constexpr int ZoomWindow = 100;
constexpr int ZoomBack = 90;
constexpr int ZoomForward = 91;
constexpr int DisplayScale = 30073;
constexpr int RenderType = 30492;
constexpr int Exposure = 38;
constexpr int PlanPlotAsDrawn = 30472;
constexpr int PlanPlotAsPrinted = 30473;
constexpr int EditRenderParameters = 177;
constexpr double ZoomStep = 2.0;
constexpr double MaximalZoom = 64.0;
// How many places the zoom stack keeps.
constexpr size_t StackDepth = 32;

// Moving to the current place leaves the history alone. Otherwise the old place is pushed, the
// oldest one is dropped at the 33rd, and the forward stack is cleared because it belongs to a
// course that has been left.
void MoveTo(ModelViewState& s, const ViewPlace& next) {
    if (next == s.place)
        return;
    s.back.push_back(s.place);
    if (s.back.size() > StackDepth)
        s.back.erase(s.back.begin());
    s.forward.clear();
    s.place = next;
}

} // namespace

int ProjectionOfCommand(int eventId) {
    for (const auto& [event, projection] : ProjectionCommands)
        if (event == eventId)
            return projection;
    return 0;
}

bool IsToggleCommand(int eventId) {
    for (const int event : ToggleCommands)
        if (event == eventId)
            return true;
    return false;
}

ModelViewState ApplyViewCommand(const ModelViewState& state, int eventId, const ViewCommandInputs& inputs) {
    ModelViewState s = state;
    if (const int projection = ProjectionOfCommand(eventId)) {
        MoveTo(s, ViewPlace{projection, s.place.zoom});
        return s;
    }
    if (IsToggleCommand(eventId)) {
        // A toggle without an entry is created as false, so its first command switches it on.
        s.toggles[eventId] = !s.toggles[eventId];
        return s;
    }
    switch (eventId) {
    case ZoomAll:
        MoveTo(s, ViewPlace{s.place.projection, 1.0});
        break;
    case ZoomWindow:
        // The zoom doubles up to 64. From 1 that takes six steps; a seventh yields the same place,
        // and MoveTo then records nothing.
        MoveTo(s, ViewPlace{s.place.projection, std::min(MaximalZoom, s.place.zoom * ZoomStep)});
        break;
    case ZoomBack:
        if (!s.back.empty()) {
            // The current place must be saved before it is overwritten, or zoom forward could not
            // return to it.
            s.forward.push_back(s.place);
            s.place = s.back.back();
            s.back.pop_back();
        }
        break;
    case ZoomForward:
        if (!s.forward.empty()) {
            s.back.push_back(s.place);
            s.place = s.forward.back();
            s.forward.pop_back();
        }
        break;
    case DisplayScale:
        // A NaN, infinite, zero or negative scale is ignored and the former one stays.
        if (std::isfinite(inputs.displayScale) && inputs.displayScale > 0)
            s.displayScale = inputs.displayScale;
        break;
    case RenderType:
        if (inputs.renderType >= 0)
            s.renderType = inputs.renderType;
        break;
    case Exposure:
        if (std::isfinite(inputs.exposure))
            s.exposure = inputs.exposure;
        break;
    case PlanPlotAsDrawn:
        s.planPlotDrawMode = 0;
        break;
    case PlanPlotAsPrinted:
        s.planPlotDrawMode = 1;
        break;
    case EditRenderParameters:
        s.editedRenderType = inputs.editedRenderType;
        break;
    default:
        break;
    }
    return s;
}
