/*
 * Verifies layout at two levels: the pure rule that computes a desired size and a placed rectangle
 * from plain input, and the panels that apply such results to real widgets. The rule is tested
 * with a table, each row starting from a content size and changing a few fields. The grid and
 * stack panel tests then check track sizes, geometry and the effect of visibility, and a last test
 * covers the text form of grid lengths.
 */
#include "platform/ui/grid.h"
#include "platform/ui/layout_rule.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/window.h"
#include "tests/fixture/test_fixture.h"

#include <QLabel>
#include <QTest>

namespace {

using formloom::test::FormloomTest;
using ui::HorizontalAlignment;
using ui::LayoutInput;
using ui::VerticalAlignment;
using ui::Visibility;

class LayoutTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
};

// The desired size includes the margin, the placed rectangle leaves it out and is given in the
// coordinates of the slot's parent.
struct RuleCase {
    const char* name;
    LayoutInput in;
    QSizeF desired;
    QRectF placed; // in a slot of 100 x 50 at (10, 20)
};

LayoutInput Content(double w, double h) {
    LayoutInput in;
    in.content = {w, h};
    return in;
}

// Takes the input by value, so the lambda changes a private copy and every table row stays
// independent.
template <class F> LayoutInput With(LayoutInput in, F f) {
    f(in);
    return in;
}

TEST_F(LayoutTest, TheOneRuleSizesAndPlacesEveryCase) {
    const RuleCase cases[] = {
        {"auto stretches", Content(30, 10), {30, 10}, {10, 20, 100, 50}},
        {"auto aligned keeps its content size",
         With(Content(30, 10),
              [](auto& i) {
                  // Right gives x = 10 + 100 - 30 = 80, and centre gives y = 20 + (50 - 10) / 2 =
                  // 40.
                  i.horizontal = HorizontalAlignment::Right;
                  i.vertical = VerticalAlignment::Center;
              }),
         {30, 10},
         {80, 40, 30, 10}},
        {"fixed size is centred when stretched",
         With(Content(30, 10),
              [](auto& i) {
                  // The alignment is still stretch, but a fixed size cannot grow, so the spare
                  // room is split: x = 10 + (100 - 40) / 2 = 40 and y = 20 + (50 - 20) / 2 = 35.
                  i.width = 40;
                  i.height = 20;
              }),
         {40, 20},
         {40, 35, 40, 20}},
        {"fixed size larger than the slot keeps its size",
         With(Content(30, 10),
              [](auto& i) {
                  // Not cut to the slot: the rectangle starts at x = 10 and reaches 40 beyond the
                  // right edge. The height is not fixed and still stretches to 50.
                  i.width = 140;
                  i.horizontal = HorizontalAlignment::Left;
              }),
         {140, 10},
         {10, 20, 140, 50}},
        {"maximum limits the stretch",
         With(Content(30, 10),
              [](auto& i) {
                  // The maximum caps the content height from 10 to 5 but does not raise the
                  // desired width of 30. When placed, the width stretches to 60 and is centred, so
                  // x = 30 and y = 20 + 45 / 2 = 42.5.
                  i.maxWidth = 60;
                  i.maxHeight = 5;
              }),
         {30, 5},
         {30, 42.5, 60, 5}},
        {"minimum wins over maximum and content",
         With(Content(30, 10),
              [](auto& i) {
                  // The limits contradict each other, and 50 wins over both the maximum 20 and the
                  // content's 30.
                  i.minWidth = 50;
                  i.maxWidth = 20;
                  i.horizontal = HorizontalAlignment::Left;
              }),
         {50, 10},
         {10, 20, 50, 50}},
        {"margin is outside the size",
         With(Content(30, 10),
              [](auto& i) {
                  // The order is left, top, right, bottom. Desired is 30 + 1 + 3 by 10 + 2 + 4;
                  // the placed width is 100 - 4 = 96 and the corner moves by 1 and 2.
                  i.margin = ui::Thickness(1, 2, 3, 4);
                  i.vertical = VerticalAlignment::Top;
              }),
         {34, 16},
         {11, 22, 96, 10}},
        {"hidden keeps its space",
         With(Content(30, 10), [](auto& i) { i.visibility = Visibility::Hidden; }),
         {30, 10},
         {10, 20, 100, 50}},
        {"collapsed takes none",
         With(Content(30, 10), [](auto& i) { i.visibility = Visibility::Collapsed; }),
         {0, 0},
         {}},
        {"non-finite sizes give nothing",
         With(Content(30, 10),
              [](auto& i) {
                  // An infinite width counts as 0 and is centred as a fixed size, giving x = 10 +
                  // 100 / 2 = 60. The NaN minimum has no effect, so the height stays 10 and
                  // stretches to 50.
                  i.width = qInf();
                  i.minHeight = qQNaN();
              }),
         {0, 10},
         {60, 20, 0, 50}},
    };
    for (const RuleCase& c : cases) {
        // The row's name is streamed because all rows share these two lines, and a failure could
        // not be told apart otherwise.
        EXPECT_EQ(ui::LayoutRule::Desired(c.in), c.desired) << c.name;
        EXPECT_EQ(ui::LayoutRule::Arrange(c.in, QRectF(10, 20, 100, 50)), c.placed) << c.name;
    }
}

QLabel* Fixed(int w, int h) {
    auto* label = new QLabel;
    label->setFixedSize(w, h);
    return label;
}

TEST_F(LayoutTest, GridGivesAutoRowsTheirContentAndSharesTheRestByStars) {
    ui::Window window;
    auto* grid = new ui::Grid;
    grid->AddRowDefinition(ui::GridLength::Auto());
    grid->AddRowDefinition(ui::GridLength::Stars(1));
    grid->AddRowDefinition(ui::GridLength::Stars(3));
    grid->AddColumnDefinition(ui::GridLength::Pixels(50));
    grid->AddColumnDefinition(ui::GridLength::Stars());
    // No row or column is set for the two labels, so both use cell 0, 0. The auto row takes the
    // larger height, 24, and a width of 10 centred in the 50 pixel column gives x = 20.
    QLabel* header = Fixed(10, 24);
    QLabel* small = Fixed(10, 10);
    auto* wide = new ui::StackPanel; // an element, so that it can be placed by attached properties
    grid->AddChild(header);
    grid->AddChild(small);
    grid->AddChild(wide);
    ui::Grid::SetRow(*wide, 2);
    ui::Grid::SetColumn(*wide, 0);
    ui::Grid::SetColumnSpan(*wide, 2);
    wide->SetValue(ui::FrameworkElement::MarginProperty, ui::Thickness(2));
    window.SetContent(grid);
    // Chosen for whole numbers: 224 - 24 leaves 200 for four star shares of 50, and 250 - 50
    // leaves 200 for the star column.
    window.resize(250, 224);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Exposure alone does not mean that the tracks are measured, so wait until the last row has a
    // height.
    formloom::test::WaitFor([&] { return grid->RowDefinitions()[2]->ActualHeight() > 0; });

    EXPECT_DOUBLE_EQ(grid->RowDefinitions()[0]->ActualHeight(), 24); // the tallest child in the auto row
    EXPECT_DOUBLE_EQ(grid->RowDefinitions()[1]->ActualHeight(), 50); // (224 - 24) / 4
    EXPECT_DOUBLE_EQ(grid->RowDefinitions()[2]->ActualHeight(), 150);
    EXPECT_DOUBLE_EQ(grid->ColumnDefinitions()[1]->ActualWidth(), 200);
    // The third row starts at 24 + 50 = 74 and the span covers 250 by 150. The margin of 2 on each
    // side gives the rest.
    EXPECT_EQ(wide->geometry(), QRect(2, 76, 246, 146));
    // Both plain labels sit in the first cell; a fixed-size widget is centred in it.
    EXPECT_EQ(header->geometry(), QRect(20, 0, 10, 24));
    // A collapsed element is hidden by its visibility, not by the layout.
    wide->SetValue(ui::FrameworkElement::VisibilityProperty, Visibility::Collapsed);
    EXPECT_FALSE(wide->isVisible());
    window.Close();
}

TEST_F(LayoutTest, StackPanelKeepsTheSpaceOfHiddenChildrenOnly) {
    ui::StackPanel panel;
    auto* a = new ui::StackPanel;
    auto* b = new ui::StackPanel;
    a->SetValue(ui::FrameworkElement::HeightProperty, 20.0);
    b->SetValue(ui::FrameworkElement::HeightProperty, 30.0);
    panel.AddChild(a);
    panel.AddChild(b);
    // The panel is never shown: its hint must follow the children's properties without a layout
    // pass on screen.
    EXPECT_EQ(panel.sizeHint().height(), 50);
    a->SetValue(ui::FrameworkElement::VisibilityProperty, Visibility::Hidden);
    EXPECT_EQ(panel.sizeHint().height(), 50);
    a->SetValue(ui::FrameworkElement::VisibilityProperty, Visibility::Collapsed);
    EXPECT_EQ(panel.sizeHint().height(), 30);
    // Collapsing takes away the space only; the child stays in the list, in its old position.
    EXPECT_EQ(panel.Children(), (std::vector<QWidget*>{a, b}));
}

TEST_F(LayoutTest, GridLengthReadsXamlForms) {
    EXPECT_EQ(ui::GridLength::Parse(u"Auto"), ui::GridLength::Auto());
    EXPECT_EQ(ui::GridLength::Parse(u"*"), ui::GridLength::Stars(1));
    EXPECT_EQ(ui::GridLength::Parse(u"2.5*"), ui::GridLength::Stars(2.5));
    EXPECT_EQ(ui::GridLength::Parse(u"120"), ui::GridLength::Pixels(120));
    // Negative sizes and text that is no number give an empty optional, not an exception or a
    // default length.
    EXPECT_EQ(ui::GridLength::Parse(u"-1"), std::nullopt);
    EXPECT_EQ(ui::GridLength::Parse(u"x*"), std::nullopt);
    EXPECT_EQ(ui::GridLength::Stars(2.5).ToString(), QStringLiteral("2.5*"));
}

} // namespace
