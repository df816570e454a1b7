/*
 * Checks the placement arithmetic on plain rectangles, without opening a window. Base supplies a
 * two-monitor layout, With changes single inputs of a copy, and the table passes the results to
 * PlaceWindowRect and compares whole rectangles, given as left, top, right and bottom. A second
 * test calls FitRectIntoEnvelope directly.
 */
#include "engine/windows/window_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace KorvaneWpfControls {
namespace {

using WpfGuiPersistence::WindowPositioningModes;

// The first work area is 40 pixels lower than the virtual screen, and the second starts at its
// right edge with another height. The differing bottoms, 1040, 1000 and 1080, show which area
// limited a result.
constexpr PixelRect WorkArea{0, 0, 1920, 1040};
constexpr PixelRect SecondWorkArea{1920, 0, 3200, 1000};
constexpr PixelRect VirtualScreen{0, 0, 3200, 1080};

PlacementInput Base(PixelRect current, WindowPositioningModes mode) {
    PlacementInput in;
    in.current = current;
    in.mode = mode;
    in.mainWindowWorkArea = WorkArea;
    in.cursorWorkArea = WorkArea;
    in.virtualScreen = VirtualScreen;
    in.workAreaNearestTo = [](const PixelRect& r) {
        // Chooses by the horizontal centre: a rectangle from 3000 to 3300 has its centre at 3150,
        // past 1920, and gets the second area.
        return r.left + r.Width() / 2 >= SecondWorkArea.left ? SecondWorkArea : WorkArea;
    };
    return in;
}

struct Case {
    const char* name;
    PlacementInput input;
    PixelRect expected;
};

// Takes the input by value, so a row's change never reaches another row.
PlacementInput With(PlacementInput in, auto&& change) {
    change(in);
    return in;
}

TEST(WindowPlacement, Table) {
    const PixelRect dialog{10, 20, 310, 220}; // 300 x 200
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Centring takes half the free space: (1920 - 300) / 2 = 810 and (1040 - 200) / 2 = 420. For
    // the 2000 x 1200 window it goes negative, -40 and -80, and stays so.
    const Case cases[] = {
        {"untouched", Base(dialog, WindowPositioningModes::NoAutoPositioning), dialog},
        {"pointer in the middle",
         With(Base(dialog, WindowPositioningModes::PointerBased),
              [](auto& in) {
                  // The window is centred across the pointer and starts 30 above it: 1000 - 150 =
                  // 850 and 500 - 30 = 470.
                  in.cursor = {1000, 500};
              }),
         {850, 470, 1150, 670}},
        {"pointer in the corner pushed 50 inside",
         With(Base(dialog, WindowPositioningModes::PointerBased),
              [](auto& in) {
                  // Unlimited, the window would be {1750, 1000, 2050, 1200}. The area less 50 on
                  // each side ends at 1870 and 990, which gives left 1570 and top 790.
                  in.cursor = {1900, 1030};
              }),
         {1570, 790, 1870, 990}},
        {"pointer without monitor uses the virtual screen",
         With(Base(dialog, WindowPositioningModes::PointerBased),
              [](auto& in) {
                  // Left would be 3040 and top -20; the virtual screen less 50 ends at 3150 and
                  // begins at 50, so the window moves to 2850, 50.
                  in.cursor = {3190, 10};
                  in.cursorWorkArea.reset();
              }),
         {2850, 50, 3150, 250}},
        {"centred on the main window's work area",
         Base(dialog, WindowPositioningModes::CenterScreen),
         {810, 420, 1110, 620}},
        {"centring on an odd work area truncates",
         With(Base(dialog, WindowPositioningModes::CenterScreen),
              [](auto& in) {
                  // Half the free space is 350.5 and 150.5; the fractions are dropped.
                  in.mainWindowWorkArea = {0, 0, 1001, 501};
              }),
         {350, 150, 650, 350}},
        {"centring is not clipped",
         With(Base({0, 0, 2000, 1200}, WindowPositioningModes::CenterScreen), [](auto&) {}),
         {-40, -80, 1960, 1120}},
        {"no main window: centring does nothing",
         With(Base(dialog, WindowPositioningModes::CenterScreen),
              [](auto& in) { in.mainWindowWorkArea.reset(); }),
         dialog},
        {"persistent position",
         With(Base(dialog, WindowPositioningModes::Persistent),
              [](auto& in) {
                  in.requestedLeft = 100;
                  in.requestedTop = 60;
              }),
         {100, 60, 400, 260}},
        {"persistent position scaled",
         With(Base(dialog, WindowPositioningModes::Persistent),
              [](auto& in) {
                  // Scaling comes before truncation: 100.7 * 1.5 = 151.05 gives 151, whereas
                  // truncating first would give 150. The window's own 300 x 200 is not scaled.
                  in.requestedLeft = 100.7;
                  in.requestedTop = 60;
                  in.scale = 1.5;
              }),
         {151, 90, 451, 290}},
        {"persistent left of the virtual screen moves to its edge",
         With(Base(dialog, WindowPositioningModes::Persistent),
              [](auto& in) {
                  in.requestedLeft = -500;
                  in.requestedTop = 60;
              }),
         {0, 60, 300, 260}},
        {"persistent on the second monitor fits its work area",
         With(Base(dialog, WindowPositioningModes::Persistent),
              [](auto& in) {
                  // The requested rectangle reaches 3300 and 1100, 100 too far both ways. The
                  // bottom ends at 1000, not 1080, so the second work area decides, not the
                  // virtual screen.
                  in.requestedLeft = 3000;
                  in.requestedTop = 900;
              }),
         {2900, 800, 3200, 1000}},
        {"wider than the work area is narrowed first",
         With(Base({0, 0, 2500, 200}, WindowPositioningModes::Persistent),
              [](auto& in) {
                  // The width is cut from 2500 to 1920 first; the right edge is then at 1930, so
                  // the window moves left by 10 to 0.
                  in.requestedLeft = 10;
                  in.requestedTop = 10;
                  in.virtualScreen = WorkArea;
                  // Without a lookup function the virtual screen alone sets the limits.
                  in.workAreaNearestTo = {};
              }),
         {0, 10, 1920, 210}},
        {"centre or persistent without size centres",
         Base(dialog, WindowPositioningModes::CenterOrPersistent),
         {810, 420, 1110, 620}},
        {"centre or persistent with size goes to the stored place",
         With(Base(dialog, WindowPositioningModes::CenterOrPersistent),
              [](auto& in) {
                  in.requestedLeft = 5;
                  in.requestedTop = 6;
                  // A stored width of 1 is enough to choose the stored place. It is not applied as
                  // a size, since sizingMode is off.
                  in.requestedWidth = 1;
              }),
         {5, 6, 305, 206}},
        {"sizing applies the stored size",
         With(Base(dialog, WindowPositioningModes::NoAutoPositioning),
              [](auto& in) {
                  in.sizingMode = true;
                  // 400.9 is truncated to 400, and the top left corner stays: 10 + 400 = 410, 20 +
                  // 100 = 120.
                  in.requestedWidth = 400.9;
                  in.requestedHeight = 100;
              }),
         {10, 20, 410, 120}},
        {"sizing to 0 x 0 when not as default",
         With(Base(dialog, WindowPositioningModes::NoAutoPositioning),
              [](auto& in) { in.sizingMode = true; }),
         {10, 20, 10, 20}},
        {"size as default keeps the own size",
         With(Base(dialog, WindowPositioningModes::NoAutoPositioning),
              [](auto& in) {
                  // The same request without sizeAsDefault, in the row above, shrinks the window
                  // to nothing because the requested size is 0 x 0.
                  in.sizingMode = true;
                  in.sizeAsDefault = true;
              }),
         dialog},
        {"non-finite requests give zero, never overflow",
         With(Base(dialog, WindowPositioningModes::Persistent),
              [nan](auto& in) {
                  // Converting NaN or 1e300 to an integer is undefined in C++, so such values must
                  // be caught before the conversion.
                  in.requestedLeft = nan;
                  in.requestedTop = 1e300;
              }),
         {0, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        const PixelRect r = PlaceWindowRect(c.input);
        EXPECT_EQ(r, c.expected) << c.name << ": got " << r.left << "," << r.top << "," << r.right << ","
                                 << r.bottom;
    }
}

TEST(WindowPlacement, FitOvershootsAreTakenOnce) {
    // Too low and too far right: moved up and left, each by its own overshoot.
    EXPECT_EQ(FitRectIntoEnvelope({90, 90, 120, 130}, {0, 0, 100, 100}, 0), (PixelRect{70, 60, 100, 100}));
    // An empty rectangle counts as inside.
    EXPECT_EQ(FitRectIntoEnvelope({500, 500, 500, 500}, {0, 0, 100, 100}, 0),
              (PixelRect{500, 500, 500, 500}));
}

} // namespace
} // namespace KorvaneWpfControls
