// The level and height controls: the height box by keyboard, the icons, and the host's height dialogs by
// mouse, accepted, cancelled and missing, with what reaches the host.

#include "controls/buttons/host_dialog_helpers.h"
#include "controls/buttons/korvane_button.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/levels/height_level_control.h"
#include "controls/levels/height_level_top_bottom_control.h"
#include "controls/levels/height_level_top_bottom_dialog_wrapper.h"
#include "controls/levels/property_palette.h"
#include "controls/pictures/korvane_image.h"
#include "engine/windows/korvane_dialog.h"
#include "tests/controls/levels/host_dialog_answer.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/drawing_files.h"
#include "include/tevkor/height_dialog.h"
#include "include/tevkor/menu_actions.h"
#include "include/tevkor/palette_host.h"

#include "platform/ui/stack_panel.h"
#include "platform/ui/window.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <stdexcept>
#include <vector>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using Dep = LevelDependencyEnum;
using Single = HeightLevelControl;
using TopBottom = HeightLevelTopBottomControl;

// AnnounceDialogs registers this pattern once per test, before the first host dialog opens.
const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");
const QString HeightDialogName = QStringLiteral("HostHeightDialog");
constexpr int IdOk = 1;
// Level ids start at 1 while the rows of the dialog's combo boxes start at 0, so the tests choose
// row FirstFloor - 1, which is 2, to get level 3.
constexpr int FirstFloor = 3;
constexpr int Roof = 4;

// What a stand-in height dialog saw, and how it answers.
struct HeightDialogLog {
    // Copies of the records as they arrived, taken before an answer is written over them.
    std::vector<ComponentHeight> records;
    std::vector<int> documents;
    std::vector<int> macroTypes;
    std::vector<int> dialogNumbers; // drawing file * 100 + sequence
    std::vector<bool> lockedWhileRunning;
    // Decides the return value and whether the answer is written at all. The exit code below is
    // separate, so a test can combine an accepted dialog with a code that means cancel.
    bool accept = true;
    int exitCode = 0;
    // Makes the call throw after it has been recorded, to check what callers put back when the
    // host fails.
    bool fail = false;
    ComponentHeight answer;
};

// The three dialog calls share Run, which records the request, may throw, and then answers. They
// differ in their signatures and in how they report success. A test can publish the object through
// StandIn, where it is deleted on release, or build it on the stack and pass it to a wrapper
// directly. In both cases the log must outlive it.
class StandInHeightDialogs final : public IArchHeightDialogExp {
public:
    explicit StandInHeightDialogs(HeightDialogLog& log) : m_log(log) {}
    int EditComponentHeight(ArrayData*, ComponentHeight* height, int document, int, int macroType,
                            int* exitCode, int drawingFile, int sequence) override {
        // Noted before Run, so a call that throws is listed too. Drawing file 5 with sequence 22
        // becomes 522.
        m_log.dialogNumbers.push_back(drawingFile * 100 + sequence);
        Run(*height, document, macroType);
        *exitCode = m_log.exitCode;
        // This call reports success as 0, unlike the two below it, which return true.
        return m_log.accept ? 0 : 1;
    }
    bool EditComponentLevels(ArrayData*, ComponentHeight* height, int document, int, int macroType) override {
        Run(*height, document, macroType);
        return m_log.accept;
    }
    bool EditBottomLevel(ArrayData*, ComponentHeight& height, int document, bool) override {
        // This call has no macro type, so 0 is recorded in its place to keep the log's vectors
        // equally long.
        Run(height, document, 0);
        return m_log.accept;
    }

private:
    void Run(ComponentHeight& height, int document, int macroType) {
        // Copied first, because the same record is overwritten with the answer at the end.
        m_log.records.push_back(height);
        m_log.documents.push_back(document);
        m_log.macroTypes.push_back(macroType);
        // The menu lock has to be looked at from inside the dialog call. Once the caller has
        // returned, the lock it took is released again.
        m_log.lockedWhileRunning.push_back(IsLockedMenuAction());
        if (m_log.fail)
            throw std::runtime_error("host dialog failed");
        // Reached neither on a failure nor on a refusal, so in both cases the caller's record
        // keeps what was sent.
        if (m_log.accept)
            height = m_log.answer;
    }
    HeightDialogLog& m_log;
};

// A palette manager that records how the property palette is hidden and shown; nothing else is asked.
class RecordingPaletteManager final : public ITevPaletteManager {
public:
    // The container and the temporary flag are checked on the spot, which leaves a list of plain
    // show flags: {false, true} means hidden once and then shown once.
    void ShowHidePaletteContainer(const wchar_t* container, bool show, bool temporarily) override {
        EXPECT_EQ(std::wstring(container), PropertyPalette::szTevPropertyPaletteContainerUUID);
        EXPECT_TRUE(temporarily);
        calls.push_back(show);
    }
    std::vector<bool> calls;

    int GetContainerCount() override { return 0; }
    bool AddPalette(ITevPalette*) override { return false; }
    bool CreatePaletteWindow(ITevPalette*) override { return false; }
    void ShowPaletteContainer(const wchar_t*, bool, bool) override {}
    void HidePaletteContainer(const wchar_t*, bool) override {}
    bool IsPaletteContainerVisible(const wchar_t*) override { return false; }
    bool SaveLayout() override { return false; }
    bool LoadLayout() override { return false; }
    bool HasPaletteContainerWindow(const wchar_t*) override { return false; }
    HWND GetPaletteContainerWindow(const wchar_t*) override { return nullptr; }
    bool IsFocusInPaletteContainer(const wchar_t*) override { return false; }
    void FocusPaletteContainer(const wchar_t*) override {}
    void RemovePalette(ITevPalette*) override {}
    const wchar_t* GetActivePaletteContainer() override { return nullptr; }
    bool IsPaletteContainerFloating(const wchar_t*) override { return false; }
    void SetPaletteContainerFloating(const wchar_t*, bool) override {}
    int GetPaletteCount(const wchar_t*) override { return 0; }
    bool HasHelpButtons() override { return false; }
    void EnablePaletteContainer(const wchar_t*, bool) override {}
    void CloseAllPaletteContainers() override {}
    bool IsPaletteContainerHiddenTemporarily(const wchar_t*) override { return false; }
    int GetTemporaryHideCount() override { return 0; }
    void UpdatePaletteContainerFrame(const wchar_t*) override {}
    const wchar_t* GetPaletteContainerTitle(const wchar_t*) override { return nullptr; }
    int GetPaletteContainerHelpID(const wchar_t*) override { return 0; }
    ITevPalette* GetPaletteOfContainer(const wchar_t*) override { return nullptr; }
    void RegisterPaletteObserver(ITevPaletteObserver*, const wchar_t*) override {}
    void UnregisterPaletteObserver(ITevPaletteObserver*, const wchar_t*) override {}
};

class LevelControlsTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_window = std::make_unique<ui::Window>();
        auto* panel = new ui::StackPanel;
        m_single = new Single;
        m_topBottom = new TopBottom;
        panel->AddChild(m_single);
        panel->AddChild(m_topBottom);
        m_window->SetContent(panel);
        m_window->resize(WindowSize);
        m_window->show();
        m_window->activateWindow();
        // The two-level control was added last, so its loading is the one waited for.
        ASSERT_TRUE(WaitFor([&] { return m_window->isActiveWindow() && m_topBottom->IsLoaded(); }));
        // The setter returns the manager installed before, which TearDown needs to put back.
        m_previousPalettes = SetPaletteManagerInstance(&m_palettes);
    }
    void TearDown() override {
        // The recorder is a member of this fixture and dies with it, so it must be uninstalled
        // before that.
        SetPaletteManagerInstance(m_previousPalettes);
        m_window.reset();
        FormloomTest::TearDown();
    }
    // The default of 7 matches the number m_resources is built with. A test can pass 0 to see how
    // the active drawing file is used in its place.
    void Attach(int documentId = 7) {
        // The casts give both pointers one common type, without which the braced list could not be
        // deduced.
        for (ui::DependencyObject* control :
             {static_cast<ui::DependencyObject*>(m_single), static_cast<ui::DependencyObject*>(m_topBottom)})
            KorvaneDialog::SetWpfControlInitObject(
                *control, std::make_shared<WpfControlInitObject>(documentId, m_settings, &m_arrays));
    }
    void AnnounceDialogs() {
        if (!m_announced)
            ExpectWarning(OffscreenLimits);
        m_announced = true;
    }
    DialogAnswer Answer(std::function<void(QDialog&)> act) {
        AnnounceDialogs();
        return DialogAnswer(HeightDialogName, std::move(act));
    }
    static void Type(QWidget* box, const QString& text) {
        box->setFocus(Qt::OtherFocusReason);
        // Selecting everything first makes the typed text replace the old content instead of being
        // added to it. Committing is left to the caller, which sends Return or Tab where the box
        // needs it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    static void Choose(QDialog& dialog, const char* name, int row) {
        auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->setFocus(Qt::OtherFocusReason);
        // Home makes the starting row known, so the chosen row does not depend on what the dialog
        // showed before.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    static void TypeNumber(QDialog& dialog, const char* name, const QString& text) {
        auto* spin = dialog.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
        ASSERT_NE(spin, nullptr) << name;
        Type(spin, text);
    }
    std::unique_ptr<HostObjectStandIn<IArchHeightDialogExp>> StandIn(HeightDialogLog* log) {
        return std::make_unique<HostObjectStandIn<IArchHeightDialogExp>>(
            HostObjectId_ArchHeightDialogExp, &PublishHostHeightDialogs,
            log ? std::function<IArchHeightDialogExp*()>([log] { return new StandInHeightDialogs(*log); })
                : std::function<IArchHeightDialogExp*()>());
    }

    static constexpr QSize WindowSize{360, 120};
    double m_settings[8] = {};
    KorvnDocumentResources m_resources{7};
    ArrayData m_arrays{m_settings, &m_resources};
    std::unique_ptr<ui::Window> m_window;
    Single* m_single = nullptr;
    TopBottom* m_topBottom = nullptr;
    RecordingPaletteManager m_palettes;
    ITevPaletteManager* m_previousPalettes = nullptr;
    // Refers to the recorder's own vector, so clearing it here also empties what the recorder has
    // noted. It must stay declared after m_palettes.
    std::vector<bool>& m_paletteCalls = m_palettes.calls;
    bool m_announced = false;
};

TEST_F(LevelControlsTest, TheHeightBoxesTakeTheirLimitsATypedHeightReachesTheControl) {
    KorvaneEditBox* single = m_single->HeightBox();
    KorvaneEditBox* topBottom = m_topBottom->HeightBox();
    EXPECT_EQ(single->GetValue(KorvaneEditBox::MinValueProperty).toDouble(), -99999999.0);
    // The two controls differ in their lower limit: the two-level box starts at 0, while the
    // single one also takes negative heights.
    EXPECT_EQ(topBottom->GetValue(KorvaneEditBox::MinValueProperty).toDouble(), 0.0);
    EXPECT_EQ(single->GetValue(KorvaneEditBox::MaxValueProperty).toDouble(), 99999999.0);
    EXPECT_EQ(single->GetDoubleValue(), 1000.0);

    // The lower limit itself is typed, which shows that the range includes its end.
    Type(single, QStringLiteral("-99999999"));
    QTest::keyClick(single, Qt::Key_Return);
    EXPECT_EQ(m_single->GetValue(LevelControl::EditableHeightProperty), -99999999.0);

    // Below the two-level box's limit: the user is told, the height stays.
    {
        // Must exist before Return is pressed, since the message box opens during that key press.
        // Its scope ends the answering before the typing further down.
        MessageBoxAnswer answer(IdOk);
        Type(topBottom, QStringLiteral("-5"));
        QTest::keyClick(topBottom, Qt::Key_Return);
        EXPECT_EQ(answer.Requests().size(), 1u);
    }
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::EditableHeightProperty), 1000.0);

    // A height set by code shows in the box.
    m_topBottom->SetValue(LevelControl::EditableHeightProperty, 2750.0);
    EXPECT_EQ(topBottom->GetDoubleValue(), 2750.0);
    Type(topBottom, QStringLiteral("3000"));
    // Tab commits a typed height just as Return does in the single-level box above.
    QTest::keyClick(topBottom, Qt::Key_Tab);
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::EditableHeightProperty), 3000.0);
}

TEST_F(LevelControlsTest, OnlyANewHeightOrEnterClearsTheVariableMark) {
    KorvaneEditBox* box = m_topBottom->HeightBox();
    m_topBottom->SetValue(LevelControl::IsEditableHeightVariableProperty, true);
    // The box already holds 1000, so this types the same height again. Leaving with Tab is then no
    // change and the mark stays.
    Type(box, QStringLiteral("1000"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(m_topBottom->GetValue(LevelControl::IsEditableHeightVariableProperty));
    Type(box, QStringLiteral("1000"));
    // The height is the same once more, but Return counts as a confirmation and clears the mark
    // even without a change.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(m_topBottom->GetValue(LevelControl::IsEditableHeightVariableProperty));

    m_topBottom->SetValue(LevelControl::IsEditableHeightVariableProperty, true);
    Type(box, QStringLiteral("1500"));
    // With a new height, leaving by Tab is enough: 1500 is stored and the mark is cleared in the
    // same step.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::EditableHeightProperty), 1500.0);
    EXPECT_FALSE(m_topBottom->GetValue(LevelControl::IsEditableHeightVariableProperty));
}

TEST_F(LevelControlsTest, IconsFollowDependenciesVariablesAndTheDialogId) {
    const auto icon = [](KorvaneImage* image) { return image->GetValue(KorvaneImage::TevBitmapIdProperty); };
    const auto button = [](LevelControl* c) {
        return c->DialogButton()->GetValue(KorvaneButton::BitmapIdProperty);
    };
    EXPECT_EQ(m_single->BottomIcon()->Name(), QStringLiteral("iconLevelDependency"));
    // The single-level control has no top icon and returns null, so callers must not use TopIcon()
    // on it unchecked.
    EXPECT_EQ(m_single->TopIcon(), nullptr);
    EXPECT_EQ(m_topBottom->BottomIcon()->Name(), QStringLiteral("iconBottomLevelDependency"));
    EXPECT_EQ(icon(m_single->BottomIcon()), 19601);
    EXPECT_EQ(icon(m_topBottom->TopIcon()), 19607);
    EXPECT_EQ(button(m_single), 19615);

    m_single->SetValue(LevelControl::BottomLevelDependencyProperty, Dep::TopReference);
    EXPECT_EQ(icon(m_single->BottomIcon()), 19605);
    // 42 is not expected as a dependency; such a value gets icon 139 instead of keeping the
    // previous picture.
    m_single->SetValue(LevelControl::BottomLevelDependencyProperty, Dep(42));
    EXPECT_EQ(icon(m_single->BottomIcon()), 139);
    m_topBottom->SetValue(LevelControl::IsTopLevelDependencyVariableProperty, true);
    // The variable mark alone changes the top icon from 19607 to 19613, with the dependency value
    // left as it was.
    EXPECT_EQ(icon(m_topBottom->TopIcon()), 19613);

    // An offset counts for the button of the two-level control only; the button follows the dialog id.
    for (LevelControl* control :
         {static_cast<LevelControl*>(m_single), static_cast<LevelControl*>(m_topBottom)})
        control->SetValue(LevelControl::IsBottomOffsetVariableProperty, true);
    m_topBottom->SetValue(TopBottom::IsHeightDialogIdVariableProperty, true);
    // Recomputed explicitly, so the unchanged 19615 below is a fresh result and not a leftover
    // from before the offset was marked.
    m_single->SetCorrectIconsAccordingToData();
    EXPECT_EQ(button(m_single), 19615);
    EXPECT_EQ(button(m_topBottom), 19617);
    // With a variable dialog id there is no single dialog to open, so the button is disabled as
    // well as given its other icon.
    EXPECT_FALSE(m_topBottom->DialogButton()->isEnabled());
    // A variable model does count for the single-level control, unlike the offset: after the
    // refresh its button goes from 19615 to 19617.
    m_single->SetValue(LevelControl::IsBottomModelGuidVariableProperty, true);
    m_single->SetCorrectIconsAccordingToData();
    EXPECT_EQ(button(m_single), 19617);

    m_topBottom->SetValue(TopBottom::IsHeightDialogIdVariableProperty, false);
    m_topBottom->SetValue(TopBottom::HeightDialogIdProperty,
                          HeightDialogId::Dialog_1_28_MT_Skeleton_Horizontal);
    // The id is no longer variable, so the button works again. The horizontal skeleton dialog
    // hides the top icon, and going back to Default shows it again.
    EXPECT_TRUE(m_topBottom->DialogButton()->isEnabled());
    EXPECT_FALSE(m_topBottom->TopIcon()->isVisible());
    m_topBottom->SetValue(TopBottom::HeightDialogIdProperty, HeightDialogId::Default);
    EXPECT_TRUE(m_topBottom->TopIcon()->isVisible());
}

TEST_F(LevelControlsTest, TheSingleLevelDialogByMouseAcceptedAndCancelled) {
    Attach();
    // Both marks are set so that the result can tell them apart: the level gets a new value and
    // loses its mark, while the model keeps its value and its mark.
    m_single->SetValue(LevelControl::IsBottomLevelIdVariableProperty, true);
    m_single->SetValue(LevelControl::IsBottomModelGuidVariableProperty, true);
    const DialogAnswer accept = Answer([](QDialog& dialog) {
        Choose(dialog, "bottomLevel", FirstFloor - 1);
        TypeNumber(dialog, "bottomOffset", QStringLiteral("250"));
        // The dependency rows follow the enum's numbers. CustomTop is chosen here, yet the control
        // ends up with TopReference, which also decides the icon checked below.
        Choose(dialog, "bottomDependency", int(Dep::CustomTop));
        DialogAnswer::Press(dialog, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(m_single->DialogButton(), Qt::LeftButton);
    ASSERT_TRUE(accept.Ran());
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomLevelIdProperty), FirstFloor);
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomOffsetProperty), 250.0);
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomLevelDependencyProperty), Dep::TopReference);
    // The test chooses no model in the dialog, so this id is what the host reports of its own
    // accord.
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomModelGuidProperty),
              ToManagedGUID(HostSampleModelGuid()));
    EXPECT_FALSE(m_single->GetValue(LevelControl::IsBottomLevelIdVariableProperty));
    EXPECT_TRUE(m_single->GetValue(LevelControl::IsBottomModelGuidVariableProperty)); // keeps its value
    EXPECT_EQ(m_single->BottomIcon()->GetValue(KorvaneImage::TevBitmapIdProperty), 19605);

    // Another level and another offset are entered before Cancel, so the values kept from the
    // accepted run show that neither got through.
    const DialogAnswer cancel = Answer([](QDialog& dialog) {
        Choose(dialog, "bottomLevel", Roof - 1);
        TypeNumber(dialog, "bottomOffset", QStringLiteral("-40"));
        DialogAnswer::Press(dialog, QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(m_single->DialogButton(), Qt::LeftButton);
    ASSERT_TRUE(cancel.Ran());
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomLevelIdProperty), FirstFloor);
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomOffsetProperty), 250.0);
}

TEST_F(LevelControlsTest, TheSingleLevelRecordReachesTheHostWhichGetsItsObjectBackEveryWay) {
    HeightDialogLog log;
    const auto standIn = StandIn(&log);
    // No document context: the button does nothing.
    QTest::mouseClick(m_single->DialogButton(), Qt::LeftButton);
    // The button checks for its context before it asks for the host object, so this click does not
    // count in the totals at the end.
    EXPECT_EQ(standIn->acquired, 0);

    Attach(0);
    m_single->SetValue(LevelControl::BottomLevelDependencyProperty, Dep::CustomBottom);
    m_single->SetValue(LevelControl::BottomOffsetProperty, -120.0);
    m_single->SetValue(LevelControl::BottomLevelIdProperty, 2);
    // Refusing keeps the control's values as set while the record sent is still logged.
    log.accept = false;
    QTest::mouseClick(m_single->DialogButton(), Qt::LeftButton);
    ASSERT_EQ(log.records.size(), 1u);
    // A reference into the log's vector. It must not be used after the failing call below, which
    // appends another record and may move the elements.
    const ComponentHeight& sent = log.records[0];
    EXPECT_EQ(sent.levelDependencies, 3);
    EXPECT_EQ(sent.measureMethods, 1);
    EXPECT_EQ(sent.bottomOffset, -120.0);
    EXPECT_EQ(sent.bottom.levelId, 2);
    // A single-level control has no top to report, so this part of the record stays at zero.
    EXPECT_EQ(sent.topOffset, 0.0);
    EXPECT_EQ(log.documents[0], getActiveTB_IV3()); // document 0 stands for the active drawing file
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomOffsetProperty), -120.0);

    log.fail = true;
    // Called directly and not through a click, because an exception must not travel through Qt's
    // event handling.
    EXPECT_THROW(m_single->EditUsingHeightLevelDialog(), std::runtime_error);
    EXPECT_EQ(standIn->acquired, 2);
    // Two objects were acquired, one for the refused dialog and one for the failing one. The
    // second release shows that the object is given back even while an exception passes through.
    EXPECT_EQ(standIn->released, 2);
}

TEST_F(LevelControlsTest, WithoutTheHostObjectNothingHappens) {
    Attach();
    const auto none = StandIn(nullptr);
    QTest::mouseClick(m_single->DialogButton(), Qt::LeftButton);
    // Still the control's starting offset, so the click without a host object changed nothing.
    EXPECT_EQ(m_single->GetValue(LevelControl::BottomOffsetProperty), 1000.0);
    // Built without a context and run without a host object, the least a caller can supply. The
    // run must return false and not fail.
    HeightLevelTopBottomDialogWrapper wrapper(
        nullptr, true, HeightDialogId::Default, 0, 0, Dep::Fixed, HeightMeasureMethodEnum::Parallel, 0, {}, 0,
        HeightMeasureMethodEnum::Parallel, Dep::Fixed, 0, {}, KniestKamin::Normal);
    EXPECT_FALSE(wrapper.RunWith(nullptr));
    // The click and the run together give one hide followed by one show, so even a run that cannot
    // reach a dialog brings the palette back.
    EXPECT_EQ(m_paletteCalls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(IsLockedMenuAction());
}

TEST_F(LevelControlsTest, TheTwoLevelRecordReachesTheHostAndTheAnswerComesBack) {
    HeightDialogLog log;
    StandInHeightDialogs host(log);
    // Builds a fresh wrapper for each run, with the top values first and the bottom values after
    // them. The two sides differ in offset, measuring method and level, so a mix-up between them
    // would show in the record.
    const auto wrapper = [&](bool editable, HeightDialogId id) {
        return HeightLevelTopBottomDialogWrapper(
            std::make_shared<WpfControlInitObject>(7, m_settings, &m_arrays), editable, id, 2600.0, 30.0,
            Dep::Height, HeightMeasureMethodEnum::Orthogonal, Roof, QUuid(), -15.0,
            HeightMeasureMethodEnum::Parallel, Dep::Height, 2, QUuid(), KniestKamin::Kniestock);
    };
    // Each field set here differs from the value sent, so what the wrapper holds afterwards can be
    // traced to the answer.
    log.answer.levelDependencies = 16; // top bottom-reference, bottom Height
    log.answer.measureMethods = 1;
    log.answer.bottomOffset = 5.0;
    log.answer.topOffset = 6.0;
    log.answer.maxEditableHeight = 1.0;
    log.answer.kind = 2;
    log.answer.top.levelId = FirstFloor;

    auto editable = wrapper(true, HeightDialogId::Dialog_5_22_MT_Skeleton_Slope);
    ASSERT_TRUE(editable.RunWith(&host));
    // Both dependencies travel in one number: Height for top and bottom goes out as 56, while the
    // answered 16 is read back as BottomReference on top and Height below.
    EXPECT_EQ(log.records[0].levelDependencies, 56);
    EXPECT_EQ(log.records[0].measureMethods, 10);
    EXPECT_EQ(log.records[0].kind, 1);
    EXPECT_EQ(log.records[0].maxEditableHeight, 2600.0);
    EXPECT_EQ(log.macroTypes[0], 1087);
    EXPECT_EQ(log.dialogNumbers[0], 522);
    EXPECT_EQ(log.documents[0], 7);
    // The lock is held while the host's dialog runs, and the last check of this block shows that
    // it is gone afterwards.
    EXPECT_TRUE(log.lockedWhileRunning[0]);
    EXPECT_EQ(editable.BottomLevelDependency, Dep::Height);
    EXPECT_EQ(editable.TopLevelDependency, Dep::BottomReference);
    EXPECT_EQ(editable.TopMeasureMethod, HeightMeasureMethodEnum::Parallel);
    EXPECT_EQ(editable.BottomMeasureMethod, HeightMeasureMethodEnum::Orthogonal);
    EXPECT_EQ(editable.TopLevelId, FirstFloor);
    // The kind went out as 1 for Kniestock, and the answered 2 is read back as Kamin.
    EXPECT_EQ(editable.KniestKamin, KniestKamin::Kamin);
    // The host answered 1.0, but this field is input only for the wrapper, so 2600 stays.
    EXPECT_EQ(editable.MaxEditableHeight, 2600.0); // keeps the value given
    EXPECT_EQ(m_paletteCalls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(IsLockedMenuAction());

    // Exit code 4 is a cancel; without the editable height the other dialog runs.
    log.exitCode = 4;
    auto cancelled = wrapper(true, HeightDialogId::Default);
    EXPECT_FALSE(cancelled.RunWith(&host));
    EXPECT_EQ(cancelled.BottomOffset, -15.0);
    auto levelsOnly = wrapper(false, HeightDialogId::Dialog_1_28_MT_Skeleton_Horizontal);
    // The exit code is still 4 in the log, but EditComponentLevels has no such output, so this run
    // succeeds.
    EXPECT_TRUE(levelsOnly.RunWith(&host));
    EXPECT_EQ(log.macroTypes.back(), 1088);
    // Only EditComponentHeight notes a dialog number. Two entries after three runs show that the
    // last one took the other call.
    EXPECT_EQ(log.dialogNumbers.size(), 2u);

    // A host that fails still gets the palette back and the lock released; a lock held already stays.
    log.fail = true;
    // Emptied first, because every run before this one added its own hide and show.
    m_paletteCalls.clear();
    auto failing = wrapper(true, HeightDialogId::Default);
    EXPECT_THROW(failing.RunWith(&host), std::runtime_error);
    EXPECT_EQ(m_paletteCalls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(IsLockedMenuAction());
    // Now the lock belongs to somebody else. The wrapper may release only a lock it took itself,
    // so this one must still be held after the run.
    LockMenuAction();
    log.fail = false;
    // Without this the code 4 from above would turn the next run into a cancel. The same wrapper
    // is used again, which shows that a failed run leaves it fit for another.
    log.exitCode = 0;
    EXPECT_TRUE(failing.RunWith(&host));
    EXPECT_TRUE(IsLockedMenuAction());
    // The lock is not part of the fixture, so the test that took it has to release it, or later
    // tests would start locked.
    UnlockMenuAction();
    EXPECT_FALSE(IsLockedMenuAction());

    // Without a palette manager the dialog runs all the same.
    SetPaletteManagerInstance(nullptr);
    // Cleared so that an empty list proves the recorder was no longer reached. TearDown installs
    // the earlier manager whatever this test has set.
    m_paletteCalls.clear();
    EXPECT_TRUE(failing.RunWith(&host));
    EXPECT_TRUE(m_paletteCalls.empty());
}

TEST_F(LevelControlsTest, TheTwoLevelDialogByMouseAcceptedAndCancelled) {
    Attach();
    m_topBottom->SetValue(LevelControl::IsTopOffsetVariableProperty, true);
    const DialogAnswer accept = Answer([](QDialog& dialog) {
        // Row 3 is level 4, by the same shift of one between rows and level ids. The dependency
        // and kind rows below need no shift, because those enums count from 0.
        Choose(dialog, "topLevel", Roof - 1);
        TypeNumber(dialog, "topOffset", QStringLiteral("-300"));
        Choose(dialog, "topDependency", int(Dep::Height));
        Choose(dialog, "bottomDependency", int(Dep::Height));
        Choose(dialog, "kind", int(KniestKamin::Kniestock));
        // Typed in to show that it is not taken over: the control keeps the maximum of 0 it had
        // before the dialog.
        TypeNumber(dialog, "maximum", QStringLiteral("4200"));
        DialogAnswer::Press(dialog, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(m_topBottom->DialogButton(), Qt::LeftButton);
    ASSERT_TRUE(accept.Ran());
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::TopLevelIdProperty), Roof);
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::TopOffsetProperty), -300.0);
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::TopLevelDependencyProperty), Dep::Height);
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::BottomLevelDependencyProperty), Dep::Height);
    EXPECT_EQ(m_topBottom->GetValue(TopBottom::KniestKaminProperty), KniestKamin::Kniestock);
    EXPECT_EQ(m_topBottom->GetValue(TopBottom::MaxEditableHeightProperty), 0.0);   // the given value stays
    // Here the two controls differ: the single-level one clears the mark of a value the dialog
    // changed, while this one leaves the mark set although the offset is now -300.
    EXPECT_TRUE(m_topBottom->GetValue(LevelControl::IsTopOffsetVariableProperty)); // no flag changes
    // The top icon follows the new dependency without an explicit refresh.
    EXPECT_EQ(m_topBottom->TopIcon()->GetValue(KorvaneImage::TevBitmapIdProperty), 19727);

    const DialogAnswer cancel = Answer([](QDialog& dialog) {
        // Row 0 is a level other than Roof, so the check below would notice if a cancelled choice
        // were stored.
        Choose(dialog, "topLevel", 0);
        DialogAnswer::Press(dialog, QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(m_topBottom->DialogButton(), Qt::LeftButton);
    ASSERT_TRUE(cancel.Ran());
    EXPECT_EQ(m_topBottom->GetValue(LevelControl::TopLevelIdProperty), Roof);
}

} // namespace
