// The edit sliders and the range slider in a shown window, driven by the pointer, the keys and typing.
#include "controls/edit/korvane_edit_box.h"
#include "controls/sliders/korvane_edit_f_stop_slider.h"
#include "controls/sliders/korvane_edit_over_range_slider.h"
#include "controls/sliders/korvane_edit_slider.h"
#include "controls/sliders/korvane_edit_temperature_slider.h"
#include "controls/sliders/korvane_range_slider.h"
#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/language_texts.h"

#include "platform/runtime/culture.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/window.h"

#include "tests/fixture/test_fixture.h"

#include <QTest>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using formloom::test::MessageBoxAnswer;
using formloom::test::WaitFor;
using Type = KorvaneEditSlider::SliderType;
// Handed to MessageBoxAnswer wherever refused input is expected to raise a message box; 1 is the
// Win32 IDOK.
constexpr int IdOk = 1;
// The pointer tests lean on this width: with a track of 0 to 100, a drag of 100 pixels covers
// roughly a third of it.
constexpr int SliderWidth = 300;

class EditSliderTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        KorvaneProcessState::SwitchOnMaskForApplicationTest();
        m_culture = runtime::Culture::Current();
        // The expected texts hold a decimal point, as in "f/0.01", so a machine set to a comma
        // culture would fail without this.
        runtime::Culture::SetCurrent(QLocale(QLocale::English));
    }
    void TearDown() override {
        // The window goes first, so its sliders never see the restored culture or a base fixture
        // already torn down.
        m_window.reset();
        runtime::Culture::SetCurrent(m_culture);
        FormloomTest::TearDown();
    }

    // Shows `slider` alone in a window, configured by `configure` first.
    template <class T> T* Show(T* slider, const std::function<void(T&)>& configure = {}) {
        // A second call in the same test destroys the window of the first, so a slider returned
        // earlier must not be touched afterwards.
        m_window = std::make_unique<ui::Window>();
        auto* panel = new ui::StackPanel;
        slider->SetValue(ui::FrameworkElement::WidthProperty, double(SliderWidth));
        panel->AddChild(slider);
        m_window->SetContent(panel);
        if (configure)
            configure(*slider);
        // Configuring ends before this call, so the first layout already sees the type, limits and
        // value that the test asked for.
        m_window->show();
        m_window->activateWindow();
        // EXPECT, not ASSERT: the fatal macros of GoogleTest only compile in functions returning
        // void, and this one returns the slider.
        EXPECT_TRUE(
            WaitFor([&] { return m_window->isVisible() && slider->IsLoaded() && slider->width() > 0; }));
        // Until the layout has run the parts have no place.
        QWidget* part = PartOf(slider);
        // A part still wider than its slider has not been laid out. A null part ends the wait at
        // once, which leaves it to the test to notice the missing box.
        EXPECT_TRUE(WaitFor([&] { return !part || part->width() <= slider->width(); }));
        return slider;
    }

    // The overload is chosen by the static type given to Show. The over-range, temperature and
    // aperture sliders convert to this base; a slider outside both families needs an overload of
    // its own.
    static QWidget* PartOf(KorvaneEditSlider* slider) { return slider->EditBox(); }
    static QWidget* PartOf(KorvaneRangeSlider* slider) {
        return slider->findChild<QWidget*>(QStringLiteral("lowerSlider"));
    }

    // The point is in the slider's coordinates because the mouse events are sent to the slider,
    // not to the box. The thumb travels with the value, so ask again after each change. Without a
    // box the result is a null point, which QTest takes as the centre of the widget.
    static QPoint ThumbCentre(KorvaneEditSlider& slider) {
        KorvaneEditBox* box = slider.EditBox();
        return box ? box->mapTo(&slider, box->rect().center()) : QPoint();
    }

    // Double-clicks the thumb and types `text` with Enter, as a user would.
    static void TypeIntoThumb(KorvaneEditSlider& slider, const QString& text) {
        QTest::mouseDClick(&slider, Qt::LeftButton, {}, ThumbCentre(slider));
        KorvaneEditBox* box = slider.EditBox();
        // A failed ASSERT leaves only this helper; the calling test runs on, so its own
        // expectations then fail as well.
        ASSERT_TRUE(box);
        // The box takes keys only once the double click has turned the thumb into an editor, and
        // keys sent sooner could be lost.
        ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
        // Select and delete what the box shows first, or typing 42 into a box showing 10 could be
        // read as 1042.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    std::unique_ptr<ui::Window> m_window;
    // The culture found by SetUp, put back by TearDown so that later tests in the process are not
    // left with English.
    QLocale m_culture;
};

// No limits are set here, so 150 and -3 are refused by the slider's default range of 0 to 100, the
// same one that Home and End reach in the key test. The start value of 10 differs from 42, so the
// typed value can be seen to arrive.
TEST_F(EditSliderTest, ATypedValueMovesTheSliderAndTextThatIsNoValueOrBeyondTheLimitsLeavesIt) {
    auto* slider =
        Show(new KorvaneEditSlider, std::function<void(KorvaneEditSlider&)>([](KorvaneEditSlider& s) {
                 s.SetValue(ui::RangeBase::ValueProperty, 10.0);
             }));
    ASSERT_TRUE(slider->EditBox());
    EXPECT_EQ(slider->EditBox()->GetIntValue(), 10);
    TypeIntoThumb(*slider, QStringLiteral("42"));
    EXPECT_EQ(slider->Value(), 42.0);
    // A typed value is a committed one: the final value follows at once, without a drag or a
    // release.
    EXPECT_EQ(slider->GetValue(KorvaneEditSlider::FinalValueProperty), 42.0);
    // The box is the thumb again once the value is taken.
    EXPECT_EQ(slider->EditBox()->focusPolicy(), Qt::NoFocus);

    // One text that is no number, one number above the maximum and one below the minimum. Each
    // must leave 42 in place and tell the user.
    for (const char* bad : {"4x2", "150", "-3"}) {
        SCOPED_TRACE(bad);
        // It has to exist before the typing, because the message is raised while Enter is handled.
        // A new one per round ties the requests checked below to this text alone.
        MessageBoxAnswer answer(IdOk);
        TypeIntoThumb(*slider, QString::fromLatin1(bad));
        EXPECT_EQ(slider->Value(), 42.0);
        EXPECT_FALSE(answer.Requests().empty());
        // Leaves the edit, so that the double click of the next round meets the thumb again.
        QTest::keyClick(slider->EditBox(), Qt::Key_Escape);
    }
}

// The logarithmic slider keeps the logarithm as its value while the user types the plain number: 5
// is stored as ln 5, about 1.609. The over-range slider accepts typed numbers beyond its track,
// but only up to a limit of its own.
TEST_F(EditSliderTest, TypedValuesOfTheLogarithmicAndOverRangeSlidersStayWithinTheirOwnLimits) {
    auto* log = Show(new KorvaneEditSlider, std::function<void(KorvaneEditSlider&)>([](KorvaneEditSlider& s) {
                         s.SetValue(KorvaneEditSlider::TypeProperty, Type::LogValue);
                         s.SetValue(KorvaneEditSlider::PrecisionProperty, 3);
                         s.SetValue(ui::RangeBase::MinimumProperty, 0.0);
                         s.SetValue(ui::RangeBase::MaximumProperty, 2.0);
                     }));
    // The limit for typing is derived from the track: a maximum of 2 allows numbers up to e
    // squared, about 7.389.
    EXPECT_DOUBLE_EQ(log->GetValue(KorvaneEditSlider::CustomDoubleValueMaxProperty), std::exp(2.0));
    TypeIntoThumb(*log, QStringLiteral("5"));
    EXPECT_NEAR(log->Value(), std::log(5.0), 1e-9);
    // The track of 0 to 2 stands for 1 to 7.389, so 8 lies above it and 0.5 below. 0 has no
    // logarithm at all, and storing one would make the value minus infinity.
    for (const char* beyond : {"8", "0.5", "0"}) {
        SCOPED_TRACE(beyond);
        MessageBoxAnswer answer(IdOk);
        TypeIntoThumb(*log, QString::fromLatin1(beyond));
        EXPECT_NEAR(log->Value(), std::log(5.0), 1e-9);
        EXPECT_TRUE(std::isfinite(log->Value()));
        QTest::keyClick(log->EditBox(), Qt::Key_Escape);
    }

    auto* over = Show(new KorvaneEditOverRangeSlider,
                      std::function<void(KorvaneEditOverRangeSlider&)>([](KorvaneEditOverRangeSlider& s) {
                          s.SetValue(KorvaneEditSlider::TypeProperty, Type::DoubleValue);
                      }));
    // 250 lies past the default maximum of 100 and is still taken, without a message box being
    // expected.
    TypeIntoThumb(*over, QStringLiteral("250"));
    EXPECT_EQ(over->Value(), 250.0);
    // An over-range change is no committed value.
    EXPECT_EQ(over->GetValue(KorvaneEditSlider::FinalValueProperty), 0.0);
    // 1500 is beyond even the wider limit, so from here a message box is expected.
    MessageBoxAnswer answer(IdOk);
    TypeIntoThumb(*over, QStringLiteral("1500"));
    EXPECT_EQ(over->Value(), 250.0);
    EXPECT_FALSE(answer.Requests().empty());
}

TEST_F(EditSliderTest, TheVariantsShowTheirOwnTexts) {
    auto* warm = Show(new KorvaneEditTemperatureSlider,
                      std::function<void(KorvaneEditTemperatureSlider&)>([](KorvaneEditTemperatureSlider& s) {
                          s.SetValue(ui::RangeBase::MinimumProperty, 1000.0);
                          s.SetValue(ui::RangeBase::MaximumProperty, 10000.0);
                      }));
    // Set after showing, so the test covers a change on a live slider. 5650 is close enough to
    // 5500 to be caught by it, and both the value and the box must follow.
    warm->SetValue(ui::RangeBase::ValueProperty, 5650.0);
    EXPECT_EQ(warm->Value(), 5500.0);
    EXPECT_EQ(warm->EditBox()->GetIntValue(), 5500);
    // One above the catching band, which ends at 5700, so the value stays as given.
    warm->SetValue(ui::RangeBase::ValueProperty, 5701.0);
    EXPECT_EQ(warm->Value(), 5701.0);

    auto* aperture = Show(new KorvaneEditFStopSlider,
                          std::function<void(KorvaneEditFStopSlider&)>([](KorvaneEditFStopSlider& s) {
                              s.SetValue(KorvaneEditSlider::TypeProperty, Type::FStopValue);
                          }));
    // Nobody set these limits: choosing the aperture type replaces the default range with the 32
    // positions of the aperture table.
    EXPECT_EQ(aperture->Minimum(), 1.0);
    EXPECT_EQ(aperture->Maximum(), 32.0);
    // The value is a position in the table, not an aperture: position 1 reads f/0.01 and position
    // 32 reads f/22.
    aperture->SetValue(ui::RangeBase::ValueProperty, 1.0);
    EXPECT_EQ(aperture->EditBox()->GetContentAsString(), QStringLiteral("f/0.01"));
    aperture->SetValue(ui::RangeBase::ValueProperty, 32.0);
    EXPECT_EQ(aperture->EditBox()->GetContentAsString(), QStringLiteral("f/22"));
    // Apertures are chosen, not typed.
    QTest::mouseDClick(aperture, Qt::LeftButton, {}, ThumbCentre(*aperture));
    EXPECT_FALSE(aperture->EditBox()->hasFocus());

    auto* month =
        Show(new KorvaneEditSlider, std::function<void(KorvaneEditSlider&)>([](KorvaneEditSlider& s) {
                 s.SetValue(KorvaneEditSlider::TypeProperty, Type::ShortMonthValue);
             }));
    month->SetValue(ui::RangeBase::ValueProperty, 9.0);
    // Zeroed first, so a lookup that writes nothing leaves an empty string instead of stray
    // characters.
    wchar_t september[64] = {};
    // The ids of the months run on from January's 300993, so September is 300993 + 8. Reading the
    // text instead of spelling it out keeps the test independent of the installed language.
    ll_get_text(301001, september, 64);
    EXPECT_EQ(month->EditBox()->GetContentAsString(), QString::fromWCharArray(september).left(3));
    EXPECT_EQ(month->Maximum(), 12.0);
}

TEST_F(EditSliderTest, KeysStepTheValueAndADragCommitsOnceAtItsEnd) {
    auto* slider =
        Show(new KorvaneEditSlider, std::function<void(KorvaneEditSlider&)>([](KorvaneEditSlider& s) {
                 s.SetValue(KorvaneEditSlider::TypeProperty, Type::DoubleValue);
                 s.SetValue(KorvaneEditSlider::PrecisionProperty, 1);
                 s.SetValue(ui::RangeBase::SmallChangeProperty, 0.1);
                 s.SetValue(ui::RangeBase::LargeChangeProperty, 10.0);
                 s.SetValue(ui::RangeBase::ValueProperty, 50.0);
             }));
    slider->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return slider->hasFocus(); }));
    QTest::keyClick(slider, Qt::Key_Right);
    // Adding 0.1 is not exact in binary, hence the tolerant comparison for the steps; the limits
    // reached by End and Home are compared exactly.
    EXPECT_DOUBLE_EQ(slider->Value(), 50.1);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(slider->Value(), 60.1);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->Value(), 100.0);
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->Value(), 0.0);
    EXPECT_EQ(slider->GetValue(KorvaneEditSlider::FinalValueProperty), 0.0);

    int commits = 0;
    // Attached only now, so that commits made by the keys above are not counted.
    slider->AddListener(KorvaneEditSlider::FinalValueProperty, [&] { ++commits; });
    // Home left the thumb at 0, so the whole track lies to its right.
    const QPoint start = ThumbCentre(*slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(slider, start + QPoint(20 * step, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(100, 0));
    // 100 of 300 pixels is about 33 on this track; 20 leaves room for the width of the thumb and
    // the margins.
    EXPECT_GT(slider->Value(), 20.0);
    // Five moves changed the value, yet listeners of the final value hear of the drag once.
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(slider->GetValue(KorvaneEditSlider::FinalValueProperty), slider->Value());
}

// The lower thumb is dragged from 20 past the upper one at 60, once with the upper thumb enabled
// and once with it disabled.
TEST_F(EditSliderTest, TheRangeSlidersThumbsPushOrStopEachOther) {
    for (bool upperEnabled : {true, false}) {
        SCOPED_TRACE(upperEnabled);
        auto* range =
            Show(new KorvaneRangeSlider, std::function<void(KorvaneRangeSlider&)>([&](KorvaneRangeSlider& s) {
                     s.SetValue(ui::RangeBase::MaximumProperty, 100.0);
                     s.SetValue(KorvaneRangeSlider::LowerValueProperty, 20.0);
                     s.SetValue(KorvaneRangeSlider::UpperValueProperty, 60.0);
                     s.SetValue(KorvaneRangeSlider::IsUpperEnabledProperty, upperEnabled);
                 }));
        const int y = range->height() / 2;
        // A fifth of the width is where the lower thumb stands at 20 of 100; a press elsewhere
        // would not pick it up.
        QTest::mousePress(range, Qt::LeftButton, {}, QPoint(range->width() / 5, y));
        // Halfway is about 50, still short of the upper thumb, so the thumbs only meet during the
        // second move, towards 90.
        QTest::mouseMove(range, QPoint(range->width() / 2, y));
        QTest::mouseMove(range, QPoint(range->width() * 9 / 10, y));
        QTest::mouseRelease(range, Qt::LeftButton, {}, QPoint(range->width() * 9 / 10, y));
        if (upperEnabled) {
            EXPECT_GT(range->LowerValue(), 80.0);
            // The enabled upper thumb is pushed along, so both end at the same value.
            EXPECT_EQ(range->UpperValue(), range->LowerValue());
        } else {
            // The disabled upper thumb holds its place and the lower one stops there, however far
            // the pointer goes on.
            EXPECT_EQ(range->LowerValue(), 60.0);
            EXPECT_EQ(range->UpperValue(), 60.0);
        }
    }
}

} // namespace

} // namespace KorvaneWpfControls
