// Masks built from item records: the control class of each type, creation order, the dialog bar in place
// of the frame buttons, tab pages, the panel layouts of dynamic masks and keyboard use of a built mask.
#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/manager/manager_window_hooks.h"
#include "engine/manager/mask_control_factories.h"
#include "engine/manager/mask_window_builder.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/windows/mask_action_queue.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "platform/ui/automation_id.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dock_panel.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/grid.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/tab_item.h"
#include "tests/engine/mask_build_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "controls/lists/korvane_adaptive_list_box.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using formloom::test::GiveList;
using formloom::test::WaitFor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::KorvaneComboBox;
using KorvaneWpfControls::KorvaneStandardDialogBar;
using SDB = KorvaneStandardDialogBar::SDBButtonType;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr int OkId = 103;
constexpr int CancelId = 104;
constexpr int ApplyId = 129;
constexpr int DynamicId = -1;

// The update visitor as far as these tests need it: besides the real update, a record's enable and
// disable bits reach the control that the lookup finds, as a set-state call would.
class EnablingHooks : public KorvaneWpfControls::ManagerMaskWindowHooks {
public:
    // The count goes up before the lookup, so a record that has no control is counted too. The
    // lookup follows the real update and needs no window, only the two numbers of the record. A
    // record carrying both bits leaves its control enabled, because Enable is handled last.
    void UpdateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item) override {
        ++updates;
        ManagerMaskWindowHooks::UpdateControl(window, item);
        auto* control =
            qobject_cast<QWidget*>(CTevMaskeWpfWindow::GetLogicalTreeNode(item.Ablauf, item.Bereich));
        if (control && (item.State & State::Disable))
            control->setEnabled(false);
        if (control && (item.State & State::Enable))
            control->setEnabled(true);
    }
    int updates = 0;
};

class MaskBuilderTest : public formloom::test::MaskBuildTest {
protected:
    void SetUp() override {
        MaskBuildTest::SetUp();
        // The hooks in force are remembered before this test's own are installed, since Install
        // replaces what Current returns. SetUp of the base has run by then, but no mask has been
        // built yet, so the counter sees the updates of a mask from its first record on.
        m_previous = &KorvaneWpfControls::IMaskWindowHooks::Current();
        KorvaneWpfControls::IMaskWindowHooks::Install(&m_hooks);
    }
    void TearDown() override {
        // The base goes first, so the masks are destroyed while m_hooks is still installed. The
        // earlier hooks have to be back before this fixture ends, because m_hooks is a member and
        // Install was given its address.
        MaskBuildTest::TearDown();
        KorvaneWpfControls::IMaskWindowHooks::Install(m_previous);
    }
    // Looks at direct children only and keeps their order, so the layout tests can walk down a
    // panel tree level by level. A null panel gives an empty list, which lets a failed cast show
    // up as a wrong size instead of a crash.
    template <class T> static std::vector<T*> ChildrenOf(ui::Panel* panel) {
        std::vector<T*> found;
        for (QWidget* w : panel ? panel->Children() : std::vector<QWidget*>())
            if (auto* t = qobject_cast<T*>(w))
                found.push_back(t);
        return found;
    }
    static KorvaneStandardDialogBar* BarOf(QWidget* window) {
        return KorvaneStandardDialogBar::FindIn(window);
    }

    EnablingHooks m_hooks;
    KorvaneWpfControls::IMaskWindowHooks* m_previous = nullptr;
};

// Works on the factories alone, without a mask. Each row gives a type and state bits; the state
// matters for check boxes and radio buttons, where ButtonLook switches between two classes. For
// example, Checkbox with state 0 yields a toggle button, and with ButtonLook a check box.
TEST_F(MaskBuilderTest, TheTableChoosesTheControlClassByTypeAndLook) {
    struct Case {
        Type type;
        std::uint32_t state;
        const char* className; // null: no control
    };
    const Case cases[] = {
        {Type::Button, 0, "KorvaneWpfControls::KorvaneButton"},
        // Without their own look, check boxes and radio buttons are push buttons.
        {Type::Checkbox, 0, "KorvaneWpfControls::KorvaneToggleButton"},
        {Type::Checkbox, State::ButtonLook, "KorvaneWpfControls::KorvaneCheckBox"},
        {Type::Radiobutton, 0, "KorvaneWpfControls::KorvaneRadioPushButton"},
        {Type::Radiobutton, State::ButtonLook, "KorvaneWpfControls::KorvaneRadioButton"},
        {Type::Static, 0, "KorvaneWpfControls::KorvaneLabel"},
        {Type::Groupbox, 0, "KorvaneWpfControls::KorvaneGroupBox"},
        {Type::Listbox, 0, "KorvaneWpfControls::KorvaneListBox"},
        {Type::TabControl, 0, "KorvaneWpfControls::KorvaneTabControl"},
        {Type::Combobox, 0, "KorvaneWpfControls::KorvaneComboBox"},
        {Type::AttributeGrid, 0, "KorvaneWpfControls::KorvaneGridControl"},
        {Type::UpDownControl, 0, "KorvaneWpfControls::KorvaneTextBox"},
        {Type::ColorCombo, 0, "KorvaneWpfControls::KorvaneColorComboBox"},
        {Type::TextListbox, 0, "KorvaneWpfControls::KorvaneAdaptiveListBox"},
        {Type::Slider, 0, "KorvaneWpfControls::KorvaneSlider"},
        // The old owner-draw, animation and bitmap button types and the framework's own types have no row.
        {Type::OwnerDrawButton, 0, nullptr},
        {Type::AnimationButton, 0, nullptr},
        {Type::Bitmapbutton, 0, nullptr},
        {Type::FolderListbox, 0, nullptr},
        {Type::SpinControl, 0, nullptr},
        {Type::PreviewPicture, 0, nullptr},
        {Type(-1), 0, nullptr},
        {Type(999), 0, nullptr},
    };
    for (const Case& c : cases) {
        KORWEN_DlgItemTemplate item = Item(1, c.type);
        item.State = c.state;
        const auto factory = KorvaneWpfControls::MaskControlFactoryFor(c.type);
        // A type may lack a factory, or its factory may return null; both count as no control. The
        // unique_ptr deletes the control at the end of each pass, as no parent has taken it over.
        std::unique_ptr<QWidget> control(factory ? factory(item) : nullptr);
        if (!c.className) {
            EXPECT_EQ(control, nullptr) << int(c.type);
            continue;
        }
        ASSERT_NE(control, nullptr) << int(c.type);
        // The class name comes from the Qt meta object, so a subclass without its own Q_OBJECT
        // would show the name of its base. The cast after it makes sure that the control also has
        // the interface of mask controls.
        EXPECT_STREQ(control->metaObject()->className(), c.className) << int(c.type);
        EXPECT_NE(dynamic_cast<KorvaneWpfControls::ITevMaskeWpfControl*>(control.get()), nullptr);
    }
}

TEST_F(MaskBuilderTest, ContainersAreCreatedFirstAndOnlyTheLastTabControl) {
    // Statics go to the front on arrival, group boxes and the last tab control before them at completion.
    CTevMaskeWpfWindow* mask =
        Build(9, 4,
              {Item(1, Type::Button, L"Go"), Item(2, Type::Static, L"A"), TabControl(3, 2),
               Item(4, Type::Static, L"B"), Item(5, Type::Groupbox, L"Frame"), TabControl(6, 1),
               Item(7, Type(999))});
    ASSERT_NE(mask, nullptr);
    std::vector<int> order;
    // The canvas order is read back as Ablauf numbers. Static 2 goes in front of button 1, then
    // static 4 in front of 2, which gives 4, 2, 1. At completion group box 5 and tab control 6 go
    // before them, giving 6, 5, 4, 2, 1. Tab control 3 is dropped because 6 came later, and 7 has
    // a type without a control.
    for (QWidget* w : mask->MainCanvasForDialogItems()->Children())
        order.push_back(CTevMaskeWpfWindow::GetAblaufNum(ui::FrameworkElement::From(w)));
    EXPECT_EQ(order, (std::vector<int>{6, 5, 4, 2, 1}));
    // The record without a control still went through the update; the dropped tab control did not.
    EXPECT_EQ(m_hooks.updates, 6);
}

TEST_F(MaskBuilderTest, FrameButtonsBecomeOneBarThatLookupsAndSetStateCallsReach) {
    KORWEN_DlgItemTemplate ok = FrameButton(OkId);
    // The Disable bit acts through EnablingHooks, which looks up the frame button's control and
    // disables it. The test can then tell whether the bar takes over the state of the control it
    // replaces.
    ok.State = State::GeneralState | State::Disable; // disabled before the bar comes
    CTevMaskeWpfWindow* mask =
        Build(9, 5, {ok, FrameButton(CancelId), FrameButton(ApplyId, 0), Item(1, Type::Button, L"Go")});
    ASSERT_NE(mask, nullptr);
    KorvaneStandardDialogBar* bar = BarOf(mask);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->HasButton(SDB::eOK_BUTTON));
    EXPECT_TRUE(bar->HasButton(SDB::eCANCEL_BUTTON));
    // A frame button of width 0 is gone but not shown.
    EXPECT_FALSE(bar->HasButton(SDB::eAPPLY_BUTTON));
    // No control with the frame-button Bereich may stay on the canvas, or a mask would show its
    // buttons twice, once there and once in the bar.
    for (QWidget* w : mask->MainCanvasForDialogItems()->Children())
        EXPECT_NE(CTevMaskeWpfWindow::GetBereichNum(ui::FrameworkElement::From(w)), KorWenFrameButtonBereich);
    // The bar keeps 8 units free on the left and on the right, so its width is 600 - 16 = 584. Its
    // top edge is at 200 - 29 = 171.
    EXPECT_EQ(bar->GetValue(ui::FrameworkElement::WidthProperty), CanvasWidth - 16);
    EXPECT_EQ(ui::Canvas::GetLeft(*bar), 8);
    EXPECT_EQ(ui::Canvas::GetTop(*bar), CanvasHeight - 29);

    // The frame button's disabled state went over to the bar; lookups and set-state calls find the bar.
    QAbstractButton* barOk = bar->Button(SDB::eOK_BUTTON);
    EXPECT_FALSE(barOk->isEnabled());
    EXPECT_EQ(CTevMaskeWpfWindow::GetLogicalTreeNode(OkId, KorWenFrameButtonBereich), barOk);
    // A Bereich of -1 finds the same button as the frame-button Bereich does, so a caller that
    // knows only the id reaches the bar as well.
    EXPECT_EQ(CTevMaskeWpfWindow::GetLogicalTreeNode(OkId, -1), barOk);
    EXPECT_EQ(CTevMaskeWpfWindow::GetLogicalTreeNode(CancelId, -1), bar->Button(SDB::eCANCEL_BUTTON));
    // A bar button not made yet is asked of the bar; an id that is no bar button finds nothing.
    QObject* apply = CTevMaskeWpfWindow::GetLogicalTreeNode(ApplyId, -1);
    EXPECT_NE(apply, nullptr);
    EXPECT_EQ(apply, bar->Button(SDB::eAPPLY_BUTTON));
    EXPECT_EQ(CTevMaskeWpfWindow::GetLogicalTreeNode(147, -1), nullptr);
    KORWEN_DlgItemTemplate enable = FrameButton(OkId);
    enable.State = State::GeneralState | State::Enable;
    // The call names the frame button by its old numbers, yet the button of the bar must change.
    // barOk was fetched before the call, so the check also shows that the bar kept this very
    // object.
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&enable), 1);
    EXPECT_TRUE(barOk->isEnabled());
}

TEST_F(MaskBuilderTest, ItemsOfAPageLandOnItsCanvasAndATabControlOfAnotherMaskIsNoTarget) {
    // TabPage counts from 1, so 2 means the second page, pages[1] below. The place 5, 7 is
    // relative to the canvas of that page, not to the mask.
    KORWEN_DlgItemTemplate onPage = Item(2, Type::Static, L"On page two");
    onPage.TabPage = 2;
    onPage.x = 5;
    onPage.y = 7;
    CTevMaskeWpfWindow* mask = Build(9, 6, {TabControl(1, 3), onPage});
    ASSERT_NE(mask, nullptr);
    auto* tabs = qobject_cast<KorvaneWpfControls::KorvaneTabControl*>(mask->GetTevControl(1, Bereich));
    ASSERT_NE(tabs, nullptr);
    const std::vector<ui::TabItem*> pages = tabs->Items();
    ASSERT_EQ(pages.size(), 3u);
    // The automation ids count from 1 like TabPage: the page at index 0 is TabItem_1 and the one
    // at index 2 is TabItem_3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui::AutomationId::Of(*pages[std::size_t(i)]), QStringLiteral("TabItem_%1").arg(i + 1));
    auto* label = qobject_cast<QWidget*>(mask->GetTevControl(2, Bereich));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), pages[1]->ContentWidget());
    EXPECT_EQ(ui::Canvas::GetLeft(*ui::FrameworkElement::From(label)), 5);
    EXPECT_EQ(ui::Canvas::GetTop(*ui::FrameworkElement::From(label)), 7);

    // A mask over it has no tab control: a page number sends the item to that mask's own canvas.
    CTevMaskeWpfWindow* next = Build(9, 7, {onPage});
    ASSERT_NE(next, nullptr);
    auto* stray = qobject_cast<QWidget*>(next->GetTevControl(2, Bereich));
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(stray->parentWidget(), next->MainCanvasForDialogItems());
}

TEST_F(MaskBuilderTest, ADynamicChoiceGetsThePanelLayoutWithTheFirstLabelsPictureAsIcon) {
    // The text is an icon number plus 1 (0x80); the format text names the icon for the layout again.
    KORWEN_DlgItemTemplate icon = Item(1, Type::Static, L"202");
    icon.State = 0x80;
    icon.ButtonText = L"A1;K=0,0,0,0,0,0,201,0";
    // The three radio buttons with their own look are the choice that this layout is made for.
    // Their numbers 10 to 12 keep them apart from the labels in the order check below.
    std::vector<KORWEN_DlgItemTemplate> radios;
    for (int i = 0; i < 3; ++i) {
        radios.push_back(Item(10 + i, Type::Radiobutton, L"Option"));
        radios.back().State = State::ButtonLook;
    }
    // Statics arrive in reverse, so the label found first is the one that came last.
    CTevMaskeWpfWindow* mask =
        Build(DynamicId, DynamicId,
              {Item(3, Type::Static, L"Second line"), Item(2, Type::Static, L"First line"), icon, radios[0],
               radios[1], radios[2], FrameButton(OkId), FrameButton(CancelId)});
    ASSERT_NE(mask, nullptr);
    auto* grid = qobject_cast<ui::Grid*>(mask->ContentWidget());
    ASSERT_NE(grid, nullptr);
    // The grid has taken the place of the canvas, and MainCanvasForDialogItems has to follow it,
    // or callers would go on working with the old panel.
    EXPECT_EQ(mask->MainCanvasForDialogItems(), grid);
    EXPECT_TRUE(mask->GetValue(KorvaneWpfControls::KorvaneDialog::SizeToContentFirstTimeOnlyProperty));
    // The tree is checked from the outside in: the grid holds one stack panel, which holds a dock
    // panel and the bar. The dock panel holds the picture and an inner stack panel with the labels
    // and radio buttons.
    const auto stacks = ChildrenOf<ui::StackPanel>(grid);
    ASSERT_EQ(stacks.size(), 1u);
    const auto docks = ChildrenOf<ui::DockPanel>(stacks[0]);
    ASSERT_EQ(docks.size(), 1u);
    EXPECT_NE(ChildrenOf<KorvaneStandardDialogBar>(stacks[0]).size(), 0u);
    const auto pictures = ChildrenOf<KorvaneWpfControls::KorvaneImage>(docks[0]);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->GetValue(ui::FrameworkElement::WidthProperty), 32);
    EXPECT_EQ(pictures[0]->GetValue(ui::FrameworkElement::HeightProperty), 32);
    // Drawn at that size, not at the label's 16.
    const QImage drawn = pictures[0]->GetValue(ui::Image::SourceProperty).value<QImage>();
    EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(32, 32));
    // Showing a mask can bring up Qt's message that the platform plugin does not support raise, so
    // the test announces it before the display call.
    ExpectWarning(QStringLiteral("does not support raise"));
    ASSERT_EQ(m_service->DisplayKorWenDialog(DynamicId, DynamicId), 1);
    // The real size is compared only once the picture is visible, because the layout gives a
    // widget its final geometry when the window is shown. The checks before this one read the
    // requested size, not the laid-out one.
    EXPECT_TRUE(WaitFor([&] { return pictures[0]->isVisible(); }));
    EXPECT_EQ(pictures[0]->size(), QSize(32, 32));
    const auto inner = ChildrenOf<ui::StackPanel>(docks[0]);
    ASSERT_EQ(inner.size(), 1u);
    std::vector<int> order;
    for (QWidget* w : inner[0]->Children())
        order.push_back(CTevMaskeWpfWindow::GetAblaufNum(ui::FrameworkElement::From(w)));
    // The other labels from last found to second found, then the radio buttons.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 10, 11, 12}));
    EXPECT_EQ(
        ui::FrameworkElement::From(inner[0]->Children()[1])->GetValue(ui::FrameworkElement::MarginProperty),
        ui::Thickness(0, 0, 0, 10));
    // The label that lent its picture is not shown.
    EXPECT_EQ(mask->GetTevControl(1, Bereich), nullptr);
}

TEST_F(MaskBuilderTest, ADynamicListWithOnlyOkGetsTheListLayoutAndTheListsOkText) {
    // Open is used instead of Build because the layout is chosen at completion, and the list has
    // to be on the canvas by then. The list is made by hand here, not from a record.
    CTevMaskeWpfWindow* mask = Open(DynamicId, DynamicId, {FrameButton(OkId)});
    ASSERT_NE(mask, nullptr);
    auto* list = new KorvaneWpfControls::KorvaneAdaptiveListBox;
    // The width set here comes back as the minimum width after the layout: 150 goes to MinWidth
    // and Width itself becomes NaN.
    list->SetValue(ui::FrameworkElement::WidthProperty, 150.0);
    mask->MainCanvasForDialogItems()->AddChild(list);
    m_service->AddDialogItemsCompleted();
    auto* grid = qobject_cast<ui::Grid*>(mask->ContentWidget());
    ASSERT_NE(grid, nullptr);
    const auto stacks = ChildrenOf<ui::StackPanel>(grid);
    ASSERT_EQ(stacks.size(), 1u);
    const std::vector<QWidget*> rows = stacks[0]->Children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], list);
    KorvaneStandardDialogBar* bar = BarOf(mask);
    EXPECT_EQ(rows[1], bar);
    // A single-value list may grow; its title goes, as the bar's width.
    EXPECT_EQ(list->GetValue(ui::FrameworkElement::MinWidthProperty), 150);
    // NaN stands for a width that is not set, left to the layout. It is unequal to itself, so
    // std::isnan is needed where EXPECT_EQ could not succeed.
    EXPECT_TRUE(std::isnan(list->GetValue(ui::FrameworkElement::WidthProperty)));
    EXPECT_FALSE(list->GetValue(KorvaneWpfControls::KorvaneAdaptiveListBox::IsTitleVisibleProperty));
    EXPECT_TRUE(std::isnan(bar->GetValue(ui::FrameworkElement::WidthProperty)));
    EXPECT_EQ(bar->GetValue(ui::FrameworkElement::MarginProperty), ui::Thickness(0, 8, 0, 0));
    EXPECT_EQ(bar->Button(SDB::eOK_BUTTON)->text(),
              ui::ButtonBase::ToQtMnemonic(KorvaneWpfControls::LocalizedCaption(3100089)));
    // Without this check the comparison above would also pass if the caption were missing and both
    // texts were empty.
    EXPECT_FALSE(KorvaneWpfControls::LocalizedCaption(3100089).isEmpty());
}

TEST_F(MaskBuilderTest, DynamicMasksWithoutAFittingLayoutKeepTheirCanvas) {
    // A list without frame buttons, and a bar with nothing to lay out.
    CTevMaskeWpfWindow* list = Build(DynamicId, DynamicId, {Item(1, Type::Listbox)});
    ASSERT_NE(list, nullptr);
    EXPECT_NE(qobject_cast<ui::Canvas*>(list->ContentWidget()), nullptr);
    // Both masks use the same numbers -1, -1, so the first one is destroyed before the second is
    // built. Sending the deferred deletes makes sure that its widgets are gone and that lookups by
    // number cannot meet them.
    CWPFDialogsManager::instance()->DestroyKorWenDialog(DynamicId, DynamicId);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CTevMaskeWpfWindow* bare =
        Build(DynamicId, DynamicId, {Item(1, Type::Static, L"Only"), FrameButton(OkId)});
    ASSERT_NE(bare, nullptr);
    EXPECT_NE(qobject_cast<ui::Canvas*>(bare->ContentWidget()), nullptr);
    // The bar replaces the frame buttons even where no panel layout fits, so it is found on the
    // plain canvas.
    EXPECT_NE(BarOf(bare), nullptr);
}

TEST_F(MaskBuilderTest, TheSpecialToggleOfADynamicMaskShowsTheHostsRecordAndReportsItsState) {
    ExpectWarning(QStringLiteral("does not support raise"));
    CTevMaskeWpfWindow* mask = Open(DynamicId, DynamicId, {Item(1, Type::Static, L"Only")});
    ASSERT_NE(mask, nullptr);
    // Converted dynamic masks carry the toggle under this name, hidden.
    auto* toggle = new KorvaneWpfControls::KorvaneToggleButton;
    toggle->SetValue(ui::FrameworkElement::NameProperty, QStringLiteral("oldMasksSonderButton"));
    toggle->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Collapsed);
    mask->MainCanvasForDialogItems()->AddChild(toggle);
    // The start value -1 differs from both toggle states, so the 0 expected at the end must have
    // been written through the pointer. The variable has to live until the mask is destroyed,
    // which happens inside this test.
    int result = -1;
    // The record has to be set before the items are completed and the mask is shown. The 1 comes
    // out as the checked state, and the picture number 42 comes out as bitmap id 41, one less, as
    // for the icon text of a label.
    CWPFDialogsManager::instance()->SetSonderButtonInfo(42, 1, &result);
    m_service->AddDialogItemsCompleted();
    ASSERT_EQ(m_service->DisplayKorWenDialog(DynamicId, DynamicId), 1);
    ASSERT_TRUE(WaitFor([&] { return mask->GetOldDialogSonderButton() == toggle && toggle->isVisible(); }));
    EXPECT_TRUE(toggle->isChecked());
    auto* image =
        qobject_cast<KorvaneWpfControls::KorvaneImage*>(KorvaneWpfControls::ButtonContentWidget(*toggle));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetValue(KorvaneWpfControls::KorvaneImage::TevBitmapIdProperty), 41);

    // QTest clicks the centre of a widget when it is given no position, so the toggle needs a real
    // size first. Visibility alone does not promise one.
    ASSERT_TRUE(WaitFor([&] { return toggle->width() > 0 && toggle->height() > 0; })) << toggle->width();
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    // The state is read after the mask has been destroyed. The click turned the toggle from
    // checked to unchecked, so the host's variable must hold 0.
    CWPFDialogsManager::instance()->DestroyKorWenDialog(DynamicId, DynamicId);
    EXPECT_EQ(result, 0);
}

TEST_F(MaskBuilderTest, ABuiltMaskIsUsedByKeyboardInTheOrderOfItsRecords) {
    ExpectWarning(QStringLiteral("does not support raise"));
    KORWEN_DlgItemTemplate check = Item(3, Type::Checkbox, L"_Mirror");
    check.State = State::ButtonLook;
    // The places follow the record order down the mask, with the second button at 30 and the check
    // box at 60, so the order of the records and the order on the screen agree.
    check.y = 60;
    KORWEN_DlgItemTemplate second = Item(2, Type::Button, L"_Second");
    second.y = 30;
    CTevMaskeWpfWindow* mask = Build(9, 8, {Item(1, Type::Button, L"_First"), second, check});
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(m_service->DisplayKorWenDialog(9, 8), 1);
    auto* first = qobject_cast<QWidget*>(mask->GetTevControl(1, Bereich));
    auto* next = qobject_cast<QWidget*>(mask->GetTevControl(2, Bereich));
    auto* box = qobject_cast<QAbstractButton*>(mask->GetTevControl(3, Bereich));
    ASSERT_TRUE(first && next && box);
    // Keyboard focus needs an active window, so the test waits for that as well as for the last
    // control to be visible.
    ASSERT_TRUE(WaitFor([&] { return box->isVisible() && mask->isActiveWindow(); }));
    first->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return first->hasFocus(); }));
    // The key goes to whatever widget has the focus, as a real key press would. The wait above
    // makes sure that there is one, since focusWidget can return null.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(box->hasFocus());

    // The access key of the check box clicks it, which native code hears of.
    QTimer::singleShot(0, [mask] { QTest::keyClick(mask, Qt::Key_M, Qt::AltModifier); });
    KORWEN_TransferActionData action;
    ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
    EXPECT_EQ(action.Ablauf, 3);
    EXPECT_TRUE(box->isChecked());
}

TEST_F(MaskBuilderTest, ACombosChoiceByKeyboardReachesNativeCodeAndAResettingComboClearsAfterIt) {
    ExpectWarning(QStringLiteral("does not support raise"));
    // Both ask for their choices to be reported (the external-response bit of their button property).
    constexpr int ExternalResponse = 0x200;
    KORWEN_DlgItemTemplate plain = Item(1, Type::Combobox);
    plain.cx = 120;
    plain.InternalValue = ExternalResponse;
    KORWEN_DlgItemTemplate resetting = Item(2, Type::Combobox);
    resetting.y = 40;
    resetting.InternalValue = ExternalResponse;
    resetting.State = State::ResetSelection;
    CTevMaskeWpfWindow* mask = Build(9, 7, {plain, resetting});
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(m_service->DisplayKorWenDialog(9, 7), 1);
    // The lists are filled after the mask is shown, by set-state calls as native code makes them.
    // Ash is marked as checked and becomes the current entry at index 1, so one press of the Down
    // key leads to Elm at index 2.
    for (int ablauf : {1, 2}) {
        KORWEN_DlgItemTemplate fill = Item(ablauf, Type::Combobox);
        fill.State = State::ScrollBarValues;
        GiveList(fill, {{0, u"Oak"}, {State::Checked, u"Ash"}, {0, u"Elm"}});
        ASSERT_EQ(m_service->SetStateItemKorWenDialog(&fill), 1);
    }
    auto* combo = qobject_cast<KorvaneComboBox*>(mask->GetTevControl(1, Bereich));
    auto* reset = qobject_cast<KorvaneComboBox*>(mask->GetTevControl(2, Bereich));
    ASSERT_TRUE(combo && reset);
    EXPECT_EQ(combo->width(), 120);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Ash"));
    ASSERT_TRUE(WaitFor([&] { return mask->isActiveWindow(); }));

    // Filling from native code reported nothing; the user's choice is reported with its entry.
    for (auto* box : {combo, reset}) {
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
        QTimer::singleShot(0, [box] { QTest::keyClick(box, Qt::Key_Down); });
        KORWEN_TransferActionData action;
        ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
        EXPECT_EQ(action.Ablauf, box == combo ? 1 : 2);
        EXPECT_EQ(action.Index, 2);
    }
    EXPECT_EQ(combo->currentText(), QStringLiteral("Elm"));
    // The reset comes after the report, so the test waits for index -1 instead of reading it at
    // once. The plain combo must still stand on index 2, which shows that ResetSelection alone
    // makes the difference.
    EXPECT_TRUE(WaitFor([&] { return reset->currentIndex() == -1; }));
    EXPECT_EQ(combo->currentIndex(), 2);
}

TEST_F(MaskBuilderTest, AComboInTheLowerOfTwoMasksReportsToItsOwnMask) {
    ExpectWarning(QStringLiteral("does not support raise"));
    // With the host's own parent for masks, a mask shown over another leaves that one usable.
    void* const previousParent = KorvaneProcessState::ParentOfMaskWindow();
    KorvaneProcessState::SetParentOfMaskWindow(KorvaneProcessState::MainWindow());
    constexpr int ExternalResponse = 0x200;
    KORWEN_DlgItemTemplate item = Item(1, Type::Combobox);
    item.InternalValue = ExternalResponse;
    CTevMaskeWpfWindow* lower = Build(9, 8, {item});
    ASSERT_NE(lower, nullptr);
    ASSERT_EQ(m_service->DisplayKorWenDialog(9, 8), 1);
    KORWEN_DlgItemTemplate fill = Item(1, Type::Combobox);
    fill.State = State::ScrollBarValues;
    GiveList(fill, {{State::Checked, u"Oak"}, {0, u"Ash"}});
    // The combo is filled while its mask is still the top one; the second mask is built only
    // afterwards.
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&fill), 1);
    auto* combo = qobject_cast<KorvaneComboBox*>(lower->GetTevControl(1, Bereich));
    ASSERT_NE(combo, nullptr);
    CTevMaskeWpfWindow* upper = Build(9, 9, {Item(1, Type::Button, L"Go")});
    ASSERT_NE(upper, nullptr);
    ASSERT_EQ(m_service->DisplayKorWenDialog(9, 9), 1);
    ASSERT_EQ(Top(), upper);

    // The key is sent straight to the combo of the lower mask while the upper one is on top. The
    // two queues are then counted directly, because their counts show which mask got the action,
    // and no wait is needed since keyClick delivers the event at once.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(lower->ActionQueue()->Count(), 1);
    EXPECT_EQ(upper->ActionQueue()->Count(), 0);
    KorvaneProcessState::SetParentOfMaskWindow(previousParent);
}

} // namespace
