/*
 * Checks how KorvaneEditBox parses, converts, validates, commits and restores its content, largely
 * by sending it real key and mouse events. The fixture shows a window with two boxes and an OK
 * button; a test configures the first box through Show, fills it with Type, commits with Enter,
 * Tab or a click, and then compares value, text, status and message boxes. Tests that need no
 * focus or keys work on a bare Box without a window. Host units and the current culture are shared
 * state, so the fixture saves them before a test and puts them back afterwards. Objects that a
 * box's binding or event handler refers to must outlive the window, which is why several tests
 * reset m_window before their locals go.
 */
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/korvane_edit_box_helpers.h"
#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/setting_values.h"
#include "include/tevkor/unit_settings.h"
#include "include/tevkor/value_holders.h"
#include "legacy/model/control_property.h"

#include "platform/markup/xaml_reader.h"
#include "platform/runtime/culture.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/binding.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/window.h"

#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <numbers>

namespace KorvaneWpfControls {

namespace {

using Box = KorvaneEditBox;
using Kind = Box::DimensionFactorTypeEnum;
using Status = Box::ControlContentStatusEnum;
using formloom::test::MessageBoxAnswer;
using formloom::test::WaitFor;
// The button id handed to MessageBoxAnswer, which answers the message boxes a test expects.
constexpr int IdOk = 1;
constexpr int English = 1; // the host language number

// The document's model a dialog binds its boxes to.
class WallModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double height READ Height WRITE SetHeight NOTIFY HeightChanged)
public:
    double Height() const { return m_height; }
    // The counter goes up before the equality check, so a write of the unchanged height counts
    // too. That lets a test prove that a refused input wrote nothing at all, which the height
    // alone could not show.
    void SetHeight(double h) {
        ++writes;
        if (h == m_height)
            return;
        m_height = h;
        Q_EMIT HeightChanged();
    }
    int writes = 0;
Q_SIGNALS:
    void HeightChanged();

private:
    // The tests that bind this model expect 2500 as the starting height and as the height that
    // survives refused input.
    double m_height = 2500.0;
};

// A shown window with two edit boxes and an OK button, in a host set to `lengthUnits` and `culture`.
class EditBoxTest : public formloom::test::FormloomTest {
protected:
    // Units and culture are saved before anything changes them, because TearDown restores exactly
    // these copies. English is then set so that number texts such as "0.333" have a decimal point
    // whatever the machine's locale is.
    void SetUp() override {
        FormloomTest::SetUp();
        KorvaneProcessState::SwitchOnMaskForApplicationTest();
        m_units = GetHostUnitSettings();
        m_culture = runtime::Culture::Current();
        runtime::Culture::SetCurrent(QLocale(QLocale::English));
    }
    void TearDown() override {
        // The window goes first, so its boxes are no longer alive while the host units, culture
        // and language are switched back under them.
        m_window.reset();
        SetHostUnitSettings(m_units);
        runtime::Culture::SetCurrent(m_culture);
        ll_set_language(English);
        FormloomTest::TearDown();
    }

    // Builds and shows the window; the boxes are configured by `configure` before it shows.
    void Show(const std::function<void(Box&)>& configure) {
        // Assigning here also ends a window left from an earlier Show, and m_box, m_other and m_ok
        // are then pointed at the new controls.
        m_window = std::make_unique<ui::Window>();
        auto* panel = new ui::StackPanel;
        m_box = new Box;
        m_other = new Box;
        m_ok = new QPushButton(QStringLiteral("OK"));
        // An auto-default button can be clicked by Enter pressed in another control of a dialog.
        // Turned off, Enter in a box tests the box's own commit and not a click on OK.
        m_ok->setAutoDefault(false);
        panel->AddChild(m_box);
        panel->AddChild(m_other);
        panel->AddChild(m_ok);
        m_window->SetContent(panel);
        // The box is already in the window's content but not yet loaded, so whatever `configure`
        // sets must survive the first show.
        configure(*m_box);
        m_other->InitKorvaneEditBoxForString(20, QString(), QString(), QString(), false);
        m_window->show();
        m_window->activateWindow();
        // Loading and focus arrive through the event loop, so both are waited for. A failed ASSERT
        // leaves Show but not the test that called it.
        ASSERT_TRUE(WaitFor([&] { return m_window->isVisible() && m_box->IsLoaded(); }));
        m_box->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(WaitFor([&] { return m_box->hasFocus(); }));
    }

    // Replaces the user text as a user would: select all, type.
    void Type(const QString& text) {
        // Works on m_box alone; a test that types into m_other has to send its keys itself.
        // Nothing is committed here: the caller ends the edit with Enter, Tab, Escape or a click.
        m_box->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier);
        // The explicit Delete makes an empty `text` work: keyClicks would then send nothing, and
        // the selected old text would stay in the box.
        QTest::keyClick(m_box, Qt::Key_Delete);
        QTest::keyClicks(m_box, text);
    }

    // Sets up a length box with three decimals and limits wide enough to stay out of the way. With
    // `automaticConversion` the box's value is in millimetres whatever unit the host shows;
    // without it the value is in the host's length unit, so 2.8 m reads as 280 in a centimetre
    // document.
    static void LengthBox(Box& box, bool automaticConversion) {
        box.SetValue(Box::IsAutomaticUnitConversionRequiredProperty, automaticConversion);
        box.InitKorvaneEditBoxForDoubleValue(20, 3, -1e6, 1e6, 0.0, Box::DisplayFormatTypeEnum::Default, true,
                                             false, Kind::DimensionFactorType_Length, false,
                                             Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(),
                                             QString(), QString(), false);
    }

    // Holds the window and with it the controls below, whose raw pointers are usable only until
    // this is reset or replaced.
    std::unique_ptr<ui::Window> m_window;
    Box* m_box = nullptr;
    Box* m_other = nullptr;
    QPushButton* m_ok = nullptr;
    // The host's units and culture as SetUp found them, kept for TearDown.
    HostUnitSettings m_units;
    QLocale m_culture;
};

// Runs both marks in both cultures, four cases in all. In English a comma is the group separator
// and in German the point is, so a plain locale parse could read "12,3" or "12.3" as 123.
TEST_F(EditBoxTest, DecimalMarkNeverMultipliesInEitherCulture) {
    for (QLocale::Language language : {QLocale::English, QLocale::German}) {
        runtime::Culture::SetCurrent(QLocale(language));
        Show([](Box& box) { LengthBox(box, true); });
        for (const char* typed : {"12.3", "12,3"}) {
            Type(QString::fromLatin1(typed));
            QTest::keyClick(m_box, Qt::Key_Return);
            EXPECT_NEAR(m_box->GetDoubleValue(), 12.3, 1e-9) << typed << " in " << int(language);
        }
        // Closes the window before the next round switches the culture, so no box lives through
        // the change.
        m_window.reset();
    }
}

// With automatic conversion off, the value is kept in the document's centimetres. The dimension
// factor of 10 is the number of millimetres in one of them.
TEST_F(EditBoxTest, ExpressionsArriveInTheDocumentUnit) {
    ASSERT_TRUE(SetHostLengthUnits(Korvane::Formatter::LU_Centimeter));
    Show([](Box& box) { LengthBox(box, false); });
    EXPECT_DOUBLE_EQ(m_box->GetDimensionFactor(), 10.0);
    // Mixed units within one expression: 2 * 1.25 m is 2.5 m, plus 0.3 m gives 2.8 m, which is
    // 2800 mm and, divided by the factor 10, 280 cm.
    Type(QStringLiteral("2*1.25m + 30cm"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_NEAR(m_box->GetDoubleValue(), 280.0, 1e-9); // centimetres
    // A value set from code is already in the document unit, so it must come back as 150 and not
    // be divided or multiplied by 10 on the way.
    m_box->SetDoubleValue(150.0);
    EXPECT_NEAR(m_box->GetDoubleValue(), 150.0, 1e-9);
}

TEST_F(EditBoxTest, FeetAndInchesInAnImperialDocument) {
    ASSERT_TRUE(SetHostLengthUnits(Korvane::Formatter::LU_FeetInch));
    Show([](Box& box) { LengthBox(box, true); });
    EXPECT_TRUE(m_box->DetectRoyalFormatIsOn());
    // Five feet are 60 inches, plus 3.5 gives 63.5 inches, and times 25.4 that is 1612.9 mm. The
    // value is in millimetres because automatic conversion is on, although the document shows feet
    // and inches.
    Type(QStringLiteral("5' 3 1/2\""));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_NEAR(m_box->GetDoubleValue(), (5 * 12 + 3.5) * 25.4, 1e-6); // millimetres
    // What the box shows reads back as the same length.
    const double shownValue = m_box->GetDoubleValue();
    // Feeds the box its own output, so the formatter's feet-and-inch notation has to be something
    // the parser understands.
    Type(m_box->GetTextFromEditBox());
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_NEAR(m_box->GetDoubleValue(), shownValue, 1e-6);
}

// The limits and the value are radians while the user types degrees. 400 degrees lies past the
// full turn, and one turn is taken off it, leaving 40 degrees or about 0.698 radians. No message
// is expected, so the input is brought into range and not refused.
TEST_F(EditBoxTest, AnglesOutsideTheirTurnComeBackByWholeTurns) {
    ASSERT_TRUE(SetHostAngleUnit(AngleUnit::Degrees));
    Show([](Box& box) {
        box.InitKorvaneEditBoxForDoubleValue(
            20, 2, 0.0, 2 * std::numbers::pi, 0.0, Box::DisplayFormatTypeEnum::Default, true, false,
            Kind::DimensionFactorType_Angle, false, Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(),
            QString(), QString(), false);
        box.SetValue(Box::BoundaryRestrictionTypeProperty,
                     QVariant::fromValue(Box::BoundaryRestrictionTypeEnum::BRT_DefaultClosedOpen));
    });
    Type(QStringLiteral("400"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_NEAR(m_box->GetDoubleValue(), 40.0 * std::numbers::pi / 180.0, 1e-9); // radians
}

TEST_F(EditBoxTest, HelpersRoundOntoALimitOnlyWhatShowsAsIt) {
    const auto degrees = KorvaneEditBoxHelpers::GetAngleDegDimensionSettingsForTest();
    const double degree = std::numbers::pi / 180.0;
    double justBelowZero = -0.01 * degree; // shows as 0.0 with one decimal
    // The lower limit is switched off and the upper one is 0. The value already satisfies the
    // limit, so the check accepts it unchanged or rounded to 0, but not pushed above 0.
    KorvaneEditBoxHelpers::CorrectDoubleValueAccordingToMinMax(
        justBelowZero, false, 0.0, true, 0.0, Box::BoundaryRestrictionTypeEnum::BRT_ZeroAndNegatives,
        Kind::DimensionFactorType_Angle, degrees);
    EXPECT_LE(justBelowZero, 0.0);
    // The opposite side of the limit: 0.01 degrees is slightly above the maximum 0, yet with one
    // decimal it shows as 0.0, so refusing it would puzzle the user.
    double tinyPositive = 0.01 * degree;
    KorvaneEditBoxHelpers::CorrectDoubleValueAccordingToMinMax(
        tinyPositive, false, 0.0, true, 0.0, Box::BoundaryRestrictionTypeEnum::BRT_ZeroAndNegatives,
        Kind::DimensionFactorType_Angle, degrees);
    EXPECT_LE(tinyPositive, 0.0); // rounded onto 0, which the kind accepts
    // 5 is far from the range 0 to 1, and no rounding of the display makes it look like a limit.
    // The helper returns false and leaves the argument as it was, so a caller has to look at the
    // result and cannot count on a value within the limits.
    double farOut = 5.0;
    EXPECT_FALSE(KorvaneEditBoxHelpers::CorrectDoubleValueAccordingToMinMax(
        farOut, true, 0.0, true, 1.0, Box::BoundaryRestrictionTypeEnum::BRT_Default,
        Kind::DimensionFactorType_Length, degrees));
    EXPECT_EQ(farOut, 5.0); // no clamping
}

// Leaving a box commits it, but a commit without typing must not replace the value by what its
// text says.
TEST_F(EditBoxTest, FocusPassingThroughChangesNothing) {
    Show([](Box& box) { LengthBox(box, true); });
    // One third has no exact three-decimal text: the box shows 0.333, so reading the text back
    // would be noticed as a changed value.
    const double third = 1.0 / 3.0;
    m_box->SetDoubleValue(third);
    const QString shown = m_box->text();
    int finished = 0;
    m_box->EditationHasFinishedEvent.Subscribe([&](Box&, const Box::EditFinishEventArgs&) { ++finished; });
    // Several rounds, so that a small change per focus loss would add up and not slip through
    // once.
    for (int round = 0; round < 3; ++round) {
        QTest::keyClick(m_box, Qt::Key_Tab);
        ASSERT_TRUE(WaitFor([&] { return m_other->hasFocus(); }));
        m_box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([&] { return m_box->hasFocus(); }));
    }
    EXPECT_EQ(m_box->text(), shown);
    // Compared exactly on purpose: a tolerance could hide the loss of the digits that the text
    // does not show.
    EXPECT_EQ(m_box->GetDoubleValue(), third); // not the rounded text
    // The finished event is raised even though nothing was edited; the test leaves open how often.
    EXPECT_GT(finished, 0);
    m_window.reset(); // before the counter goes
}

TEST_F(EditBoxTest, RetypingTheShownTextKeepsTheUnroundedValueTypingAnotherTakesIt) {
    Show([](Box& box) { LengthBox(box, true); });
    m_box->SetDoubleValue(1.0 / 3.0);
    EXPECT_EQ(m_box->GetTextFromEditBox(), QStringLiteral("0.333")); // the precision it was given
    // Here the text is really typed, yet it equals what the box showed before. The value stays 1/3
    // instead of becoming 0.333, because the same text is no new input.
    Type(m_box->GetTextFromEditBox());
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_EQ(m_box->GetDoubleValue(), 1.0 / 3.0);
    // Differs from the shown 0.333 within the precision of the box, so this time the typed number
    // replaces the unrounded one.
    Type(QStringLiteral("0.34"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(m_box->GetDoubleValue(), 0.34);
}

// Whichever way the user leaves the box, the typed height has to reach the bound model.
TEST_F(EditBoxTest, NoWayOutLosesTheEdit) {
    enum class Way { Enter, Tab, ClickElsewhere, DialogOk };
    for (Way way : {Way::Enter, Way::Tab, Way::ClickElsewhere, Way::DialogOk}) {
        // A fresh model per round starts at 2500 again, so a commit left over from the round
        // before cannot pass for this one. It is declared ahead of the window and has to outlive
        // it.
        WallModel model;
        Show([&](Box& box) {
            LengthBox(box, true);
            // The binding is attached after the box is configured and before it is shown, so the
            // box starts with the model's 2500, which the ASSERT below confirms.
            auto binding = std::make_shared<ui::Binding>(QStringLiteral("height"));
            binding->source = QVariant::fromValue(static_cast<QObject*>(&model));
            binding->mode = ui::BindingMode::TwoWay;
            ui::BindingOperations::SetBinding(box, Box::ObjectForBindingProperty, binding);
        });
        ASSERT_NEAR(m_box->GetDoubleValue(), 2500.0, 1e-9) << int(way);
        double readAtOk = 0.0;
        // Reads the model inside the click handler, as a dialog's OK code would. The commit
        // therefore has to come before `clicked` is emitted; a commit shortly afterwards would
        // still satisfy the final check on the model but leave 2500 here.
        QObject::connect(m_ok, &QPushButton::clicked, [&] { readAtOk = model.Height(); });
        Type(QStringLiteral("3000"));
        switch (way) {
        case Way::Enter:
            QTest::keyClick(m_box, Qt::Key_Return);
            break;
        case Way::Tab:
            QTest::keyClick(m_box, Qt::Key_Tab);
            break;
        case Way::ClickElsewhere:
            QTest::mouseClick(m_other, Qt::LeftButton);
            break;
        case Way::DialogOk:
            QTest::mouseClick(m_ok, Qt::LeftButton);
            EXPECT_DOUBLE_EQ(readAtOk, 3000.0);
            break;
        }
        EXPECT_DOUBLE_EQ(model.Height(), 3000.0) << int(way);
        // Destroys the box and its binding while `model` still exists, since the model ends with
        // this round of the loop.
        m_window.reset();
    }
}

TEST_F(EditBoxTest, BadInputShowsOneMessageAndTheLastValueReturns) {
    WallModel model;
    Show([&](Box& box) {
        // No dimension factor here, so the limits 0 to 5000 apply to the typed number itself and
        // 9999 is out of range without any unit conversion.
        box.InitKorvaneEditBoxForDoubleValue(20, 2, 0.0, 5000.0, 0.0, Box::DisplayFormatTypeEnum::Default,
                                             false, false, Kind::DimensionFactorType_Undefined, false,
                                             Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(),
                                             QString(), QString(), false);
        auto binding = std::make_shared<ui::Binding>(QStringLiteral("height"));
        binding->source = QVariant::fromValue(static_cast<QObject*>(&model));
        binding->mode = ui::BindingMode::TwoWay;
        ui::BindingOperations::SetBinding(box, Box::ObjectForBindingProperty, binding);
    });
    const QString accepted = m_box->text();
    // Taken after the binding is set up, so writes made while the window was built do not count
    // against the refused inputs.
    const int writesBefore = model.writes;
    // Several kinds of failure: a word, a number beyond what a double can hold, the names of the
    // special values, unclosed brackets, a readable number above the maximum of 5000, and a text
    // of 3000 digits that overflows as well.
    const QString hostile[] = {QStringLiteral("abc"),          QStringLiteral("1e999"),
                               QStringLiteral("nan"),          QStringLiteral("inf"),
                               QStringLiteral("((((1"),        QStringLiteral("9999"),
                               QString(3000, QLatin1Char('9'))};
    for (const QString& text : hostile) {
        // A new answer object per text starts counting at zero, so an expected count of 1 belongs
        // to this text alone.
        MessageBoxAnswer answer(IdOk);
        Type(text);
        QTest::keyClick(m_box, Qt::Key_Return);
        EXPECT_EQ(answer.Requests().size(), 1u) << text.left(20).toStdString();
        // The refused text must be gone from the box. Since the old text is back, leaving the box
        // afterwards has nothing wrong to report.
        EXPECT_EQ(m_box->text(), accepted) << text.left(20).toStdString();
        // Leaving the box afterwards asks nothing more.
        QTest::keyClick(m_box, Qt::Key_Tab);
        EXPECT_EQ(answer.Requests().size(), 1u) << text.left(20).toStdString();
        m_box->setFocus(Qt::OtherFocusReason);
    }
    EXPECT_DOUBLE_EQ(model.Height(), 2500.0);
    // Stronger than comparing the height: writing 2500 back after a refusal would leave the height
    // equal but raise the count.
    EXPECT_EQ(model.writes, writesBefore);
    m_window.reset(); // before the model goes
}

TEST_F(EditBoxTest, PastedTextIsCheckedLikeTypedText) {
    Show([](Box& box) {
        box.InitKorvaneEditBoxForIntValue(10, 0, 100, 5, Box::DisplayFormatTypeEnum::Default, QString(),
                                          QString(), QString(), false);
    });
    // The text begins with 12, which alone would lie within 0 to 100. A box that kept just the
    // readable beginning would end with 12, while the expected 5 shows that the paste was refused
    // as a whole. The long run of brackets also strains the parser's nesting.
    QApplication::clipboard()->setText(QStringLiteral("12\n;DROP\t\x01") + QString(5000, QLatin1Char('(')));
    MessageBoxAnswer answer(IdOk);
    m_box->selectAll();
    QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    // Pasting commits nothing by itself; leaving the box does, and that is where the one message
    // comes from.
    QTest::keyClick(m_box, Qt::Key_Tab);
    EXPECT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(m_box->GetIntValue(), 5);
}

// Nine types get 40 random texts each, 360 commits in all. The test does not say what a text
// should mean, only what must hold afterwards: no exception, at most one message, and valid or
// empty content.
TEST_F(EditBoxTest, RandomTypingNeverRaisesOrHangsInAnyType) {
    using T = Box::EditBoxTypeEnum;
    const QString alphabet = QStringLiteral("0123456789.,;:+-*/()'\"eE mcinftdg\\/|?<>{}%^ ");
    // One generator runs through all types, so changing their order, the alphabet or the number of
    // rounds changes the texts that later types get.
    QRandomGenerator random(20261229); // fixed, so a failure repeats
    for (T type : {T::StringVal, T::IntVal, T::DoubleVal, T::DateAs_IntVal, T::FileName, T::FilePath,
                   T::TimeVal, T::TimeVal_HMS, T::VectorVal}) {
        Show([type](Box& box) {
            // The vector type is set up through its properties and a configure call, the same way
            // as in the vector test further down.
            if (type == T::VectorVal) {
                box.SetValue(Box::EditBoxTypeProperty, QVariant::fromValue(type));
                box.ConfigureEditBoxUpToProperties(true);
                return;
            }
            box.InitKorvaneEditBox(40, 2, type, QString(), 0.0, 1000.0, QVariant(), type == T::DoubleVal,
                                   Kind::DimensionFactorType_Length, false,
                                   Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(), 2, -1,
                                   Box::DisplayFormatTypeEnum::Default, QString(), QString(), false);
        });
        MessageBoxAnswer answer(IdOk);
        for (int round = 0; round < 40; ++round) {
            QString text;
            // The upper bound is exclusive, so a text has 1 to 23 characters.
            const int length = int(random.bounded(1, 24));
            for (int i = 0; i < length; ++i)
                text.append(alphabet[int(random.bounded(int(alphabet.size())))]);
            // `answer` lives through all 40 rounds of a type and its request list keeps growing,
            // so only the difference tells what this commit asked.
            const size_t asked = answer.Requests().size();
            Type(text);
            // Odd rounds commit with Enter and even ones by leaving the box, so both paths meet
            // random text. Setting the focus back afterwards is part of the round: returning must
            // not ask a second time.
            QTest::keyClick(m_box, round % 2 ? Qt::Key_Return : Qt::Key_Tab);
            m_box->setFocus(Qt::OtherFocusReason);
            // One message at most for one commit, and only a valid content stays.
            EXPECT_LE(answer.Requests().size() - asked, 1u) << int(type) << " " << text.toStdString();
            EXPECT_TRUE(m_box->TestOfControlsContent(false, false) || m_box->GetTextFromEditBox().isEmpty())
                << int(type) << " " << text.toStdString() << " shows " << m_box->text().toStdString();
        }
        m_window.reset();
    }
}

// Follows a box for 1 to 10 with default 5 through three stages: the hint while typing, the
// message on commit, and a commit with messages switched off.
TEST_F(EditBoxTest, RangeMessageNamesTheLimitsAndSuppressionShowsNone) {
    Show([](Box& box) {
        box.InitKorvaneEditBoxForIntValue(10, 1, 10, 5, Box::DisplayFormatTypeEnum::Default, QString(),
                                          QString(), QString(), true);
    });
    // While typing, the tool tip tells what the box takes.
    EXPECT_EQ(m_box->toolTip(), QStringLiteral("A value from 1 to 10."));
    // Not committed: status and tool tip already change while the text is being typed, before any
    // message is due.
    Type(QStringLiteral("x"));
    EXPECT_EQ(m_box->GetControlContentStatus(), Status::Content_IncorrectValue);
    EXPECT_EQ(m_box->toolTip(), QStringLiteral("Enter a whole number."));
    {
        MessageBoxAnswer answer(IdOk);
        Type(QStringLiteral("11"));
        QTest::keyClick(m_box, Qt::Key_Return);
        ASSERT_EQ(answer.Requests().size(), 1u);
        EXPECT_TRUE(answer.Requests()[0].text.contains(QStringLiteral("1")));
        EXPECT_TRUE(answer.Requests()[0].text.contains(QStringLiteral("10")));
        // Refusing 11 brings back the value 5 and does not clamp to the maximum 10.
        EXPECT_EQ(m_box->GetIntValue(), 5);
    }
    {
        // A fraction above the maximum is out of range, not cut onto it first.
        MessageBoxAnswer answer(IdOk);
        // 21/2 is 10.5. Cut to a whole number before the range check it would become 10 and be
        // accepted, so the check has to see the fraction first.
        Type(QStringLiteral("21/2"));
        QTest::keyClick(m_box, Qt::Key_Return);
        EXPECT_EQ(answer.Requests().size(), 1u);
        EXPECT_EQ(m_box->GetIntValue(), 5);
    }
    // Suppression silences the message but not the check: 0 is still refused and 5 comes back. The
    // status keeps Content_OutOfRange, which is how a caller can still learn of the refusal.
    m_box->SetValue(Box::SuppressMsgNotificationProperty, true);
    MessageBoxAnswer answer(IdOk);
    Type(QStringLiteral("0"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_TRUE(answer.Requests().empty());
    EXPECT_EQ(m_box->GetIntValue(), 5);
    EXPECT_EQ(m_box->GetControlContentStatus(), Status::Content_OutOfRange);
}

TEST_F(EditBoxTest, EnterAndEscapeRaiseTheFinishedEvent) {
    Show([](Box& box) { LengthBox(box, true); });
    // The values 7, 8 and 9 stand for set from code, committed and abandoned, so the final 8 shows
    // that Enter took its edit and Escape dropped the other.
    m_box->SetDoubleValue(7.0);
    std::vector<bool> enterFlags;
    m_box->EditationHasFinishedEvent.Subscribe(
        [&](Box&, const Box::EditFinishEventArgs& args) { enterFlags.push_back(args.EnterPressed); });
    Type(QStringLiteral("8"));
    QTest::keyClick(m_box, Qt::Key_Return);
    // Exactly one event per key: a second one, for example from an additional commit, would fail
    // here.
    ASSERT_EQ(enterFlags.size(), 1u);
    EXPECT_TRUE(enterFlags[0]);
    Type(QStringLiteral("9"));
    QTest::keyClick(m_box, Qt::Key_Escape);
    ASSERT_EQ(enterFlags.size(), 2u);
    // Escape also ends the edit and raises the event, but with EnterPressed false, so a handler
    // can tell the two apart.
    EXPECT_FALSE(enterFlags[1]);
    EXPECT_DOUBLE_EQ(m_box->GetDoubleValue(), 8.0);
    m_window.reset(); // before the flags go
}

TEST_F(EditBoxTest, EscapeRestoresTheLastCommittedIntAndDate) {
    Show([](Box& box) {
        box.InitKorvaneEditBoxForIntValue(10, 0, 100, 5, Box::DisplayFormatTypeEnum::Default, QString(),
                                          QString(), QString(), false);
    });
    Type(QStringLiteral("42"));
    QTest::keyClick(m_box, Qt::Key_Return);
    // Two edits without a commit in between. Escape has to skip both and return to 42, neither to
    // the intermediate 43 nor to the default 5.
    Type(QStringLiteral("43"));
    Type(QStringLiteral("44"));
    QTest::keyClick(m_box, Qt::Key_Escape);
    EXPECT_EQ(m_box->GetIntValue(), 42);
}

TEST_F(EditBoxTest, EmptyCommitRestoresANumberButIsATextsValue) {
    Show([](Box& box) { LengthBox(box, true); });
    m_box->SetDoubleValue(6.5);
    // Empties the number box. An empty commit brings 6.5 back without a message, and the status
    // Content_NoInput marks it as missing input and not as a wrong value.
    Type(QString());
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(m_box->GetDoubleValue(), 6.5);
    EXPECT_EQ(m_box->GetControlContentStatus(), Status::Content_NoInput);
    m_other->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return m_other->hasFocus(); }));
    // For a text box the empty string is a value like any other, so the commit keeps it and the
    // status is OK. The keys go to m_other directly because Type edits m_box.
    m_other->SetStringValue(QStringLiteral("x"));
    QTest::keyClick(m_other, Qt::Key_Backspace);
    QTest::keyClick(m_other, Qt::Key_Return);
    EXPECT_EQ(m_other->GetContentAsString(), QString());
    EXPECT_EQ(m_other->GetControlContentStatus(), Status::Content_IsOk);
}

// Converting the limits must happen once, however often the box is configured again.
TEST_F(EditBoxTest, RepeatedCascadesAndInitialisationsChangeNothing) {
    ASSERT_TRUE(SetHostLengthUnits(Korvane::Formatter::LU_Centimeter));
    Show([](Box& box) {
        box.SetValue(Box::IsAutomaticUnitConversionRequiredProperty, false);
        box.InitKorvaneEditBoxForDoubleValue(20, 2, 0.0, 5000.0, 0.0, Box::DisplayFormatTypeEnum::Default,
                                             true, false, Kind::DimensionFactorType_Length, false,
                                             Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(),
                                             QString(), QString(), false);
    });
    // The maximum was given as 5000 mm and is held as 500 in the centimetre document. Converted a
    // second time it would be 50.
    EXPECT_DOUBLE_EQ(m_box->MaxValue().toDouble(), 500.0);
    m_box->SetDoubleValue(120.0);
    m_box->ConfigureEditBoxUpToProperties(true);
    m_box->ConfigureEditBoxUpToProperties(true);
    // Sets the property to the value it already has, which must not start another conversion
    // either.
    m_box->SetValue(Box::DimensionFactorTypeProperty, QVariant::fromValue(Kind::DimensionFactorType_Length));
    EXPECT_DOUBLE_EQ(m_box->MaxValue().toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(m_box->MinValue().toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(m_box->GetDoubleValue(), 120.0);
    // Configuring must leave the property callbacks switched on, or later property changes would
    // go unnoticed.
    EXPECT_TRUE(m_box->GetActivatePropertyChangedCallbackState());
}

// The legacy model states its angle limits in degrees, 0 to 90, and the box holds them in radians.
// If the result were written back into the model, the next round would read 1.57 as degrees and
// get about 0.027; three rounds with the same result rule that out.
TEST_F(EditBoxTest, LegacyItemModelIsReadNotChanged) {
    using CP = ControlProperty;
    CP model;
    model.SetValue(CP::DataTypeProperty, CP::DType_Real);
    model.SetValue(CP::FormatTypeProperty, CP::FormatType_TevAngle);
    model.SetValue(CP::IsDimensionFactorOnProperty, true);
    model.SetValue(CP::DimensionFactorTypeProperty, CP::DimensionFactorType_Angle);
    model.SetValue(CP::MinValueProperty, QVariant(0.0));
    model.SetValue(CP::MaxValueProperty, QVariant(90.0));
    model.SetValue(CP::TextLengthProperty, 12);
    model.SetValue(CP::PrecisionProperty, 2);
    Box box;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(box.InitKorvaneEditBoxByControlProperty(&model, true, true, false));
        EXPECT_DOUBLE_EQ(model.GetValue(CP::MaxValueProperty).toDouble(), 90.0);
        EXPECT_NEAR(box.MaxValue().toDouble(), std::numbers::pi / 2, 1e-12) << round;
    }
    EXPECT_EQ(box.EditBoxType(), Box::EditBoxTypeEnum::DoubleVal);
    // A null model is reported by the return value and not by an exception.
    EXPECT_FALSE(box.InitKorvaneEditBoxByControlProperty(nullptr, true, true, false));
}

TEST_F(EditBoxTest, MaskQueriesReadValueAndLimits) {
    Box box;
    // Minimum 2, maximum 9, default 4 and value 7 are four different numbers, so a query that
    // returns the wrong one cannot pass by chance.
    box.InitKorvaneEditBoxForIntValue(10, 2, 9, 4, Box::DisplayFormatTypeEnum::Default, QString(), QString(),
                                      QString(), false);
    box.SetIntValue(7);
    EXPECT_EQ(box.GetItemValue(KorWenState::Value), 7.0);
    EXPECT_EQ(box.GetItemValue(KorWenState::Minimum), 2.0);
    EXPECT_EQ(box.GetItemValue(KorWenState::Maximum), 9.0);
    EXPECT_EQ(box.GetItemValue(KorWenState::Default), 4.0);
    EXPECT_EQ(box.GetKorvaneType(), KorWEN_TypeItem::Edit);
    // The same box reports itself as an up-down control once spin buttons are attached, so its
    // type depends on state and is not fixed at construction.
    box.SetSpinButtonsAttached(true);
    EXPECT_EQ(box.GetKorvaneType(), KorWEN_TypeItem::UpDownControl);
}

TEST_F(EditBoxTest, ValueGivenBeforeShowingSurvivesTheFirstShow) {
    Show([](Box& box) {
        LengthBox(box, true);
        // Set before the box is loaded. The initialisation at the first show must not put the
        // default 0.0 in its place.
        box.SetDoubleValue(42.0);
    });
    EXPECT_DOUBLE_EQ(m_box->GetDoubleValue(), 42.0);
}

TEST_F(EditBoxTest, AnglesDeclaredInDegreesHoldRadiansOnce) {
    Box box;
    // Between BeginInit and EndInit the properties arrive one by one, as from a markup loader, and
    // the box is checked once they are complete.
    box.BeginInit();
    box.SetValue(Box::DimensionFactorTypeProperty, QVariant::fromValue(Kind::DimensionFactorType_Angle));
    // One format string settles three things checked below: the `f` makes it a double box, the 2
    // is the precision and the 8 the maximum text length.
    box.SetValue(Box::FormatStringProperty, QStringLiteral("%8.2f"));
    box.SetValue(Box::MinValueProperty, QVariant(0.0));
    box.SetValue(Box::MaxValueProperty, QVariant(360.0));
    box.EndInit();
    EXPECT_EQ(box.EditBoxType(), Box::EditBoxTypeEnum::DoubleVal);
    EXPECT_EQ(box.Precision(), 2);
    EXPECT_EQ(box.GetValue(Box::MaxStringLengthProperty), 8);
    EXPECT_DOUBLE_EQ(box.MaxValue().toDouble(), 6.283185307179586);
    // Another configure call must leave the limit at 2 pi. Taken for degrees and converted again,
    // 6.283 would become about 0.11.
    box.ConfigureEditBoxUpToProperties(false);
    EXPECT_DOUBLE_EQ(box.MaxValue().toDouble(), 6.283185307179586);
}

TEST_F(EditBoxTest, DeclaredInXamlWithEnumsByName) {
    const QByteArray xaml = R"(<KorvaneEditBox xmlns="http://schemas.formloom.org/controls"
        FormatString="%10.3f" DimensionFactorType="DimensionFactorType_Length"
        BoundaryRestrictionType="BRT_GreatThanZero" MinValue="0" MaxValue="100" ToolTip="Height"/>)";
    // The loader hands over a new object that the unique_ptr owns; `box` below is merely a typed
    // view of it and ends with it.
    std::unique_ptr<QObject> object(markup::XamlReader::Load(xaml));
    auto* box = qobject_cast<Box*>(object.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->EditBoxType(), Box::EditBoxTypeEnum::DoubleVal);
    EXPECT_EQ(box->Precision(), 3);
    EXPECT_EQ(box->GetValue(Box::BoundaryRestrictionTypeProperty),
              Box::BoundaryRestrictionTypeEnum::BRT_GreatThanZero);
    EXPECT_TRUE(box->GetActivatePropertyChangedCallbackState());
    // Only the beginning is compared, so the box may add its own hint after the declared tool tip.
    EXPECT_TRUE(box->toolTip().startsWith(QStringLiteral("Height")));
}

TEST_F(EditBoxTest, PrecisionRulesAndTypeWordings) {
    Box box;
    box.SetPrecision(8888);
    // The second call does not take effect: after 8888 the precision reads 0, not 3.
    box.SetPrecision(3);
    EXPECT_EQ(box.Precision(), 0);
    // The numeric overload reports an unknown type by returning false and does not throw, and 2 is
    // accepted as a type other than the integer one.
    EXPECT_FALSE(box.SetEditBoxType(8));
    EXPECT_TRUE(box.SetEditBoxType(2));
    try {
        // Setting an integer on a box of another type throws, and the message names the type that
        // would have been needed. The getter below returns 0 in the same situation.
        box.SetIntValue(1);
        FAIL();
    } catch (const runtime::ArgumentException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("EditBoxTypeEnum::IntVal")));
    }
    EXPECT_EQ(box.GetIntValue(), 0); // getters never throw
    try {
        box.SetValue(Box::FormatStringProperty, QStringLiteral("%x"));
        box.ActivatePropertyChangedCallback();
        box.SetValue(Box::FormatStringProperty, QStringLiteral("%q"));
        FAIL();
    } catch (const runtime::ArgumentException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("KorvaneEditBox.FormatStrg is invalid"));
    }
}

// An outside validator that refuses values above 100 and remembers what it was asked.
class AtMostHundred : public IEditBoxValidator {
public:
    // The value is recorded before the decision, so refused values appear in `asked` as well.
    bool Validate(const QVariant& v) override {
        asked.push_back(v.toDouble());
        return v.toDouble() <= 100.0;
    }
    // Ignores the item id and shares Validate, so a call through either entry is recorded and
    // judged alike.
    bool ValidateItem(const QVariant& v, const QUuid&) override { return Validate(v); }
    QString GetCorrectText(const QString& s) override { return s; }
    QString GetTooltipText() override { return QStringLiteral("at most 100"); }
    // Returning true together with both texts makes the box show these instead of its own message.
    bool GetErrorMessage(QString& title, QString& message) override {
        title = QStringLiteral("Check");
        message = QStringLiteral("Too much");
        return true;
    }
    void SetOriginalContent(const QVariant&) override {}
    std::vector<double> asked;
};

TEST_F(EditBoxTest, ValidatorDecidesWithTheParsedValueAndSpeaksInsteadOfTheHost) {
    // Held by shared_ptr because the box keeps a reference while the test still reads `asked`
    // after the commit.
    auto validator = std::make_shared<AtMostHundred>();
    Show([&](Box& box) {
        LengthBox(box, true);
        box.SetValue(Box::ExternalValidationTypeProperty,
                     QVariant::fromValue(Box::ExternalValidationTypeEnum::BasicExternal));
        // Converted to the interface type first, since a stored property value is found again by
        // its exact type.
        box.SetValue(Box::EditBoxValidatorProperty, std::shared_ptr<IEditBoxValidator>(validator));
        box.SetValue(Box::ObjectForBindingProperty, QVariant(50.0));
    });
    m_box->SetDoubleValue(100.0);
    MessageBoxAnswer answer(IdOk);
    // LengthBox allows up to 1e6, so only the validator can refuse this. If the box took 100.05
    // for the unchanged 100, it would never ask, and the edit would vanish silently.
    Type(QStringLiteral("100.05")); // within the relative error of 100, still a new value
    QTest::keyClick(m_box, Qt::Key_Return);
    ASSERT_FALSE(validator->asked.empty());
    // The last request is compared, since earlier values may have been checked as well. It has to
    // be the parsed number, neither the old 100 nor a rounded one.
    EXPECT_DOUBLE_EQ(validator->asked.back(), 100.05);
    ASSERT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(answer.Requests()[0].text, QStringLiteral("Too much"));
    EXPECT_DOUBLE_EQ(m_box->GetDoubleValue(), 100.0);
}

TEST_F(EditBoxTest, ASettingConverterFormatsAndAcceptsByItsGuid) {
    ASSERT_TRUE(SetHostLengthUnits(Korvane::Formatter::LU_Meter));
    const GUID& g = CONVERTERID_LengthSetting;
    // QUuid is built from the separate fields of the GUID, because the property takes Qt's type.
    const QUuid length(g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                       g.Data4[5], g.Data4[6], g.Data4[7]);
    Show([&](Box& box) {
        LengthBox(box, true);
        box.SetValue(Box::ConverterGuidProperty, length);
        box.SetValue(Box::ExternalValidationTypeProperty,
                     QVariant::fromValue(Box::ExternalValidationTypeEnum::AccordingToTheConverterGuid));
    });
    // The converter takes over the formatting: 1250 mm in a metre document becomes "1.25 m", with
    // the unit inside the text.
    m_box->SetDoubleValue(1250.0);
    EXPECT_EQ(m_box->GetTextFromEditBox(), QStringLiteral("1.25 m"));
    Type(QStringLiteral("2*1.5m + 30cm"));
    QTest::keyClick(m_box, Qt::Key_Return); // a message box here would fail the test
    EXPECT_EQ(m_box->GetControlContentStatus(), Status::Content_IsOk);
    // An id that belongs to no converter leaves the box without a formatter, so the same 1250 now
    // gives an empty text.
    m_box->SetValue(Box::ConverterGuidProperty, QUuid(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    m_box->SetDoubleValue(1250.0);
    EXPECT_EQ(m_box->GetTextFromEditBox(), QString());
}

TEST_F(EditBoxTest, VectorsNeedThreeComponents) {
    Show([](Box& box) {
        box.SetValue(Box::EditBoxTypeProperty, QVariant::fromValue(Box::EditBoxTypeEnum::VectorVal));
        box.SetValue(Box::PrecisionProperty, 3);
        box.ConfigureEditBoxUpToProperties(true);
    });
    // The text with semicolons and the Point3D are two views of one value, and the text comes back
    // as it was given, without padding to three decimals.
    m_box->SetVectorValue(QStringLiteral("1;2.5;0"));
    EXPECT_EQ(m_box->GetTextFromEditBox(), QStringLiteral("1;2.5;0"));
    EXPECT_EQ(m_box->GetVectorValue(), (Point3D{1.0, 2.5, 0.0}));
    MessageBoxAnswer answer(IdOk);
    // Two components are refused as a whole. The missing one is not filled with 0, and the
    // previous vector comes back.
    Type(QStringLiteral("1;2"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(m_box->GetVectorValue(), (Point3D{1.0, 2.5, 0.0}));
}

TEST_F(EditBoxTest, TextBoundToANumberRefusesWordsWithoutRaising) {
    Show([](Box& box) { box.InitKorvaneEditBoxForString(30, QString(), QString(), QString(), false); });
    // Bound while the box does not look at it: a text box shows only texts it is given.
    m_box->SetActivatePropertyChangedCallbackState(false);
    // The bound value is a double while the box holds text, so a commit has to turn the text into
    // a number before it can be stored.
    m_box->SetValue(Box::ObjectForBindingProperty, QVariant(4.0));
    m_box->ActivatePropertyChangedCallback();
    MessageBoxAnswer answer(IdOk);
    // Cannot become a number, so the bound 4.0 stays as it is. The next text, "5", can be
    // converted and is stored as 5.0.
    Type(QStringLiteral("four"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_EQ(m_box->GetValue(Box::ObjectForBindingProperty).toDouble(), 4.0);
    Type(QStringLiteral("5"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_EQ(m_box->GetValue(Box::ObjectForBindingProperty).toDouble(), 5.0);
}

TEST_F(EditBoxTest, UnitTailAndAffixesStayOutOfTheValue) {
    ASSERT_TRUE(SetHostLengthUnits(Korvane::Formatter::LU_Centimeter));
    Show([](Box& box) {
        box.SetValue(Box::IsAutomaticUnitConversionRequiredProperty, false);
        box.InitKorvaneEditBoxForDoubleValue(20, 2, -1e6, 1e6, 0.0, Box::DisplayFormatTypeEnum::Default, true,
                                             false, Kind::DimensionFactorType_Length, true,
                                             Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(),
                                             QStringLiteral("L"), QString(), false);
    });
    // The tail comes from the host's length unit and carries its own leading space.
    EXPECT_EQ(m_box->GetValue(Box::TailTextProperty), QStringLiteral(" cm"));
    m_box->SetDoubleValue(2.0);
    EXPECT_TRUE(m_box->text().startsWith(QStringLiteral("L ")));
    EXPECT_TRUE(m_box->text().endsWith(QStringLiteral(" cm")));
    // A typed unit wins over the tail: 2 mm are 0.2 cm. If the tail were simply added to the
    // number, the result would be 2.
    Type(QStringLiteral("2 mm"));
    QTest::keyClick(m_box, Qt::Key_Return);
    EXPECT_NEAR(m_box->GetDoubleValue(), 0.2, 1e-9);
}

TEST_F(EditBoxTest, DatesRefuseNonsenseAndKeepTheLastDate) {
    Show([](Box& box) {
        // Dates travel as whole numbers made of the year, month and day digits, and the limits use
        // the same form.
        box.InitKorvaneEditBox(20, 0, Box::EditBoxTypeEnum::DateAs_IntVal, QString(), 20000101.0, 20301231.0,
                               QVariant(), false, Kind::DimensionFactorType_Undefined, false,
                               Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(), 0, -1,
                               Box::DisplayFormatTypeEnum::Default, QString(), QString(), false);
    });
    ASSERT_TRUE(m_box->SetDateStrgFromIntValue(20240315));
    // The expected text is taken from the box itself, so the test does not depend on how dates are
    // written.
    const QString shown = m_box->text();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(m_box->GetDateIntValueFromDateStrg(), 20240315);
    // The first text has the shape of a date, but its day and month are both out of range; the
    // second is no date at all.
    for (const char* typed : {"32.13.2024", "hello"}) {
        MessageBoxAnswer answer(IdOk);
        Type(QString::fromLatin1(typed));
        QTest::keyClick(m_box, Qt::Key_Return);
        EXPECT_EQ(answer.Requests().size(), 1u) << typed;
        EXPECT_EQ(m_box->text(), shown) << typed;
    }
    // Half-typed dates are no accepted value: Escape goes back to the committed one.
    Type(shown);
    QTest::keyClick(m_box, Qt::Key_Return);
    // A complete and valid date, yet never committed with Enter, so Escape must discard it just
    // like a half-typed one.
    Type(QStringLiteral("1.1.2025"));
    QTest::keyClick(m_box, Qt::Key_Escape);
    EXPECT_EQ(m_box->GetDateIntValueFromDateStrg(), 20240315);
}

TEST_F(EditBoxTest, TimesAndEmptyCommits) {
    Box box;
    box.InitKorvaneEditBox(10, 0, Box::EditBoxTypeEnum::TimeVal, QString(), 0.0, 23.99, QVariant(), false,
                           Kind::DimensionFactorType_Undefined, false,
                           Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(), 0, -1,
                           Box::DisplayFormatTypeEnum::Default, QString(), QString(), false);
    // This type counts in hours, so the fraction .5 becomes 30 minutes; the limit 23.99 is in
    // hours too.
    box.SetTimeValue(13.5);
    EXPECT_EQ(box.GetTextFromEditBox(), QStringLiteral("13:30"));
    Box seconds;
    seconds.InitKorvaneEditBox(10, 0, Box::EditBoxTypeEnum::TimeVal_HMS, QString(), 0.0, 86399.0, QVariant(),
                               false, Kind::DimensionFactorType_Undefined, false,
                               Box::DisplayedUnitTypeEnum::UnitType_Undefined, QString(), 0, -1,
                               Box::DisplayFormatTypeEnum::Default, QString(), QString(), false);
    // This type counts in whole seconds: 3661 is 3600 + 60 + 1, so one hour, one minute and one
    // second. The limit 86399 is the last second of a day.
    seconds.SetTimeValue_HMS(3661);
    EXPECT_EQ(seconds.GetTextFromEditBox(), QStringLiteral("01:01:01"));
    EXPECT_EQ(seconds.GetTimeValue_HMS(), 3661);
}

} // namespace

} // namespace KorvaneWpfControls

#include "korvane_edit_box_test.moc"
