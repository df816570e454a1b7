#include "engine/windows/action_log.h"
#include "engine/windows/dialog_specific_log.h"
#include "engine/windows/mask_action_queue.h"
#include "engine/windows/temp_log_file.h"

#include "tests/fixture/test_fixture.h"

#include <QFile>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace KorvaneWpfControls {
namespace {

class MaskActionLogTest : public formloom::test::FormloomTest {
protected:
    void TearDown() override {
        ActionLog::ResetForTest(false);
        FormloomTest::TearDown();
    }
    static KORWEN_TransferActionData Record(int ablauf, int bereich, int type, int action,
                                            const wchar_t* text) {
        KORWEN_TransferActionData r;
        r.Ablauf = std::int16_t(ablauf);
        r.Bereich = std::int16_t(bereich);
        r.ControlType = type;
        r.Action = action;
        r.Text = text;
        return r;
    }
};

TEST_F(MaskActionLogTest, LinesCarryPaddedNamesAndAFrameButtonsBereichAsMinusOne) {
    const ActionLog::Stamp stamp{2026, 3, 7, 9, 5, 1};
    const struct {
        KORWEN_TransferActionData record;
        bool delivered;
        const char* expected;
    } cases[] = {
        {Record(103, 65535, 1, 0, L"OK"), true,
         "OK 2026/03/07 09:05:01 \tDialog: 12/3 \tControl ID: 103/-1 \tControl Type: Button            \t"
         "Action: LeftButton                \t\tText: 'OK'\n"},
        {Record(40000, 2, 38, 17, L""), false,
         "   2026/03/07 09:05:01 \tDialog: 12/3 \tControl ID: 40000/2 \tControl Type: DocumentListbox   \t"
         "Action: LBDoubleClick             \t\tText: ''\n"},
        {Record(5, 1, 41, 18, L"x"), false,
         "   2026/03/07 09:05:01 \tDialog: 12/3 \tControl ID: 5/1 \tControl Type: Undefined \t"
         "Action: Undefined \t\tText: 'x'\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionLog::FormatLine(c.record, c.delivered, stamp, 12, 3).toStdString(), c.expected);
    const ActionLog::Stamp unknown;
    EXPECT_TRUE(ActionLog::FormatLine(Record(1, 1, 1, 0, L""), false, unknown, 0, 0)
                    .startsWith("      0/00/00 -1:-1:-1 \t"));
}

TEST_F(MaskActionLogTest, TheDialogLogLineNamesTheMaskItsStartAndItsMemory) {
    EXPECT_EQ(
        DialogSpecificLog::FormatLine(QStringLiteral("2026/03/07 09:05:01"), 12, 3, 40, 1000, 1150),
        QStringLiteral("2026/03/07 09:05:01\tDialog: 12/3\tStartup Time: 40 msec\tMem Usage: 1000 KB -> "
                       "1150 KB (delta=150 KB)\t"));
    EXPECT_GT(DialogSpecificLog::WorkingSetKb(), 0);
}

TEST_F(MaskActionLogTest, EachDeliveryWritesTheWholeQueueOldestLastIntoAnOwnerOnlyFile) {
    ActionLog::ResetForTest(true);
    const QString path = TempLogFile::PathOf(QString::fromLatin1(ActionLog::FileName));
    QFile::remove(path);
    MaskActionQueue queue;
    queue.SetDialogId({19, 12, 3});
    for (int ablauf : {1, 2, 3})
        queue.Push(Record(ablauf, 1, 1, 0, L""));
    queue.Signal();
    KORWEN_TransferActionData out;
    ASSERT_EQ(queue.WaitForNextAction(&out), 1);
    EXPECT_EQ(out.Ablauf, 1);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QByteArray(ActionLog::StartedLine));
    EXPECT_TRUE(lines[1].contains("Control ID: 3/1") && lines[1].startsWith("   "));
    EXPECT_TRUE(lines[3].contains("Control ID: 1/1") && lines[3].startsWith("OK "));
    struct stat info {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(MaskActionLogTest, ALinkInPlaceOfTheLogIsNotFollowed) {
    const QString target = TempPath(QStringLiteral("victim.txt"));
    QFile victim(target);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    const QString link = TempPath(QStringLiteral("log.txt"));
    ASSERT_EQ(::symlink(target.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);

    EXPECT_FALSE(TempLogFile::Append(link, "written through the link\n"));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("keep"));
}

TEST_F(MaskActionLogTest, AWaitWokenWithoutARecordLeavesTheRecordAndAClosedQueueAnswersZero) {
    MaskActionQueue queue;
    KORWEN_TransferActionData out;
    out.Ablauf = 42;
    // Woken by a report that queued nothing (a describe step that failed): 1, the record untouched.
    QTimer::singleShot(20, [&] { queue.Signal(); });
    EXPECT_EQ(queue.WaitForNextAction(&out), 1);
    EXPECT_EQ(out.Ablauf, 42);

    QTimer::singleShot(20, [&] { queue.Close(); });
    EXPECT_EQ(queue.WaitForNextAction(&out), 0);
    EXPECT_EQ(out.Ablauf, 42);
    queue.Push(Record(1, 1, 1, 0, L""));
    EXPECT_EQ(queue.Count(), 0); // nothing enters a closed queue
}

} // namespace
} // namespace KorvaneWpfControls
