#pragma once

#include "include/tevkor/tevkor_export.h"

#include <QString>

#include <map>
#include <vector>

// What a model view pane shows, and how its view commands change it. The commands are the host's command
// events that the view toolbars send as WM_COMMAND.

// One place of the camera: the zoom stack keeps these.
struct ViewPlace {
    int projection = 1;
    double zoom = 1.0;
    bool operator==(const ViewPlace&) const = default;
};

// The view of a pane.
struct ModelViewState {
    ViewPlace place;
    std::vector<ViewPlace> back;    // earlier places, last one first to return to
    std::vector<ViewPlace> forward; // places left by zooming back
    double displayScale = 100.0;
    int renderType = 0;
    double exposure = 0.0;
    int displayMode = 0;
    int planPlotDrawMode = 0;
    int sectionId = 0;
    int sectionTbNr = 0;
    int editedRenderType = -1;
    std::map<int, bool> toggles; // checked state by command event
};

// What the toolbar holds when a command arrives: the values the command takes over.
struct ViewCommandInputs {
    double displayScale = 0.0;
    int renderType = 0;
    double exposure = 0.0;
    int editedRenderType = -1;
};

// The view after the command of `eventId`; unchanged for an event that is no view command.
TEVKOR_EXPORT ModelViewState ApplyViewCommand(const ModelViewState& state, int eventId,
                                              const ViewCommandInputs& inputs);
// True for the command events that toggle a display option.
TEVKOR_EXPORT bool IsToggleCommand(int eventId);
// The projection a projection command selects; 0 for another event.
TEVKOR_EXPORT int ProjectionOfCommand(int eventId);
// The pane's status line: the display scale, the plan's size while the plan shows its dimensions, and the
// exposure when it is not 0, with the numbers in the host language's form ("1:100   8,00 m × 6,00 m").
TEVKOR_EXPORT QString ModelViewCaption(const ModelViewState& state);
