// The editable combo box in a real window: typed values through its edit box, the user block, picking and
// deleting entries with the mouse.

#include "controls/combos/edit_combo_rules.h"
#include "controls/combos/korvane_edit_combo_box.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using Item = KorvaneItemsControlEditableTextItem;
using BoxType = KorvaneEditBox::EditBoxTypeEnum;

// A pattern with three alternatives for the warnings Qt prints when its platform plugin lacks a
// window function; Show announces it before the window appears.
const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");

TEST(EditComboRulesTest, RowsOfTheUserBlock) {
    struct Case {
        // count is the length of the list before the insertion; overflowAfterInsert is the row to
        // remove afterwards, or -1 when there is still room.
        int fixed, user, count, newRow, overflowAfterInsert;
    };
    // The new entry goes behind the fixed head, never beyond the list; the oldest user entry goes.
    const Case cases[] = {
        {3, 2, 3, 3, -1}, {3, 2, 5, 3, 5}, {5, 2, 3, 3, -1}, {0, 1, 1, 0, 1}, {-2, 1, 0, 0, -1},
    };
    // With 3 fixed entries, room for 2 typed ones and 5 in the list, the new entry goes to row 3;
    // the list then has 6 entries where 5 fit, so row 5, the last, goes. With 5 counted as fixed
    // but only 3 present, the row is held at 3. A fixed count of -2 works like 0: the new entry
    // goes to row 0, and the single entry fits.
    for (const Case& c : cases) {
        EXPECT_EQ(EditComboRules::NewEntryRow(c.fixed, c.count), c.newRow) << c.fixed << "/" << c.count;
        // The overflow is asked for once the new entry is in, hence count + 1.
        EXPECT_EQ(EditComboRules::OverflowRow(c.fixed, c.user, c.count + 1), c.overflowAfterInsert)
            << c.fixed << "/" << c.count;
    }
    // The first argument says whether the entry is fixed, the second whether it may be changed. A
    // fixed entry needs that right to be deletable; a typed one does not.
    EXPECT_TRUE(EditComboRules::IsDeletable(false, false));
    EXPECT_TRUE(EditComboRules::IsDeletable(true, true));
    EXPECT_FALSE(EditComboRules::IsDeletable(true, false));
    // Comparisons with NaN are false, so it must not match an entry, however wide the tolerance.
    EXPECT_FALSE(EditComboRules::WithinTolerance(std::nan(""), 1.0, 1.0));
}

// Holds a window with a plain line edit beside the combo. The line edit gives focus and mouse
// somewhere to go, as several tests depend on leaving the combo.
class EditComboTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_window = std::make_unique<QWidget>();
        // A layout created with a widget as its parent installs itself there and belongs to it, so
        // the pointer need not be kept.
        new QVBoxLayout(m_window.get());
        m_other = new QLineEdit(m_window.get());
        m_window->layout()->addWidget(m_other);
    }
    void TearDown() override {
        // Deleting the window takes the line edit and the combo with it, while the framework of
        // the fixture is still up; m_other must not be used after this.
        m_window.reset();
        FormloomTest::TearDown();
    }
    // A combo with fixed entries (text, value) and room for `user` typed ones.
    KorvaneEditComboBox* Make(const std::vector<std::pair<QString, QVariant>>& fixed, int user,
                              BoxType type = BoxType::DoubleVal) {
        auto* combo = new KorvaneEditComboBox;
        combo->SetValue(KorvaneEditComboBox::EditBoxTypeProperty, type);
        combo->SetValue(KorvaneEditComboBox::PrecisionProperty, 2);
        // The fixed count has to agree with the entries passed in, because it decides the row
        // where typed entries start.
        combo->SetValue(KorvaneEditComboBox::FixedItemsCountProperty, int(fixed.size()));
        combo->SetValue(KorvaneEditComboBox::UserAddedItemsCountProperty, user);
        std::vector<std::unique_ptr<Item>> items;
        for (const auto& [text, value] : fixed) {
            auto item = std::make_unique<Item>(text);
            item->SetIsFixedItem(true);
            item->SetItemDataValue(value);
            items.push_back(std::move(item));
        }
        combo->SetItemsSource(std::move(items));
        combo->CopyPropertiesToEditPart();
        // The layout makes the window the parent of the combo, which from then on owns it; the
        // returned pointer is valid until TearDown.
        m_window->layout()->addWidget(combo);
        return combo;
    }
    void Show(KorvaneEditComboBox* combo) {
        ExpectWarning(OffscreenLimits);
        m_window->show();
        m_window->activateWindow();
        combo->setFocus(Qt::OtherFocusReason);
        // The keys typed later need the edit part focused, not merely the window shown. A failed
        // ASSERT leaves this helper but not the calling test.
        ASSERT_TRUE(WaitFor([&] { return combo->GetComboEditPart()->hasFocus(); }));
    }
    static void Type(KorvaneEditComboBox* combo, const QString& text) {
        QLineEdit* part = combo->GetComboEditPart();
        // Selecting everything first makes the typed keys replace the old text instead of adding
        // to it.
        part->selectAll();
        QTest::keyClicks(part, text);
        QTest::keyClick(part, Qt::Key_Return);
    }
    // The entries' texts, joined by commas.
    static std::string Texts(const KorvaneEditComboBox& combo) {
        QStringList texts;
        for (int row = 0; row < combo.ItemModel().Count(); ++row)
            texts << combo.EditableItemAt(row)->Text();
        return texts.join(QLatin1Char(',')).toStdString();
    }
    static void OpenDropDown(KorvaneEditComboBox* combo) {
        combo->showPopup();
        ASSERT_TRUE(WaitFor([&] { return combo->view()->isVisible(); }));
        // The release right after opening belongs to the opening click; wait it out.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
    }

    std::unique_ptr<QWidget> m_window;
    // Belongs to m_window; not to be deleted separately.
    QLineEdit* m_other = nullptr;
};

const std::vector<std::pair<QString, QVariant>> kFixed{{"1.00", 1.0}, {"2.50", 2.5}, {"5.00", 5.0}};

TEST_F(EditComboTest, TypedValuesFillTheUserBlockNewestFirst) {
    // 7 goes to row 3, right behind the fixed entries. 8 takes row 3 and moves 7 to row 4. 4+5
    // gives 9 in row 3, which moves 8 to row 4 and 7 to row 5, beyond the room for two, so 7 is
    // dropped.
    KorvaneEditComboBox* combo = Make(kFixed, 2);
    Show(combo);
    Type(combo, "7");
    Type(combo, "8");
    Type(combo, "4+5");
    // The edit box parses the expression; the oldest typed value made room.
    EXPECT_EQ(Texts(*combo), "1.00,2.50,5.00,9.00,8.00");
    EXPECT_DOUBLE_EQ(combo->GetValue(KorvaneEditComboBox::SelectedItemDataProperty).toDouble(), 9.0);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_TRUE(combo->EditableItemAt(3)->IsModifiableItem());

    // A typed value equal to a fixed entry adds nothing and selects that entry.
    Type(combo, "2.5");
    // "2.5" and the entry's "2.50" differ as texts, so the match is made on the number.
    EXPECT_EQ(combo->ItemModel().Count(), 5);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(EditComboTest, ATypedValueThatTheBoxRefusesIsNotListed) {
    KorvaneEditComboBox* combo = Make(kFixed, 2);
    Show(combo);
    QLineEdit* part = combo->GetComboEditPart();
    part->selectAll();
    QTest::keyClicks(part, "abc");
    // Leaving with a text that is no number lists nothing.
    QTest::mouseMove(combo, combo->rect().center());
    // The pointer was moved into the combo first; without having been inside, it could not leave.
    QTest::mouseMove(m_other, m_other->rect().center());
    EXPECT_EQ(combo->ItemModel().Count(), 3);
    // Leaving with the keyboard tells the user instead.
    MessageBoxAnswer answer(win::IDOK);
    // Focus moves by Tab while the text is still "abc", so the refusal comes as a message box,
    // which the answer object closes with OK.
    m_other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return !answer.Requests().empty(); }));
    EXPECT_EQ(combo->ItemModel().Count(), 3);
    // A number replaces "abc" before the window is taken down, since losing the focus with an
    // unreadable text calls up the message box.
    part->selectAll();
    QTest::keyClicks(part, "4");
}

TEST_F(EditComboTest, DataSelectsTheEntryWithinTolerance) {
    KorvaneEditComboBox* combo = Make(kFixed, 2);
    // 2.5004 is 0.0004 away from 2.5 and selects it; 2.502 is 0.002 away and selects nothing, so
    // the tolerance lies between these two.
    combo->SetValue(KorvaneEditComboBox::SelectedItemDataProperty, 2.5004);
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->SetValue(KorvaneEditComboBox::SelectedItemDataProperty, 2.502);
    EXPECT_EQ(combo->currentIndex(), -1);
    // The edit part still shows the value without a selection, rounded to the precision of 2 set
    // in Make: 2.502 becomes 2.50.
    EXPECT_EQ(combo->GetComboEditPart()->GetTextFromEditBox(), QStringLiteral("2.50"));
}

TEST_F(EditComboTest, PickingAnEntryTakesItsValue) {
    KorvaneEditComboBox* combo = Make(kFixed, 2);
    int updates = 0;
    combo->SelectionUpdated.Subscribe([&] { ++updates; });
    Show(combo);
    OpenDropDown(combo);
    QAbstractItemView* view = combo->view();
    // The rectangle of a row is given in viewport coordinates, so the click has to go to the
    // viewport and not to the view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(2, 0)).center());
    ASSERT_TRUE(WaitFor([&] { return !view->isVisible(); }));
    EXPECT_DOUBLE_EQ(combo->GetValue(KorvaneEditComboBox::SelectedItemDataProperty).toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(combo->GetComboEditPart()->GetDoubleValue(), 5.0);
    // One pick has to raise the event once, even though it changes the index, the data and the
    // edit text.
    EXPECT_EQ(updates, 1);
    // By keyboard: the arrow picks the next entry up.
    QTest::keyClick(combo->GetComboEditPart(), Qt::Key_Up);
    // From row 2 the Up key leads to row 1.
    EXPECT_DOUBLE_EQ(combo->GetValue(KorvaneEditComboBox::SelectedItemDataProperty).toDouble(), 2.5);
}

TEST_F(EditComboTest, WithoutAddingNeitherLeavingNorEnterLists) {
    KorvaneEditComboBox* combo = Make(kFixed, 2);
    combo->SetValue(KorvaneEditComboBox::CanAddNewItemProperty, false);
    Show(combo);
    // Make asked for room for 2 typed entries; with adding switched off the property reads 0.
    EXPECT_EQ(combo->GetValue(KorvaneEditComboBox::UserAddedItemsCountProperty), 0);
    Type(combo, "7");
    // The 7 was already refused on Return; leaving by focus is the second way in and must not list
    // it either.
    m_other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return m_other->hasFocus(); }));
    EXPECT_EQ(combo->ItemModel().Count(), 3);
}

TEST_F(EditComboTest, LeavingTheComboWithTheMouseOrTheFocusListsTheText) {
    KorvaneEditComboBox* combo = Make(kFixed, 3);
    Show(combo);
    QLineEdit* part = combo->GetComboEditPart();
    part->selectAll();
    QTest::keyClicks(part, "6");
    QTest::mouseMove(combo, combo->rect().center());
    QTest::mouseMove(m_other, m_other->rect().center());
    ASSERT_TRUE(WaitFor([&] { return combo->ItemModel().Count() == 4; }));
    // Leaving with the mouse lists the text as typed, "6", while leaving by focus below lists it
    // formatted, "3.00".
    EXPECT_EQ(combo->EditableItemAt(3)->Text(), QStringLiteral("6"));
    // A listed value of its own: picking it later gives its number.
    EXPECT_DOUBLE_EQ(combo->EditableItemAt(3)->ItemDataValue().toDouble(), 6.0);

    part->selectAll();
    QTest::keyClicks(part, "3");
    m_other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return combo->ItemModel().Count() == 5; }));
    // Row 3 again: the newer entry goes right behind the fixed ones and moves "6" to row 4.
    EXPECT_EQ(combo->EditableItemAt(3)->Text(), QStringLiteral("3.00"));
}

TEST_F(EditComboTest, DeletingEntriesKeepsTheHeadCounted) {
    KorvaneEditComboBox* combo = Make(kFixed, 2);
    // Gives the first fixed entry the right to be changed, which also makes it deletable; "2.50"
    // stays without it for comparison.
    combo->EditableItemAt(0)->SetIsModifiableItem(true);
    combo->AddNewItem("9", true, false);
    // A fixed entry without the right to change it cannot be deleted.
    combo->BuiltInDeleteItemCommand("2.50");
    EXPECT_EQ(combo->ItemModel().Count(), 4);
    combo->BuiltInDeleteItemCommand("1.00");
    EXPECT_EQ(Texts(*combo), "2.50,5.00,9");
    // Deleting a fixed entry has to lower the count from 3 to 2. If it stayed at 3, the next typed
    // value would go to row 3 and land behind "9" instead of in front of it.
    EXPECT_EQ(combo->GetValue(KorvaneEditComboBox::FixedItemsCountProperty), 2);
    // The next typed value still goes right behind the head.
    combo->AddNewItem("8", true, false);
    EXPECT_EQ(Texts(*combo), "2.50,5.00,8,9");
}

TEST_F(EditComboTest, TheDeleteIconRemovesAUserEntryWithoutPickingIt) {
    KorvaneEditComboBox* combo = Make(kFixed, 2);
    combo->AddNewItem("9", true, false);
    // Selects the first entry, so that a click wrongly taken as a pick of "9" would show in both
    // index and data.
    combo->SetValue(KorvaneEditComboBox::SelectedItemDataProperty, 1.0);
    EXPECT_FALSE(combo->EditableItemAt(0)->IsDeleteIconShown());
    ASSERT_TRUE(combo->EditableItemAt(3)->IsDeleteIconShown());
    Show(combo);
    OpenDropDown(combo);
    QAbstractItemView* view = combo->view();
    const QRect row = view->visualRect(view->model()->index(3, 0));
    // Five pixels in from the right edge, at half height, is where the icon is hit; the middle of
    // the row would pick the entry instead.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 5, row.center().y()));
    EXPECT_EQ(combo->ItemModel().Count(), 3);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(combo->GetValue(KorvaneEditComboBox::SelectedItemDataProperty).toDouble(), 1.0);
    combo->hidePopup();
}

TEST_F(EditComboTest, StringCombosPickAndMatchByText) {
    // These entries have no data value, so selecting and matching have to go by their texts.
    KorvaneEditComboBox* combo = Make({{"north", {}}, {"south", {}}}, 2, BoxType::StringVal);
    combo->SetValue(KorvaneEditComboBox::SelectedItemDataProperty, QStringLiteral("south"));
    EXPECT_EQ(combo->currentIndex(), 1);
    Show(combo);
    QTest::keyClick(combo->GetComboEditPart(), Qt::Key_Up);
    EXPECT_EQ(combo->GetValue(KorvaneEditComboBox::SelectedItemDataProperty).toString(),
              QStringLiteral("north"));
    Type(combo, "east");
    EXPECT_EQ(combo->GetValue(KorvaneEditComboBox::SelectedItemDataProperty).toString(),
              QStringLiteral("east"));
    // "east" is placed behind the two fixed entries, by the same rule as for numbers.
    EXPECT_EQ(Texts(*combo), "north,south,east");
}

} // namespace
