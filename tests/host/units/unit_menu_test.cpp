/*
 * Drives the unit menu of a real main window and checks that triggering an action changes the
 * host's unit settings, the check marks and the sample text together.
 */
#include "host/app/main_window.h"
#include "host/app/unit_menu.h"
#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/unit_settings.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/units/unit_test_support.h"

#include <QAction>
#include <QMenuBar>

namespace {

using namespace Korvane::Formatter;

class UnitMenuTest : public formloom::test::FormloomTest {
protected:
    // The menu actions write to the host's global units, so these are put back for the tests that
    // follow.
    void TearDown() override {
        SetHostUnitSettings(m_units);
        SetHostIntSetting(HostSetting::InchFraction, m_fraction);
        FormloomTest::TearDown();
    }

    HostUnitSettings m_units = GetHostUnitSettings();
    int m_fraction = cgieiwc_C_(HostSetting::InchFraction);
};

TEST_F(UnitMenuTest, SwitchingUnitsInTheMainWindowChangesTheFormattedText) {
    formloom::test::ScopedCulture culture(QLocale::English);
    // Set before the window is built, so that the menu starts with this action checked.
    ASSERT_TRUE(SetHostLengthUnits(LU_Millimeter));
    host::MainWindow window;
    host::UnitMenu* units = window.Units();
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(window.menuBar()->actions().contains(units->menuAction()));
    EXPECT_TRUE(units->LengthAction(LU_Millimeter)->isChecked());
    EXPECT_EQ(window.UnitSample(), QStringLiteral("1250.00 mm, 90.00°"));

    units->LengthAction(LU_Meter)->trigger();
    EXPECT_EQ(GetAktuelleLaengeneinheit(), 1000.0);
    EXPECT_EQ(window.UnitSample(), QStringLiteral("1.25 m, 90.00°"));
    EXPECT_FALSE(units->LengthAction(LU_Millimeter)->isChecked());

    units->LengthAction(LU_FeetInch)->trigger();
    EXPECT_NE(kgfeed(), 0);
    // 1250 mm is 49.2126 in, which is 4 ft and 1.2126 in; 0.2126 * 16 = 3.4 rounds to 3/16.
    EXPECT_EQ(window.UnitSample(), QStringLiteral("4'-1 3/16\", 90.00°"));

    units->AngleAction(AngleUnit::Gon)->trigger();
    EXPECT_EQ(GetAktuelleWinkeleinheit(), AngleUnit::Gon);
    EXPECT_EQ(window.UnitSample(), QStringLiteral("4'-1 3/16\", 100.00 gon"));
    // A unit without a menu entry yields null, so check the pointer before using it.
    EXPECT_EQ(units->LengthAction(LU_Kilometer), nullptr);
}

} // namespace
