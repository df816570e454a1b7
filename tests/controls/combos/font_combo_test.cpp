/*
 * Checks the font combo as a list filled by the host, as a control a user operates, and through
 * its adapter with no control behind it. The selection shows up in several places: the list index,
 * the id properties, the font name and the logic's selected id. The tests change it at one place
 * and read it at others, because all of them have to move together.
 */
#include "controls/combos/korvane_font_combo_box.h"
#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_items_control_font_item.h"
#include "legacy/forwarders/font_combo_gui_adapter.h"
#include "tests/controls/fake_mask_window.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/font_combo_logic.h"
#include "platform/runtime/exceptions.h"

#include <QTest>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

// A font id, not a list index. Ids of the host's vector fonts start at 1, so this one sits at
// index 1.
constexpr int Simplex = 2;

class FontComboTest : public FormloomTest {};

TEST_F(FontComboTest, TheHostsFontsAreListedByKindWithTheOwnersFontSelected) {
    KorvaneFontComboBox combo;
    // Written before EndInit, so the value has to be remembered and turned into a selection when
    // initialisation ends.
    combo.SetValue(KorvaneFontComboBox::SelectedItemDataProperty, QVariant(Simplex));
    combo.EndInit();
    const KorvaneItemModel& items = combo.ItemModel();
    // The entries 0, 4 and 5 are read below, so at least six are needed.
    ASSERT_GT(items.Count(), 5);
    // The host's vector fonts first, then a separator that cannot be chosen, then the installed fonts.
    auto* first = dynamic_cast<KorvaneItemsControlFontItem*>(items.ItemAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ID(), 1);
    EXPECT_EQ(first->IconID, FontComboLogic::VectorFontBitmapID);
    // The separator at index 4 leaves the indices 0 to 3 to the vector fonts.
    auto* separator = items.ItemAt(4);
    ASSERT_TRUE(separator);
    EXPECT_EQ(separator->SeparatorType(), SeparatorTypeEnum::SingleLine);
    EXPECT_FALSE(separator->IsEnabled());
    if (items.Count() > 5) {
        auto* installed = dynamic_cast<KorvaneItemsControlFontItem*>(items.ItemAt(5));
        ASSERT_TRUE(installed);
        // Installed fonts have ids from FirstTrueTypeFontID upwards, which keeps them apart from
        // the small ids of the vector fonts.
        EXPECT_GE(installed->ID(), FontComboLogic::FirstTrueTypeFontID);
        EXPECT_EQ(installed->IconID, FontComboLogic::TrueTypeFontBitmapID);
    }
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.GetValue(KorvaneFontComboBox::SelectedValueProperty), QVariant(Simplex));
    EXPECT_EQ(combo.GetValue(KorvaneFontComboBox::SelectedFontNameProperty),
              QStringLiteral("Korvane Simplex"));
    EXPECT_EQ(combo.GetLogic()->GetSelectedFontID(), Simplex);

    // An owner's write selects that font.
    combo.SetValue(KorvaneFontComboBox::SelectedItemDataProperty, QVariant(3));
    // Id 3 gives index 2, again one less than the id.
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.GetValue(KorvaneFontComboBox::SelectedValueProperty), QVariant(3));
}

TEST_F(FontComboTest, AUsersChoiceReachesTheLogicAndTheOwnersValue) {
    // Announced before the window is shown, since showing it may log this warning.
    ExpectWarning(QStringLiteral("does not support raise"));
    FakeMaskWindow window;
    auto* combo = window.Add(new KorvaneFontComboBox);
    combo->SetValue(KorvaneFontComboBox::SelectedValueProperty, QVariant(1));
    window.Show();
    combo->setFocus();
    // Focus can arrive only after events have been processed, so the test waits for it before
    // sending a key.
    ASSERT_TRUE(WaitFor([&] { return combo->hasFocus(); }));
    ASSERT_EQ(combo->currentIndex(), 0);
    // One step down goes from index 0 to index 1, which is font id 2. The start was written
    // through SelectedValue and the result is read through SelectedItemData, so both properties
    // take part.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->GetValue(KorvaneFontComboBox::SelectedItemDataProperty), QVariant(2));
    EXPECT_EQ(combo->GetLogic()->GetSelectedFontID(), 2);
    EXPECT_EQ(combo->GetValue(KorvaneFontComboBox::SelectedFontNameProperty),
              QStringLiteral("Korvane Simplex"));
}

TEST_F(FontComboTest, TheAdapterReadsNoWindowText) {
    NativeCallForwarders::FontComboGUIAdapter adapter(nullptr);
    // The window text is not supported with or without a control, so both directions throw instead
    // of pretending to succeed.
    EXPECT_THROW(adapter.GUI_GetWindowText(), runtime::NotImplementedException);
    EXPECT_THROW(adapter.GUI_SetWindowText(L"x"), runtime::NotImplementedException);
    // Without a control the adapter answers neutrally.
    EXPECT_EQ(adapter.GUI_GetItemsCount(), 0);
    // -1 means that nothing was inserted or found. It cannot be mistaken for a position, as 0
    // could.
    EXPECT_EQ(adapter.GUI_InsertString(-1, L"Font"), -1);
    EXPECT_EQ(adapter.GUI_FindStringExact(0, L"Font"), -1);
}

} // namespace
