/*
 * Checks the path history that the configuration keeps in the registry: the newest path stands
 * first, no path stands twice, and a new object adds to what an earlier one stored.
 */
#include "engine/windows/config_path_with_history.h"
#include "engine/windows/zuvadu_vadovezer_config.h"

#include "platform/win/registry.h"

#include "tests/fixture/test_fixture.h"

namespace KorvaneWpfControls {
namespace {

class ConfigPathWithHistoryTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        // Points the registry at a temporary folder before any history is read, so stored paths of
        // the real user neither leak in nor get overwritten.
        win::SetRegistryRoot(TempPath(QStringLiteral("registry")));
    }
};

TEST_F(ConfigPathWithHistoryTest, KeepsEachPathOnceAtTheFront) {
    ConfigPathWithHistory& history = ZuvaduVadovezerConfig::Instance().ResourceAssemblySetting;
    EXPECT_TRUE(history.CurrentPath().isNull());
    EXPECT_TRUE(history.SetCurrentPath(QStringLiteral("C:\\a.dll")));
    EXPECT_TRUE(history.SetCurrentPath(QStringLiteral("C:\\b.dll")));
    // Setting a known path moves it: after a and b the history is b, a, and setting a again gives
    // a, b.
    EXPECT_TRUE(history.SetCurrentPath(QStringLiteral("C:\\a.dll")));
    EXPECT_TRUE(history.SetCurrentPath(QString())); // nothing happens
    EXPECT_EQ(history.PathsHistory(),
              (QStringList{QStringLiteral("C:\\a.dll"), QStringLiteral("C:\\b.dll")}));
    EXPECT_EQ(history.CurrentPath(), QStringLiteral("C:\\a.dll"));
}

TEST_F(ConfigPathWithHistoryTest, FirstSetOfAProcessKeepsTheStoredHistory) {
    ConfigPathWithHistory earlierRun(QStringLiteral("IconsHeaderPathHistory"));
    earlierRun.SetCurrentPath(QStringLiteral("old.h"));
    // A fresh object that never read stands for the next process.
    ConfigPathWithHistory nextRun(QStringLiteral("IconsHeaderPathHistory"));
    // The stored history must be read before this first write, or old.h would be lost.
    nextRun.SetCurrentPath(QStringLiteral("new.h"));
    EXPECT_EQ(nextRun.PathsHistory(), (QStringList{QStringLiteral("new.h"), QStringLiteral("old.h")}));
}

} // namespace
} // namespace KorvaneWpfControls
