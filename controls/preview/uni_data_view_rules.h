#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <array>
#include <optional>

namespace KorvaneWpfControls {

// How the data preview shows its data: as a picture, or in the host's 3D view in one of two modes.
enum class UniDataViewType { WireFrame = 0, Hidden = 1, Animation = 2 };

// A view direction (host projection number) and a view type.
struct UniDataViewChoice {
    int direction = 1;
    UniDataViewType viewType = UniDataViewType::WireFrame;
    bool operator==(const UniDataViewChoice&) const = default;
};

namespace UniDataViewRules {

// Native code names the 3D views by this projection number.
inline constexpr int ThreeDProjection = 9;
// The direction the 3D views take when native code asks for them by the 3D projection number.
inline constexpr int ThreeDDirection = 7;
// The wheel icon before any direction applied.
inline constexpr int InitialWheelIcon = 17759;

// True for the two 3D view types.
constexpr bool Is3D(UniDataViewType type) {
    return type != UniDataViewType::WireFrame;
}
// The view type of a number; none for a number that names none.
std::optional<UniDataViewType> ViewTypeOf(long long value);

// The icon of the wheel that opens the toolbar, by view direction.
FORMLOOM_EXPORT int getWheelProjectionIconID(int direction);
// A stored or native view number: -3, -2 and 0 to 9 are directions, any other number direction 0; the 3D
// number gives the animation view, every other the wire frame.
FORMLOOM_EXPORT UniDataViewChoice ViewFromInt(int value);
// A projection the host's view reports: the 3D number gives direction 7 in the animation view, any other
// number becomes the direction and the view type stays.
FORMLOOM_EXPORT UniDataViewChoice ViewFromIProjType(int value, UniDataViewChoice current);
// The projection native code sees: the 3D number in the 3D views, else the direction.
FORMLOOM_EXPORT int IProjTypeFromProjection(UniDataViewChoice current);

// What one status report of the hover toolbar asks for.
enum class ToolbarStatusEffect { None, Direction, PopupOpened, PopupClosed, ZoomAll, ViewType };
// Status -3, -2, 0, 1, 2, 3, 5, 6, 7, 8 set the direction to that value; 10 and 11 open and close a
// popup; 12 with type 2 asks for zoom all; 14 sets the view type to the value it carries.
FORMLOOM_EXPORT ToolbarStatusEffect ToolbarStatusOf(int status, int type);

// The hosted 3D view's state as it is stored: eye and view points, render type and projection.
struct FORMLOOM_EXPORT HostedViewSettings {
    std::array<double, 6> eyeAndViewPoint{};
    unsigned long long renderType = 0;
    int projection = 0;
    bool operator==(const HostedViewSettings&) const = default;
    // True when any value is non-zero: only then do stored settings count as loaded.
    bool AnyNonZero() const;
};
// The eight values joined with "|" in the invariant culture.
FORMLOOM_EXPORT QString FormatPersistenceSettings(const HostedViewSettings& settings);
// Reads the text FormatPersistenceSettings writes. None unless there are exactly eight fields and every
// one parses completely in the invariant culture: six finite numbers, an unsigned 64-bit render type and
// an int projection.
FORMLOOM_EXPORT std::optional<HostedViewSettings> ParsePersistenceSettings(const QString& text);

} // namespace UniDataViewRules

} // namespace KorvaneWpfControls
