#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/startup/pack_uri.h"
#include "engine/startup/zuvadu_settings.h"
#include "include/formloom/framework_startup.h"
#include "include/tevkor/control_kit.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/skinning.h"
#include "platform/runtime/culture.h"
#include "platform/ui/application.h"
#include "platform/ui/dispatcher.h"
#include "platform/win/registry.h"
#include "services/diagnostics/window_debug_menu_flag.h"
#include "tests/engine/test_host_window.h"
#include "tests/fixture/test_fixture.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

class FrameworkStartupTest : public formloom::test::FormloomTest {};

// Start-up state belongs to the process and is never reset, so each sequence runs in a fresh process of
// its own (a re-executed test binary) and reports its failed checks on the error stream.
struct FreshProcess {
    int failures = 0;
    void Check(bool condition, const char* what) {
        if (!condition) {
            std::fprintf(stderr, "check failed: %s\n", what);
            ++failures;
        }
    }
    [[noreturn]] void End() const {
        std::fflush(stderr);
        std::_Exit(failures == 0 ? 0 : 1);
    }
};

#define CHECK(p, condition) (p).Check((condition), #condition)

constexpr int kGerman = 0; // the host's language number
constexpr wchar_t kSettingsKey[] = L"Software\\Tevrand\\Korvane\\Settings\\ZuvaduVadovezer";

void WriteSetting(const wchar_t* name, win::DWORD value) {
    win::HKEY key = nullptr;
    win::RegCreateKeyW(win::HKEY_CURRENT_USER, kSettingsKey, &key);
    win::RegSetValueExW(key, name, 0, win::REG_DWORD, reinterpret_cast<const win::BYTE*>(&value),
                        sizeof value);
    win::RegCloseKey(key);
}

void StartUpWithHostWindow() {
    FreshProcess p;
    WriteSetting(ZuvaduSetting::WPFFromXAML, 0);
    WriteSetting(ZuvaduSetting::WPFTestMessageOn, 1);
    WriteSetting(ZuvaduSetting::WPFWindowDebugMenu, 1);
    formloom::test::TestHostWindow host;

    CHECK(p, ZuvaduVadovezer_RequiresInitFramework());
    CHECK(p, !KorvaneProcessState::IsKorvaneRunning());
    ZuvaduVadovezer_InitFramework(host.hwnd);
    CHECK(p, !ZuvaduVadovezer_RequiresInitFramework());
    CWPFDialogsManager* manager = CWPFDialogsManager::instance();
    CHECK(p, manager->IsKorvaneRunning());
    CHECK(p, manager->GetMainAppHwnd() == host.hwnd);
    // The developer aids follow the settings; the control kit has the framework's services.
    CHECK(p, WpfGuiHelpers::WindowDebugMenuFlag::IsOn());
    CHECK(p, ControlKit_Services() != nullptr);

    // "WPFFromXAML" is forced on; values the user set stay; missing ones are written as 0.
    CHECK(p, getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML) == 1);
    CHECK(p, getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFTestMessageOn) == 1);
    CHECK(p, isZuvaduVadovezerDebugIntValueCreated(ZuvaduSetting::MFCConvertedToWPF) == 1);
    CHECK(p, isZuvaduVadovezerDebugIntValueCreated(ZuvaduSetting::ShowControlBkColorStatus) == 1);
    CHECK(p, !manager->IsMFCConversionToWPFTurnedOn());
    CHECK(p, isZuvaduVadovezerDebugIntValueCreated(ZuvaduSetting::ActionsLogEnabled) == 0);
    WriteSetting(ZuvaduSetting::WinFormsConvertedToWPF, 1);
    CHECK(p, manager->IsWinFormsConversionToWPFTurnedOn()); // read on every call

    // The theme of the host's style module is merged into the new application.
    CHECK(p, ui::Application::Current() != nullptr);
    CHECK(p,
          ui::Application::Current()->GetShutdownMode() == ui::Application::ShutdownMode::OnExplicitShutdown);
    CHECK(p, ui::Application::Current()->Resources().Find(QStringLiteral("AccentText")).isValid());
    CHECK(p, ui::Application::Current()->Resources().MergedDictionaries().front()->Source().contains(
                 QStringLiteral("SnowWhiteStyles")));

    // The application-test start-up does nothing after a real one.
    ZuvaduVadovezer_InitFrameworkForApplTest();
    CHECK(p, !manager->IsMaskForApplicationTestOn());
    ZuvaduVadovezer_DeInitFrameworkForApplTest();
    CHECK(p, CWPFDialogsManager::instance() == manager);

    // The channel reaches the host window.
    int ran = 0;
    manager->DoCallbackInGuiThread([](void* data) { ++*static_cast<int*>(data); }, &ran);
    CHECK(p, ran == 1);
    CHECK(p, host.executed == 1);
    p.End();
}

void ApplicationTestMode() {
    FreshProcess p;
    CHECK(p, !KorvaneProcessState::IsKorvaneRunning());
    ZuvaduVadovezer_InitFrameworkForApplTest();
    CWPFDialogsManager* manager = CWPFDialogsManager::instance();
    CHECK(p, manager->IsMaskForApplicationTestOn());
    CHECK(p, manager->IsKorvaneRunning());
    CHECK(p, ZuvaduVadovezer_RequiresInitFramework());

    // The channel has no target: handlers never run and outputs keep their initial values.
    int handled = 0;
    CWPFDialogsManager::InstallEventHandler<eGetItemValue>(
        [&](CWPFDialogsManager&, const ChannelPayload<5>& payload) {
            ++handled;
            boost::get<3>(payload) = 9.0;
        });
    CHECK(p, manager->GetItemValueKorWenDialog(1, 2, 3) == 0.0);
    CHECK(p, manager->GetStateItemKorWenDialog(1, 2, 3) == nullptr);
    CHECK(p, manager->IsMainDialogArrayResourceUsed(19, 1, 1));
    int ran = 0;
    manager->DoCallbackInGuiThread([](void* data) { ++*static_cast<int*>(data); }, &ran);
    CHECK(p, ran == 0 && handled == 0);
    CHECK(p, manager->IsKorvaneCloseAllowedByDFW());

    // Even a manager made after start-up in this mode keeps a dead channel.
    ZuvaduVadovezer_DeInitFrameworkForApplTest();
    formloom::test::TestHostWindow host;
    CWPFDialogsManager::instance()->DoCallbackInGuiThread([](void* data) { ++*static_cast<int*>(data); },
                                                          &ran);
    CHECK(p, ran == 0);
    p.End();
}

void ClassicThemeAndHostLanguage() {
    FreshProcess p;
    CVisualStylesAbstractSkin::setToolKitProSkinning(false);
    formloom::test::TestHostWindow host;
    ZuvaduVadovezer_InitFramework(host.hwnd);
    const auto& merged = ui::Application::Current()->Resources().MergedDictionaries();
    CHECK(p, merged.size() == 1 && merged.front()->Source().contains(QStringLiteral("WindowsXPStyles")));

    CHECK(p, ll_set_language(kGerman));
    ZuvaduVadovezer_InitFrameworkLanguage();
    CHECK(p, runtime::Culture::Current().language() == QLocale::German);
    CHECK(p, runtime::Culture::CurrentUi().language() == QLocale::German);
    p.End();
}

void ExistingApplicationKeepsItsResources() {
    FreshProcess p;
    ui::Application own;
    formloom::test::TestHostWindow host;
    ZuvaduVadovezer_InitFramework(host.hwnd);
    CHECK(p, ui::Application::Current() == &own);
    CHECK(p, own.Resources().MergedDictionaries().empty());
    CHECK(p, !ZuvaduVadovezer_RequiresInitFramework());
    p.End();
}

TEST_F(FrameworkStartupTest, StartUpWritesDefaultsStoresTheWindowAndAppliesTheTheme) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartUpWithHostWindow(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FrameworkStartupTest, ApplicationTestModeRunsWithADeadChannel) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ApplicationTestMode(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FrameworkStartupTest, TheSkinningSwitchChoosesTheClassicThemeAndTheLanguageTheCulture) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ClassicThemeAndHostLanguage(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FrameworkStartupTest, AHostApplicationObjectGetsNoThemeDictionary) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExistingApplicationKeepsItsResources(), ::testing::ExitedWithCode(0), "");
}

TEST_F(FrameworkStartupTest, TheSetterCreatesAMissingKeyAndReportsAFailedWrite) {
    win::SetRegistryRoot(TempPath(QStringLiteral("registry")));
    EXPECT_EQ(setZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML, 1), 0);
    EXPECT_EQ(getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML), 1);

    // A registry that cannot be written: its folder would have to be inside a plain file.
    QFile blocker(TempPath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    win::SetRegistryRoot(TempPath(QStringLiteral("file/registry")));
    EXPECT_NE(setZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML, 1), 0);
    EXPECT_EQ(getZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML), 0);
    win::SetRegistryRoot(TempPath(QStringLiteral("registry")));
}

TEST_F(FrameworkStartupTest, PackUrisNameAModuleAndAPathInside) {
    const auto theme = PackUri::Parse(
        u"pack://application:,,,/TevKor_StyleKit;component/SnowWhiteStyles/MainDictionary.xaml");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->module, QStringLiteral("TevKor_StyleKit"));
    EXPECT_EQ(theme->path, QStringLiteral("SnowWhiteStyles/MainDictionary.xaml"));
    for (const char16_t* bad :
         {u"", u"SnowWhiteStyles/MainDictionary.xaml", u"pack://application:,,,/;component/a.xaml",
          u"pack://application:,,,/Kit;component/", u"pack://siteoforigin:,,,/Kit;component/a.xaml",
          u"pack://application:,,,/Kit;component/../../etc/a.xaml"})
        EXPECT_FALSE(PackUri::Parse(bad)) << QString::fromUtf16(bad).toStdString();
}

} // namespace

namespace {

TEST_F(FrameworkStartupTest, DispatcherProcessingIsReportedDisabledWhileSuspended) {
    EXPECT_EQ(IsDispatcherProcessingEnabled(), 1);
    {
        ui::DispatcherProcessingDisabled disabled = ui::Dispatcher::CurrentDispatcher().DisableProcessing();
        EXPECT_EQ(IsDispatcherProcessingEnabled(), 0);
    }
    EXPECT_EQ(IsDispatcherProcessingEnabled(), 1);
}

} // namespace
