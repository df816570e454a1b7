#include "bars/toolbars/toolbar_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using namespace ToolbarRules;

::testing::AssertionResult SameRect(const win::RECT& a, const win::RECT& b) {
    if (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.left << ", " << a.top << ", " << a.right << ", " << a.bottom << ") != (" << b.left
           << ", " << b.top << ", " << b.right << ", " << b.bottom << ")";
}

TEST(ToolbarRulesTest, StripRectangle) {
    struct Row {
        win::RECT frame;
        int h, v, edge;
        double scale;
        win::RECT expected;
    };
    const Row rows[] = {
        {{0, 0, 800, 600}, 4, 2, 15, 1.25, {4, 571, 796, 598}}, // 22 x 1.25 truncates to 27
        {{0, 0, 800, 600}, 4, 2, EdgeTop, 1.0, {4, 2, 796, 24}},
        {{0, 0, 6, 600}, 4, 2, 15, 1.0, {4, 576, 4, 598}},   // narrower than the margins: width 0
        {{0, 0, 800, 10}, 0, 0, 15, 1.0, {0, -12, 800, 10}}, // a low frame keeps the height
        {{0, 0, 800, 600}, 0, 0, 15, std::nan(""), {0, 578, 800, 600}},
    };
    for (const Row& r : rows)
        EXPECT_TRUE(SameRect(CalculateToolbarRect(r.frame, r.h, r.v, r.edge, r.scale), r.expected));
}

TEST(ToolbarRulesTest, ProjectionsPopupLiesBesideTheStrip) {
    const win::RECT strip{10, 100, 400, 122};
    // Closed: a 4 x 4 rectangle next to the strip.
    EXPECT_TRUE(SameRect(ProjectionsPopupRect(strip, 0, 0, 3), {10, 122, 14, 126}));
    EXPECT_TRUE(SameRect(ProjectionsPopupRect(strip, 0, 0, 1), {10, 96, 14, 100}));
    EXPECT_TRUE(SameRect(ProjectionsPopupRect(strip, 90, 60, 3), {10, 122, 104, 186}));
    EXPECT_TRUE(SameRect(ProjectionsPopupRect(strip, 90, 60, 1), {10, 36, 104, 100}));
}

TEST(ToolbarRulesTest, EventsOfButtonsAndStatuses) {
    const std::pair<int, int> buttons[] = {{1, 0},   {2, 44},  {7, 90},  {9, 30073}, {10, 30492}, {13, 0},
                                           {17, 53}, {18, 40}, {24, 25}, {11, -1},   {19, -1},    {99, -1}};
    for (const auto& [button, event] : buttons)
        EXPECT_EQ(ButtonEventId(button), event) << button;
    const std::pair<int, int> statuses[] = {{-3, 30}, {-2, 33}, {1, 51}, {2, 115}, {8, 34},
                                            {18, 49}, {0, -1},  {4, -1}, {12, -1}};
    for (const auto& [status, event] : statuses)
        EXPECT_EQ(StatusEventId(status), event) << status;
    EXPECT_EQ(ProjectionEventId(18), 51);
    EXPECT_EQ(ProjectionEventId(4), 51);
    EXPECT_EQ(ProjectionEventId(-3), 30);
}

TEST(ToolbarRulesTest, MappedIdsEnableTheirButtons) {
    struct Row {
        int id;
        std::optional<int> button;
        EnableCondition condition;
    };
    const Row rows[] = {
        {2, 9, EnableCondition::Always},
        {3, 18, EnableCondition::NavigationAvailable},
        {6, 1, EnableCondition::Always},
        {14, 1, EnableCondition::Always},
        {19, 7, EnableCondition::ZoomPrevious},
        {20, 8, EnableCondition::ZoomNext},
        {29, 10, EnableCondition::Always},
        {66, 10, EnableCondition::Always},
        {87, 24, EnableCondition::Always},
        {15, std::nullopt, {}},
        {22, std::nullopt, {}},
        {36, std::nullopt, {}},
        {67, std::nullopt, {}},
    };
    for (const Row& r : rows) {
        const std::optional<MappedButton> target = MappedButtonOf(r.id);
        ASSERT_EQ(target.has_value(), r.button.has_value()) << r.id;
        if (target) {
            EXPECT_EQ(target->button, *r.button) << r.id;
            EXPECT_EQ(target->condition, r.condition) << r.id;
        }
    }
}

TEST(ToolbarRulesTest, ExposureSnapsToHalfStepsInTheSpinDirection) {
    struct Row {
        double x;
        bool rounding, up;
        double expected;
    };
    const Row rows[] = {
        {1.8, true, true, 1.5}, {0.8, true, false, 1.0},  {-0.8, true, true, -1.0}, {-1.8, true, false, -1.5},
        {2.5, true, true, 2.5}, {2.3, false, false, 2.3}, {0.0, true, false, 0.0},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(ExposureValue(r.x, r.rounding, r.up), r.expected) << r.x;
    EXPECT_TRUE(std::isnan(ExposureValue(std::nan(""), true, true)));
}

TEST(ToolbarRulesTest, SectionChoices) {
    constexpr int S = -1;
    struct Row {
        int current;
        std::optional<int> chosen;
        SectionActions expected;
    };
    const Row rows[] = {
        {4, 2, {true, false, 1}},   {4, std::nullopt, {false, true, 1}},
        {0, S, {true, false, 1}},   {-1, std::nullopt, {false, true, 1}},
        {-1, 3, {false, false, 1}}, {4, S, {false, false, 2}},
        {0, 3, {false, false, 0}},  {0, std::nullopt, {false, false, 0}},
        {-1, S, {false, false, 0}},
    };
    for (const Row& r : rows) {
        const SectionActions a = SectionSelectionActions(r.current, r.chosen, S);
        EXPECT_EQ(a.endAction, r.expected.endAction) << r.current;
        EXPECT_EQ(a.showClipBox, r.expected.showClipBox) << r.current;
        EXPECT_EQ(a.sectionClicks, r.expected.sectionClicks) << r.current;
    }
}

} // namespace
