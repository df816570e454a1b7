#include "services/focus/focus_distributor.h"

#include "include/formloom/focus_distributor.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

#include <gtest/gtest.h>

#include <memory>

namespace WpfGuiHelpers {
namespace {

// Stands for a palette's native controller.
struct Controller {
    ~Controller() { FocusDistributor::Instance().ForgetController(this); }
    void SetFocus() { ++focused; }
    int focused = 0;
};

TEST(FocusDistributor, ArmingIsConsumedOnceAndReachesOnlyLiveControllers) {
    auto& distributor = FocusDistributor::Instance();
    const auto host = VQ_InterfaceManager::CreateShared<OBJID_FocusDistributor>();
    ASSERT_TRUE(host) << "the distributor is published for the host";

    {
        Controller palette;
        distributor.RegisterFocusForLibrariesPalettes(&palette);
        EXPECT_FALSE(host->SetFocus()) << "not armed";
        host->SetFocusForLibrariesPalettesOneShot();
        EXPECT_TRUE(host->SetFocus());
        EXPECT_FALSE(host->SetFocus()) << "the arming is used up";
        EXPECT_EQ(palette.focused, 1);
    }
    // Arming without a controller waits for one; the destroyed controller is forgotten.
    host->SetFocusForLibrariesPalettesOneShot();
    EXPECT_FALSE(host->SetFocus());
    Controller later;
    distributor.RegisterFocusForLibrariesPalettes(&later);
    EXPECT_TRUE(host->SetFocus());
    EXPECT_EQ(later.focused, 1);
    distributor.UnregisterFocusForLibrariesPalettes();
}

} // namespace
} // namespace WpfGuiHelpers
