// The filter and selection buttons: their texts, the host's selection dialogs by mouse and keyboard,
// accepted and cancelled, what reaches the host, the corner symbols and the ways a click cannot run.

#include "controls/buttons/document_filter_button.h"
#include "controls/buttons/drawing_file_dialog_button.h"
#include "controls/buttons/filter_adorner.h"
#include "controls/buttons/layer_filter_button.h"
#include "controls/buttons/plan_layer_button.h"
#include "engine/windows/korvane_dialog.h"
#include "tests/controls/levels/host_dialog_answer.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/basis_accessor.h"

#include "platform/ui/relay_command.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/window.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");
const QString SelectionDialogName = QStringLiteral("HostSelectionDialog");
constexpr int Walls = 1;
// The host's dialog gives this id back for the row starting with FURN.
constexpr int Furniture = 4;

// What a stand-in selection host saw, and how it answers.
struct SelectionLog {
    // Read after the call has been recorded, so a refused call leaves its traces in the log as
    // well.
    bool accept = true;
    // One entry per call, with a different number for each of the four methods. Comparing the
    // whole vector therefore checks which method ran and how often.
    std::vector<int> slots;
    // Layer filter in and out.
    std::wstring fileName;
    int mode = 0;
    std::vector<std::int16_t> layers;
    std::vector<std::int32_t> drawingFiles;
    // Plan layers in and out.
    int storedKind = 0;
    int planKindZero = 0;
    std::vector<std::int16_t> planLayers;
    std::wstring presetPath;
    int displayType = 0;
    // Written into the answer's count whatever the number of ids really filled in, which is two.
    // This lets a test answer with a count the record cannot hold.
    std::int64_t answeredCount = 2;
};

// HostObjectStandIn makes a new one of these for each acquire and deletes it on release. What it
// saw is therefore kept in a log owned by the test, which must outlive it.
class StandInSelection final : public ITevKor_BasisAccessor {
public:
    explicit StandInSelection(SelectionLog& log) : m_log(log) {}
    bool SelectDrawingFiles(ArrayData*, DfSelectionManager* selection, bool, bool, int, int, int) override {
        m_log.slots.push_back(4);
        m_log.drawingFiles = selection->GetSelectedDrawingfiles();
        return m_log.accept;
    }
    bool SelectLayers(ArrayData*, LayerSelectionManager* selection, bool, int) override {
        m_log.slots.push_back(5);
        m_log.fileName = selection->configFileName;
        m_log.mode = selection->visibilityFilterMode;
        m_log.layers = selection->layerIds;
        // The list is reached through a pointer in the selection, so its contents are copied here,
        // while the call is still running.
        m_log.drawingFiles = *selection->drawingFiles;
        return m_log.accept;
    }
    bool SelectPlanLayers(ArrayData*, PlanLayerDataManager* selection, int, int) override {
        m_log.slots.push_back(6);
        m_log.storedKind = selection->storedKind;
        m_log.planKindZero = selection->planKindZero;
        // Exactly layerIdCount entries are copied. The rest of the array is not part of what the
        // button sent.
        m_log.planLayers.assign(selection->layerIds, selection->layerIds + selection->layerIdCount);
        // The path is a zero-terminated string of 16-bit units. Its length is measured first, then
        // each unit is widened into the wstring.
        m_log.presetPath.assign(selection->path,
                                selection->path + std::char_traits<char16_t>::length(selection->path));
        if (!m_log.accept)
            return false;
        selection->planKindZero = m_log.planKindZero == 0 ? 1 : 0; // the answer flips the flag
        selection->storedKind = 3;
        selection->displayType = 9;
        selection->layerIds[0] = 11;
        selection->layerIds[1] = 12;
        // The count is set apart from the two ids above it. With the default of 2 they agree; with
        // -1 or 1 << 40 the reader has to limit what it takes from the array.
        selection->layerIdCount = m_log.answeredCount;
        return true;
    }
    bool SelectDrawingFileNumber(ArrayData*, int, int* drawingFile) override {
        m_log.slots.push_back(24);
        // A refusal leaves the caller's number untouched.
        if (m_log.accept)
            *drawingFile = 12;
        return m_log.accept;
    }

private:
    SelectionLog& m_log;
};

// Puts the four buttons into one shown window. They start without a document context, so a test
// can first check what happens without one and then call Attach. Changes of the three filter
// buttons are counted per button in m_changes; the drawing file button is not among them and has
// its own ContentChanged event.
class FilterButtonsTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_window = std::make_unique<ui::Window>();
        auto* panel = new ui::StackPanel;
        m_layers = new LayerFilterButton;
        m_plan = new PlanLayerButton;
        m_files = new DocumentFilterButton;
        m_file = new DrawingFileDialogButton;
        for (QWidget* button : std::initializer_list<QWidget*>{m_layers, m_plan, m_files, m_file})
            panel->AddChild(button);
        m_window->SetContent(panel);
        m_window->resize(WindowSize);
        m_window->show();
        m_window->activateWindow();
        // m_file is the last button added to the panel, so its loading is the one waited for.
        ASSERT_TRUE(WaitFor([&] { return m_window->isActiveWindow() && m_file->IsLoaded(); }));
        // Subscribed after loading, so notifications raised while the window was being set up are
        // not counted. The first notification of a button creates its entry at zero and raises it
        // to one.
        for (FilterButtonBase* button : std::initializer_list<FilterButtonBase*>{m_layers, m_plan, m_files})
            button->FilterChanged.Subscribe([this, button] { ++m_changes[button]; });
    }
    void TearDown() override {
        // The window is destroyed here, while the settings and arrays handed to the buttons'
        // contexts are still alive as members of the fixture.
        m_window.reset();
        FormloomTest::TearDown();
    }
    // Each call makes a new context for document 1, the number m_resources is built with. It is
    // given pointers to members of the fixture, so it must not be used after the fixture is gone.
    WpfControlInitObjectPtr Context() {
        return std::make_shared<WpfControlInitObject>(1, m_settings, &m_arrays);
    }
    void Attach() {
        for (QWidget* button : std::initializer_list<QWidget*>{m_layers, m_plan, m_files, m_file})
            KorvaneDialog::SetWpfControlInitObject(*ui::FrameworkElement::From(button), Context());
    }
    DialogAnswer Answer(std::function<void(QDialog&)> act) {
        if (!m_announced)
            ExpectWarning(OffscreenLimits);
        m_announced = true;
        return DialogAnswer(SelectionDialogName, std::move(act));
    }
    // Toggles the check of the row starting with `text` by keyboard: select it, press space.
    static void Toggle(QDialog& dialog, const QString& text) {
        // The ASSERT macros return from this helper alone. The calling action goes on and can
        // still press its button, so a missing row does not leave the dialog open.
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("checkList"));
        ASSERT_NE(list, nullptr);
        const auto rows = list->findItems(text, Qt::MatchStartsWith);
        ASSERT_FALSE(rows.isEmpty()) << text.toStdString();
        list->setFocus(Qt::OtherFocusReason);
        list->setCurrentItem(rows.first());
        // Space flips the check of the current row, so the result depends on its state before: a
        // checked row becomes unchecked. The list needs the focus and the right current row first.
        QTest::keyClick(list, Qt::Key_Space);
    }
    static void Choose(QDialog& dialog, const char* name, int row) {
        auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        combo->setFocus(Qt::OtherFocusReason);
        // Home goes to row 0, so the count of Down presses does not depend on the row chosen
        // before. Row 2, for example, is Home and then two Downs.
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    std::unique_ptr<HostObjectStandIn<ITevKor_BasisAccessor>> StandIn(SelectionLog* log) {
        return std::make_unique<HostObjectStandIn<ITevKor_BasisAccessor>>(
            HostObjectId_TevKor_BasisAccessor, &PublishHostSelectionDialogs,
            log ? std::function<ITevKor_BasisAccessor*()>([log] { return new StandInSelection(*log); })
                : std::function<ITevKor_BasisAccessor*()>());
    }
    static void ReleaseOn(QWidget* symbol) {
        ASSERT_NE(symbol, nullptr);
        // Without a position QTest clicks the middle of the widget, here of the symbol itself and
        // not of the button it belongs to.
        QTest::mouseClick(symbol, Qt::LeftButton);
    }

    static constexpr QSize WindowSize{300, 200};
    double m_settings[8] = {};
    KorvnDocumentResources m_resources{1};
    // Initialised from the two members above. Members are built in the order of their declaration,
    // so this one has to stay below them.
    ArrayData m_arrays{m_settings, &m_resources};
    std::unique_ptr<ui::Window> m_window;
    LayerFilterButton* m_layers = nullptr;
    PlanLayerButton* m_plan = nullptr;
    DocumentFilterButton* m_files = nullptr;
    DrawingFileDialogButton* m_file = nullptr;
    std::map<FilterButtonBase*, int> m_changes;
    bool m_announced = false;
};

TEST_F(FilterButtonsTest, TheLayerFilterDialogByMouseAndKeyboardAcceptedAndCancelled) {
    Attach();
    EXPECT_EQ(m_layers->text(), QStringLiteral("Visible layers"));
    const DialogAnswer accept = Answer([](QDialog& dialog) {
        Toggle(dialog, QStringLiteral("FURN"));
        Choose(dialog, "mode", 2);
        DialogAnswer::Press(dialog, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(m_layers, Qt::LeftButton);
    ASSERT_TRUE(accept.Ran());
    EXPECT_EQ(m_layers->GetValue(LayerFilterButton::LayerIdListProperty), QList<int>{Furniture});
    EXPECT_EQ(m_layers->GetValue(LayerFilterButton::VisibilityFilterModeProperty), 2);
    // The text follows the mode as well as the list: in mode 2 it reads "None" although the list
    // holds one layer.
    EXPECT_EQ(m_layers->text(), QStringLiteral("None"));
    // The accepted dialog changed both the list and the mode, yet subscribers hear of it once.
    EXPECT_EQ(m_changes[m_layers], 1);

    // A configuration by keyboard: the button shows its file.
    m_layers->setFocus(Qt::OtherFocusReason);
    const DialogAnswer configuration = Answer([](QDialog& dialog) {
        Choose(dialog, "mode", 1);
        Choose(dialog, "configuration", 2);
        DialogAnswer::Press(dialog, QDialogButtonBox::Ok);
    });
    QTest::keyClick(m_layers, Qt::Key_Space);
    ASSERT_TRUE(configuration.Ran());
    EXPECT_EQ(m_layers->text(), QStringLiteral("Layer configuration (Construction.lps)"));
    EXPECT_EQ(m_changes[m_layers], 2);

    // Both the checked rows and the mode are altered before Cancel. The old list, mode 1 and a
    // count still at 2 then show that nothing of it was taken over.
    const DialogAnswer cancel = Answer([](QDialog& dialog) {
        Toggle(dialog, QStringLiteral("AR_WALL"));
        Choose(dialog, "mode", 0);
        DialogAnswer::Press(dialog, QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(m_layers, Qt::LeftButton);
    ASSERT_TRUE(cancel.Ran());
    EXPECT_EQ(m_layers->GetValue(LayerFilterButton::LayerIdListProperty), QList<int>{Furniture});
    EXPECT_EQ(m_layers->GetValue(LayerFilterButton::VisibilityFilterModeProperty), 1);
    EXPECT_EQ(m_changes[m_layers], 2);
}

TEST_F(FilterButtonsTest, TheLayerFilterHandsItsStateToTheHostAndResetsOnlyWhenFiltered) {
    SelectionLog log;
    const auto standIn = StandIn(&log);
    QTest::mouseClick(m_layers, Qt::LeftButton); // no document context yet
    // Without a context the button gives up before it asks for the host object, so nothing is
    // acquired.
    EXPECT_EQ(standIn->acquired, 0);
    Attach();
    m_layers->SetValue(LayerFilterButton::LayerConfigFileNameProperty, QStringLiteral("a.lps"));
    m_layers->SetValue(LayerFilterButton::VisibilityFilterModeProperty, 1);
    m_layers->SetValue(LayerFilterButton::DFListProperty, QList<int>{3, 12});
    m_layers->SetValue(LayerFilterButton::LayerIdListProperty, QList<int>{Walls, Furniture});
    // Four properties were set but one change was counted, so not every one of these assignments
    // raises FilterChanged.
    EXPECT_EQ(m_changes[m_layers], 1);
    log.accept = false;
    QTest::mouseClick(m_layers, Qt::LeftButton);
    EXPECT_EQ(log.slots, std::vector<int>{5});
    EXPECT_EQ(log.fileName, L"a.lps");
    EXPECT_EQ(log.mode, 1);
    // The property holds plain ints; the host's record takes them as 16-bit ids, in the same
    // order.
    EXPECT_EQ(log.layers, (std::vector<std::int16_t>{Walls, Furniture}));
    EXPECT_EQ(log.drawingFiles, (std::vector<std::int32_t>{3, 12}));
    EXPECT_EQ(m_changes[m_layers], 1);
    // Every acquired object has been given back, also after a refused dialog.
    EXPECT_EQ(standIn->released, standIn->acquired);

    m_layers->ResetFilter();
    EXPECT_EQ(m_layers->GetValue(LayerFilterButton::LayerIdListProperty), QList<int>());
    // The reset state is an empty list together with mode 3, not mode 0. A second reset finds both
    // in place and reports no change.
    EXPECT_EQ(m_layers->GetValue(LayerFilterButton::VisibilityFilterModeProperty), 3);
    EXPECT_EQ(m_changes[m_layers], 2);
    m_layers->ResetFilter(); // already reset
    EXPECT_EQ(m_changes[m_layers], 2);
    // Reset of a filter whose only difference is the mode still counts as a change.
    m_layers->SetValue(LayerFilterButton::VisibilityFilterModeProperty, 0);
    m_layers->ResetFilter();
    // The count goes from 2 to 3 over the assignment and the reset together, so the two steps
    // report one change between them.
    EXPECT_EQ(m_changes[m_layers], 3);
}

TEST_F(FilterButtonsTest, TheResetSymbolRunsTheCommandInPlaceOfTheButtonsOwnReset) {
    m_files->SetValue(DocumentFilterButton::DocumentListProperty, QList<int>{3, 12, 7});
    // The text keeps the order of the list as set; it is not sorted.
    EXPECT_EQ(m_files->text(), QStringLiteral("3,12,7"));
    FilterAdorner* reset = m_files->ResetAdorner();
    ASSERT_NE(reset, nullptr);
    // The symbol exists from the start and is merely hidden until its property is set, so the
    // pointer can be taken before that.
    EXPECT_FALSE(reset->isVisible());
    m_files->SetValue(FilterButtonBase::IsResetCommandButtonVisibleProperty, true);
    m_files->SetValue(FilterButtonBase::ResetTooltipProperty, QStringLiteral("Reset"));
    EXPECT_TRUE(reset->isVisible());
    EXPECT_EQ(reset->toolTip(), QStringLiteral("Reset"));
    // The symbol sits at the right end, its left edge 20 pixels from the button's right edge and 4
    // pixels down.
    EXPECT_EQ(reset->pos(), QPoint(m_files->width() - 20, 4));

    int commands = 0;
    // Starts as a valid value, so an invalid one afterwards proves that the command ran and was
    // handed an empty parameter.
    QVariant parameter = QStringLiteral("unset");
    m_files->SetValue(
        FilterButtonBase::ResetCommandProperty,
        std::shared_ptr<ui::ICommand>(std::make_shared<ui::RelayCommand>([&](const QVariant& p) {
            ++commands;
            parameter = p;
        })));
    ReleaseOn(reset);
    EXPECT_EQ(commands, 1);
    EXPECT_FALSE(parameter.isValid());
    // With a command set, the button leaves its own list alone; clearing it is then up to the
    // command.
    EXPECT_EQ(m_files->GetValue(DocumentFilterButton::DocumentListProperty), (QList<int>{3, 12, 7}));

    // A null command gives the reset back to the button itself: the next click empties the list,
    // and the command count stays at 1.
    m_files->SetValue(FilterButtonBase::ResetCommandProperty, std::shared_ptr<ui::ICommand>());
    ReleaseOn(reset);
    EXPECT_EQ(m_files->GetValue(DocumentFilterButton::DocumentListProperty), QList<int>());
    EXPECT_EQ(m_files->text(), QStringLiteral("None"));
    // The symbol took the click: no dialog opened under it.
    EXPECT_EQ(commands, 1);
}

TEST_F(FilterButtonsTest, TheDrawingFileFilterDialogAndTheLoadedFilesSymbol) {
    Attach();
    m_files->SetValue(DocumentFilterButton::DocumentListProperty, QList<int>{3});
    const DialogAnswer accept = Answer([](QDialog& dialog) {
        // Starting from {3}, the three toggles check 12, uncheck 3 and check 1, which leaves {1,
        // 12}. The list comes back in ascending order although 12 was checked first. The blank
        // after each number matters: "1" alone would also match the row of 12.
        Toggle(dialog, QStringLiteral("12 "));
        Toggle(dialog, QStringLiteral("3 "));
        Toggle(dialog, QStringLiteral("1 "));
        DialogAnswer::Press(dialog, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(m_files, Qt::LeftButton);
    ASSERT_TRUE(accept.Ran());
    EXPECT_EQ(m_files->GetValue(DocumentFilterButton::DocumentListProperty), (QList<int>{1, 12}));
    EXPECT_EQ(m_files->text(), QStringLiteral("1,12"));
    const DialogAnswer cancel = Answer([](QDialog& dialog) {
        Toggle(dialog, QStringLiteral("12 "));
        DialogAnswer::Press(dialog, QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(m_files, Qt::LeftButton);
    ASSERT_TRUE(cancel.Ran());
    EXPECT_EQ(m_files->text(), QStringLiteral("1,12"));
    // Taken as a base here, so the check below does not depend on how many changes the steps
    // before it caused.
    const int changes = m_changes[m_files];

    m_files->SetValue(DocumentFilterButton::IsSelectLoadedCommandButtonVisibleProperty, true);
    ASSERT_NE(m_files->LoadedAdorner(), nullptr);
    EXPECT_TRUE(m_files->LoadedAdorner()->isVisible());
    EXPECT_EQ(m_files->LoadedAdorner()->pos(), QPoint(4, 4));
    ReleaseOn(m_files->LoadedAdorner());
    // The symbol's click brings the list from {1, 12} to all four numbers in one step, counted as
    // one change.
    EXPECT_EQ(m_files->GetValue(DocumentFilterButton::DocumentListProperty), (QList<int>{1, 2, 3, 12}));
    EXPECT_EQ(m_changes[m_files], changes + 1);
    // A hidden button hides its symbols.
    m_files->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Collapsed);
    m_files->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Visible);
    // After being collapsed and shown again the button brings its symbol back, without the
    // symbol's own property being set a second time.
    EXPECT_TRUE(m_files->LoadedAdorner()->isVisible());
}

TEST_F(FilterButtonsTest, PlanLayerTextsAndTheAnswersOfThePlanLayerDialog) {
    m_plan->SetValue(PlanLayerButton::PlanArtProperty, 4);
    // Without a context the button has no file name to show. Attaching one refreshes the text by
    // itself, with no property of the button set in between.
    EXPECT_EQ(m_plan->text(), QStringLiteral("Layer configuration: filename missing"));
    EXPECT_EQ(m_changes[m_plan], 1);
    Attach();
    EXPECT_EQ(m_plan->text(), QStringLiteral("Layer configuration: Construction.lps"));

    SelectionLog log;
    const auto standIn = StandIn(&log);
    // Given before the click so that the ids sent, {1}, differ from the ids answered, {11, 12}.
    m_plan->SetValue(PlanLayerButton::VisibleLayerIdListProperty, QList<int>{Walls});
    // Kind 4 goes as stored kind 3; the answer sets the kind-0 flag: plan kind 0 with the host's layers.
    QTest::mouseClick(m_plan, Qt::LeftButton);
    EXPECT_EQ(log.storedKind, 3);
    EXPECT_EQ(log.planKindZero, 0);
    EXPECT_EQ(log.planLayers, std::vector<std::int16_t>{Walls});
    EXPECT_FALSE(log.presetPath.empty());
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::PlanArtProperty), 0);
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::VisibleLayerIdListProperty), (QList<int>{11, 12}));
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::DisplayTypeProperty), 9);
    EXPECT_FALSE(m_plan->GetValue(PlanLayerButton::UpdateContentProperty));
    EXPECT_EQ(m_plan->text(), QStringLiteral("Layers of the plan"));
    EXPECT_EQ(m_changes[m_plan], 2); // once, not again for the kind

    // Kind 0 goes as stored kind 2 with the flag; an answer without the flag gives its kind + 1 and no
    // layers.
    QTest::mouseClick(m_plan, Qt::LeftButton);
    EXPECT_EQ(log.storedKind, 2);
    EXPECT_EQ(log.planKindZero, 1);
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::PlanArtProperty), 4);
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::VisibleLayerIdListProperty), QList<int>());

    log.accept = false;
    QTest::mouseClick(m_plan, Qt::LeftButton);
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::PlanArtProperty), 4);
    EXPECT_EQ(m_changes[m_plan], 3);
    EXPECT_EQ(standIn->released, 3);

    // A count the record cannot hold is read only as far as the record goes.
    log.accept = true;
    // The cast comes before the shift because 40 places do not fit a 32-bit int.
    for (const std::int64_t count : {std::int64_t(-1), std::int64_t(1) << 40}) {
        log.answeredCount = count;
        // Set back to 4 in each round, so the flag goes out as 0 and comes back as 1. Layers are
        // read from the answer only with that flag, and a second round starting from kind 0 would
        // never get to the count.
        m_plan->SetValue(PlanLayerButton::PlanArtProperty, 4);
        QTest::mouseClick(m_plan, Qt::LeftButton);
        EXPECT_EQ(m_plan->GetValue(PlanLayerButton::PlanArtProperty), 0) << count;
        // A count of -1 yields an empty list, and 1 << 40 is cut to MaxLayerIds, the size of the
        // record's array.
        EXPECT_EQ(m_plan->GetValue(PlanLayerButton::VisibleLayerIdListProperty).size(),
                  count < 0 ? 0 : qsizetype(PlanLayerDataManager::MaxLayerIds))
            << count;
    }
}

TEST_F(FilterButtonsTest, ThePlanLayerDialogOfTheHostByKeyboard) {
    Attach();
    // Starts from a kind other than 0, so the kind 0 expected below must come from the dialog. The
    // row starting with DIM comes back as id 5.
    m_plan->SetValue(PlanLayerButton::PlanArtProperty, 1);
    const DialogAnswer accept = Answer([](QDialog& dialog) {
        Choose(dialog, "planKind", 0);
        Toggle(dialog, QStringLiteral("DIM"));
        DialogAnswer::Press(dialog, QDialogButtonBox::Ok);
    });
    m_plan->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m_plan, Qt::Key_Space);
    ASSERT_TRUE(accept.Ran());
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::PlanArtProperty), 0);
    EXPECT_EQ(m_plan->GetValue(PlanLayerButton::VisibleLayerIdListProperty), QList<int>{5});
}

TEST_F(FilterButtonsTest, TheDrawingFileButtonNamesItsFileAndChoosesAnother) {
    // This button reports through ContentChanged instead of FilterChanged, so it is counted here
    // and not in m_changes.
    int contentChanges = 0;
    m_file->ContentChanged.Subscribe([&] { ++contentChanges; });
    m_file->SetValue(DrawingFileDialogButton::DocumentNumberProperty, 3);
    // The name of the drawing file is found without a document context, since Attach comes later.
    EXPECT_EQ(m_file->text(), QStringLiteral("3 Ground floor"));
    EXPECT_EQ(contentChanges, 1);

    Attach();
    const DialogAnswer accept = Answer([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("choiceList"));
        ASSERT_NE(list, nullptr);
        const auto rows = list->findItems(QStringLiteral("12 "), Qt::MatchStartsWith);
        ASSERT_FALSE(rows.isEmpty());
        // Item views receive mouse events on their viewport, and visualItemRect gives viewport
        // coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.first()).center());
        DialogAnswer::Press(dialog, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(m_file, Qt::LeftButton);
    ASSERT_TRUE(accept.Ran());
    EXPECT_EQ(m_file->GetValue(DrawingFileDialogButton::DocumentNumberProperty), 12);
    EXPECT_EQ(m_file->text(), QStringLiteral("12 Details"));

    const DialogAnswer cancel =
        Answer([](QDialog& dialog) { DialogAnswer::Press(dialog, QDialogButtonBox::Cancel); });
    QTest::mouseClick(m_file, Qt::LeftButton);
    ASSERT_TRUE(cancel.Ran());
    EXPECT_EQ(m_file->GetValue(DrawingFileDialogButton::DocumentNumberProperty), 12);
}

TEST_F(FilterButtonsTest, WithoutTheHostObjectNoButtonDoesAnything) {
    // The contexts are attached so that the missing host object is the one thing that can stop the
    // clicks.
    Attach();
    // Held in a variable although it is not read again: the id stays unpublished for as long as
    // this object lives.
    const auto none = StandIn(nullptr);
    m_files->SetValue(DocumentFilterButton::DocumentListProperty, QList<int>{3});
    m_file->SetValue(DrawingFileDialogButton::DocumentNumberProperty, 3);
    // Copied after the assignments above, which may themselves count as changes. The clicks must
    // then add nothing, for none of the filter buttons.
    const std::map<FilterButtonBase*, int> before = m_changes;
    for (QWidget* button : std::initializer_list<QWidget*>{m_layers, m_plan, m_files, m_file})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(m_changes, before);
    EXPECT_EQ(m_files->GetValue(DocumentFilterButton::DocumentListProperty), QList<int>{3});
    EXPECT_EQ(m_file->GetValue(DrawingFileDialogButton::DocumentNumberProperty), 3);
}

} // namespace
