#include "host/app/framework_host.h"
#include "host/app/main_window.h"
#include "host/app/palette_manager.h"
#include "host/app/unit_menu.h"
#include "include/tevkor/design_resources.h"
#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/model_view_state.h"
#include "include/tevkor/palette_host.h"
#include "include/tevkor/popup_toolbar.h"
#include "include/tevkor/resource_drawing.h"
#include "include/tevkor/setting_values.h"
#include "include/tevkor/unit_settings.h"
#include "include/tevkor/user_dialogs.h"
#include "platform/runtime/culture.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/host_road_support.h"
#include "tests/host/units/unit_test_support.h"

#include <QAction>
#include <QDockWidget>
#include <QTest>

#include <cmath>
#include <optional>

// The host's own interface speaks the host language: its captions, tool tips and menu entries come from the
// host's text tables, and its numbers take the language's decimal mark.
namespace {

using namespace Korvane::Formatter;
using ControlKit::ToggleButton;
using ControlKit::WpfPopupWnd;

constexpr int German = 0;
constexpr int English = 1;
constexpr int SampleDocument = 0;
constexpr int DimensionsToggle = 158; // the command event of the dimensions button

// Stands for a palette that watches its container.
class NoObserver final : public ITevPaletteObserver {
public:
    virtual ~NoObserver() = default;
    void OnPaletteAction(PaletteActionType_t, const wchar_t*, PaletteNotificationDetails_t*) override {}
};

class HostLanguageTest : public formloom::test::FormloomTest {
protected:
    void TearDown() override {
        ll_set_language(English);
        SetHostUnitSettings(m_units);
        FormloomTest::TearDown();
    }
    // The host language and the matching culture, as the framework's start-up sets both.
    void Speak(int language) {
        ASSERT_TRUE(ll_set_language(language));
        m_culture.emplace(language == German ? QLocale::German : QLocale::English);
    }

    HostUnitSettings m_units = GetHostUnitSettings();
    std::optional<formloom::test::ScopedCulture> m_culture;
};

TEST_F(HostLanguageTest, TheMainWindowsMenusStatusBarStripAndPalettesAreGerman) {
    // The model view's strip is the framework's.
    formloom::test::StartFrameworkOnce();
    Speak(German);
    ASSERT_TRUE(SetHostLengthUnits(LU_Millimeter));
    ASSERT_TRUE(SetHostAngleUnit(AngleUnit::Degrees));
    host::MainWindow window;
    host::UnitMenu* units = window.Units();
    EXPECT_EQ(units->title(), QStringLiteral("&Einheiten"));
    const struct {
        QAction* action;
        const char* text;
    } entries[] = {
        {units->LengthAction(LU_Millimeter), "&Millimeter"},
        {units->LengthAction(LU_Centimeter), "&Zentimeter"},
        {units->LengthAction(LU_Meter), "M&eter"},
        {units->LengthAction(LU_FeetInch), "&Fuß und Zoll"},
        {units->LengthAction(LU_Inch), "Zo&ll"},
        {units->AngleAction(AngleUnit::Degrees), "&Grad"},
        {units->AngleAction(AngleUnit::Radians), "&Bogenmaß"},
        {units->AngleAction(AngleUnit::Gon), "G&on"},
    };
    for (const auto& entry : entries) {
        ASSERT_NE(entry.action, nullptr) << entry.text;
        EXPECT_EQ(entry.action->text(), QString::fromUtf8(entry.text));
    }
    EXPECT_EQ(window.UnitSample(), QStringLiteral("1250,00 mm, 90,00°"));

    // The model view's strip, with the host's shortcut names in the same language.
    ExpectWarning(QStringLiteral("does not support (raise|propagateSizeHints)"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* strip = window.findChild<WpfPopupWnd*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->ButtonWidget(ToggleButton::ZoomAll)->toolTip(),
              QStringLiteral("Alles zeigen (Strg+Umschalt+A)"));
    EXPECT_EQ(strip->ButtonWidget(ToggleButton::ZoomBack)->toolTip(),
              QStringLiteral("Vorherige Ansicht (Alt+Links)"));
    EXPECT_EQ(strip->ButtonWidget(ToggleButton::Grid)->toolTip(), QStringLiteral("Raster"));

    // A container that no palette has named yet (made here for an observer) shows the host's default title.
    NoObserver observer;
    window.Palettes()->RegisterPaletteObserver(&observer, szTevPropertyPaletteContainerUUID);
    const QDockWidget* properties = window.Palettes()->ContainerDock(szTevPropertyPaletteContainerUUID);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->windowTitle(), QStringLiteral("Eigenschaften"));
    window.Palettes()->UnregisterPaletteObserver(&observer, szTevPropertyPaletteContainerUUID);
}

// The main window is made before the framework starts, which sets the culture too: the host's own language
// switch sets it first.
TEST_F(HostLanguageTest, TheHostsLanguageSwitchSetsTheNumberFormBeforeTheFrameworkStarts) {
    const QLocale numbers = runtime::Culture::Current();
    const QLocale texts = runtime::Culture::CurrentUi();
    runtime::Culture::SetCurrent(QLocale(QLocale::English));
    ASSERT_TRUE(SetHostLengthUnits(LU_Millimeter));
    ASSERT_TRUE(SetHostAngleUnit(AngleUnit::Degrees));
    for (const char* unknown : {"fr", "", "DE"}) {
        EXPECT_FALSE(host::FrameworkHost::SetLanguage(QString::fromLatin1(unknown))) << unknown;
        EXPECT_EQ(ll_get_language(), English);
        EXPECT_EQ(runtime::Culture::Current().language(), QLocale::English);
    }
    ASSERT_TRUE(host::FrameworkHost::SetLanguage(QStringLiteral("de")));
    EXPECT_EQ(ll_get_language(), German);
    {
        host::MainWindow window;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Formloom-Host"));
        EXPECT_EQ(window.UnitSample(), QStringLiteral("1250,00 mm, 90,00°"));
    }
    runtime::Culture::SetCurrent(numbers);
    runtime::Culture::SetCurrentUi(texts);
}

// Every part of a bare strip has a caption in either language; the two modes of the navigation button and
// the projection choices, which the strip sets later, follow it too.
TEST_F(HostLanguageTest, TheStripsToolTipsFollowTheHostLanguage) {
    ExpectWarning(QStringLiteral("does not support (raise|grabbing the keyboard|propagateSizeHints)"));
    const struct {
        int language;
        const char* zoomWindow;
        const char* walk;
        const char* orbit;
        const char* plan;
    } cases[] = {
        {English, "Zoom window", "Navigation: walk", "Navigation: orbit", "Plan"},
        {German, "Ausschnitt vergrößern", "Navigation: Gehen", "Navigation: Umkreisen", "Grundriss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Speak(c.language);
        QWidget window;
        auto* strip = new WpfPopupWnd(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (const ToggleButton button :
             {ToggleButton::Projections, ToggleButton::ZoomAll,        ToggleButton::ZoomWindow,
              ToggleButton::ZoomBack,    ToggleButton::ZoomForward,    ToggleButton::Interaction,
              ToggleButton::Navigation,  ToggleButton::Grid,           ToggleButton::Hatching,
              ToggleButton::Layers,      ToggleButton::Openings,       ToggleButton::Dimensions,
              ToggleButton::ClipBox,     ToggleButton::Sections,       ToggleButton::Lights,
              ToggleButton::Camera,      ToggleButton::RenderSettings, ToggleButton::DisplayScale,
              ToggleButton::RenderType,  ToggleButton::Layouts})
            EXPECT_FALSE(strip->ToggleButtonTooltip(button).isEmpty()) << int(button);
        EXPECT_EQ(strip->ButtonWidget(ToggleButton::ZoomWindow)->toolTip(), QString::fromUtf8(c.zoomWindow));
        strip->SetToggleButtonStatus(ToggleButton::Navigation, true);
        EXPECT_EQ(strip->ButtonWidget(ToggleButton::Navigation)->toolTip(), QString::fromUtf8(c.walk));
        strip->SetToggleButtonStatus(ToggleButton::Navigation, false);
        EXPECT_EQ(strip->ButtonWidget(ToggleButton::Navigation)->toolTip(), QString::fromUtf8(c.orbit));

        QTest::mouseClick(strip->ButtonWidget(ToggleButton::Projections), Qt::LeftButton);
        ASSERT_TRUE(formloom::test::WaitFor([&] { return strip->ProjectionWidget(1) != nullptr; }));
        EXPECT_EQ(strip->ProjectionWidget(1)->toolTip(), QString::fromUtf8(c.plan));
        QTest::keyClick(strip->ProjectionWidget(1)->window(), Qt::Key_Escape);
        ASSERT_TRUE(formloom::test::WaitFor([&] { return strip->ProjectionWidget(1) == nullptr; }));
    }
}

// The model view's status line, the pens' texts and the scale texts write their numbers as the status bar
// does.
TEST_F(HostLanguageTest, TheViewsStatusLinePensAndScalesWriteTheLanguagesNumbers) {
    ModelViewState plan;
    plan.toggles[DimensionsToggle] = true;
    ModelViewState exposed;
    exposed.displayScale = 12.5;
    exposed.exposure = 1.5;
    const int pen =
        KorvnDocumentResources_GetListOfResources(DocumentResourceKind::Pen, SampleDocument).at(1);
    const struct {
        int language;
        const char* plan;
        const char* exposed;
        const wchar_t* pen;
        const wchar_t* scale;
    } cases[] = {
        {English, "1:100   8.00 m × 6.00 m", "1:12.5   EV 1.5", L"0.25 mm", L"1:12.5"},
        {German, "1:100   8,00 m × 6,00 m", "1:12,5   LW 1,5", L"0,25 mm", L"1:12,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Speak(c.language);
        EXPECT_EQ(ModelViewCaption(plan), QString::fromUtf8(c.plan));
        EXPECT_EQ(ModelViewCaption(exposed), QString::fromUtf8(c.exposed));
        std::wstring text;
        GetLineWidthItemText(pen, text, SampleDocument);
        EXPECT_EQ(text, c.pen);
        // The scale texts of the edit combos read back what they write.
        const ISettingValueConverter* scales =
            CConverterManager::GetInstance().GetConverter(DOUBLE_SCALE_WITH_COLON_DELIMITER);
        ASSERT_NE(scales, nullptr);
        const std::wstring scale = scales->ConvertToString(CDoubleSetting(12.5), nullptr);
        EXPECT_EQ(scale, c.scale);
        CDoubleSetting read(0.0);
        EXPECT_TRUE(scales->ConvertFromString(scale, read, nullptr));
        EXPECT_EQ(read.Get(), 12.5);
    }
    // A scale that is no number leaves its place empty rather than writing "nan".
    ModelViewState broken;
    broken.displayScale = std::nan("");
    EXPECT_EQ(ModelViewCaption(broken), QStringLiteral("1:"));
}

TEST_F(HostLanguageTest, TheImageDialogNamesItsFiltersInTheHostLanguage) {
    constexpr int Document = 41;
    constexpr int Capacity = 260;
    Speak(German);
    std::wstring filter;
    const UserDialogResponder before = SetUserDialogResponder([&](UserDialogRequest& request) {
        filter = request.filter;
        return std::wstring(); // the user cancels
    });
    CRUX_BitmapResources* resources = DesignResources_OpenDocument(Document);
    ASSERT_NE(resources, nullptr);
    wchar_t path[Capacity] = {};
    wchar_t name[Capacity] = {};
    EXPECT_FALSE(BitmapResOpenDialogW(resources, BitmapResourceKind, path, name, Capacity));
    DesignResources_CloseDocument(Document);
    SetUserDialogResponder(before);
    EXPECT_EQ(filter,
              L"Bilder (*.png *.jpg *.jpeg *.bmp *.svg)|*.png;*.jpg;*.jpeg;*.bmp;*.svg|Alle Dateien|*.*");
}

} // namespace
