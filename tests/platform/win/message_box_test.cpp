/*
 * Covers the ways a message box call can be answered, and the routing of debug output. Questions
 * are answered by a scoped fixture object, by the fixture's fallback that records them, or by a
 * real QMessageBox once the handler is emptied. The last test swaps in its own debug sink and
 * gives the previous one back.
 */
#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <thread>

namespace {

using formloom::test::FixtureState;
using formloom::test::FormloomTest;
using formloom::test::MessageBoxAnswer;
using namespace win;

class MessageBoxTest : public FormloomTest {};

TEST_F(MessageBoxTest, AScopedAnswerGetsEveryQuestionFromAnyThread) {
    const HWND owner = CreateNativeWindow(QStringLiteral("Main"), QString(), nullptr, {});
    MessageBoxAnswer answer(IDNO);
    EXPECT_EQ(MessageBoxW(owner, L"Save <b>changes</b>?", L"Mask", MB_YESNO | MB_ICONQUESTION), IDNO);
    int fromWorker = 0;
    // Joining at once makes it fine to read the plain int and the request list afterwards. The
    // reply is IDNO even though the box offers only OK, because the scoped answer ignores the
    // button set.
    std::thread([&] { fromWorker = MessageBoxW(nullptr, L"Worker", L"W", MB_OK); }).join();
    EXPECT_EQ(fromWorker, IDNO);
    ASSERT_EQ(answer.Requests().size(), 2u);
    EXPECT_EQ(answer.Requests()[0].owner, owner);
    EXPECT_EQ(answer.Requests()[0].text, QStringLiteral("Save <b>changes</b>?"));
    EXPECT_EQ(answer.Requests()[0].type, MB_YESNO | MB_ICONQUESTION);
    DestroyWindow(owner);
}

TEST_F(MessageBoxTest, AnUnansweredQuestionIsRecordedAndShowsNothing) {
    EXPECT_EQ(MessageBoxW(nullptr, L"Unexpected", L"Oops", MB_OKCANCEL), IDCANCEL);
    auto& boxes = FixtureState::Instance().messageBoxes;
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front(), QStringLiteral("Oops: Unexpected"));
    boxes.clear(); // this one was meant
}

TEST_F(MessageBoxTest, WithoutAHandlerARealPlainTextBoxAsksModally) {
    ExpectWarning(
        QStringLiteral("does not support propagateSizeHints")); // the offscreen platform, on dialogs
    // An empty handler leaves nothing to answer in place of the user, so the call below opens a
    // real dialog.
    ScopedMessageBoxHandler real({});
    QString shownText;
    Qt::TextFormat format = Qt::AutoText;
    // Queued before the call because MessageBoxW blocks in its modal loop; the timer fires inside
    // that loop and clicks the button that ends it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Retry)->click();
    });
    // MB_DEFBUTTON2 makes Cancel the default, so IDRETRY can only stem from the click on Retry.
    EXPECT_EQ(MessageBoxW(nullptr, L"<i>Retry</i>?", L"Caption", MB_RETRYCANCEL | MB_DEFBUTTON2), IDRETRY);
    EXPECT_EQ(shownText, QStringLiteral("<i>Retry</i>?"));
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(MessageBoxTest, DebugOutputGoesToTheInstalledSink) {
    QStringList lines;
    const DebugOutputSink previous = SetDebugOutputSink([&](const QString& line) { lines << line; });
    OutputDebugStringW(L"Loading 'hostcore.dll' from default location: failed");
    std::thread([] { OutputDebugStringW(L"from a worker"); }).join();
    OutputDebugStringW(nullptr);
    // The sink refers to the local list, so it must be removed before the test returns. The null
    // string above added no line.
    SetDebugOutputSink(previous);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Loading 'hostcore.dll' from default location: failed"),
                                  QStringLiteral("from a worker")}));
}

} // namespace
