// The main road of a converted mask: a mask built from its records writes itself out, and the next time it
// opens it is read from that export. Native code must not tell the two apart: every item query gets the
// same answer and the same clicks give the same action records. One row a control kind; later controls add
// their rows here.
#include "tests/engine/converted/converted_mask_fixture.h"

#include "controls/buttons/button_content.h"
#include "controls/lists/adaptive_list_block.h"
#include "engine/windows/mask_action_queue.h"
#include "include/tevkor/array_data.h"
#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/language_texts.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using formloom::test::ConvertedMaskTest;
using formloom::test::WaitFor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

// The host's texts of mask group 610 name the controls; its masks from Folge 3 on are not converted.
constexpr int kTb = 610;
constexpr int kFirstFolge = 3;
constexpr int kBereich = 1;
// A button text naming a host icon by its number, and the state bit that shows it as a picture.
constexpr wchar_t kIconText[] = L"10488";
constexpr std::uint32_t kIconItem = 0x80;

// What native code learns of one control.
struct Answers {
    double value = 0;
    std::wstring text;
    std::uint32_t state = 0;
    std::wstring stateText;
    int index = 0;
    double minimum = 0;
    double maximum = 0;
    bool operator==(const Answers&) const = default;
};

// What one click reports.
struct Action {
    int ablauf, bereich, controlType, action, x, y, index, intValue;
    double value;
    std::wstring text;
    bool operator==(const Action&) const = default;
};

void PrintTo(const Answers& a, std::ostream* os) {
    *os << "{value " << a.value << ", text '" << QString::fromStdWString(a.text).toStdString()
        << "', state 0x" << std::hex << a.state << std::dec << ", '"
        << QString::fromStdWString(a.stateText).toStdString() << "', index " << a.index << ", limits "
        << a.minimum << ".." << a.maximum << "}";
}
void PrintTo(const Action& a, std::ostream* os) {
    *os << "{" << a.ablauf << "/" << a.bereich << " type " << a.controlType << " action " << a.action
        << " at " << a.x << "," << a.y << " index " << a.index << " value " << a.intValue << "/" << a.value
        << " '" << QString::fromStdWString(a.text).toStdString() << "'}";
}

struct Row {
    const char* name;
    std::function<std::vector<KORWEN_DlgItemTemplate>()> items;
    std::vector<int> clicks; // Ablauf of the controls clicked, in order
    // Set-state records native code sends once the mask stands (lists are filled so).
    std::function<std::vector<KORWEN_DlgItemTemplate>()> fills = [] {
        return std::vector<KORWEN_DlgItemTemplate>();
    };
    std::vector<std::pair<int, Qt::Key>> keys = {}; // keys pressed in controls after the clicks
    std::size_t keyReports = 0;                     // action records the keys must cause at least
};

// Asks for its choices to be reported: the external-response bit of the button property.
constexpr std::int32_t kExternalResponse = 0x200;

KORWEN_DlgItemTemplate ComboFill(int ablauf) {
    KORWEN_DlgItemTemplate fill;
    fill.Ablauf = std::uint16_t(ablauf);
    fill.Bereich = std::uint16_t(kBereich);
    fill.ItemType = int(Type::Combobox);
    fill.State = State::ScrollBarValues;
    formloom::test::GiveList(fill, {{0, u"Oak"}, {std::int16_t(State::Checked), u"Ash"}, {0, u"Elm"}});
    return fill;
}

// Fills an adaptive text list: entries, the second one selected, with the add toggle checked.
KORWEN_DlgItemTemplate AdaptiveListFill(int ablauf) {
    KORWEN_DlgItemTemplate fill = formloom::test::SetStateItem(ablauf, kBereich, State::ScrollBarValues);
    fill.ItemType = int(Type::TextListbox);
    KorvaneWpfControls::AdaptiveListBlock block;
    block.selectionMode = 1;
    block.options = KorvaneWpfControls::AdaptiveListBlock::OptionAddButton;
    block.editBoxVisible = true;
    block.checkedButton = 1101;
    block.minimum = block.maximum = -1.0;
    block.exitStatus = 1;
    block.entries = {{0, QStringLiteral("Oak"), 0},
                     {KorvaneWpfControls::AdaptiveListBlock::EntrySelected, QStringLiteral("Ash"), 0},
                     {0, QStringLiteral("Elm"), 0}};
    std::free(fill.TypeBlock);
    fill.TypeBlock = KorvaneWpfControls::AdaptiveListBlock::Write(block);
    return fill;
}

// A record whose text is host text `number` of the mask group, as native code passes it.
KORWEN_DlgItemTemplate Texted(KORWEN_DlgItemTemplate item, int number) {
    constexpr int kCapacity = 256;
    wchar_t text[kCapacity] = {};
    ll_get_text(unsigned(KorWenMaskTextId(kTb, number)), text, kCapacity);
    item.TextNumber = number;
    item.Text = text;
    return item;
}

// A set-state record giving a control a number.
KORWEN_DlgItemTemplate ValueFill(int ablauf, double value) {
    KORWEN_DlgItemTemplate fill = formloom::test::SetStateItem(ablauf, kBereich, State::Value);
    formloom::test::GiveValue(fill, value);
    return fill;
}

// A scroll bar or slider with its value, limits and flags (0x1 vertical, 0x2 a buddy box).
KORWEN_DlgItemTemplate WithBar(KORWEN_DlgItemTemplate item, double value, double minimum, double maximum,
                               std::uint32_t flags) {
    auto* block =
        reinterpret_cast<KORWEN_ScrollBarEx*>(formloom::test::GiveBlock(item, sizeof(KORWEN_ScrollBarEx)));
    block->Value = value;
    block->Minimum = minimum;
    block->Maximum = maximum;
    block->Flags = flags;
    item.cx = 200;
    item.cy = 22;
    return item;
}

KORWEN_DlgItemTemplate At(KORWEN_DlgItemTemplate item, int x, int y) {
    item.x = std::int16_t(x);
    item.y = std::int16_t(y);
    return item;
}

KORWEN_DlgItemTemplate WithState(KORWEN_DlgItemTemplate item, std::uint32_t state) {
    item.State |= state;
    return item;
}

// The Folge of the mask the current row builds.
int g_rowFolge = 0;

// A module's grid of two rows (a pen and a text column) for the attribute grid at Ablauf 1 of the row's mask.
void PublishGrid() {
    static const std::shared_ptr<HostGridTable> table = [] {
        auto t = std::make_shared<HostGridTable>();
        t->AddColumn(346);
        t->AddColumn(501);
        for (int row = 0; row < 2; ++row) {
            t->AddRow();
            _setIntAttrib(t->Cell(row, 210)->attrib.Value(), 210, row + 1);
            _setIntAttrib(t->Cell(row, 346)->attrib.Value(), 346, row + 2);
            _setStringAttrib(t->Cell(row, 501)->attrib.Value(), 501, row ? L"Ash" : L"Oak");
        }
        return t;
    }();
    HostGrids_Register(kTb * 100000 + g_rowFolge, 1, table);
}

class MaskRoundTripTest : public ConvertedMaskTest {
protected:
    // An edit box whose item format (length, decimals, limits) is `format`.
    static KORWEN_DlgItemTemplate EditBox(int ablauf, const wchar_t* format) {
        KORWEN_DlgItemTemplate box = Item(ablauf, Type::Edit);
        box.ButtonText = format;
        box.cx = 120;
        return box;
    }

    // One pass of a row: the answers of every control before and after the clicks, and the clicks' records.
    struct Pass {
        std::vector<Answers> before;
        std::vector<Action> actions;
        std::vector<Answers> after;
        // Where each button centres its framed picture or swatch; (-1, -1) without one.
        std::vector<QPoint> contentCentres;
    };

    Pass Run(int folge, const Row& row, bool expectFromXaml) {
        Pass pass;
        const std::vector<KORWEN_DlgItemTemplate> items = row.items();
        // Native modules hand their masks the document, which controls of its resources need.
        if (m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, kTb, folge, &m_arrayData, false) !=
            1)
            return pass;
        KORWEN_DlgTemplate t;
        t.cx = CanvasWidth;
        t.cy = CanvasHeight;
        t.Title = L"Round trip";
        m_service->InitTmpKorWenDialog(&t, m_settings, kDocument, &m_arrayData, nullptr);
        for (KORWEN_DlgItemTemplate item : items)
            m_service->AddItemTmpKorWenDialog(&item);
        m_service->AddDialogItemsCompleted();
        CTevMaskeWpfWindow* mask = Top();
        EXPECT_TRUE(mask);
        if (!mask)
            return pass;
        EXPECT_EQ(mask->GetIsCreatedFromXaml(), expectFromXaml);
        EXPECT_EQ(m_service->DisplayKorWenDialog(kTb, folge), 1);
        EXPECT_TRUE(WaitFor([&] { return mask->isVisible() && mask->isActiveWindow(); }));
        for (KORWEN_DlgItemTemplate fill : row.fills())
            EXPECT_EQ(m_service->SetStateItemKorWenDialog(&fill), 1);
        pass.before = Ask(items);
        for (const KORWEN_DlgItemTemplate& item : items) {
            auto* button = qobject_cast<QAbstractButton*>(mask->GetTevControl(item.Ablauf, item.Bereich));
            QWidget* content = button ? KorvaneWpfControls::ButtonContentWidget(*button) : nullptr;
            pass.contentCentres.push_back(content ? content->geometry().center() : QPoint(-1, -1));
        }
        for (int ablauf : row.clicks) {
            auto* control = qobject_cast<QWidget*>(mask->GetTevControl(ablauf, kBereich));
            EXPECT_TRUE(control) << "no control " << ablauf;
            if (!control)
                continue;
            EXPECT_TRUE(WaitFor([&] { return control->isVisible() && control->width() > 0; }));
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
        }
        for (const auto& [ablauf, key] : row.keys) {
            auto* control = qobject_cast<QWidget*>(mask->GetTevControl(ablauf, kBereich));
            EXPECT_TRUE(control) << "no control " << ablauf;
            if (!control)
                continue;
            control->setFocus(Qt::OtherFocusReason);
            EXPECT_TRUE(WaitFor([&] { return control->hasFocus(); }));
            QTest::keyClick(control, key);
        }
        QCoreApplication::processEvents();
        const std::shared_ptr<KorvaneWpfControls::MaskActionQueue> queue = mask->ActionQueue();
        // An edit reaches the queue once its box has checked it.
        WaitFor([&] { return !queue || queue->Count() >= int(row.clicks.size() + row.keyReports); });
        while (queue && queue->Count() > 0) {
            KORWEN_TransferActionData r;
            if (queue->WaitForNextAction(&r) != 1)
                break;
            pass.actions.push_back({r.Ablauf, r.Bereich, r.ControlType, r.Action, r.x, r.y, r.Index,
                                    r.IntValue, r.Value, r.Text});
        }
        pass.after = Ask(items);
        Manager().DestroyKorWenDialog(0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pass;
    }

    static constexpr int kDocument = 0;
    double m_settings[8] = {};
    KorvnDocumentResources m_resources{kDocument};
    ArrayData m_arrayData{m_settings, &m_resources};

    std::vector<Answers> Ask(const std::vector<KORWEN_DlgItemTemplate>& items) {
        std::vector<Answers> answers;
        for (const KORWEN_DlgItemTemplate& item : items) {
            if (item.Bereich == KorWenFrameButtonBereich)
                continue; // the dialog bar answers for frame buttons in both
            Answers a;
            a.value = m_service->GetItemValueKorWenDialog(item.Ablauf, item.Bereich, int(State::Value));
            m_service->GetItemTextKorWenDialog(item.Ablauf, item.Bereich, int(State::Text), a.text);
            std::unique_ptr<KORWEN_DlgItemTemplate> state(m_service->GetStateItemKorWenDialog(
                item.Ablauf, item.Bereich, int(State::GeneralState | State::Text)));
            if (state) {
                a.state = state->State;
                a.stateText = state->Text;
            }
            a.index = m_service->GetDboxIndexKorWenDialog(item.Ablauf, item.Bereich, 1, 0);
            a.minimum = m_service->GetItemValueKorWenDialog(item.Ablauf, item.Bereich, int(State::Minimum));
            a.maximum = m_service->GetItemValueKorWenDialog(item.Ablauf, item.Bereich, int(State::Maximum));
            answers.push_back(std::move(a));
        }
        return answers;
    }
};

TEST_F(MaskRoundTripTest, AMaskReadFromItsExportAnswersAsTheMaskBuiltFromRecords) {
    ExpectWarning(QStringLiteral("does not support raise"));
    const std::vector<Row> rows{
        {"labels",
         [] {
             return std::vector{At(Texted(Item(1, Type::Static), 1), 10, 10),
                                At(Item(2, Type::Static, L"12.5"), 10, 40)}; // a number needs no text id
         },
         {}},
        {"buttons",
         [] {
             return std::vector{At(Texted(Item(1, Type::Button), 2), 10, 10),
                                At(Texted(Item(2, Type::Button), 3), 10, 40), FrameButton(1)};
         },
         {1, 2}},
        {"check boxes",
         [] {
             return std::vector{At(WithState(Texted(Item(1, Type::Checkbox), 4), State::ButtonLook), 10, 10),
                                At(WithState(Texted(Item(2, Type::Checkbox), 5), State::Checked), 10, 40)};
         },
         {1, 2, 1}},
        {"radios",
         [] {
             return std::vector{
                 At(WithState(Texted(Item(1, Type::Radiobutton), 6), State::ButtonLook | State::Checked), 10,
                    10),
                 At(WithState(Texted(Item(2, Type::Radiobutton), 7), State::ButtonLook), 10, 40),
                 At(Texted(Item(3, Type::Radiobutton), 8), 120, 10)};
         },
         {2, 3}},
        {"group box",
         [] {
             return std::vector{At(Texted(Item(1, Type::Groupbox), 9), 5, 5),
                                At(Texted(Item(2, Type::Button), 10), 20, 30)};
         },
         {2}},
        {"tab control",
         [] {
             return std::vector{At(TabControl(1, 2), 5, 5), At(Texted(Item(2, Type::Static), 11), 20, 40)};
         },
         {}},
        {"list box", [] { return std::vector{At(Item(1, Type::Listbox), 10, 10)}; }, {}},
        // A click into the list's edit box with the add toggle checked is that tool button.
        {"adaptive list",
         [] {
             KORWEN_DlgItemTemplate list = At(Texted(Item(1, Type::TextListbox), 1), 10, 10);
             list.cx = 200;
             list.cy = 140;
             return std::vector{list};
         },
         {1},
         [] { return std::vector{AdaptiveListFill(1)}; }},
        {"combo box",
         [] {
             KORWEN_DlgItemTemplate combo = At(Item(1, Type::Combobox), 10, 10);
             combo.cx = 120;
             combo.InternalValue = kExternalResponse;
             return std::vector{combo};
         },
         {},
         [] { return std::vector{ComboFill(1)}; },
         {{1, Qt::Key_Down}},
         1},
        // Attribute combos come back as themselves, the icon combo among them.
        {"attribute combos",
         [] {
             KORWEN_DlgItemTemplate icons = At(Item(1, Type::IconCombo), 10, 10);
             KORWEN_DlgItemTemplate colours = At(Item(2, Type::ColorCombo), 10, 40);
             KORWEN_DlgItemTemplate pens = At(Item(3, Type::PenCombo), 10, 70);
             icons.cx = colours.cx = pens.cx = 120;
             return std::vector{icons, colours, pens};
         },
         {}},
        // A picture button keeps its picture framed and centred.
        {"icon button",
         [] {
             KORWEN_DlgItemTemplate icon = At(Item(1, Type::Button, kIconText), 10, 10);
             icon.cx = 28;
             icon.cy = 26;
             icon.State |= kIconItem;
             return std::vector{icon};
         },
         {1}},
        // A double box shows its three decimals, keeps its limits and reports a typed value when the focus
        // leaves it.
        {"edit boxes",
         [] {
             return std::vector{At(EditBox(1, L"F10.3;MIN=0.0;MAX=100.0"), 10, 10),
                                At(EditBox(2, L"I5;MIN=1.0;MAX=50.0"), 10, 40)};
         },
         {},
         [] {
             return std::vector{ValueFill(1, 12.5), ValueFill(2, 7)};
         },
         {{1, Qt::Key_End}, {1, Qt::Key_Backspace}, {1, Qt::Key_7}, {1, Qt::Key_Tab}},
         1},
        // An up-down box keeps its integer format and limits and reports its number in the index field.
        {"up-down box",
         [] {
             KORWEN_DlgItemTemplate box = At(EditBox(1, L"I5;MIN=0.0;MAX=20.0"), 10, 10);
             box.ItemType = int(Type::UpDownControl);
             return std::vector{box};
         },
         {},
         [] { return std::vector{ValueFill(1, 4)}; },
         {{1, Qt::Key_Up}, {1, Qt::Key_Tab}}},
        // Every attribute combo of the type table keeps its kind and the value native code chose.
        {"attribute combos",
         [] {
             const Type kinds[] = {Type::ColorCombo,   Type::PenCombo,      Type::StrokeCombo,
                                   Type::FillingCombo, Type::HatchingCombo, Type::PatternCombo,
                                   Type::IconCombo,    Type::SymbolCombo};
             std::vector<KORWEN_DlgItemTemplate> combos;
             int ablauf = 1;
             for (Type kind : kinds) {
                 const int slot = ablauf - 1;
                 KORWEN_DlgItemTemplate combo =
                     At(Item(ablauf++, kind), 10 + 200 * (slot / 4), 10 + 30 * (slot % 4));
                 combo.cx = 150;
                 combo.cy = 23;
                 combo.InternalValue = kExternalResponse;
                 combos.push_back(combo);
             }
             return combos;
         },
         {},
         [] {
             std::vector<KORWEN_DlgItemTemplate> fills;
             for (int ablauf = 1; ablauf <= 8; ++ablauf)
                 fills.push_back(ValueFill(ablauf, 2));
             return fills;
         },
         {{1, Qt::Key_Down}, {2, Qt::Key_Down}, {3, Qt::Key_Down}},
         3},
        // The grid reports a move of its current cell from its centre, with the row and attribute.
        {"attribute grid",
         [] {
             PublishGrid();
             KORWEN_DlgItemTemplate grid = At(Item(1, Type::AttributeGrid), 10, 10);
             grid.cx = 260;
             grid.cy = 90;
             return std::vector{grid};
         },
         {},
         [] { return std::vector<KORWEN_DlgItemTemplate>(); },
         {{1, Qt::Key_Down}},
         1},
        // A preview item makes no control (a preview stands only in converted masks): its records reach
        // nothing, and the mask around it answers and reports the same both times.
        {"preview item",
         [] {
             return std::vector{At(Texted(Item(1, Type::Button), 2), 10, 10),
                                At(Item(2, Type::PreviewPicture), 10, 40)};
         },
         {1},
         [] { return std::vector{ValueFill(2, 3)}; }},
        // Bars keep their limits and buddy, take native values and report the user's steps with the value.
        {"scroll bar",
         [] { return std::vector{At(WithBar(Item(1, Type::ScrollBar), 4, 0, 40, 0), 10, 10)}; },
         {},
         [] { return std::vector{ValueFill(1, 12)}; },
         {{1, Qt::Key_Right}, {1, Qt::Key_PageDown}},
         2},
        {"slider",
         [] {
             KORWEN_DlgItemTemplate slider =
                 WithBar(Item(1, Type::Slider), 7.5, 0, 60, KORWEN_ScrollBarEx::ShowTextBox);
             slider.ButtonText = L"I5;MIN=0.0;MAX=60.0";
             return std::vector{At(slider, 10, 10)};
         },
         {},
         [] { return std::vector{ValueFill(1, 20)}; },
         {{1, Qt::Key_Left}, {1, Qt::Key_End}},
         2},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const int folge = kFirstFolge + int(i);
        g_rowFolge = folge;
        QFile::remove(OwnExport(kTb, folge));
        Forget(OwnExport(kTb, folge));
        const Pass built = Run(folge, row, false);
        ASSERT_TRUE(QFileInfo::exists(OwnExport(kTb, folge))) << "no export of " << row.name;
        const Pass reopened = Run(folge, row, true);
        EXPECT_EQ(reopened.before, built.before);
        EXPECT_EQ(reopened.actions, built.actions);
        EXPECT_EQ(reopened.after, built.after);
        EXPECT_EQ(reopened.contentCentres, built.contentCentres);
        EXPECT_GE(built.actions.size(), row.clicks.size() + row.keyReports);
    }
}

} // namespace
