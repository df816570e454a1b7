// A small host for the note command: it starts the framework with a main window, runs the command on a
// worker thread and answers both of its dialogs with real key and mouse events, as a user would. It exits
// 0 only when the values the user entered came back to the command.
#include "note_command.h"

#include "include/formloom/framework_startup.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/gui_send_registry.h"
#include "platform/win/window_handles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int kTimeoutMs = 30000;
constexpr double kFirstDistance = 1000; // millimetres, the document's default unit
const QString kTypedDistance = QStringLiteral("1.25m + 30cm");
constexpr double kExpectedDistance = 1550;
constexpr wchar_t kFirstNote[] = L"Check the lintel";
const QString kAddedNote = QStringLiteral(" over the door");

// The main window runs the framework's GUI-thread tasks, which arrive as WM_COPYDATA.
win::LRESULT MainWindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    if (message == win::WM_COPYDATA) {
        TevKor_GuiSends::ExecuteTaskMessage(reinterpret_cast<const win::COPYDATASTRUCT*>(lParam));
        return 0;
    }
    return win::DefWindowProcW(hwnd, message, wParam, lParam);
}

QWidget* ShownDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && modal->isActiveWindow() ? modal : nullptr;
}

QLineEdit* FirstBox(QWidget& dialog) {
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

QAbstractButton* Button(QWidget& dialog, const QString& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Note runner"));
    window.resize(640, 480);
    GuiDispatch_AttachToCurrentThread();
    ZuvaduVadovezer_InitFramework(win::CreateWindowForWidget(&window, nullptr, &MainWindowProc));
    ZuvaduVadovezer_InitFrameworkLanguage();
    window.show();

    // The command runs on its own thread; the GUI thread pumps and plays the user.
    NoteCommandResult mask;
    NoteCommandResult note;
    std::atomic<bool> done{false};
    std::thread command([&] {
        mask = AskForDistance(kFirstDistance);
        if (mask.accepted)
            note = EditNote(kFirstNote);
        done = true;
    });

    // Each step acts on the dialog shown and active, and is tried again on the next tick until it can act.
    std::vector<std::function<bool(QWidget&)>> steps{
        [](QWidget& dialog) {
            QLineEdit* box = FirstBox(dialog);
            QAbstractButton* ok = Button(dialog, QStringLiteral("OK"));
            if (!box || !ok)
                return false;
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, kTypedDistance);
            QTest::keyClick(box, Qt::Key_Tab);
            QTest::mouseClick(ok, Qt::LeftButton);
            return true;
        },
        [](QWidget& dialog) {
            QLineEdit* box = FirstBox(dialog);
            if (!box || box->text() != QString::fromWCharArray(kFirstNote))
                return false;
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, kAddedNote);
            QTest::keyClick(box, Qt::Key_Return);
            return true;
        },
    };
    size_t next = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* dialog = ShownDialog();
        if (done) {
            app.quit();
        } else if (dialog && next < steps.size() && steps[next](*dialog)) {
            ++next;
        } else if (!dialog && QApplication::activeModalWidget()) {
            QApplication::activeModalWidget()->activateWindow();
        }
    });
    user.start(20);
    QTimer::singleShot(kTimeoutMs, &app, [&] {
        std::fprintf(stderr, "timed out after %zu of %zu steps\n", next, steps.size());
        std::fflush(stderr);
        std::_Exit(1);
    });
    app.exec();
    command.join();

    const std::wstring expectedNote = std::wstring(kFirstNote) + kAddedNote.toStdWString();
    const bool distanceBack = mask.accepted && std::abs(mask.distance - kExpectedDistance) < 1e-6;
    const bool noteBack = note.accepted && note.note == expectedNote;
    std::printf("distance: %s %g\nnote: %s \"%ls\"\n", distanceBack ? "ok" : "FAILED", mask.distance,
                noteBack ? "ok" : "FAILED", note.note.c_str());
    if (!mask.failure.empty() || !note.failure.empty())
        std::printf("failure: %ls%ls\n", mask.failure.c_str(), note.failure.c_str());
    return distanceBack && noteBack ? 0 : 1;
}
