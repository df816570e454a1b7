#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/win/types.h"

#include <optional>

// The view toolbars' rules as pure functions: where the strip lies, which command a button or a report
// stands for, which button a host command id enables, how the exposure snaps to half steps and what a
// section choice does.
namespace ToolbarRules {

// The edge value that puts the strip at the top of its pane; any other puts it at the bottom.
inline constexpr int EdgeTop = 12;
// The strip's height at scale 1.
inline constexpr int StripHeight = 22;
// The extra room around the projections popup.
inline constexpr int PopupFrame = 4;
// No command event.
inline constexpr int NoEvent = -1;

// The strip's rectangle in the parent's client rectangle `frame`, for margins h and v and the DPI scale.
FORMLOOM_EXPORT win::RECT CalculateToolbarRect(const win::RECT& frame, int horizMargin, int vertMargin,
                                               int nearToEdge, double scale);
// Where the projections popup lies beside the strip `toolbar`; `placement` 3 opens it below.
FORMLOOM_EXPORT win::RECT ProjectionsPopupRect(const win::RECT& toolbar, int width, int height,
                                               int placement);

// The command event of a button; NoEvent when it has none.
FORMLOOM_EXPORT int ButtonEventId(int button);
// The command event of a status report; NoEvent when it has none.
FORMLOOM_EXPORT int StatusEventId(int status);
// The command event that asks whether a projection is available (plan for every unknown projection).
FORMLOOM_EXPORT int ProjectionEventId(int projection);

// Which button a host command id enables, and on what it depends.
enum class EnableCondition { Always, NavigationAvailable, ZoomPrevious, ZoomNext };
struct MappedButton {
    int button = 0;
    EnableCondition condition = EnableCondition::Always;
};
// The button of a mapped command id; none for an id that changes nothing.
FORMLOOM_EXPORT std::optional<MappedButton> MappedButtonOf(int mappedId);

// The exposure's new value for a typed or spun value `x`: unchanged without rounding; with rounding
// snapped to a half step, in the direction of the spin.
FORMLOOM_EXPORT double ExposureValue(double x, bool rounding, bool up);

// What a choice in the section selector does, for the section shown `current` and the chosen id (none
// when nothing was chosen); `selectByInteractor` is the id of the entry that picks in the model.
struct SectionActions {
    bool endAction = false;
    bool showClipBox = false; // the clip-box button becomes visible
    int sectionClicks = 0;    // clicks on the Sections button
};
FORMLOOM_EXPORT SectionActions SectionSelectionActions(int current, std::optional<int> chosen,
                                                       int selectByInteractor);

} // namespace ToolbarRules
