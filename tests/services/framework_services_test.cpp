#include "include/tevkor/control_kit.h"
#include "include/tevkor/resource_store.h"
#include "platform/ui/image.h"
#include "services/utilities/zuvadu_vadovezer_services_impl.h"
#include "tests/fixture/test_fixture.h"

#include <cmath>

namespace {

using formloom::test::FormloomTest;
using WpfGuiHelpers::ZuvaduVadovezerServicesImpl;
class FrameworkServicesTest : public FormloomTest {};

TEST_F(FrameworkServicesTest, IconsByNumberAndTheDisplayScale) {
    ZuvaduVadovezerServicesImpl services;
    const double scale = GetDpiScale(false);
    const std::unique_ptr<ui::Image> icon = services.GetKorvaneIcon(102);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->property(ZuvaduVadovezerServicesImpl::IconNumberProperty), 102);
    ASSERT_FALSE(icon->Picture().isNull());
    EXPECT_EQ(icon->Picture().width(), std::lround(ZuvaduVadovezerServicesImpl::DefaultIconSize * scale));

    // A rebuilt icon takes the size and the enabled state of the image it replaces.
    ui::Image old;
    old.SetValue(ui::FrameworkElement::WidthProperty, 32.0);
    old.SetValue(ui::FrameworkElement::HeightProperty, 32.0);
    old.SetValue(ui::FrameworkElement::IsEnabledProperty, false);
    const std::unique_ptr<ui::Image> rebuilt = services.RebuildKorvaneIcon(old, 200);
    EXPECT_EQ(rebuilt->property(ZuvaduVadovezerServicesImpl::IconNumberProperty), 200);
    EXPECT_EQ(rebuilt->GetValue(ui::FrameworkElement::WidthProperty), 32.0);
    EXPECT_FALSE(rebuilt->GetValue(ui::FrameworkElement::IsEnabledProperty));
    EXPECT_EQ(rebuilt->Picture().width(), std::lround(32 * scale));

    // A number without an icon gives an empty image, not a failure.
    EXPECT_TRUE(services.GetKorvaneIcon(12345)->Picture().isNull());

    EXPECT_EQ(services.GetCurrentDPIScaling(), scale);
    EXPECT_EQ(services.GetCurrentDPISetting(), scale * 96);
}

TEST_F(FrameworkServicesTest, InstalledIntoTheControlKit) {
    const auto previous = ControlKit_SetServices(nullptr);
    ZuvaduVadovezerServicesImpl::Install();
    EXPECT_TRUE(std::dynamic_pointer_cast<ZuvaduVadovezerServicesImpl>(ControlKit_Services()));
    ControlKit_SetServices(previous);
}

} // namespace
