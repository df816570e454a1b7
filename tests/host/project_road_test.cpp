#include "host/modules/project_command/project_command.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/host_road_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using formloom::test::StartFrameworkOnce;
using formloom::test::WaitFor;

std::unique_ptr<IProjectCommand> NewCommand() {
    return formloom::test::CreateFromModule<IProjectCommand>(L"ProjectCommand.dll", "ProjectCommand_Create");
}

// The first visible top-level window that holds line edits: the project dialog.
QWidget* ShownDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->findChildren<QLineEdit*>().isEmpty())
            return window;
    }
    return nullptr;
}

class ProjectRoadTest : public formloom::test::FormloomTest {};

TEST_F(ProjectRoadTest, ANativeModuleDrivesTheProjectDialogFromItsWorkerThread) {
    ExpectWarning(QStringLiteral("does not support raise"));
    StartFrameworkOnce();
    ProjectSettingsValues initial;
    initial.name = L"Riverside Library";
    initial.number = 2417;
    initial.scale = 50.0;
    initial.archived = true;
    initial.phases = {L"Preliminary design", L"Construction"};
    initial.recentMax = 5;
    initial.recent = {2417, 2398};

    // Modal, created by GUID: the user sees the values, renames the project and presses Enter.
    std::unique_ptr<IProjectCommand> modal = NewCommand();
    ASSERT_TRUE(modal);
    QStringList seenTexts;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* dialog = ShownDialog();
        if (!dialog || !QApplication::activeModalWidget())
            return;
        user.stop();
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits)
            seenTexts << edit->text();
        edits.front()->selectAll();
        QTest::keyClicks(edits.front(), QStringLiteral("Harbour Hall"));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    user.start(5);
    modal->StartModal(initial);
    ASSERT_TRUE(WaitFor([&] { return modal->IsFinished(); }, 15000));
    EXPECT_EQ(modal->Failure(), L"");
    EXPECT_EQ(seenTexts, (QStringList{QStringLiteral("Riverside Library"), QStringLiteral("2417"),
                                      QStringLiteral("50")}));
    EXPECT_EQ(modal->ModalResult(), 1);
    EXPECT_EQ(modal->Events(), std::vector<std::wstring>{L"SettingsAccepted 2417 Harbour Hall"});
    ASSERT_TRUE(modal->HasResult());
    const ProjectSettingsValues result = modal->Result();
    EXPECT_EQ(result.name, L"Harbour Hall");
    EXPECT_EQ(result.number, 2417);
    EXPECT_EQ(result.scale, 50.0);
    EXPECT_TRUE(result.archived);
    EXPECT_EQ(result.phases,
              (std::vector<std::wstring>{L"Preliminary design", L"Construction", L"Handover"}));
    EXPECT_EQ(result.recent, initial.recent);
    EXPECT_EQ(result.recentMax, 5);
    modal.reset();
    EXPECT_EQ(ShownDialog(), nullptr) << "the controller closed its dialog";

    // Modeless, created by names: the dialog stays open after the command's thread is done; cancelling it
    // makes the command read it back and let it go.
    std::unique_ptr<IProjectCommand> modeless = NewCommand();
    modeless->StartModeless(initial);
    ASSERT_TRUE(WaitFor([&] { return modeless->IsFinished(); }, 15000));
    EXPECT_EQ(modeless->Failure(), L"");
    QPointer<QWidget> dialog = win::WidgetFromWindow(modeless->DialogWindow());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    // The dialog is deleted late, from the event loop: its controller went inside one of its events.
    EXPECT_TRUE(WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !dialog;
    })) << "the command's controller deleted the closed dialog";
    EXPECT_TRUE(modeless->HasResult());
    EXPECT_EQ(modeless->Result().name, L"Riverside Library");
    EXPECT_EQ(modeless->Events(), std::vector<std::wstring>{L"DialogClosed"});
}

TEST_F(ProjectRoadTest, TheDialogOpensAgainWhereItWasLeft) {
    ExpectWarning(QStringLiteral("does not support raise"));
    StartFrameworkOnce();
    ProjectSettingsValues initial;
    initial.name = L"Depot";
    initial.number = 7;
    initial.scale = 100.0;

    // Opens the dialog modeless, lets `act` handle it, closes it with Escape and waits until it is gone.
    auto openAndClose = [&](const std::function<void(QWidget&)>& act) {
        std::unique_ptr<IProjectCommand> command = NewCommand();
        command->StartModeless(initial);
        EXPECT_TRUE(WaitFor([&] { return command->IsFinished(); }, 15000));
        QPointer<QWidget> dialog = win::WidgetFromWindow(command->DialogWindow());
        EXPECT_TRUE(dialog);
        if (!dialog)
            return;
        EXPECT_TRUE(WaitFor([&] { return dialog->isVisible(); }));
        act(*dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(WaitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !dialog;
        }));
    };

    QPoint movedTo;
    openAndClose([&](QWidget& dialog) {
        // A fixed place inside the screen, other than where it opened: the place is stored for the process,
        // so a relative move would drift off the screen when the test runs again.
        const QPoint first(61, 47);
        movedTo = dialog.pos() == first ? first + QPoint(37, 23) : first;
        dialog.move(movedTo);
        QCoreApplication::processEvents();
    });
    QPoint reopenedAt;
    openAndClose([&](QWidget& dialog) { reopenedAt = dialog.pos(); });
    EXPECT_EQ(reopenedAt, movedTo);
}

} // namespace
