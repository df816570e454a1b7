/*
 * Runs real width animations on two panes and checks where they start, what they pass through and
 * where they end. The animation objects are found as children of the animated pane, so an empty
 * child list serves as the sign that it has finished. The easing curve is checked separately with
 * fixed numbers, without waiting.
 */
#include "platform/ui/framework_element.h"
#include "services/utilities/animation_helpers.h"
#include "services/utilities/my_double_animation.h"
#include "tests/fixture/test_fixture.h"

#include <QFrame>

#include <cmath>
#include <vector>

namespace {

using formloom::test::FormloomTest;
using WpfGuiHelpers::AnimationHelpers;
using WpfGuiHelpers::MyDoubleAnimation;
class AnimationTest : public FormloomTest {};

class Pane : public QFrame, public ui::FrameworkElement {
public:
    // resize sets the widget's actual width, while Width() reads WidthProperty, the value the
    // tests watch.
    explicit Pane(int width) : FrameworkElement(this) { resize(width, 20); }
    double Width() const { return GetValue(WidthProperty); }
};

TEST_F(AnimationTest, TopGrowsToTheBottomsWidthAndKeepsIt) {
    Pane top(10);
    Pane bottom(120);
    std::vector<double> seen;
    AnimationHelpers::AnimateObject1ToObject2(top, bottom, true);
    // Record the widths on the way: they rise from 0 and end exactly at the bottom's width.
    ASSERT_TRUE(formloom::test::WaitFor([&] {
        // Repeated values are skipped, so `seen` grows only when the width changes between polls.
        if (seen.empty() || seen.back() != top.Width())
            seen.push_back(top.Width());
        return top.Width() == 120.0 && top.findChildren<MyDoubleAnimation*>().isEmpty();
    }));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // A width strictly between the ends proves that the pane did not simply jump to 120.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](double w) { return w > 0 && w < 120; }));
}

TEST_F(AnimationTest, TopShrinksToNothingAlignedLeft) {
    Pane top(80);
    Pane bottom(120);
    AnimationHelpers::AnimateObject1ToObject2(top, bottom, false);
    EXPECT_EQ(top.Width(), 80.0); // held at its actual width first
    EXPECT_EQ(top.GetValue(ui::FrameworkElement::HorizontalAlignmentProperty), ui::HorizontalAlignment::Left);
    ASSERT_TRUE(formloom::test::WaitFor([&] { return top.findChildren<MyDoubleAnimation*>().isEmpty(); }));
    EXPECT_EQ(top.Width(), 0.0);
}

TEST_F(AnimationTest, SlowStartAndSlowEnd) {
    // With ramps of 0.2 at both ends, the middle runs at 1 / (1 - 0.1 - 0.1) = 1.25. The first
    // ramp therefore covers 0.2 * 1.25 / 2 = 0.125, and half its time gives a quarter of that,
    // 0.03125. Times outside 0 to 1 are clamped.
    struct Case {
        double t;
        double expected;
    } cases[] = {{0, 0}, {0.1, 0.03125}, {0.2, 0.125}, {0.5, 0.5}, {0.8, 0.875}, {1, 1}, {-1, 0}, {2, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(MyDoubleAnimation::AcceleratedProgress(c.t, 0.2, 0.2), c.expected, 1e-12) << c.t;
    EXPECT_EQ(MyDoubleAnimation::AcceleratedProgress(0.3, 0, 0), 0.3); // no ramps: linear
}

} // namespace
