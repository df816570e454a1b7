/*
 * Drives the wrapped controls and the numbered context menu with real Qt events on real widgets.
 * The wrapper tests ask each control for its text, type and visitor, then play user gestures in a
 * FakeMaskWindow and compare the senders it recorded. The menu tests call ShowMenu, which waits
 * while the popup is open, so every gesture is queued with a zero timer beforehand and runs inside
 * that wait. A MenuDone handler calling QuitModalLoop lets the call return. The last test opens a
 * menu from a ContextMenu_t record and reads the number written through its result pointer.
 */
#include "controls/menus/numbered_context_menu.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "include/tevkor/context_menu.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "tests/controls/fake_mask_window.h"

#include "platform/ui/tab_item.h"

#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace KorvaneWpfControls {

namespace {

using formloom::test::FakeMaskWindow;

// Notes which visit a control's accept chose.
class RecordingVisitor : public ITevMaskeWpfVisitor {
public:
    // Each overload writes the class of its own parameter, so the string tells which overload
    // accept picked and not the exact class of the control: a KorvaneRadioPushButton shows up as
    // KorvaneRadioButton.
    void visit(KorvaneCheckBox&) override { visited = "KorvaneCheckBox"; }
    void visit(KorvaneRadioButton&) override { visited = "KorvaneRadioButton"; }
    void visit(KorvaneLabel&) override { visited = "KorvaneLabel"; }
    void visit(KorvaneGroupBox&) override { visited = "KorvaneGroupBox"; }
    void visit(KorvaneListBox&) override { visited = "KorvaneListBox"; }
    void visit(KorvaneTabControl&) override { visited = "KorvaneTabControl"; }
    std::string visited;
};

class WrappedControlsTest : public formloom::test::FormloomTest {
protected:
    // Must stay a void function, because ASSERT_TRUE returns without a value. The wait makes sure
    // that the window is active before a test sends focus changes or keys.
    void Show(QWidget& window) {
        // Announced before the window is shown, so that the expectation is in place when the
        // platform logs the message.
        ExpectWarning(QStringLiteral("does not support raise"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(formloom::test::WaitFor([&] { return window.isActiveWindow(); }));
    }
};

TEST_F(WrappedControlsTest, LegacyAnswersOfTheWrappers) {
    KorvaneCheckBox check;
    check.SetContent(QStringLiteral("_Bold"));
    KorvaneRadioButton radio;
    radio.SetContent(QStringLiteral("Left"));
    KorvaneLabel label;
    label.SetValue(ui::Label::ContentProperty, QStringLiteral("Width"));
    KorvaneGroupBox group;
    group.SetValue(ui::GroupBox::HeaderProperty, QStringLiteral("Frame"));
    KorvaneListBox list;
    KorvaneTabControl tabs;
    KorvaneRadioPushButton push;
    struct Case {
        ITevMaskeWpfControl* control;
        QString text;
        KorWEN_TypeItem type;
        const char* visited;
    };
    // The push button gets no content and the list no entries, so both expect an empty text. The
    // tab control answers its dashed class name although it has no pages.
    const Case cases[] = {
        {&check, QStringLiteral("_Bold"), KorWEN_TypeItem::Checkbox, "KorvaneCheckBox"},
        {&radio, QStringLiteral("Left"), KorWEN_TypeItem::Radiobutton, "KorvaneRadioButton"},
        {&push, QString(), KorWEN_TypeItem::Radiobutton, "KorvaneRadioButton"},
        {&label, QStringLiteral("Width"), KorWEN_TypeItem::Static, "KorvaneLabel"},
        {&group, QStringLiteral("Frame"), KorWEN_TypeItem::Groupbox, "KorvaneGroupBox"},
        {&list, QString(), KorWEN_TypeItem::Listbox, "KorvaneListBox"},
        {&tabs, QStringLiteral("- KorvaneTabControl -"), KorWEN_TypeItem::TabControl, "KorvaneTabControl"},
    };
    for (const Case& c : cases) {
        // A new visitor for each case: a control whose accept calls no visit leaves the string
        // empty and fails, instead of passing on the name from the case before.
        RecordingVisitor visitor;
        c.control->accept(visitor);
        EXPECT_EQ(visitor.visited, c.visited);
        EXPECT_EQ(c.control->GetText(), c.text) << c.visited;
        EXPECT_EQ(c.control->GetKorvaneType(), c.type) << c.visited;
    }
    // GetText gives the content as it was set, underscore included, while Qt's own text marks the
    // access key with an ampersand.
    EXPECT_EQ(check.text(), QStringLiteral("&Bold"));
}

TEST_F(WrappedControlsTest, UserActionsAreReportedAndNativeTabChangesAreNot) {
    FakeMaskWindow mask;
    auto* check = mask.Add(new KorvaneCheckBox);
    check->SetContent(QStringLiteral("_Bold"));
    auto* push = mask.Add(new KorvaneRadioPushButton);
    push->SetContent(QStringLiteral("_Push"));
    auto* tabs = mask.Add(new KorvaneTabControl);
    for (const char* header : {"One", "Two", "Three"}) {
        auto* page = new ui::TabItem;
        page->SetValue(ui::TabItem::HeaderProperty, QString::fromLatin1(header));
        tabs->AddItem(page);
    }
    auto* list = mask.Add(new KorvaneListBox);
    list->addItems({QStringLiteral("a"), QStringLiteral("b")});
    Show(mask);
    // Showing the mask may already have produced reports; dropping them lets the counts below
    // cover only the steps that follow.
    mask.reports.clear();

    // Indices of the native side count from zero like Qt's: 0 and 2 come back unchanged, and
    // neither change adds a report.
    tabs->ApplySelectedTabIndexFromKorvane(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    tabs->ApplySelectedTabIndexFromKorvane(2);
    EXPECT_EQ(tabs->ForwardSelectedTabIndexToKorvane(), 2);
    EXPECT_TRUE(mask.reports.empty());

    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(check->isChecked());
    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_TRUE(push->isChecked());
    // Qt's own setter stands for the user's tab change here. The current index is still 2 from
    // above, so going to 1 is a real change and is reported.
    tabs->setCurrentIndex(1);
    // Item views take mouse events on their viewport, and visualItemRect answers in the viewport's
    // coordinates, so the centre lands on the second entry.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // Four gestures give one report each, in the order they were made. The size is asserted
    // because the lines below index the vector.
    ASSERT_EQ(mask.reports.size(), 4u);
    EXPECT_EQ(mask.reports[0].sender, check);
    EXPECT_EQ(mask.reports[1].sender, push);
    EXPECT_EQ(mask.reports[2].sender, tabs);
    EXPECT_EQ(mask.reports[3].sender, list);
}

class ContextMenuTest : public formloom::test::FormloomTest {
protected:
    // A popup grabs the keyboard and raises itself, which the offscreen platform cannot do.
    void AnnouncePopup() {
        ExpectWarning(QStringLiteral("does not support raise"));
        ExpectWarning(QStringLiteral("does not support grabbing the keyboard"));
    }
};

TEST_F(ContextMenuTest, ReturnsAtOnceWhenTheMenuDoesNotOpen) {
    QWidget parent;
    NumberedContextMenu menu;
    int done = 0;
    // Counts finished showings; the 0 checked at the end shows that neither ShowMenu call raised
    // MenuDone.
    menu.MenuDone.Subscribe([&] {
        ++done;
        menu.QuitModalLoop();
    });
    menu.ShowMenu(&parent); // no entries: nothing to open, no wait
    EXPECT_FALSE(menu.IsWaiting());
    EXPECT_EQ(menu.SelectedNumber(), -1);
    // Callers must be ready for null here: an empty text yields no item to hold on to, even though
    // a number is given.
    EXPECT_EQ(menu.AddNumberedItem(QString(), 7), nullptr); // a separator
    menu.ShowMenu(&parent);                                 // separators alone do not open it either
    EXPECT_EQ(done, 0);
}

TEST_F(ContextMenuTest, TheClickedItemIsReportedAndForgottenByTheNextShowing) {
    QWidget parent;
    parent.resize(100, 100);
    NumberedContextMenu menu;
    NumberedContextMenuItem* first = menu.AddNumberedItem(QStringLiteral("_First"), 11);
    menu.AddNumberedItem(QString(), 0);
    menu.AddNumberedItem(QStringLiteral("_Second"), 12);
    // Added through QMenu's own addAction, so it is a plain action that carries no number.
    QAction* plain = menu.addAction(QStringLiteral("Plain"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("&First"));
    int done = 0;
    // Ends the wait inside ShowMenu. The counter checks that the first two showings raise MenuDone
    // once each.
    menu.MenuDone.Subscribe([&] {
        ++done;
        menu.QuitModalLoop();
    });
    AnnouncePopup();

    // The user presses the second entry's access key.
    QTimer::singleShot(0, &menu, [&] { QTest::keyClick(&menu, Qt::Key_S); });
    // The timer set above fires from the event loop running inside this call; queued after it, the
    // key would come too late. S matches the underscore in _Second, hence number 12.
    menu.ShowMenu(&parent);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(menu.SelectedNumber(), 12);

    // The next showing is dismissed: nothing stays chosen from before.
    QTimer::singleShot(0, &menu, [&] { QTest::keyClick(&menu, Qt::Key_Escape); });
    menu.ShowMenu(&parent);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(menu.SelectedItem(), nullptr);
    EXPECT_EQ(menu.SelectedNumber(), -1);

    // An entry without a number gives -1 too.
    QTimer::singleShot(0, &menu, [&] {
        // Triggering an action from code does not close the popup, so hide() has to follow to end
        // the showing.
        plain->trigger();
        menu.hide();
    });
    menu.ShowMenu(&parent);
    EXPECT_EQ(menu.SelectedItem(), plain);
    EXPECT_EQ(menu.SelectedNumber(), -1);
}

TEST_F(ContextMenuTest, AHostMenuRecordGetsTheChosenNumber) {
    QWidget parent;
    // The two arrays run in parallel: numbers[i] belongs to texts[i]. C is the access key of the
    // third text, so the result is 7.
    std::int32_t numbers[] = {3, 0, 7};
    wchar_t open[] = L"&Open", none[] = L"", close[] = L"&Close";
    wchar_t* texts[] = {open, none, close};
    // A start value that is none of the numbers in the record, so that a result left unwritten
    // would be noticed.
    std::int32_t chosen = -5;
    ContextMenu_t record{};
    record.numbers = numbers;
    record.texts = texts;
    record.count = 3;
    record.result = &chosen;
    AnnouncePopup();
    // The user takes the second entry by its access key.
    QTimer::singleShot(0, [] {
        // ShowHostMenu does not hand its menu to the caller, so the gesture finds it as the active
        // popup.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            QTest::keyClick(menu, Qt::Key_C);
    });
    EXPECT_TRUE(NumberedContextMenu::ShowHostMenu(&parent, &record));
    EXPECT_EQ(chosen, 7);

    ContextMenu_t empty{};
    empty.result = &chosen;
    EXPECT_TRUE(NumberedContextMenu::ShowHostMenu(&parent, &empty)); // nothing to open: back at once
    // The variable still held 7 from the first showing, so 0 proves that a record without entries
    // writes its result too. It is 0 here, not the -1 of SelectedNumber.
    EXPECT_EQ(chosen, 0);
    // No event loop runs in the rest of the test, so objects waiting in deleteLater are deleted
    // here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

} // namespace KorvaneWpfControls
