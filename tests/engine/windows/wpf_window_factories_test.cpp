/*
 * Checks how a mask window is chosen from an ordered list of factories: compiled BAML, then XAML,
 * then one built dynamically. LoaderHooks replaces the loaders, counts the requests and decides
 * whether the compiled one succeeds, so a test can see both which factory won and which were
 * asked. The hooks are installed globally for the length of a test. The last test covers the
 * cached switch for the XAML style.
 */
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/wpf_window_factories.h"

#include "engine/startup/zuvadu_settings.h"
#include "services/persistence/korvane_persistence.h"

#include "platform/ui/panel.h"

#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QWidget>

namespace KorvaneWpfControls {
namespace {

using Factories = std::vector<std::shared_ptr<ITevMaskeWpfWindowFactory>>;

// The dialog manager's loaders: how often each was asked, and what it gives.
struct LoaderHooks : IMaskWindowHooks {
    QWidget* LoadWindowFromCompiledBaml(int, int, int) override {
        ++compiledAsked;
        return compiledGivesMask ? new CTevMaskeWpfWindow : nullptr;
    }
    // A plain QWidget is a loaded window of the wrong type, so the XAML factory has to reject it;
    // this differs from the null of the compiled loader.
    QWidget* LoadWindowFromXaml(int, int, int) override {
        ++xamlAsked;
        return new QWidget; // parsed, but no mask window
    }
    int compiledAsked = 0;
    int xamlAsked = 0;
    bool compiledGivesMask = false;
};

class WpfWindowFactoriesTest : public formloom::test::FormloomTest {
protected:
    IMaskWindowHooks* previousHooks = &IMaskWindowHooks::Current();
    void SetUp() override {
        FormloomTest::SetUp();
        // The windows made here make the dialog manager, which must not be made before start-up.
        formloom::test::StartedFramework();
        // Installed after the framework has started, so that the start-up cannot replace the
        // counting hooks.
        IMaskWindowHooks::Install(&hooks);
    }
    void TearDown() override {
        // The hooks are a member of the fixture and die with it, so they must be uninstalled
        // before that.
        IMaskWindowHooks::Install(previousHooks); // the framework's own, when installed
        FormloomTest::TearDown();
    }
    // The order is the order of preference, with the dynamic factory as the last resort. The width
    // matters to that one alone.
    static Factories All(const WpfDialogID& id, int width = 320) {
        return {std::make_shared<WpfWindowFactoryFromCompiledBaml>(id),
                std::make_shared<WpfWindowFactoryFromXaml>(id),
                std::make_shared<WpfWindowFactoryDynamically>(id, width, 200, L"Title", 12, nullptr)};
    }
    LoaderHooks hooks;
};

TEST_F(WpfWindowFactoriesTest, AFailingXamlFactoryFallsThroughToTheDynamicOne) {
    const Factories factories = All({19, 7, 3});
    // The pointer comes back raw, and the test takes ownership of the window.
    std::unique_ptr<CTevMaskeWpfWindow> window(ITevMaskeWpfWindowFactory::FirstMaskWindow(factories));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->GetIsCreatedFromXaml());
    // The middle number of the id is the Tb, here 7.
    EXPECT_EQ(window->GetTevMaskenTb(), 7);
    EXPECT_EQ(hooks.compiledAsked, 1);
    EXPECT_EQ(hooks.xamlAsked, 1);
    // Asked again, every factory answers from its memory.
    EXPECT_EQ(ITevMaskeWpfWindowFactory::FirstMaskWindow(factories), window.get());
    EXPECT_EQ(hooks.compiledAsked, 1);
    EXPECT_EQ(hooks.xamlAsked, 1);
}

TEST_F(WpfWindowFactoriesTest, TheFirstMaskWindowWinsAndTheOthersAreNotAsked) {
    hooks.compiledGivesMask = true;
    const Factories factories = All({19, 7, 3});
    std::unique_ptr<CTevMaskeWpfWindow> window(ITevMaskeWpfWindowFactory::FirstMaskWindow(factories));
    ASSERT_TRUE(window);
    // A window from compiled BAML also counts as created from XAML.
    EXPECT_TRUE(window->GetIsCreatedFromXaml());
    EXPECT_EQ(hooks.xamlAsked, 0);
}

TEST_F(WpfWindowFactoriesTest, AnInvalidIdLoadsNoXamlAndADynamicMaskOpensAtThePointer) {
    const Factories factories = All({19, -1, -1}, 640);
    std::unique_ptr<CTevMaskeWpfWindow> window(ITevMaskeWpfWindowFactory::FirstMaskWindow(factories));
    ASSERT_TRUE(window);
    // -1 is a valid number, so the loaders were asked; Tb 0 is not.
    const Factories invalid = All({19, 0, 5});
    std::unique_ptr<CTevMaskeWpfWindow> other(ITevMaskeWpfWindowFactory::FirstMaskWindow(invalid));
    EXPECT_EQ(hooks.compiledAsked, 1);
    EXPECT_EQ(hooks.xamlAsked, 1);

    EXPECT_TRUE(window->IsDynamicWinDialog());
    // The text number 12 given to the factory comes back as 9900012.
    EXPECT_EQ(window->GetTitleTextId(), 9900012);
    EXPECT_EQ(window->GetValue(ui::Window::TitleProperty), QStringLiteral("Title"));
    EXPECT_EQ(WpfGuiPersistence::KorvanePersistence::GetWindowPositioningMode(*window),
              WpfGuiPersistence::WindowPositioningModes::PointerBased);
    // The requested 640 is kept, while the default 320 of the second list comes out as 500.
    EXPECT_EQ(window->MainCanvasForDialogItems()->GetValue(ui::FrameworkElement::WidthProperty), 640.0);
    EXPECT_EQ(other->MainCanvasForDialogItems()->GetValue(ui::FrameworkElement::WidthProperty), 500.0);
    // Both windows come from the dynamic factory, yet just the one with id {19, -1, -1} counts as
    // a dynamic dialog.
    EXPECT_FALSE(other->IsDynamicWinDialog());
}

TEST_F(WpfWindowFactoriesTest, TheXamlSwitchIsCachedUntilRefreshed) {
    setZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML, 1);
    // Passing true reads the setting anew, so the result does not depend on what earlier tests
    // left in the cache; false answers with the cached value.
    EXPECT_TRUE(GetWpfFromXamlStyle(true));
    setZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML, 0);
    EXPECT_TRUE(GetWpfFromXamlStyle(false));
    EXPECT_FALSE(GetWpfFromXamlStyle(true));
}

} // namespace
} // namespace KorvaneWpfControls
