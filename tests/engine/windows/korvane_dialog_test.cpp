#include "engine/windows/i_dialog_bar_access.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "engine/windows/korvane_dialog.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/framework_element.h"

#include "include/tevkor/dialog_life_cycle_monitor.h"
#include "tests/fixture/test_fixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace KorvaneWpfControls {

// A control that needs only the settings block.
class StwConsumer : public QWidget, public ui::FrameworkElement, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "2")
public:
    StwConsumer() : FrameworkElement(this) {}
    // Counts the notifications and keeps the last value, so a test can tell an accepted value from
    // one that was refused before it reached the control.
    void OnInitObjectChanged(const WpfControlInitObjectPtr&, const WpfControlInitObjectPtr& v) override {
        ++told;
        last = v;
    }
    int told = 0;
    WpfControlInitObjectPtr last;
};

// Inherits the need and adds the document.
class DocAndStwConsumer : public StwConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
};

// Implements the interface but declares no needs, so a real value is refused and only null gets
// through.
class NoNeedsConsumer : public QWidget, public ui::FrameworkElement, public IWpfControlInitObjectConsumer {
    Q_OBJECT
public:
    NoNeedsConsumer() : FrameworkElement(this) {}
    void OnInitObjectChanged(const WpfControlInitObjectPtr&, const WpfControlInitObjectPtr&) override {}
};

// Lacks the consumer interface, so it fails the first check whatever the value holds.
class PlainElement : public QWidget, public ui::FrameworkElement {
    Q_OBJECT
public:
    PlainElement() : FrameworkElement(this) {}
};

namespace {

// A plain button stands for the dialog bar's OK.
class OkBar : public IDialogBarAccess {
public:
    // Gives the same button for every dialog, and null until a test has set one.
    QAbstractButton* ShownOkButton(KorvaneDialog&) override { return ok; }
    bool FocusDefaultButton(KorvaneDialog&) override { return false; }
    QPushButton* ok = nullptr;
};

class KorvaneDialogTest : public formloom::test::FormloomTest {
protected:
    // Shows the dialog and waits until it is the active window, because activation arrives through
    // the event loop. The expected warning is announced once per test, however many dialogs are
    // shown.
    bool Shown(KorvaneDialog& d) {
        if (!m_announced) {
            // Placing a window raises it, which the offscreen platform cannot do.
            ExpectWarning(QStringLiteral("does not support raise"));
            m_announced = true;
        }
        d.Show();
        d.activateWindow();
        return formloom::test::WaitFor([&] { return d.isActiveWindow(); });
    }
    bool m_announced = false;
    // The bars library installs the real access when it loads; a test's own bar stands in only for the
    // test, and the real one serves the tests that follow.
    IDialogBarAccess* m_installedAccess = IDialogBarAccess::Current();
    void TearDown() override {
        // A test's bar is a local object, so leaving it installed would leave later tests with a
        // dangling pointer.
        IDialogBarAccess::Install(m_installedAccess);
        FormloomTest::TearDown();
    }
};

TEST_F(KorvaneDialogTest, CountsActivationsOfTwoDialogsAndForgetsClosedOnes) {
    auto first = std::make_unique<KorvaneDialog>();
    auto second = std::make_unique<KorvaneDialog>();
    EXPECT_TRUE(KorvaneDialog::IsAnyInstanceCreated());
    ASSERT_TRUE(Shown(*first));
    EXPECT_EQ(KorvaneDialog::GetActiveInstance(), first.get());
    ASSERT_TRUE(Shown(*second));
    EXPECT_EQ(KorvaneDialog::GetActiveInstance(), second.get());
    EXPECT_TRUE(KorvaneDialog::IsAnyInstanceActive());

    second->Close();
    first->Close();
    // Closing the second dialog may activate the first again, so the end state is awaited. Both
    // objects are still alive here: a dialog is forgotten when it closes, not when it is deleted.
    ASSERT_TRUE(formloom::test::WaitFor([] { return !KorvaneDialog::IsAnyInstanceActive(); }));
    EXPECT_EQ(KorvaneDialog::GetActiveInstance(), nullptr);
    EXPECT_FALSE(KorvaneDialog::IsAnyInstanceCreated());
}

TEST_F(KorvaneDialogTest, RightDoubleClickPressesAnEnabledOk) {
    OkBar bar;
    IDialogBarAccess::Install(&bar);
    KorvaneDialog dialog;
    auto* area = new QWidget;
    area->setMinimumSize(50, 50);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(area);
    layout->addWidget(ok);
    dialog.SetContent(body);
    bar.ok = ok;
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    ASSERT_TRUE(Shown(dialog));

    // The double clicks go to a plain area inside the content, so the dialog has to react to
    // events that its child does not handle.
    QTest::mouseDClick(area, Qt::LeftButton);
    EXPECT_EQ(clicks, 0) << "a left double click never presses OK";
    QTest::mouseDClick(area, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    ok->setEnabled(false);
    QTest::mouseDClick(area, Qt::RightButton);
    EXPECT_EQ(clicks, 1) << "a disabled OK is not pressed";
    ok->setEnabled(true);
    dialog.Close();
}

TEST_F(KorvaneDialogTest, CancelledClosingLeavesIsClosingFalse) {
    KorvaneDialog dialog;
    bool seenClosing = false;
    bool cancel = true;
    // The handler reads the flag in the middle of closing, where it must be true. `cancel` is
    // captured by reference, so setting it to false later lets the second Close through with the
    // same handler.
    dialog.Closing.Subscribe([&](ui::CancelEventArgs& args) {
        seenClosing = dialog.IsClosing();
        args.cancel = cancel;
    });
    ASSERT_TRUE(Shown(dialog));
    dialog.Close();
    EXPECT_TRUE(seenClosing);
    // A refused closing has to take the flag back, or the dialog would stay visible while
    // reporting that it is closing.
    EXPECT_FALSE(dialog.IsClosing());
    EXPECT_TRUE(dialog.isVisible());
    cancel = false;
    dialog.Close();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(KorvaneDialogTest, SizesToContentOnlyTheFirstTime) {
    KorvaneDialog dialog;
    dialog.SetValue(ui::Window::SizeToContentProperty, ui::Window::SizeToContent::WidthAndHeight);
    dialog.SetValue(KorvaneDialog::SizeToContentFirstTimeOnlyProperty, true);
    auto* content = new QWidget;
    content->setMinimumSize(200, 100);
    dialog.SetContent(content);
    ASSERT_TRUE(Shown(dialog));
    const QSize first = dialog.size();
    EXPECT_GT(first.width(), 100);
    // After the first fit the property itself is switched to Manual. That is why the larger
    // minimum of 300 by 150 set below no longer changes the size.
    EXPECT_EQ(dialog.GetValue(ui::Window::SizeToContentProperty), ui::Window::SizeToContent::Manual);
    content->setMinimumSize(300, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), first);
    dialog.Close();
}

TEST_F(KorvaneDialogTest, AttachingADocumentContextChecksTheNeeds) {
    // Only the addresses of these two matter here; no case looks at their contents.
    double stw[4] = {};
    int arrays = 0;
    // Has the settings block but no document, so it satisfies StwConsumer and fails
    // DocAndStwConsumer, whose own need is added to the inherited one.
    const auto withStw =
        std::make_shared<WpfControlInitObject>(WpfControlInitObject::NoDocument, stw, &arrays);
    const struct {
        const char* name;
        std::function<std::unique_ptr<ui::FrameworkElement>()> make;
        WpfControlInitObjectPtr value;
        const char* message; // null: accepted
    } cases[] = {
        {"no consumer", [] { return std::make_unique<PlainElement>(); }, withStw,
         "PlainElement doesn't implement IWpfControlInitObjectConsumer, thus setting "
         "KorvaneDialog::WpfControlInitObject is illegal"},
        {"no needs declared", [] { return std::make_unique<NoNeedsConsumer>(); }, withStw,
         "The NoNeedsConsumer class implements IWpfControlInitObjectConsumer, but does not specify any "
         "RequiresResources attributes"},
        {"null passes every check", [] { return std::make_unique<NoNeedsConsumer>(); }, nullptr, nullptr},
        {"settings block without document", [] { return std::make_unique<StwConsumer>(); }, withStw, nullptr},
        {"inherited need of the document", [] { return std::make_unique<DocAndStwConsumer>(); }, withStw,
         "DocAndStwConsumer needs DocumentID to be set in WpfControlInitObject"},
        {"settings block missing", [] { return std::make_unique<StwConsumer>(); },
         std::make_shared<WpfControlInitObject>(3, nullptr, &arrays),
         "StwConsumer needs StwPointer to be set in WpfControlInitObject"},
    };
    for (const auto& c : cases) {
        // A new element for each case keeps the notification count at zero before the value is
        // set.
        auto element = c.make();
        try {
            KorvaneDialog::SetWpfControlInitObject(*element, c.value);
            // Reached only when nothing was thrown, so a case that expects a message fails here.
            // The handler below covers the opposite mistake, an exception where none was expected.
            EXPECT_EQ(c.message, nullptr) << c.name << ": accepted";
        } catch (const runtime::ArgumentException& e) {
            ASSERT_NE(c.message, nullptr) << c.name << ": " << e.what();
            EXPECT_EQ(e.Message().toStdString(), c.message) << c.name;
        }
        // The cast also matches classes derived from StwConsumer, and gives null for the others.
        // An accepted value must be reported exactly once.
        if (auto* consumer = dynamic_cast<StwConsumer*>(element.get()); consumer && !c.message) {
            EXPECT_EQ(consumer->told, 1) << c.name;
        }
    }
}

} // namespace

TEST_F(KorvaneDialogTest, ModalStateFollowsEveryModalLoop) {
    KorvaneDialog dialog;
    EXPECT_FALSE(KorvaneDialog::IsWpfInModalState());
    bool modalWhileShown = false;
    ExpectWarning(QStringLiteral("does not support raise"));
    // Queued before ShowDialog, so it runs inside the modal loop. Setting the result ends that
    // loop, and the same value comes back from ShowDialog; without it the test would hang.
    QTimer::singleShot(0, &dialog, [&] {
        modalWhileShown = KorvaneDialog::IsWpfInModalState();
        dialog.SetDialogResult(true);
    });
    EXPECT_EQ(dialog.ShowDialog(), std::optional<bool>(true));
    EXPECT_TRUE(modalWhileShown);
    EXPECT_FALSE(KorvaneDialog::IsWpfInModalState());
}

TEST_F(KorvaneDialogTest, FrameKeepsMinimiseAndMaximiseBoxesOnlyWhenAsked) {
    KorvaneDialog dialog;
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The flags are read right after each change, without showing the dialog, so the property must
    // update the frame at once. Each box follows its own property.
    dialog.SetValue(KorvaneDialog::HasMinimizeBoxProperty, true);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    dialog.SetValue(KorvaneDialog::HasMaximizeBoxProperty, true);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(KorvaneDialogTest, ClosingTellsTheDialogLifeCycleMonitor) {
    KorvaneDialog dialog;
    // The monitor compares plain addresses, and with several base classes the address of a base
    // part can differ from that of the whole object. The cast picks the QWidget address, under
    // which the closing is reported.
    const void* window = static_cast<const QWidget*>(&dialog);
    int told = 0;
    DialogLifeCycleMonitor::Register(window, [&] { ++told; });
    // Adds 100 instead of 1, so the total tells the handlers apart: 1 means that the first ran
    // once and the unregistered one did not, while 101 would mean that both ran.
    const auto forgotten = DialogLifeCycleMonitor::Register(window, [&] { told += 100; });
    DialogLifeCycleMonitor::Unregister(forgotten);
    ASSERT_TRUE(Shown(dialog));
    dialog.Close();
    EXPECT_EQ(told, 1);
    // Closing also drops the remaining registration, so nothing is left behind for this address.
    EXPECT_EQ(DialogLifeCycleMonitor::RegisteredFor(window), 0);
}

} // namespace KorvaneWpfControls

#include "korvane_dialog_test.moc"
