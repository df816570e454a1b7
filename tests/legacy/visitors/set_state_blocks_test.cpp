/*
 * Checks the two steps that turn a native set-state record into values: the block readers, which
 * decode the raw memory attached to a record, and the rules, which map numbers and commands to
 * positions and model properties. The readers take the block's size as the limit and treat counts
 * inside it as mere claims, so a wrong count shortens the result and a block that is too short
 * gives no result. The rules ignore values out of range and commands with combined bits.
 */
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"

#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/control_property.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <cmath>
#include <limits>

namespace {

using namespace KorvaneWpfControls;
using formloom::test::GiveBlock;
using formloom::test::GiveList;
using formloom::test::GiveTabs;
using formloom::test::GiveValue;
using formloom::test::Put;
namespace Blocks = SetStateBlocks;
namespace State = KorWenState;

class SetStateBlocksTest : public formloom::test::FormloomTest {};

TEST_F(SetStateBlocksTest, CountsAndTextsAreBoundByTheBlock) {
    KORWEN_DlgItemTemplate item;
    // A list block claiming 1000 entries that holds two.
    GiveList(item, {{0x4, u"first"}, {0x2, u"second"}}, 1, 1, 1000);
    // Both entries must really lie within the block, otherwise the count of two below would prove
    // nothing about the claimed 1000.
    ASSERT_GE(KorWenBlockSize(item.TypeBlock), Blocks::ListBlockSize(2));
    auto list = Blocks::ListBlockOf(item);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->entries.size(), 2u);
    EXPECT_EQ(list->entries[0].text, QStringLiteral("first"));
    EXPECT_EQ(list->entries[1].state, 0x2);
    // The mode and the style are the two ones passed to GiveList() before the claimed count.
    EXPECT_EQ(list->selectionMode, Blocks::ListSelectionMode::Single);
    EXPECT_EQ(list->comboStyle, Blocks::ComboStyle::Editable);

    // An entry text filling its whole field without a NUL ends with the field.
    const std::size_t field = (Blocks::ListEntryBytes - Blocks::ListEntryTextOffset) / 2;
    // Texts are UTF-16 with two bytes a unit, so the bytes behind the text offset hold half as
    // many characters. Using them all leaves no room for a terminator.
    GiveList(item, {{0, std::u16string(field, u'x')}}, 1, 0, 1);
    list = Blocks::ListBlockOf(item);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->entries.size(), 1u);
    EXPECT_EQ(list->entries[0].text.size(), qsizetype(field));

    // A negative count is none; a block shorter than its header is no list at all.
    GiveList(item, {{0, u"a"}}, 1, 0, -5);
    EXPECT_TRUE(Blocks::ListBlockOf(item).value().entries.empty());
    GiveBlock(item, 16); // with the allocator's slack still below a header
    EXPECT_FALSE(Blocks::ListBlockOf(item));
    EXPECT_FALSE(Blocks::ReadListBlock(nullptr, 10000));

    // Tab titles: one without its NUL runs into the next page's field and stops at its own end.
    GiveTabs(item, 1, 0, {std::u16string(100, u'T'), u"Second"});
    // Overwrites the page count, which sits at byte 4. The block still has room for two titles,
    // and that decides the result.
    Put<std::int32_t>(static_cast<char*>(item.TypeBlock), 4, 50); // claims 50 pages
    const auto tabs = Blocks::TabBlockOf(item);
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->titles.size(), 2u);
    EXPECT_EQ(tabs->titles[0], QString(100, QLatin1Char('T')));
    EXPECT_EQ(tabs->titles[1], QStringLiteral("Second"));
    EXPECT_EQ(tabs->pageIndex, 1);
    // Fixed blocks and headers need their whole size (a record's small block is measured as allocated,
    // so these take the size as given).
    const char bytes[32] = {};
    // The second argument is the size the reader may rely on, not the size of the array. A value
    // is a double and needs 8 bytes, so 4 are refused; a selection is four 32-bit numbers, so 12
    // bytes are refused and 16 accepted.
    EXPECT_FALSE(Blocks::ReadTabBlock(bytes, 8));
    EXPECT_FALSE(Blocks::ReadValue(bytes, 4));
    EXPECT_FALSE(Blocks::ReadSelectionQuad(bytes, 12));
    EXPECT_FALSE(Blocks::ReadImageMove(bytes, 24));
    EXPECT_FALSE(Blocks::ReadScrollRange(bytes, 24)); // the maximum lies beyond
    EXPECT_TRUE(Blocks::ReadSelectionQuad(bytes, 16));
    EXPECT_FALSE(Blocks::ReadValue(nullptr, 8));
    GiveValue(item, 2.5);
    EXPECT_EQ(Blocks::ValueOf(item), 2.5);
    // A missing block measures 0 bytes, which is below what any reader tested here needs.
    EXPECT_EQ(KorWenBlockSize(nullptr), 0u);
}

TEST_F(SetStateBlocksTest, RefPointValuesNameTheirPositions) {
    struct Case {
        double value;
        int standard, precast;
    };
    // Fractions are cut off: 4.9 counts as 4 and gives 1 or 7. Anything outside 1 to 9 gives 0.
    // NaN and 1e300 do not fit an int, and converting them is undefined in C++, so the range has
    // to be settled while the value is still a double.
    const Case cases[] = {{1, 7, 5},    {2, 9, 3},
                          {3, 3, 9},    {4, 1, 7},
                          {4.9, 1, 7},  {5, 5, 1},
                          {6, 8, 4},    {7, 6, 2},
                          {8, 2, 8},    {9, 4, 6},
                          {0, 0, 0},    {12, 0, 0},
                          {-3, 0, 0},   {std::numeric_limits<double>::quiet_NaN(), 0, 0},
                          {1e300, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The same number means different positions in the two numberings: 1 is position 7 in
        // Standard but 5 in Precast. Only the unmapped values agree, on 0.
        EXPECT_EQ(SetStateRules::RefPointPositionFor(SetStateRules::RefPointNumbering::Standard, c.value),
                  c.standard);
        EXPECT_EQ(SetStateRules::RefPointPositionFor(SetStateRules::RefPointNumbering::Precast, c.value),
                  c.precast);
    }
}

TEST_F(SetStateBlocksTest, TheModelTakesWhatTheExactCommandNames) {
    ControlProperty model;
    // Each call builds a new record, so nothing carries over except through the model. Passing no
    // value leaves the record without a value block, which differs from passing 0.
    const auto apply = [&](std::uint32_t command, const std::wstring& text, std::optional<double> value) {
        KORWEN_DlgItemTemplate item = formloom::test::SetStateItem(1, 1, command, text);
        if (value)
            GiveValue(item, *value);
        SetStateRules::UpdateControlProperty(model, item);
    };
    apply(State::SecondInvisibleText, L"second", {});
    apply(State::LabelText, L"label", {});
    apply(State::FirstInvisibleText, L"first", {});
    apply(State::Text, L"shown", {});
    apply(State::Minimum, {}, 1.5);
    apply(State::Maximum, {}, 9.5);
    apply(State::Default, {}, 4.0);
    apply(State::Value, {}, 2.6);
    apply(State::ButtonAttribute, {}, 100.2);
    EXPECT_EQ(model.GetValue(ControlProperty::InvisibleText2Property), QStringLiteral("second"));
    EXPECT_EQ(model.GetValue(ControlProperty::LabelProperty), QStringLiteral("label"));
    EXPECT_EQ(model.GetValue(ControlProperty::InvisibleText1Property), QStringLiteral("first"));
    EXPECT_EQ(model.GetValue(ControlProperty::DisplayedSValProperty), QStringLiteral("shown"));
    EXPECT_EQ(model.MinValue().toDouble(), 1.5);
    EXPECT_EQ(model.MaxValue().toDouble(), 9.5);
    EXPECT_EQ(model.DefaultValue().toDouble(), 4.0);
    // The int display value is rounded, not cut off: 2.6 becomes 3.
    EXPECT_EQ(model.GetValue(ControlProperty::DisplayedIValProperty).toInt(), 3);
    EXPECT_EQ(model.GetValue(ControlProperty::ButtonAttributeProperty), ControlProperty::ATTRNR_HOEHE);

    // The data type picks the property a value goes to. As a real, 2.6 is kept unrounded in the
    // double property.
    model.SetValue(ControlProperty::DataTypeProperty, ControlProperty::DType_Real);
    apply(State::Value, {}, 2.6);
    EXPECT_EQ(model.GetValue(ControlProperty::DisplayedDValProperty).toDouble(), 2.6);

    // Without a value block, or with bits combined, nothing changes.
    apply(State::Minimum, {}, std::nullopt);
    // Maximum alone would have set 1.0; joined with GeneralState it is another command, so 9.5
    // stays.
    apply(State::Maximum | State::GeneralState, {}, 1.0);
    apply(State::LabelText | State::Text, L"both", {});
    EXPECT_EQ(model.MinValue().toDouble(), 1.5);
    EXPECT_EQ(model.MaxValue().toDouble(), 9.5);
    EXPECT_EQ(model.GetValue(ControlProperty::LabelProperty), QStringLiteral("label"));
    // A value that is no number leaves the displayed int as it was.
    model.SetValue(ControlProperty::DataTypeProperty, ControlProperty::DType_Int);
    // The 3 expected here is left over from the 2.6 applied while the model was first showing
    // ints.
    apply(State::Value, {}, std::numeric_limits<double>::infinity());
    EXPECT_EQ(model.GetValue(ControlProperty::DisplayedIValProperty).toInt(), 3);
}

} // namespace
