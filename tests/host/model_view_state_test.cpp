/*
 * Checks view commands as transitions from one state to the next: ApplyViewCommand takes a state,
 * a command number and the input values, and its result is fed into the next call. The first two
 * tests need no window, since everything they compare sits in the returned state. The last one
 * covers the lookup between event and window IDs, which is shared by the whole process rather than
 * held in a state.
 */
#include "include/tevkor/model_view_state.h"
#include "include/tevkor/ui_config.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ModelViewStateTest, ZoomStackGoesBackAndForward) {
    ModelViewState s;
    const ViewCommandInputs none;
    s = ApplyViewCommand(s, 100, none); // zoom window: 2
    s = ApplyViewCommand(s, 115, none); // front view
    EXPECT_EQ(s.place, (ViewPlace{2, 2.0}));
    ASSERT_EQ(s.back.size(), 2u);
    // Undoes only command 115: the view returns from 2 to 1 while the zoom of 2.0 from command 100
    // stays.
    s = ApplyViewCommand(s, 90, none);
    EXPECT_EQ(s.place, (ViewPlace{1, 2.0}));
    EXPECT_EQ(s.forward.size(), 1u);
    s = ApplyViewCommand(s, 91, none);
    EXPECT_EQ(s.place, (ViewPlace{2, 2.0}));
    // A new place forgets the way forward; zoom all twice is one place.
    s = ApplyViewCommand(s, 90, none);
    s = ApplyViewCommand(s, 44, none);
    s = ApplyViewCommand(s, 44, none);
    EXPECT_EQ(s.place, (ViewPlace{1, 1.0}));
    EXPECT_TRUE(s.forward.empty());
    // Going back left one entry and the first 44 added another; the repeated 44 adds none,
    // otherwise this would be 3.
    EXPECT_EQ(s.back.size(), 2u);
    // Nothing to go back to: unchanged.
    ModelViewState fresh;
    EXPECT_EQ(ApplyViewCommand(fresh, 90, none).place, fresh.place);
}

TEST(ModelViewStateTest, CommandsTakeTheStripsValues) {
    ViewCommandInputs in;
    in.displayScale = 50;
    in.renderType = 3;
    in.exposure = 1.5;
    ModelViewState s;
    s = ApplyViewCommand(s, 30073, in);
    s = ApplyViewCommand(s, 30492, in);
    s = ApplyViewCommand(s, 38, in);
    s = ApplyViewCommand(s, 191, in);
    EXPECT_EQ(s.displayScale, 50);
    EXPECT_EQ(s.renderType, 3);
    EXPECT_EQ(s.exposure, 1.5);
    EXPECT_TRUE(s.toggles[191]);
    // The result is not assigned, so toggle 191 stays on in s.
    EXPECT_FALSE(ApplyViewCommand(s, 191, in).toggles[191]);
    // Values the view cannot take leave it as it was.
    ViewCommandInputs bad;
    bad.displayScale = std::nan("");
    bad.renderType = -1;
    bad.exposure = INFINITY;
    const ModelViewState kept =
        ApplyViewCommand(ApplyViewCommand(ApplyViewCommand(s, 30073, bad), 30492, bad), 38, bad);
    EXPECT_EQ(kept.displayScale, 50);
    EXPECT_EQ(kept.renderType, 3);
    EXPECT_EQ(kept.exposure, 1.5);
}

TEST(ModelViewStateTest, WindowIdsOfCommandEvents) {
    for (const int event : {25, 38, 44, 90, 91, 30073, 30492, 30473}) {
        const int window = GetWinIDFromEventID(event);
        ASSERT_NE(window, -1) << event;
        // The ID must fit in 16 bits, because WM_COMMAND carries it in the low word of wParam.
        EXPECT_EQ(window & 0xFFFF, window);
        EXPECT_EQ(GetEventIDFromWinID(window), event);
    }
    EXPECT_EQ(GetWinIDFromEventID(0), -1);
    EXPECT_EQ(GetWinIDFromEventID(-1), -1);
    EXPECT_EQ(GetEventIDFromWinID(-1), -1);
    // A configured event without a window: neither way finds it.
    const int before = SetWinIDForEventID(77, -1);
    EXPECT_EQ(GetWinIDFromEventID(77), -1);
    EXPECT_EQ(GetEventIDFromWinID(before), -1);
    // Restores the ID that the earlier call returned; without this, event 77 would have no window
    // for later tests in the same process.
    SetWinIDForEventID(77, before);
    EXPECT_EQ(GetEventIDFromWinID(before), 77);
}

} // namespace
