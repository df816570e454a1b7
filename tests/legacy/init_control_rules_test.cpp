// The rules by which a control made from an item record gets its content, size and tool-tip marker.
#include "include/formloom/korwen_dlg_item_template.h"
#include "legacy/visitors/init_control_rules.h"
#include "tests/fixture/test_fixture.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

namespace R = KorvaneWpfControls::InitControlRules;
using R::ContentRule;

class InitControlRulesTest : public formloom::test::FormloomTest {};

TEST_F(InitControlRulesTest, TheFirstContentRuleThatAppliesWins) {
    struct Case {
        R::ContentFacts facts;
        ContentRule rule;
    };
    const Case cases[] = {
        // Readable graphics go before the icon flag; unreadable ones fall through to it.
        {{true, R::IconState, false, true, true, true}, ContentRule::VectorGraphics},
        {{false, R::IconState, false, true, true, true}, ContentRule::Icon},
        {{false, R::OwnerDrawState, true, true, true, true}, ContentRule::OwnerDraw},
        // Owner-draw needs a redraw function, the colour rule a push button.
        {{false, R::OwnerDrawState, false, true, true, false}, ContentRule::Text},
        {{false, R::ColourButtonState, false, true, true, false}, ContentRule::ColourButton},
        {{false, R::ColourButtonState, false, false, false, true}, ContentRule::GeometryImage},
        {{false, 0, false, true, false, false}, ContentRule::Empty},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::ChooseContent(c.facts), c.rule) << int(c.rule);
    EXPECT_EQ(R::ContentKindName(ContentRule::VectorGraphics), QStringLiteral("Vector Graphics"));
    EXPECT_EQ(R::ContentKindName(ContentRule::OwnerDraw), QStringLiteral("Callback"));
    EXPECT_EQ(R::ContentKindName(ContentRule::Empty), QStringLiteral("String"));
    EXPECT_TRUE(R::ContentKindName(ContentRule::ColourButton).isEmpty());
    EXPECT_EQ(R::ToolTipMarker(QStringLiteral("P"), QStringLiteral("Icon")), QStringLiteral("P Icon"));
    EXPECT_EQ(R::ToolTipMarker(QStringLiteral("P"), QString()), QStringLiteral("P"));
}

TEST_F(InitControlRulesTest, StandardHeightButtonsAndRadiosSizeThemselves) {
    struct Case {
        int bereich;
        int height;
        bool automatic;
    };
    const Case heights[] = {{1, 20, true},  {1, 16, true},  {1, 25, true},     {1, 15, false},
                            {1, 26, false}, {1, 30, false}, {65535, 20, false}};
    for (const Case& c : heights) {
        const double h = R::ButtonHeight(c.bereich, c.height);
        EXPECT_EQ(std::isnan(h), c.automatic) << c.bereich << " " << c.height;
        if (!c.automatic) {
            EXPECT_EQ(h, c.height);
        }
    }
    // A text sizes itself, no text keeps the item's size, a picture sizes itself at standard height.
    EXPECT_TRUE(std::isnan(R::RadioSize(true, false, 80, 40).width));
    EXPECT_EQ(R::RadioSize(true, true, 80, 40).width, 80);
    EXPECT_TRUE(std::isnan(R::RadioSize(false, false, 80, 20).height));
    EXPECT_EQ(R::RadioSize(false, false, 80, 40).height, 40);
    EXPECT_EQ(R::AtLeastOne(0), 1);
    EXPECT_EQ(R::AtLeastOne(-3), 1);
    EXPECT_EQ(R::AtLeastOne(12), 12);
    EXPECT_TRUE(std::isnan(R::AtLeastOne(std::nan(""))));
}

TEST_F(InitControlRulesTest, ATabBlockCountsOnlyThePagesItHolds) {
    const auto block = [](int count, std::size_t bytes) {
        std::unique_ptr<char[]> b(new char[bytes]());
        if (bytes >= 8)
            std::memcpy(b.get() + 4, &count, sizeof count);
        return b;
    };
    EXPECT_EQ(R::TabPageCount(nullptr, 0), 0);
    EXPECT_EQ(R::TabPageCount(block(3, 8).get(), 8), 0); // no room even for the header
    EXPECT_EQ(
        R::TabPageCount(block(0, KORWEN_TabControlEx::SizeFor(1)).get(), KORWEN_TabControlEx::SizeFor(1)), 0);
    EXPECT_EQ(
        R::TabPageCount(block(-2, KORWEN_TabControlEx::SizeFor(1)).get(), KORWEN_TabControlEx::SizeFor(1)),
        0);
    EXPECT_EQ(
        R::TabPageCount(block(3, KORWEN_TabControlEx::SizeFor(3)).get(), KORWEN_TabControlEx::SizeFor(3)), 3);
    // A count beyond the block is not believed.
    EXPECT_EQ(
        R::TabPageCount(block(500, KORWEN_TabControlEx::SizeFor(2)).get(), KORWEN_TabControlEx::SizeFor(2)),
        2);
}

} // namespace
