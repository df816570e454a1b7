#include "services/focus/keyboard_focus_tracker.h"

#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace WpfGuiHelpers {
namespace {

class KeyboardFocusTrackerTest : public formloom::test::FormloomTest {};

TEST_F(KeyboardFocusTrackerTest, TextFieldsListsAndCombosWantKeys) {
    // The offscreen platform says so once a window's size hints change.
    ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit;
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->addItem(QStringLiteral("a"));
    auto* list = new QListWidget;
    list->addItem(QStringLiteral("item"));
    auto* button = new QPushButton(QStringLiteral("OK"));
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo), static_cast<QWidget*>(list),
                       static_cast<QWidget*>(button)})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return window.isActiveWindow(); }));

    const struct {
        const char* name;
        QWidget* target;
        bool wants;
    } cases[] = {
        {"text field", edit, true},
        {"editable combo", combo, true},
        {"button", button, false},
        {"list (focus makes an item current)", list, true},
    };
    for (const auto& c : cases) {
        c.target->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(formloom::test::WaitFor([&] { return QApplication::focusWidget() == c.target; }))
            << c.name;
        EXPECT_EQ(KeyboardFocusTracker::AnyWpfControlWantsKeyMsgs(), c.wants) << c.name;
    }

    window.hide();
    button->clearFocus();
    list->clearFocus();
    EXPECT_FALSE(KeyboardFocusTracker::AnyWpfControlWantsKeyMsgs());
}

} // namespace
} // namespace WpfGuiHelpers
