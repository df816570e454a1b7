/*
 * Checks a process-wide report to which lines of text are appended once a file has been set.
 * SetFile chooses the target and an empty path switches writing off; Append then succeeds without
 * writing, while a target that cannot be opened makes it return false.
 */
#include "host/app/run_report.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>

namespace {

class RunReportTest : public formloom::test::FormloomTest {
protected:
    void TearDown() override {
        // The target is static state and outlives the test; clearing it keeps later tests from
        // appending to this path.
        host::RunReport::SetFile({});
        FormloomTest::TearDown();
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        // The marker tells a file that cannot be opened from one that is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

TEST_F(RunReportTest, LinesAreAppendedWholeOneALineAndNothingIsWrittenWithoutAFile) {
    EXPECT_TRUE(host::RunReport::Append(QStringLiteral("before any file"))) << "no report is no failure";

    const QString path = TempPath(QStringLiteral("report"));
    host::RunReport::SetFile(path);
    EXPECT_TRUE(host::RunReport::Append(QStringLiteral("wall accepted material=Timber frame")));
    // A line break inside a module's text would split its line for the reader.
    EXPECT_TRUE(host::RunReport::Append(QStringLiteral("properties closed\nWallMaterial")));
    EXPECT_TRUE(host::RunReport::Append(QStringLiteral("Länge 2,8 m")));
    // The line break became a space and the umlaut was written as two UTF-8 bytes.
    EXPECT_EQ(Read(path), QByteArray("wall accepted material=Timber frame\n"
                                     "properties closed WallMaterial\n"
                                     "L\xc3\xa4nge 2,8 m\n"));

    host::RunReport::SetFile({});
    EXPECT_TRUE(host::RunReport::Append(QStringLiteral("after the end")));
    EXPECT_FALSE(Read(path).contains("after the end"));
}

TEST_F(RunReportTest, AReportThatCannotBeWrittenSaysSo) {
    // A folder stands where the file should be.
    const QString path = TempPath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir().mkpath(path));
    host::RunReport::SetFile(path);
    EXPECT_FALSE(host::RunReport::Append(QStringLiteral("lost")));
}

} // namespace
