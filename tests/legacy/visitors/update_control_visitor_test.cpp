/*
 * Sends native set-state records through the update visitor and checks the controls, their models
 * and the window afterwards. A record names its control by Ablauf and Bereich, its command bits
 * say what to change, and an attached block carries list entries, titles, numbers or colours. The
 * same bit can mean different things, depending on the control's class and on whether GeneralState
 * is set with it. Records that are null, name no control or carry too short a block must change
 * nothing. An update may start another from a control's signal, so each has to keep its own data.
 */
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_resource_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/buttons/position_number_ref_point_button.h"
#include "controls/buttons/precast_ref_point_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/korwen_types.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include "platform/ui/canvas.h"
#include "platform/ui/tab_item.h"

#include <QLineEdit>
#include <QPointer>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
namespace State = KorWenState;

// Each test gets its own window, while the framework is started once and shared. The window is not
// shown here, so visibility has to be asked relative to it.
class UpdateControlVisitorTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        // The framework runs for every test of the process, whichever comes first.
        StartedFramework();
        m_window = NewMaskWindow();
    }
    void TearDown() override {
        // Deleting through the QPointer does nothing if the window has already gone.
        delete m_window.data();
        FormloomTest::TearDown();
    }
    // Places the control in the mask under the pair of Ablauf and Bereich that records use to find
    // it, and hands it back for the checks.
    template <class T> T* Add(T* control, int ablauf, int bereich = 1, bool withModel = true) {
        return AddToMask(*m_window, control, ablauf, bereich, withModel);
    }
    // Passes the record by address. A temporary is fine here, as it lives until the call has
    // returned.
    static void Update(const KORWEN_DlgItemTemplate& item) {
        CTevWpfUpdateControlVisitor::instance().UpdateControl(&item);
    }

    QPointer<CTevMaskeWpfWindow> m_window;
};

TEST_F(UpdateControlVisitorTest, GeneralStateShowsHidesEnablesAndChecks) {
    struct Case {
        std::uint32_t command;
        bool visible, enabled, checked;
    };
    // Each case starts from a visible, enabled, unchecked box.
    const Case cases[] = {
        {State::GeneralState | State::Visible | State::Enable | State::Checked, true, true, true},
        {State::GeneralState | State::Hidden | State::Disable, false, false, false},
        {State::GeneralState | State::Collapsed, false, true, false},
        // Without the state command the same bits change nothing of the general state.
        {State::Visible | State::Disable | State::Checked, true, true, false},
        {State::Collapsed, true, true, false},
    };
    auto* box = Add(new KorvaneCheckBox, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The previous case may have left the box hidden, disabled or checked, so all three are
        // put back before each update.
        box->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Visible);
        box->setEnabled(true);
        box->setChecked(false);
        Update(SetStateItem(5, 1, c.command));
        // isVisible() would be false throughout, because the window itself is not shown.
        // isVisibleTo() tells whether the box would appear if the window did.
        EXPECT_EQ(box->isVisibleTo(m_window), c.visible);
        EXPECT_EQ(box->isEnabled(), c.enabled);
        EXPECT_EQ(box->isChecked(), c.checked);
    }
    // The last case sent Collapsed without GeneralState, so the visibility set at the start of
    // that round is still there. The next update adds the state command and the same bit takes
    // effect.
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::VisibilityProperty), ui::Visibility::Visible);
    Update(SetStateItem(5, 1, State::GeneralState | State::Collapsed));
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::VisibilityProperty), ui::Visibility::Collapsed);

    // Internal value and picture bytes.
    Update([] {
        auto item = SetStateItem(5, 1, State::InternalValue);
        // The value goes to the control's model, where 0x200 switches the external response on.
        item.InternalValue = 0x200;
        return item;
    }());
    EXPECT_TRUE(ModelOf(box)->IsExternalResponseOn());
    auto* label = Add(new KorvaneLabel, 6);
    auto* image = new KorvaneImage(label);
    // The record names the label, yet the bytes are for the picture, so the update has to find the
    // image through the label's content.
    label->SetValue(ui::Label::ContentProperty, QVariant::fromValue<QObject*>(image));
    auto bytes = SetStateItem(6, 1, State::ImageBytes);
    bytes.RawData.SetRawData(3, "abc");
    Update(bytes);
    // The bytes are kept as Base64 text: the three bytes "abc" become the four characters "YWJj".
    EXPECT_EQ(CTevMaskeWpfWindow::GetTevBinaryData(image), QStringLiteral("YWJj"));
}

TEST_F(UpdateControlVisitorTest, AShownDialogBarButtonIsAnnouncedToTheBar) {
    auto* bar = new KorvaneStandardDialogBar;
    m_window->MainCanvasForDialogItems()->AddChild(bar);
    KorvaneButton* ok = bar->Button(SDBButtonType::eOK_BUTTON);
    ASSERT_NE(ok, nullptr);
    // Button() hands out the button object even while the bar does not count it as present.
    // HasButton() changes only once an update shows it.
    ASSERT_FALSE(bar->HasButton(SDBButtonType::eOK_BUTTON));
    ok->setEnabled(false);
    // The bar's buttons have no model: the model step is skipped.
    ASSERT_EQ(ModelOf(ok), nullptr);

    // This button was not added through Add(): the visitor finds it in the bar by number 103 in
    // the area reserved for frame buttons.
    Update(SetStateItem(103, KorWenFrameButtonBereich, State::GeneralState | State::Visible | State::Enable));
    EXPECT_TRUE(bar->HasButton(SDBButtonType::eOK_BUTTON));
    EXPECT_TRUE(ok->isVisibleTo(m_window));
    EXPECT_TRUE(ok->isEnabled());

    // Hiding has to be announced as well, or the bar would go on counting a button that cannot be
    // seen.
    Update(SetStateItem(103, KorWenFrameButtonBereich, State::GeneralState | State::Hidden));
    EXPECT_FALSE(bar->HasButton(SDBButtonType::eOK_BUTTON));
}

TEST_F(UpdateControlVisitorTest, BadRecordsChangeNothing) {
    auto* list = Add(new KorvaneListBox, 7);
    list->addItems({QStringLiteral("kept")});
    auto* tabs = Add(new KorvaneTabControl, 8);
    tabs->addTab(new QWidget, QStringLiteral("A"));

    CTevWpfUpdateControlVisitor::instance().UpdateControl(nullptr);
    Update(SetStateItem(99, 99, State::GeneralState | State::Hidden)); // no such control

    // A fill without a block, and one whose block is shorter than a list header.
    Update(SetStateItem(7, 1, State::ScrollBarValues));
    auto shortList = SetStateItem(7, 1, State::ScrollBarValues);
    // The allocator may hand out a chunk with slack; a block is as long as its chunk, so take one whose
    // chunk is shorter than a list header.
    std::vector<void*> refused;
    // Chunks that are too long are held until a short enough one turns up, because freeing one at
    // once could bring the same chunk back. Setting TypeBlock to null hands ownership to the
    // vector, and the loop below frees them.
    for (GiveBlock(shortList, 16); KorWenBlockSize(shortList.TypeBlock) >= SetStateBlocks::ListHeaderBytes;
         GiveBlock(shortList, 16))
        refused.push_back(std::exchange(shortList.TypeBlock, nullptr));
    for (void* block : refused)
        std::free(block);
    Update(shortList);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("kept"));
    // A fill that claims more entries than its block holds takes those it holds.
    auto claims = SetStateItem(7, 1, State::ScrollBarValues);
    // The block claims 1000 entries and holds two. They replace "kept", so the count ends at 2 and
    // not 3.
    GiveList(claims, {{0, u"one"}, {0, u"two"}}, 1, 0, 1000);
    Update(claims);
    EXPECT_EQ(list->count(), 2);

    // Page operations on pages the control lacks, and a tab block too short for its header.
    auto page = SetStateItem(8, 1, State::GeneralState | State::Disable);
    // This flag points the state bits at the page named in the block instead of the whole control.
    // Page 3 does not exist, and the update must fall back neither to page 0 nor to the control.
    page.ExtraFlags = KorWenExtraFlag::TabPageState;
    GiveTabs(page, 3, 0, {});
    Update(page);
    EXPECT_TRUE(tabs->isTabEnabled(0));
    EXPECT_TRUE(tabs->isEnabled());
    // The marker has to be cleared on the early ways out too, or later code would believe an
    // update was still running.
    EXPECT_FALSE(CTevWpfUpdateControlVisitor::IsVisitInProgressCurrently());
}

TEST_F(UpdateControlVisitorTest, ANestedUpdateLeavesTheOuterOneItsOwnRecord) {
    auto* combo = Add(new KorvaneComboBox, 9);
    auto* label = Add(new KorvaneLabel, 10);
    // Held by pointer so that the record can be destroyed while the visitor is still working on
    // it.
    auto outer =
        std::make_unique<KORWEN_DlgItemTemplate>(SetStateItem(9, 1, State::SecondInvisibleText, L"outer"));
    // Entry "A" is marked as selected, so the fill changes the combo's index and fires the signal
    // that starts the nested update.
    GiveList(*outer, {{0x4, u"A"}});
    int nested = 0;
    bool inProgress = false;
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [&] {
        inProgress = CTevWpfUpdateControlVisitor::IsVisitInProgressCurrently();
        // The fill may change the index more than once, and only the first change runs the nested
        // part. By the second the outer record is gone.
        if (nested++ == 0) {
            // What the combo's change starts updates another control and drops the outer caller's record.
            Update(SetStateItem(10, 1, State::Text, L"inner"));
            // From here on the caller's pointer dangles. The outer update can finish only with a
            // copy taken before it touched the control.
            outer.reset();
        }
    });
    Update(*outer);
    EXPECT_GE(nested, 1);
    EXPECT_TRUE(inProgress);
    EXPECT_EQ(label->GetText(), QStringLiteral("inner"));
    // Each model ends up with its own record's text: "outer" survives although its record was
    // destroyed, and "inner" did not spill into the combo.
    EXPECT_EQ(ModelOf(combo)->GetValue(ControlProperty::InvisibleText2Property), QStringLiteral("outer"));
    EXPECT_EQ(ModelOf(label)->GetValue(ControlProperty::DisplayedSValProperty), QStringLiteral("inner"));
    EXPECT_FALSE(CTevWpfUpdateControlVisitor::IsVisitInProgressCurrently());
}

TEST_F(UpdateControlVisitorTest, ComboBoxCommands) {
    auto* combo = Add(new KorvaneComboBox, 11);
    auto fill = SetStateItem(11, 1, State::ScrollBarValues);
    // State 0x4 marks an entry as selected and 0x2 as disabled. Without the empty text the rows
    // are Red 0, Green 1, Blue 2, Black 3 and Red 4, so Black wins over Green.
    GiveList(fill, {{0, u"Red"}, {0x4, u"Green"}, {0, u""}, {0x2, u"Blue"}, {0x4, u"Black"}, {0, u"Red"}}, 1,
             1);
    Update(fill);
    // Empty texts make no entry; the last selected entry is the selection; style 1 is editable, read-only.
    ASSERT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Black"));
    EXPECT_FALSE(combo->IsItemEnabled(2));
    EXPECT_TRUE(combo->isEditable());
    EXPECT_TRUE(combo->IsReadOnly());
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_TRUE(combo->lineEdit()->isReadOnly());

    // An absent value or an empty quad means the record gets no block of that kind.
    struct Case {
        std::uint32_t command;
        std::wstring text;
        std::optional<double> value;
        std::vector<std::int32_t> quad;
        int index; // expected afterwards, starting from "Green" (1)
        QString shown;
    };
    // Numbers from native code count from 1, with 0 for no entry: value 1.0 picks row 0 and a quad
    // starting with 4 picks row 3. The quad's second number asks for multiple mode and must be 0,
    // and its third must be 1 to select. A refused command leaves "Green" at row 1. Empty text
    // clears only the text shown and keeps the row.
    const Case cases[] = {
        {State::Text, L"Red", {}, {}, 4, QStringLiteral("Red")},    // every match in turn: the last wins
        {State::Text, L"Blue", {}, {}, -1, QStringLiteral("Blue")}, // a disabled entry is not chosen
        {State::Text, L"<none>", {}, {}, -1, QString()},            // the host's "no entry" line
        {State::Text, L"typed", {}, {}, -1, QStringLiteral("typed")},
        {State::Text, L"", {}, {}, 1, QString()},
        {State::Value, {}, 1.0, {}, 0, QStringLiteral("Red")},
        {State::Value, {}, 0.0, {}, -1, QString()},
        {State::Value, {}, 3.0, {}, 1, QStringLiteral("Green")}, // disabled
        {State::Value, {}, 6.0, {}, 1, QStringLiteral("Green")}, // beyond the entries
        {State::Value, {}, {}, {}, 1, QStringLiteral("Green")},  // no block
        {State::SelectedIndex, {}, {}, {4, 0, 1, 0}, 3, QStringLiteral("Black")},
        {State::SelectedIndex, {}, {}, {0, 0, 1, 0}, -1, QString()},
        {State::SelectedIndex, {}, {}, {4, 1, 1, 0}, 1, QStringLiteral("Green")}, // multiple mode
        {State::SelectedIndex, {}, {}, {4, 0, 0, 0}, 1, QStringLiteral("Green")}, // deselect
        {State::SelectedIndex | State::GeneralState, {}, {}, {4, 0, 1, 0}, 1, QStringLiteral("Green")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.command << " " << QString::fromStdWString(c.text).toStdString());
        // Starting from row 1 lets the table tell "nothing changed" (1) from "selection cleared"
        // (-1).
        combo->setCurrentIndex(1);
        auto item = SetStateItem(11, 1, c.command, c.text);
        if (c.value)
            GiveValue(item, *c.value);
        if (!c.quad.empty()) {
            // Four 32-bit numbers at bytes 0, 4, 8 and 12 fill the 16 bytes exactly.
            char* block = GiveBlock(item, 16);
            for (std::size_t i = 0; i < 4; ++i)
                Put<std::int32_t>(block, 4 * i, c.quad[i]);
        }
        Update(item);
        EXPECT_EQ(combo->currentIndex(), c.index);
        EXPECT_EQ(combo->currentText(), c.shown);
    }

    // A drop-down list keeps no text field; a converted window keeps the combo's own look.
    auto list = SetStateItem(11, 1, State::SecondInvisibleText, L"kept text");
    GiveList(list, {{0, u"X"}}, 1, 0);
    Update(list);
    EXPECT_EQ(combo->count(), 1);
    // The new list marks no entry as selected, so the combo shows none, although a drop-down list
    // could have settled on its first one.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(ModelOf(combo)->GetValue(ControlProperty::InvisibleText2Property), QStringLiteral("kept text"));
    // The flag belongs to the window, so it is set before the second combo is added and filled.
    // Changes made to it here last for the rest of the test.
    m_window->SetIsCreatedFromXaml(true);
    auto* converted = new KorvaneComboBox;
    converted->SetIsEditable(true);
    Add(converted, 12);
    auto convertedFill = SetStateItem(12, 1, State::ScrollBarValues);
    GiveList(convertedFill, {{0, u"X"}}, 1, 0);
    Update(convertedFill);
    EXPECT_FALSE(converted->IsReadOnly());
}

TEST_F(UpdateControlVisitorTest, ListBoxFillsAndSelects) {
    auto* list = Add(new KorvaneListBox, 13);
    auto fill = SetStateItem(13, 1, State::SecondInvisibleText, L"second text");
    // The block fills the list even though the command names a text, and the text still reaches
    // the model. Mode 2 allows several selections: "a" and "c" carry 0x4, while the 0x8 on "b"
    // selects nothing.
    GiveList(fill, {{0x4, u"a"}, {0x8, u"b"}, {0x4, u"c"}}, 2);
    Update(fill);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_FALSE(list->item(1)->isSelected());
    EXPECT_TRUE(list->item(2)->isSelected());
    EXPECT_EQ(ModelOf(list)->GetValue(ControlProperty::InvisibleText2Property),
              QStringLiteral("second text"));

    // Mode 0 gives extended selection, and there the 0x4 marks are not applied.
    GiveList(fill, {{0x4, u"a"}, {0x4, u"b"}}, 0);
    Update(fill);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(list->selectedItems().isEmpty());

    // Mode 1 allows one selection, so of the two marked entries the last one, "b", remains.
    GiveList(fill, {{0x4, u"a"}, {0x4, u"b"}}, 1);
    Update(fill);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), QStringLiteral("b"));

    // A list counts its rows from 0 here, so 0.0 is the first row. For a combo's Value command 0.0
    // means no entry.
    auto index = SetStateItem(13, 1, State::Default);
    GiveValue(index, 0.0);
    Update(index);
    EXPECT_EQ(list->currentRow(), 0);
    // The list has two rows. Row 9 is ignored and does not clear the selection.
    GiveValue(index, 9.0); // no such entry
    Update(index);
    EXPECT_EQ(list->currentRow(), 0);
    // With the state command the same bit collapses the list instead of filling it.
    Update(SetStateItem(13, 1, State::GeneralState | State::Collapsed));
    EXPECT_EQ(list->count(), 2);
    EXPECT_FALSE(list->isVisibleTo(m_window));
}

TEST_F(UpdateControlVisitorTest, TabControlTitlesPagesAndSelection) {
    auto* tabs = Add(new KorvaneTabControl, 14);
    // Page 0 is a TabItem and the others are plain widgets. A TabItem takes its title in its
    // header property, a plain page as the tab's text, so both ways are covered.
    auto* first = new ui::TabItem;
    tabs->AddItem(first);
    tabs->addTab(new QWidget, QStringLiteral("plain"));
    tabs->addTab(new QWidget, QStringLiteral("third"));

    // Adding the pages was the user's business; what follows is native code's and queues nothing.
    const int queued = m_window->ActionQueue()->Count();
    auto titles = SetStateItem(14, 1, State::Text);
    // In the header the ampersand becomes an underscore, while the plain page's title stays as
    // sent. Only two titles are given, so "third" is not touched.
    GiveTabs(titles, 0, 0, {u"Fi&rst", u"Sec_ond"});
    Update(titles);
    EXPECT_EQ(first->GetValue(ui::TabItem::HeaderProperty), QStringLiteral("Fi_rst"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Sec_ond"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("third"));

    auto select = SetStateItem(14, 1, State::Text);
    // No titles this time; the fourth argument is left empty and the 2 before it names the page to
    // select.
    GiveTabs(select, 0, 2, {});
    Update(select);
    EXPECT_EQ(tabs->currentIndex(), 2);

    struct Case {
        std::uint32_t command;
        int page;
        bool enabled;
        int selected;
    };
    // The cases build on each other, as nothing is reset between them: the selection goes from 2
    // to 1 to 0 and then stays. Disable and Enable act on page 1 without moving the selection, and
    // page 5 does not exist.
    const Case cases[] = {
        {State::GeneralState | State::Disable, 1, false, 2},
        {State::GeneralState | State::Enable, 1, true, 2},
        {State::GeneralState | State::Default, 1, true, 1},
        {State::Minimum, 0, true, 0}, // the tab control's own selection row
        {State::GeneralState | State::Disable, 5, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        auto item = SetStateItem(14, 1, c.command);
        item.ExtraFlags = KorWenExtraFlag::TabPageState;
        GiveTabs(item, c.page, 0, {});
        Update(item);
        // The control has three pages, so the index is capped at 2. For page 5 this looks at the
        // last page instead, which must still be enabled.
        EXPECT_EQ(tabs->isTabEnabled(std::min(c.page, 2)), c.enabled || c.page > 2);
        EXPECT_EQ(tabs->currentIndex(), c.selected);
    }
    // Pages only: the control itself stays enabled.
    EXPECT_TRUE(tabs->isEnabled());
    // The updates moved the selection several times, and none of those changes may be reported
    // back to native code as a user's action.
    EXPECT_EQ(m_window->ActionQueue()->Count(), queued);
}

TEST_F(UpdateControlVisitorTest, ButtonsTakeTextsValuesColoursAndPositions) {
    auto* button = Add(new KorvaneButton, 15);
    // For a button, command 0x1000 carries the tooltip.
    Update(SetStateItem(15, 1, 0x1000, L"tip"));
    EXPECT_EQ(button->GetValue(ui::FrameworkElement::ToolTipProperty).toString(), QStringLiteral("tip"));
    Update(SetStateItem(15, 1, State::Text, L"Sa_ve}"));
    // The full content keeps the text just as it was sent, before any correction.
    EXPECT_EQ(button->GetValue(KorvaneButton::FullContentProperty), QStringLiteral("Sa_ve}"));
    // Corrected by the model (no closing brace) and with its underscore kept as one.
    EXPECT_EQ(button->Content().toString(), QStringLiteral("Sa__ve"));
    // The doubled underscore stands for one plain character, so a single one is displayed.
    EXPECT_EQ(button->text(), QStringLiteral("Sa_ve"));
    auto colour = SetStateItem(15, 1, State::FillColour);
    // One byte each for red, green and blue, in that order.
    char* rgb = GiveBlock(colour, 3);
    rgb[0] = char(10), rgb[1] = char(20), rgb[2] = char(30);
    Update(colour);
    EXPECT_EQ(button->Type(), KorvaneButton::TypeButton_Type::TYPE_COLOR);
    EXPECT_EQ(button->GetValue(KorvaneButton::FillBrushProperty), QColor(10, 20, 30));

    // A value command shows the record's display value in the model's format; the block only marks it.
    ScopedKorvaneRunning running;
    // The model needs its format before a value can be shown. Type is then set back to common,
    // because the colour command changed it.
    ASSERT_TRUE(ModelOf(button)->Initialise(L"F10.3", 15, 1, 0x10));
    button->SetValue(KorvaneButton::TypeProperty, KorvaneButton::TypeButton_Type::TYPE_COMMON);
    auto value = SetStateItem(15, 1, State::Value);
    // The record's value is 2.5 and the block later holds 99.0. Only 2.5 may appear, which proves
    // where the number comes from.
    value.Value = 2.5;
    Update(value);
    EXPECT_EQ(button->Content().toString(), QString()); // no block: not a value command
    GiveValue(value, 99.0);
    Update(value);
    // The expected text is taken from the model itself, so the test does not depend on the
    // format's details. The check on "2.5" keeps it from passing on an empty or wrong text.
    const QString shown = ModelOf(button)->GetStringFromVariable(2.5, false, 1, nullptr);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("2.5"))) << shown.toStdString();
    EXPECT_EQ(button->Content().toString(), shown);
    auto* valueLabel = Add(new KorvaneLabel, 24);
    ASSERT_TRUE(ModelOf(valueLabel)->Initialise(L"F10.3", 24, 1, 0x10));
    // Sends the same record to the label by changing only the number that names the control.
    value.Ablauf = 24;
    Update(value);
    EXPECT_EQ(valueLabel->GetText(), shown);

    auto* toggle = Add(new KorvaneToggleButton, 16);
    Update(SetStateItem(16, 1, State::GeneralState | State::Checked));
    EXPECT_TRUE(toggle->isChecked());
    Update(SetStateItem(16, 1, State::GeneralState | State::NotChecked));
    EXPECT_FALSE(toggle->isChecked());

    auto* resource = Add(new KorvaneResourceButton, 17);
    auto id = SetStateItem(17, 1, State::Value);
    // A resource id is cut off to a whole number: 42.9 gives 42, not 43.
    GiveValue(id, 42.9);
    Update(id);
    EXPECT_EQ(resource->GetValue(KorvaneResourceButton::ResourceIdProperty), 42);
    auto background = SetStateItem(17, 1, State::ImageBackground);
    GiveValue(background, 7);
    Update(background);
    EXPECT_EQ(resource->GetValue(KorvaneResourceButton::ResourceBckGColorIDProperty), 7);

    auto* refPoint = Add(new KorvaneRefPointButton, 18);
    auto* numbered = Add(new PositionNumberRefPointButton, 19);
    auto* precast = Add(new PrecastRefPointButton, 20);
    // One value goes to all three kinds of button. Position 4 becomes 1 in the standard numbering,
    // which the first two use, and 7 in the precast one.
    for (int ablauf : {18, 19, 20}) {
        auto position = SetStateItem(ablauf, 1, State::Value);
        GiveValue(position, 4.0);
        Update(position);
    }
    EXPECT_EQ(int(refPoint->RefPointPosition()), 1);
    EXPECT_EQ(int(numbered->GetValue(PositionNumberRefPointButton::PositionNumberRefPointPositionProperty)),
              1);
    EXPECT_EQ(int(precast->GetValue(PrecastRefPointButton::PrecastRefPointPositionProperty)), 7);
    // The model keeps the number as it was sent, 4, and not the position derived from it.
    EXPECT_EQ(ModelOf(refPoint)->GetValue(ControlProperty::DisplayedIValProperty).toInt(), 4);
}

TEST_F(UpdateControlVisitorTest, LabelsAndGroupBoxes) {
    auto* label = Add(new KorvaneLabel, 21);
    // A label shows the ampersand as an underscore, so it cannot act as a mnemonic mark.
    Update(SetStateItem(21, 1, State::Text, L"Width & height"));
    EXPECT_EQ(label->GetText(), QStringLiteral("Width _ height"));

    auto* pictured = Add(new KorvaneLabel, 22);
    // A starting place other than 0 shows that the move is added to it: 10 + 5 gives 15.
    pictured->SetValue(ui::Canvas::LeftProperty, 10.0);
    auto* image = new KorvaneImage(pictured);
    pictured->SetValue(ui::Label::ContentProperty, QVariant::fromValue<QObject*>(image));
    auto move = SetStateItem(22, 1, State::Placement);
    // Four doubles at bytes 0, 8, 16 and 24: the shift to the right, the shift down, the width and
    // the height.
    char* block = GiveBlock(move, 32);
    Put(block, 0, 5.0);
    Put(block, 8, 7.0);
    Put(block, 16, 40.6);
    Put(block, 24, 30.0);
    Update(move);
    EXPECT_EQ(pictured->GetValue(ui::Canvas::LeftProperty), 15.0);
    EXPECT_EQ(pictured->GetValue(ui::Canvas::TopProperty), 7.0);
    // Sizes lose their fraction: a width of 40.6 becomes 40, on the control and in the stored
    // image size alike.
    EXPECT_EQ(pictured->GetValue(ui::FrameworkElement::WidthProperty), 40.0);
    EXPECT_EQ(CTevMaskeWpfWindow::GetImageWidth(pictured), 40);
    EXPECT_EQ(CTevMaskeWpfWindow::GetImageHeight(pictured), 30);
    // Without a new size only the place moves.
    Put(block, 24, 0.0);
    Update(move);
    // The block still asks for a shift of 5, and shifts add up, so 15 becomes 20. A height of 0
    // means no new size, and the stored 30 stays.
    EXPECT_EQ(pictured->GetValue(ui::Canvas::LeftProperty), 20.0);
    EXPECT_EQ(CTevMaskeWpfWindow::GetImageHeight(pictured), 30);

    auto* group = Add(new KorvaneGroupBox, 23);
    Update(SetStateItem(23, 1, State::Text, L"Group_1"));
    // A group box doubles the underscore, and its GetText() returns the doubled form, whereas the
    // button's text() above gives the single one.
    EXPECT_EQ(group->GetText(), QStringLiteral("Group__1"));
}

} // namespace
