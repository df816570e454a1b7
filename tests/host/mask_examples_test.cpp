// The mask-examples module end to end: its worker thread builds each mask through the legacy dialog
// service, shows it modal and answers the user, who clicks and types into the real window.
#include "host/app/framework_host.h"
#include "host/app/scenes/mask_example_scene.h"
#include "host/modules/mask_examples/input_mask.h"
#include "host/modules/mask_examples/lighting_mask.h"
#include "host/modules/mask_examples/mask_examples.h"
#include "host/modules/mask_examples/options_mask.h"
#include "host/modules/mask_examples/question_mask.h"
#include "host/modules/mask_examples/wall_mask.h"
#include "include/formloom/wpf_dialog_id.h"
#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/folder_access.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/unit_settings.h"
#include "platform/ui/automation_id.h"
#include "platform/ui/dependency_property.h"
#include "platform/ui/framework_element.h"
#include "platform/win/libraries.h"
#include "platform/win/native_path.h"
#include "platform/win/registry.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/host_road_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using formloom::test::MessageBoxAnswer;
using formloom::test::StartFrameworkOnce;
using formloom::test::WaitFor;

// How long the user keeps trying a road's steps before closing the mask.
constexpr int kRoadTimeoutMs = 10000;
// How long the module may take to end once the user gave up.
constexpr int kModuleEndMs = 10000;

// Converted masks are read from their XAML while the framework's switch "WPFFromXAML" is on. The framework
// writes it on when it starts, into the registry of whichever test starts it, and every test has a registry
// of its own: so each test puts it as the host runs, on.
void SwitchOnConvertedMasks() {
    const win::HMODULE registry = win::LoadLibraryW(L"TevKor_RegistryAccess.dll");
    const auto base = registry ? reinterpret_cast<int (*)(wchar_t*, int)>(
                                     win::GetProcAddress(registry, "DOTNET_GetResRegBaseStr"))
                               : nullptr;
    ASSERT_NE(base, nullptr);
    wchar_t path[260] = {};
    base(path, 260);
    const std::wstring settings = std::wstring(path) + L"\\Settings\\ZuvaduVadovezer";
    win::HKEY key = nullptr;
    ASSERT_EQ(win::RegCreateKeyW(win::HKEY_CURRENT_USER, settings.c_str(), &key), win::ERROR_SUCCESS);
    const win::DWORD on = 1;
    win::RegSetValueExW(key, L"WPFFromXAML", 0, win::REG_DWORD, reinterpret_cast<const win::BYTE*>(&on),
                        sizeof on);
    win::RegCloseKey(key);
    win::FreeLibrary(registry);
}

// The user's private folder, where a mask opened once is exported and read from the next time.
QDir PrivateFolder() {
    return QDir(win::NativePath(QString::fromStdWString(lfinigC(int(KorvaneFolderNumber::Private)))));
}

bool IsExported(int tb, int folge) {
    return PrivateFolder().exists(
        QStringLiteral("maske_d(%1)_t(%2)_f(%3).xaml").arg(TevWpfMaskeDateiNumber).arg(tb).arg(folge));
}

// The private folder belongs to the process, so each test starts as a user who never opened a mask and
// leaves none of its exports behind.
void ForgetExportedMasks() {
    const QDir folder = PrivateFolder();
    for (const QString& name : folder.entryList({QStringLiteral("maske_*.xaml")}, QDir::Files))
        EXPECT_TRUE(QFile::remove(folder.filePath(name))) << name.toStdString();
}

std::unique_ptr<IMaskExample> NewExample(const wchar_t* name) {
    return formloom::test::CreateFromModule<IMaskExample>(L"MaskExamples.dll", "MaskExamples_Create", name);
}

// The shown modal mask, or null.
QWidget* ModalMask() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// A caption without its access-key marks.
QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The button of `window` that shows `text` (access key left out), or null.
template <class Button = QAbstractButton> Button* ButtonWithText(QWidget& window, const QString& text) {
    for (Button* button : window.findChildren<Button*>()) {
        if (Plain(button->text()) == text)
            return button;
    }
    return nullptr;
}

// The legacy edit box of (ablauf, bereich), found by the identity every mask control carries, whether the
// mask was built from its records or read from its export; null without one.
QLineEdit* EditBox(QWidget& mask, int ablauf, int bereich) {
    const ui::DependencyProperty* ablaufNum = ui::DependencyProperty::Find(mask.metaObject(), u"AblaufNum");
    const ui::DependencyProperty* bereichNum = ui::DependencyProperty::Find(mask.metaObject(), u"BereichNum");
    if (!ablaufNum || !bereichNum)
        return nullptr;
    for (QLineEdit* edit : mask.findChildren<QLineEdit*>()) {
        const ui::FrameworkElement* element = ui::FrameworkElement::From(edit);
        if (element && element->GetValue(*ablaufNum).toInt() == ablauf &&
            element->GetValue(*bereichNum).toInt() == bereich)
            return edit;
    }
    return nullptr;
}

// The control of `mask` that test and automation tools know by `id`, or null.
template <class Control = QWidget> Control* WithAutomationId(QWidget& mask, const QString& id) {
    for (Control* control : mask.findChildren<Control*>()) {
        if (ui::AutomationId::Of(*control) == id)
            return control;
    }
    return nullptr;
}

// Gives the box the keyboard focus as a click would; true once it has it.
bool FocusBox(QLineEdit* box) {
    if (!box || !box->isVisible())
        return false;
    if (!box->hasFocus())
        box->setFocus(Qt::MouseFocusReason);
    return box->hasFocus();
}

// Replaces the box's text by typing, as a user who selected all of it first.
void TypeInto(QLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

QLabel* LabelWithText(QWidget& window, const QString& text) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// The user: one step after another, each run from a timer of the mask's modal loop once the step before it
// is done; a step returns false to be tried again on the next tick.
class ScriptedUser {
public:
    using Step = std::function<bool(QWidget& mask)>;
    explicit ScriptedUser(std::vector<Step> steps) : m_steps(std::move(steps)) {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* mask = ModalMask();
            if (!mask)
                return;
            // A road that does not end would keep its modal loop, and the test, running for good. Closed as
            // the user closes it, the mask ends the module's wait too, so the test fails instead of hanging.
            if (m_clock.hasExpired(kRoadTimeoutMs)) {
                ADD_FAILURE() << "the mask is still open after step " << m_next;
                mask->close();
                return;
            }
            // Keys go to the active window, and an earlier test's window may have been the active one.
            if (QApplication::activeWindow() != mask) {
                mask->activateWindow();
                return;
            }
            if (m_next >= m_steps.size())
                return;
            if (m_steps[m_next](*mask))
                ++m_next;
        });
        m_timer.start(10);
    }
    // Steps done.
    size_t Done() const { return m_next; }

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

class MaskExamplesTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        // Placing a window raises it, which the offscreen platform cannot do.
        ExpectWarning(QStringLiteral("does not support raise"));
        StartFrameworkOnce();
        SwitchOnConvertedMasks();
        ForgetExportedMasks();
    }
    void TearDown() override {
        ForgetExportedMasks();
        FormloomTest::TearDown();
    }

    // Runs the example's modal road with `steps` as the user; returns what the module saw.
    MaskExampleResult RunModal(const wchar_t* name, std::vector<ScriptedUser::Step> steps) {
        std::unique_ptr<IMaskExample> example = NewExample(name);
        EXPECT_TRUE(example);
        if (!example)
            return {};
        const size_t count = steps.size();
        ScriptedUser user(std::move(steps));
        example->StartModal();
        EXPECT_TRUE(WaitFor([&] { return example->IsFinished(); }, kRoadTimeoutMs + kModuleEndMs))
            << "the user got through " << user.Done() << " of " << count << " steps";
        EXPECT_EQ(example->Failure(), L"");
        EXPECT_EQ(user.Done(), count);
        EXPECT_TRUE(WaitFor([] { return ModalMask() == nullptr; })) << "the module destroyed its mask";
        return example->Result();
    }
};

TEST_F(MaskExamplesTest, OptionsTheCheckBoxEnablesTheSpacingARadioExplainsItselfAndEnterAccepts) {
    QPointer<QLabel> note;
    const MaskExampleResult result = RunModal(
        kOptionsMaskExample,
        {
            [&](QWidget& mask) {
                QAbstractButton* snap = ButtonWithText(mask, QStringLiteral("Snap to the grid"));
                QLabel* spacing = LabelWithText(mask, QStringLiteral("Grid spacing:"));
                if (!snap || !snap->isVisible() || !spacing)
                    return false;
                EXPECT_FALSE(spacing->isEnabled()) << "the grid spacing waits for the check box";
                QTest::mouseClick(snap, Qt::LeftButton);
                return true;
            },
            // The module answers the click by enabling the grid spacing.
            [&](QWidget& mask) {
                QLabel* spacing = LabelWithText(mask, QStringLiteral("Grid spacing:"));
                return spacing && spacing->isEnabled();
            },
            [&](QWidget& mask) {
                note = LabelWithText(mask, QStringLiteral("Lengths are entered in metres."));
                QAbstractButton* feet = ButtonWithText(mask, QStringLiteral("Feet"));
                if (!note || !feet)
                    return false;
                QTest::mouseClick(feet, Qt::LeftButton);
                return true;
            },
            // The module answers the radio choice with the note's new text.
            [&](QWidget&) { return note && note->text() == QStringLiteral("Lengths are entered in feet."); },
            [&](QWidget& mask) {
                QTest::keyClick(&mask, Qt::Key_Return);
                return true;
            },
        });
    EXPECT_EQ(result.outcome, MaskOutcome::Accepted);
    EXPECT_TRUE(result.snapToGrid);
    EXPECT_TRUE(result.spacingEnabled);
    EXPECT_EQ(result.unitAblauf, OptionsMaskIds::Feet);
    EXPECT_EQ(result.highlightColour, OptionsMaskIds::FirstColour);
    EXPECT_EQ(result.actions.front(), L"11 1 LeftButton");
}

TEST_F(MaskExamplesTest, QuestionTheKeyboardChoosesTheSecondAnswerAndEscapeCancels) {
    const MaskExampleResult chosen =
        RunModal(kQuestionMaskExample,
                 {
                     [](QWidget& mask) {
                         auto* save = ButtonWithText<QRadioButton>(mask, QStringLiteral("Save them"));
                         if (!save || !save->isVisible() || !save->isChecked())
                             return false;
                         // The arrow moves the focus to the next answer, the space bar chooses it.
                         save->setFocus(Qt::TabFocusReason);
                         QTest::keyClick(save, Qt::Key_Down);
                         QWidget* focused = QApplication::focusWidget();
                         EXPECT_NE(focused, save);
                         if (focused)
                             QTest::keyClick(focused, Qt::Key_Space);
                         return true;
                     },
                     [](QWidget& mask) {
                         auto* discard = ButtonWithText<QRadioButton>(mask, QStringLiteral("Discard them"));
                         auto* save = ButtonWithText<QRadioButton>(mask, QStringLiteral("Save them"));
                         EXPECT_TRUE(discard && discard->isChecked());
                         EXPECT_TRUE(save && !save->isChecked());
                         QTest::keyClick(&mask, Qt::Key_Return);
                         return true;
                     },
                 });
    EXPECT_EQ(chosen.outcome, MaskOutcome::Accepted);
    EXPECT_EQ(chosen.answerAblauf, QuestionMaskIds::Discard);

    const MaskExampleResult cancelled =
        RunModal(kQuestionMaskExample, {
                                           [](QWidget& mask) {
                                               QTest::keyClick(&mask, Qt::Key_Escape);
                                               return true;
                                           },
                                       });
    EXPECT_EQ(cancelled.outcome, MaskOutcome::Cancelled);
    EXPECT_EQ(cancelled.answerAblauf, 0);
}

TEST_F(MaskExamplesTest, TheScenesShowTheMasksModelessAndAnswerTheUserOnceTheHostLoopRuns) {
    // Photographed and closed at once, as the picture run does: the window goes before any answer starts.
    std::unique_ptr<QWidget> photographed = host::OpenOptionsScene();
    ASSERT_TRUE(photographed);
    EXPECT_TRUE(photographed->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(photographed->grab().isNull());
    photographed->close();
    photographed.reset();
    // Past the answer delay on purpose: nothing may start for the window that went.
    QTest::qWait(400);

    // Left open, as from the host's menu: the module answers, and Escape ends the mask.
    QPointer<QWidget> mask = host::OpenQuestionScene().release();
    ASSERT_TRUE(mask);
    QTimer::singleShot(400, [mask] {
        if (mask)
            QTest::keyClick(mask.data(), Qt::Key_Escape);
    });
    EXPECT_TRUE(WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !mask;
    })) << "the module destroyed the mask it was answering";
}

TEST_F(MaskExamplesTest, WallAnExpressionReachesTheModuleInTheDocumentsUnitAndBadInputBringsTheValueBack) {
    using namespace WallMaskIds;
    constexpr int IdOk = 1;
    // Lengths cross in millimetres, the host's unit here.
    constexpr double TypedLength = 2 * 1250 + 300;
    const MessageBoxAnswer answer(IdOk);
    QPointer<QLineEdit> length;
    QPointer<QLineEdit> area;
    QString accepted;
    const MaskExampleResult result = RunModal(
        kWallMaskExample, {
                              [&](QWidget& mask) {
                                  length = EditBox(mask, Length, Bereich);
                                  area = EditBox(mask, Area, Bereich);
                                  return area && FocusBox(length);
                              },
                              [&](QWidget&) {
                                  EXPECT_FALSE(area->isEnabled()) << "the module works the area out";
                                  TypeInto(length, QStringLiteral("2*1.25m + 30cm"));
                                  QTest::keyClick(length, Qt::Key_Tab);
                                  // Tab goes on to the material, which the keys choose.
                                  auto* material = qobject_cast<QComboBox*>(QApplication::focusWidget());
                                  EXPECT_TRUE(material) << "the material follows the length";
                                  if (material) {
                                      EXPECT_EQ(material->count(), 4);
                                      QTest::keyClick(material, Qt::Key_Down);
                                      QTest::keyClick(material, Qt::Key_Down);
                                  }
                                  return true;
                              },
                              // The module read the new length and shows the area: 2.8 m by 2.75 m.
                              [&](QWidget&) { return area->text().startsWith(QStringLiteral("7.70")); },
                              [&](QWidget&) {
                                  accepted = length->text();
                                  if (!FocusBox(length))
                                      return false;
                                  TypeInto(length, QStringLiteral("abc"));
                                  QTest::keyClick(length, Qt::Key_Tab);
                                  return true;
                              },
                              [&](QWidget& mask) {
                                  EXPECT_EQ(answer.Requests().size(), 1u) << "the message shows once";
                                  EXPECT_EQ(length->text(), accepted) << "the last accepted value is back";
                                  QAbstractButton* ok = ButtonWithText(mask, QStringLiteral("OK"));
                                  if (!ok)
                                      return false;
                                  QTest::mouseClick(ok, Qt::LeftButton);
                                  return true;
                              },
                          });
    EXPECT_EQ(result.outcome, MaskOutcome::Accepted);
    ASSERT_EQ(result.wall.lengthsRead.size(), 1u) << "the refused text never reached the module";
    EXPECT_NEAR(result.wall.lengthsRead.front(), TypedLength, 1e-9);
    EXPECT_NEAR(result.wall.length, TypedLength, 1e-9);
    EXPECT_NEAR(result.wall.height, FirstHeight, 1e-9);
    EXPECT_NEAR(result.wall.thickness, FirstThickness, 1e-9);
    EXPECT_NEAR(result.wall.area, 7.7, 1e-9);
    EXPECT_NEAR(result.wall.angle, FirstAngle, 1e-9);
    EXPECT_EQ(result.wall.survey, FirstSurvey);
    EXPECT_EQ(result.wall.layers, FirstLayers);
    EXPECT_EQ(result.wall.material, 3);
    EXPECT_EQ(result.wall.materialName, L"Timber frame");

    // Opened again, now read from its export, it works the same, and Enter that moves on reports the edit as
    // Tab does.
    EXPECT_TRUE(IsExported(MaskTb, MaskFolge));
    const MaskExampleResult again = RunModal(
        kWallMaskExample,
        {
            // Automation finds the controls of the reloaded mask by the ids they were built with.
            [&](QWidget& mask) {
                length = WithAutomationId<QLineEdit>(
                    mask, QStringLiteral("KorvaneTextBox_%1_%2").arg(Length).arg(Bereich));
                if (!FocusBox(length))
                    return false;
                TypeInto(length, QStringLiteral("3m"));
                QTest::keyClick(length, Qt::Key_Return);
                return true;
            },
            [&](QWidget& mask) {
                auto* ok = WithAutomationId<QAbstractButton>(mask, QStringLiteral("KorvaneButton_103_65535"));
                if (!ok)
                    return false;
                EXPECT_EQ(Plain(ok->text()), QStringLiteral("OK"));
                QTest::mouseClick(ok, Qt::LeftButton);
                return true;
            },
        });
    EXPECT_EQ(again.outcome, MaskOutcome::Accepted);
    EXPECT_EQ(again.wall.lengthsRead, std::vector<double>{3000});
    EXPECT_NEAR(again.wall.area, 3 * 2.75, 1e-9);
    EXPECT_EQ(again.wall.layers, FirstLayers);
    EXPECT_EQ(again.wall.material, FirstMaterial) << "reloaded from its export, the combo keeps its entries";
    EXPECT_EQ(again.wall.materialName, L"Masonry");
}

TEST_F(MaskExamplesTest, InputTheFocusIsInTheBoxAndEnterAcceptsWhatWasTyped) {
    using namespace InputMaskIds;
    QPointer<QLineEdit> distance;
    const MaskExampleResult result =
        RunModal(kInputMaskExample, {
                                        [&](QWidget& mask) {
                                            distance = EditBox(mask, Distance, Bereich);
                                            return distance && distance->isVisible() && distance->hasFocus();
                                        },
                                        [&](QWidget&) {
                                            TypeInto(distance, QStringLiteral("1.5m"));
                                            QTest::keyClick(distance, Qt::Key_Return);
                                            return true;
                                        },
                                    });
    EXPECT_EQ(result.outcome, MaskOutcome::Accepted);
    EXPECT_NEAR(result.inputValue, 1500, 1e-9);
}

TEST_F(MaskExamplesTest, LightingTheUsersStepsOfTheSliderReachTheModuleAndItsOwnValueDoesNot) {
    using namespace LightingMaskIds;
    QPointer<QWidget> slider;
    const auto findSlider = [&](QWidget& mask) {
        for (QWidget* w : mask.findChildren<QWidget*>())
            if (QLatin1String(w->metaObject()->className()) ==
                QLatin1String("KorvaneWpfControls::KorvaneSlider"))
                slider = w;
        // Read from its XAML: the edit sliders stand only there.
        const QList<QWidget*> widgets = mask.findChildren<QWidget*>();
        const bool converted = std::any_of(widgets.cbegin(), widgets.cend(), [](QWidget* w) {
            return QLatin1String(w->metaObject()->className()) ==
                   QLatin1String("KorvaneWpfControls::KorvaneEditFStopSlider");
        });
        return converted && slider && slider->isVisible();
    };
    const MaskExampleResult result =
        RunModal(kLightingMaskExample, {
                                           findSlider,
                                           [&](QWidget&) {
                                               QTest::keyClick(slider, Qt::Key_Right);
                                               QTest::keyClick(slider, Qt::Key_Right);
                                               return true;
                                           },
                                           [&](QWidget& mask) {
                                               QAbstractButton* ok =
                                                   ButtonWithText(mask, QStringLiteral("OK"));
                                               if (!ok || !ok->isVisible())
                                                   return false;
                                               QTest::mouseClick(ok, Qt::LeftButton);
                                               return true;
                                           },
                                       });
    EXPECT_EQ(result.outcome, MaskOutcome::Accepted);
    EXPECT_EQ(result.brightnessMoves, (std::vector<int>{71, 72}));
    EXPECT_EQ(result.lightingValues, (std::vector<double>{FirstBrightness + 2, FirstSpotAngle}));
}

TEST_F(MaskExamplesTest, WallInAMetreDocumentTheModuleReadsMetres) {
    using namespace WallMaskIds;
    // The host's units are process-wide: back to millimetres whatever happens here.
    struct Restore {
        HostUnitSettings saved = GetHostUnitSettings();
        ~Restore() { SetHostUnitSettings(saved); }
    } restore;
    ASSERT_TRUE(SetHostLengthUnits(Korvane::Formatter::LU_Meter));
    QPointer<QLineEdit> length;
    QPointer<QLineEdit> area;
    const MaskExampleResult result = RunModal(
        kWallMaskExample, {
                              [&](QWidget& mask) {
                                  length = EditBox(mask, Length, Bereich);
                                  area = EditBox(mask, Area, Bereich);
                                  if (!area || !FocusBox(length))
                                      return false;
                                  EXPECT_TRUE(length->text().startsWith(QStringLiteral("5.00")))
                                      << length->text().toStdString();
                                  TypeInto(length, QStringLiteral("2*1.25m + 30cm"));
                                  QTest::keyClick(length, Qt::Key_Tab);
                                  return true;
                              },
                              [&](QWidget&) { return area->text().startsWith(QStringLiteral("7.70")); },
                              [&](QWidget& mask) {
                                  QTest::keyClick(&mask, Qt::Key_Escape);
                                  return true;
                              },
                          });
    EXPECT_EQ(result.outcome, MaskOutcome::Cancelled);
    ASSERT_EQ(result.wall.lengthsRead.size(), 1u);
    EXPECT_NEAR(result.wall.lengthsRead.front(), 2.8, 1e-9);
}

} // namespace
