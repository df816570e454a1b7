// The host's layer, symbol and scale dialogs, answered by a user with real input.

#include "controls/combos/korvane_layer_combo_box.h"
#include "engine/windows/korvane_dialog.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/layer_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

// Answers modal choice dialogs while the call that opened them is still waiting. A test first arms
// a timer with AnswerNextDialog and then makes the call or presses the key that opens the dialog;
// the timer finds the visible dialog and runs the test's callback on it. The callbacks are built
// from ClickRow and Press, which send real mouse clicks. Once the dialog has closed, the test goes
// on and checks the combo's properties or the int it passed in.
const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");

class ChoiceDialogsTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        ExpectWarning(OffscreenLimits);
    }
    // Answers the next host choice dialog as a user: `act` gets the dialog once it shows.
    void AnswerNextDialog(const std::function<void(QDialog&)>& act) {
        // One timer answers one dialog and then deletes itself, so a further dialog needs a
        // further call. With qApp as parent, a timer that never met its dialog is still cleaned
        // up.
        auto* poll = new QTimer(qApp);
        poll->setInterval(20);
        // The lambda holds its own copy of `act`, because this method has returned before the
        // first tick.
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (dialog && dialog->isVisible() && dialog->objectName() == u"HostChoiceDialog") {
                    // Stopped before `act` runs, so that a tick during the clicks cannot start a
                    // second answer. Deletion is deferred because the timer is still emitting its
                    // own signal.
                    poll->stop();
                    poll->deleteLater();
                    act(*dialog);
                    return;
                }
            }
        });
        poll->start();
    }
    static void ClickRow(QDialog& dialog, const QString& startsWith) {
        auto* list = dialog.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(startsWith)) {
                // Item views take mouse events on the viewport, and visualItemRect uses viewport
                // coordinates. Nothing scrolls here, so the row must be in view.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
                return;
            }
        // FAIL leaves this helper but not the callback, so a following Press still closes the
        // dialog.
        FAIL() << "no row " << startsWith.toStdString();
    }
    static void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
        QPushButton* button = dialog.findChild<QDialogButtonBox*>()->button(which);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(ChoiceDialogsTest, TheLayerDialogOpensFromTheComboAndAnswersThroughTheWorkerThread) {
    QWidget window;
    new QVBoxLayout(&window);
    auto* combo = new KorvaneLayerComboBox;
    window.layout()->addWidget(combo);
    double settings[8] = {};
    KorvnDocumentResources resources{0};
    ArrayData arrays{settings, &resources};
    KorvaneDialog::SetWpfControlInitObject(*combo,
                                           std::make_shared<WpfControlInitObject>(0, settings, &arrays));
    // Starts on a layer other than the one to be picked, so the 4 checked below can only come from
    // the dialog.
    combo->SetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty, 2);
    window.show();
    combo->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return combo->hasFocus(); }));

    // Must be armed before the key press: the checks come directly after it, with no wait in
    // between.
    AnswerNextDialog([](QDialog& dialog) {
        ClickRow(dialog, QStringLiteral("FURN"));
        auto boxes = dialog.findChildren<QCheckBox*>();
        ASSERT_EQ(boxes.size(), 3);
        QTest::mouseClick(boxes[2], Qt::LeftButton); // the colour
        Press(dialog, QDialogButtonBox::Ok);
    });
    QTest::keyClick(combo, Qt::Key_Home); // the dialog entry
    EXPECT_EQ(combo->GetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty), 4);
    EXPECT_TRUE(combo->GetValue(KorvaneLayerComboBox::TakeColorFromLayerProperty));
    // This box was not clicked, so its property must stay false while the colour's turns true.
    EXPECT_FALSE(combo->GetValue(KorvaneLayerComboBox::TakePenFromLayerProperty));
    EXPECT_EQ(combo->GetValue(KorvaneLayerComboBox::SelectedFullLayerNameProperty),
              QStringLiteral("FURN Furniture"));
}

TEST_F(ChoiceDialogsTest, SymbolAndScaleDialogsReturnTheChoiceOrNothing) {
    int symbol = 1;
    AnswerNextDialog([](QDialog& dialog) {
        ClickRow(dialog, QStringLiteral("Tree"));
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(ChooseSymbolDialog(symbol));
    EXPECT_EQ(symbol, 3);

    int scale = 100;
    // The row is clicked before Cancel, so this shows that a selection alone does not reach
    // `scale`.
    AnswerNextDialog([](QDialog& dialog) {
        ClickRow(dialog, QStringLiteral("1:50"));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(ChooseScaleDialog(scale));
    EXPECT_EQ(scale, 100);
    AnswerNextDialog([](QDialog& dialog) {
        ClickRow(dialog, QStringLiteral("1:50"));
        Press(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(ChooseScaleDialog(scale));
    EXPECT_EQ(scale, 50);
    // No record: nothing to edit.
    EXPECT_FALSE(CallLayerEdit(nullptr, nullptr));
}

} // namespace
