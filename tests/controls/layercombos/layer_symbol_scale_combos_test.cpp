// The layer, symbol and scale combos in a real window, driven by the mouse and the keyboard.

#include "controls/combos/korvane_layer_combo_box.h"
#include "controls/combos/korvane_scale_combo_box.h"
#include "controls/combos/korvane_symbol_combo_box.h"
#include "controls/combos/symbol_block_reader.h"
#include "controls/combos/symbol_recent_rules.h"
#include "controls/lists/korvane_items_control_layer_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/windows/korvane_dialog.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/layer_dialog.h"
#include "include/tevkor/layer_table.h"
#include "include/tevkor/layer_values.h"
#include "include/tevkor/scales.h"
#include "include/tevkor/symbol_controls.h"
#include "platform/win/device_context.h"

#include <QAbstractItemView>
#include <QTest>
#include <QVBoxLayout>

#include <cstring>
#include <memory>
#include <set>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

// Checks combos that fill their lists from host tables or from a raw symbol block, along with the
// rules and item types behind them. The fixture owns a window and a document context; Add puts a
// combo into that window and, unless told otherwise, gives it the context. Tests that need real
// input then call ShowAndFocus and use ClickEntry or key clicks, while the others set properties
// and read the rows back through Ids. Where a layer dialog would open, a responder installed by
// the test answers in its place.
constexpr int SampleDocument = 0;
// What the offscreen platform says when a window or drop-down shows.
const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");

// A shown window holding the combo, with the sample document as its context.
class LayerCombosTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_window = std::make_unique<QWidget>();
        new QVBoxLayout(m_window.get());
        // The context gets the address of a fixture member, so it must not be used beyond the life
        // of the fixture.
        m_init = std::make_shared<WpfControlInitObject>(SampleDocument, m_settings, &m_arrayData);
    }
    void TearDown() override {
        // The responder set by a test captures that test's locals by reference, and these are gone
        // by now.
        SetHostChoiceResponder({});
        // Destroys the combos before the base class shuts down. Left to the destructor, the window
        // would go last, after the settings and array data declared below it.
        m_window.reset();
        FormloomTest::TearDown();
    }
    // The layout makes the window the parent of the combo, so tests create combos with new and
    // never delete them.
    template <class Combo> Combo* Add(Combo* combo, bool withContext = true) {
        m_window->layout()->addWidget(combo);
        if (withContext)
            KorvaneDialog::SetWpfControlInitObject(*combo, m_init);
        return combo;
    }
    void ShowAndFocus(QWidget* combo) {
        m_window->show();
        m_window->activateWindow();
        combo->setFocus(Qt::OtherFocusReason);
        // Key clicks are meant for a focused combo. A failed ASSERT ends this helper only, not the
        // test that called it.
        ASSERT_TRUE(WaitFor([&] { return combo->hasFocus(); }));
    }
    // Opens the drop-down and clicks the entry at `row`.
    static void ClickEntry(QComboBox* combo, int row) {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(WaitFor([&] { return view->isVisible(); }));
        // The row is a position in the list, not an id, and its rectangle is known only once the
        // view is laid out, hence the wait for visibility above.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        // The release right after opening belongs to the opening click; wait it out.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Lists ids in row order, with special entries, separators and repeated symbols included, so
    // that one comparison covers both content and order.
    static std::vector<int> Ids(const WPFInPlaceList& combo) {
        std::vector<int> ids;
        ids.reserve(std::size_t(combo.ItemModel().Count()));
        for (int row = 0; row < combo.ItemModel().Count(); ++row)
            ids.push_back(combo.ItemModel().ItemAt(row)->ID());
        return ids;
    }

    std::unique_ptr<QWidget> m_window;
    double m_settings[8] = {};
    KorvnDocumentResources m_resources{SampleDocument};
    // Built from the addresses of the two members above it, so it is declared after them and
    // destroyed before them.
    ArrayData m_arrayData{m_settings, &m_resources};
    WpfControlInitObjectPtr m_init;
};

// --- Layers

TEST_F(LayerCombosTest, TheLayerListShowsASelectedLayerThatIsNotListedRightAfterTheSpecialEntries) {
    auto* combo = Add(new KorvaneLayerComboBox);
    const std::vector<int> listed = Ids(*combo);
    ASSERT_EQ(listed.front(), SpecialLayerId::LayerDialog);
    // One row for the dialog entry plus one for each layer of the host: the active layer is
    // already among them and adds no row.
    EXPECT_EQ(int(listed.size()), 1 + HostLayers_Count(SampleDocument));
    // 0 is no layer number to replace: the list holds the active layer, but nothing is chosen.
    EXPECT_EQ(combo->GetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty), 0);
    EXPECT_EQ(combo->SelectedID(), std::nullopt);
    // Row 0 is the dialog entry, so a listed layer is found at 1 or later.
    EXPECT_GE(combo->GetIndexOfLayerItem(klgaln()), 1);

    combo->SetWithPlansetEntry(true);
    // Layer 99 is not in the host's list. The rows become dialog entry, plan set, 99, and then the
    // listed layers.
    combo->PopulateLayerList(m_init, 99);
    EXPECT_EQ(Ids(*combo)[1], SpecialLayerId::PlanSet);
    EXPECT_EQ(Ids(*combo)[2], 99);
    combo->PopulateLayerList(m_init, 2);
    EXPECT_EQ(Ids(*combo)[2], 1); // 2 is listed, so it keeps its place
    // The rows are now dialog entry 0, plan set 1, layer 1 at 2 and layer 2 at 3.
    EXPECT_EQ(combo->GetIndexOfLayerItem(2), 3);
    EXPECT_EQ(combo->GetIndexOfLayerItem(12345), -1);

    // Numbers outside the layers become the active layer; the dialog's number stays.
    for (const auto& [set, expected] : {std::pair{70000, klgaln()}, {-3, klgaln()}, {65536, 65536}, {3, 3}}) {
        combo->SetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty, set);
        EXPECT_EQ(combo->GetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty), expected) << set;
    }
    // Depends on the last pair of the loop, which left layer 3 selected.
    EXPECT_EQ(combo->GetValue(KorvaneLayerComboBox::SelectedFullLayerNameProperty),
              QStringLiteral("AXES Axes"));

    // Without a document context there are no entries.
    auto* bare = Add(new KorvaneLayerComboBox, false);
    // Asking for layer 1 adds no row either when there is no context.
    bare->PopulateLayerList(nullptr, 1);
    EXPECT_EQ(bare->ItemModel().Count(), 0);
}

TEST_F(LayerCombosTest, ChoosingTheDialogEntryRunsTheLayerDialogAndCancellingClearsTheChoice) {
    ExpectWarning(OffscreenLimits);
    auto* combo = Add(new KorvaneLayerComboBox);
    combo->SetValue(KorvaneLayerComboBox::TakePenFromLayerProperty, true);
    combo->SetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty, 3);
    std::vector<LayerChangedEventArgs> changes;
    // Subscribed after the two values are set, so the changes they cause are not recorded.
    combo->LayerChanged.Subscribe([&](const LayerChangedEventArgs& args) { changes.push_back(args); });
    ShowAndFocus(combo);

    // The user picks layer 5 and lets it supply the colour as well.
    int dialogs = 0;
    bool answer = true;
    // Stands in for the user: it edits the request in place, and its return value means OK or
    // Cancel. `answer` is captured by reference, so the test can switch to Cancel later without
    // installing a new responder.
    SetHostChoiceResponder([&](HostChoiceRequest& request) {
        // Only the first request must show the starting values, layer 3 with its pen taken. By the
        // second one the combo has moved on to layer 5.
        if (++dialogs == 1) {
            EXPECT_EQ(request.kind, HostChoiceRequest::Kind::Layer);
            EXPECT_EQ(request.layerValues->layerNumber, 3);
            EXPECT_EQ(request.layerValues->takePenFromLayer, 1);
        }
        request.layerValues->layerNumber = 5;
        request.layerValues->takeColorFromLayer = 1;
        return answer;
    });
    ClickEntry(combo, 0);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(combo->GetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty), 5);
    EXPECT_TRUE(combo->GetValue(KorvaneLayerComboBox::TakeColorFromLayerProperty));
    // The selection has to move on from the dialog entry that was clicked to the layer that was
    // picked.
    EXPECT_EQ(combo->SelectedID(), 5);
    int pen = 0, lineType = 0, colour = 0;
    ALC_LayerValues_t supplied;
    // Expected values are read from the host's layer 5 rather than written out, so the test holds
    // if the sample layer is given other attributes.
    ASSERT_TRUE(LayerFunctions_GetLayerAttributes(5, &pen, &lineType, &colour, &supplied));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().penFromLayer, pen);
    // The pen was taken from the start and the colour by the dialog, but the line type never was,
    // so it carries -1.
    EXPECT_EQ(changes.back().strokeFromlayer, -1);
    EXPECT_EQ(changes.back().colorFromLayer, colour);

    // Cancelled: nothing changes but the selection, and no layer change is raised.
    changes.clear();
    answer = false;
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(dialogs, 2);
    // After a cancel the list and the property differ: no row is current, yet the layer number is
    // still 5.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->GetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty), 5);
    EXPECT_TRUE(changes.empty());

    // An extra entry in front: the first position is no dialog entry any more.
    combo->SetExtraValueText(QStringLiteral("<varies>"));
    combo->PopulateLayerList(m_init, 5);
    // Puts the current row on layer 5, so that Home has a real move to make to row 0.
    combo->setCurrentIndex(combo->GetIndexOfLayerItem(5));
    QTest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(combo->SelectedID(), WPFInPlaceList::ExtraValueItemID);
    EXPECT_EQ(dialogs, 2);
}

TEST_F(LayerCombosTest, ALayerChangeWithoutTakenValuesCarriesNone) {
    auto* combo = Add(new KorvaneLayerComboBox);
    std::vector<LayerChangedEventArgs> changes;
    combo->LayerChanged.Subscribe([&](const LayerChangedEventArgs& args) { changes.push_back(args); });
    combo->SetValue(KorvaneLayerComboBox::SelectedLayerNumberProperty, 1);
    // Raised by hand so that the last recorded event surely belongs to a state in which no value
    // is taken from the layer.
    combo->FireLayerChangedEvent();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().penFromLayer, -1);
    EXPECT_EQ(changes.back().strokeFromlayer, -1);
    EXPECT_EQ(changes.back().colorFromLayer, -1);
}

// --- Symbols

TEST(SymbolRecentRulesTest, OneSeparatorExistsExactlyWhileRecentEntriesAreShown) {
    // `shown` is what the list displays before the choice and `after` is the stored list following
    // it. In the first row, {5, 7, 9} with room for 2 shows {5, 7}; choosing 9 puts it in front
    // and cuts the list to {9, 5}. In the third, 7 is moved rather than added, so it does not
    // appear twice.
    const struct {
        std::vector<int> list;
        int max;
        int chosen;
        std::vector<int> shown;
        std::vector<int> after;
    } cases[] = {
        {{5, 7, 9}, 2, 9, {5, 7}, {9, 5}},
        {{5, 7, 9}, 2, 5, {5, 7}, {5, 7}}, // the first entry: nothing moves
        {{5, 7}, 3, 7, {5, 7}, {7, 5}},
        {{}, 2, 3, {}, {3}},
        {{5, 7}, 0, 3, {}, {}}, // no room: no entries, no separator
        {{}, 0, 3, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SymbolRecentRules::Shown(c.list, c.max), c.shown);
        EXPECT_EQ(SymbolRecentRules::HasSeparator(c.list, c.max), !c.shown.empty());
        const std::vector<int> after = SymbolRecentRules::AfterChoice(c.list, c.chosen, c.max);
        EXPECT_EQ(after, c.after);
        // `after` is already cut to `max`, so here being non-empty is the same as having entries
        // to show.
        EXPECT_EQ(SymbolRecentRules::HasSeparator(after, c.max), !after.empty());
    }
}

TEST_F(LayerCombosTest, RecentSymbolsComeFirstAndAMouseChoiceMovesItsSymbolToTheFront) {
    ExpectWarning(OffscreenLimits);
    auto* combo = new KorvaneSymbolComboBox;
    combo->SetSymbolSource(SymbolResourceEnum::RuxServiceKorvaneSymbolInCoatRecource);
    Add(combo);
    combo->SetLRUEnabled(true);
    combo->SetLRUListMaxCount(2);
    // Three symbols with room for two: the 1 is dropped from the stored list as well, not merely
    // hidden.
    combo->SetLRUList({5, 3, 1});
    // Recent symbols are repeated in front of the full list, not moved out of it: 2 recent rows, 1
    // separator and 6 symbols make 9.
    EXPECT_EQ(Ids(*combo), (std::vector<int>{5, 3, KorvaneSymbolComboBox::SeparatorID, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(combo->LRUList(), (std::vector<int>{5, 3}));
    EXPECT_TRUE(combo->ItemModel().ItemAt(2)->IsSeparator());
    EXPECT_FALSE(combo->ItemModel().ItemAt(2)->IsEnabled());
    ShowAndFocus(combo);

    ClickEntry(combo, 5); // symbol 2
    // Row 5 held symbol 2, after 5, 3, the separator, 0 and 1. Choosing it turns {5, 3} into {2,
    // 5}, and 3 falls out because there is room for two.
    EXPECT_EQ(combo->LRUList(), (std::vector<int>{2, 5}));
    EXPECT_EQ(Ids(*combo), (std::vector<int>{2, 5, KorvaneSymbolComboBox::SeparatorID, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(combo->SelectedID(), 2);
    EXPECT_EQ(combo->GetValue(KorvaneSymbolComboBox::SelectedItemDescriptionProperty),
              QStringLiteral("Boundary stone"));
    // The symbol already first: neither list nor entries change.
    ClickEntry(combo, 0);
    EXPECT_EQ(combo->LRUList(), (std::vector<int>{2, 5}));
    EXPECT_EQ(combo->ItemModel().Count(), 9);

    // No recent list: no separator at all.
    combo->SetLRUList({});
    // With an empty list the separator goes too, which leaves the six symbols.
    EXPECT_EQ(Ids(*combo), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(LayerCombosTest, EachSymbolDrawsItsOwnPicture) {
    // Coated symbols are drawn by their own picture numbers: every one differs from the others.
    for (SymbolResourceEnum source : {SymbolResourceEnum::RuxServiceKorvaneSymbolInCoatRecource,
                                      SymbolResourceEnum::RuxServicePointSymbolRecource,
                                      SymbolResourceEnum::KorvaneSymbolTableRecource}) {
        auto* combo = new KorvaneSymbolComboBox;
        combo->SetSymbolSource(source);
        combo->SetValue(KorvaneSymbolComboBox::ShowSymbolOffProperty, false);
        Add(combo);
        ASSERT_GT(combo->ItemModel().Count(), 3);
        // Holds the raw pixels of each picture. Equal pictures collapse into one element, so the
        // set is as large as the list only if no two are alike.
        std::set<QByteArray> pictures;
        for (int row = 0; row < combo->ItemModel().Count(); ++row) {
            auto* item = dynamic_cast<KorvaneItemsControlSymbolItem*>(combo->ItemModel().ItemAt(row));
            ASSERT_NE(item, nullptr);
            EXPECT_FALSE(item->ItemName().isEmpty()) << item->ID();
            win::HDC dc = win::CreateCompatibleDC(nullptr);
            win::HBITMAP bitmap = win::CreateCompatibleBitmap(dc, 24, 24);
            // The previous object is kept so that it can be put back before the bitmap is read and
            // deleted; GDI does not allow deleting a bitmap that is still selected into a device
            // context.
            win::HGDIOBJ old = win::SelectObject(dc, bitmap);
            EXPECT_TRUE(item->DrawItem(dc, 24, 24, nullptr));
            win::SelectObject(dc, old);
            const QImage image = win::BitmapImage(bitmap);
            // QByteArray copies the pixels here, so the set stays valid after the image and the
            // bitmap are gone.
            pictures.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            win::DeleteObject(bitmap);
            win::DeleteDC(dc);
        }
        EXPECT_EQ(int(pictures.size()), combo->ItemModel().Count()) << int(source);
    }
}

TEST_F(LayerCombosTest, ASymbolBlockThatLiesLeavesAUsableList) {
    // Two entries claimed, one and a half present; the name fills its entry without an end.
    constexpr std::size_t Size = 16 + SymbolBlockReader::EntrySize + SymbolBlockReader::EntrySize / 2;
    std::vector<unsigned char> block(Size, 0);
    // Copies four bytes in the machine's own order, at an offset counted from the start of the
    // block.
    const auto put = [&](std::size_t at, std::int32_t value) { std::memcpy(&block[at], &value, 4); };
    put(4, 2);
    // The header takes 16 bytes, with the entry count at 4 and the kind of names at 12. The first
    // entry follows at 16 with its id, then its symbol number at 20.
    put(12, SymbolBlockReader::InlineNames);
    put(16, 7);
    put(20, 301);
    // The name starts 20 bytes into the entry, in 16-bit characters. One byte of each pair is
    // written and the other keeps the zero from the fill, up to the end of the entry, so no
    // terminator is left.
    for (std::size_t i = 16 + 20; i + 1 < 16 + SymbolBlockReader::EntrySize; i += 2)
        block[i] = 'a';
    const std::vector<SymbolBlockEntry> entries = SymbolBlockReader::Entries(block.data(), block.size());
    // The length of the block decides, not the count it claims: the half entry is dropped.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, 7);
    // Without a terminator the name ends where its entry ends, and does not run on into the bytes
    // of the next one.
    EXPECT_EQ(entries[0].name.size(), qsizetype((SymbolBlockReader::EntrySize - 20) / 2));
    // Ten bytes are less than the 16-byte header, so there is nothing to read.
    EXPECT_TRUE(SymbolBlockReader::Entries(block.data(), 10).empty());

    auto* combo = new KorvaneSymbolComboBox;
    // With no symbol resource in use, the one row counted below can come only from the block.
    combo->SetSymbolSource(SymbolResourceEnum::No_SymbolRecourceUsed);
    Add(combo);
    combo->PopulateSymbolList(block.data(), block.size());
    ASSERT_EQ(combo->ItemModel().Count(), 1);
    auto* item = dynamic_cast<KorvaneItemsControlSymbolItem*>(combo->ItemModel().ItemAt(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SymbolNumber(), 301);
    EXPECT_TRUE(item->ShowSymbolID_Left());
}

TEST_F(LayerCombosTest, ASymbolBlockEntryIsASymbolOrAnIconNamedAsTheBlockSays) {
    constexpr unsigned NamedText = 1300842;
    // The height of an item that was given none, which is what an entry must fall back to when the
    // block's item height is 0.
    const int unsized = KorvaneItemsControlSymbolItem(0).Height();
    // Each case gives an entry, the block's name mode and item height, and then the expected item.
    // An entry's number becomes either the symbol number or the bitmap id, and the other one is
    // -1. An icon keeps height 16 although the block says 22. When names go by text id, the inline
    // name is ignored, even if the id is 0 and the name therefore stays empty.
    const struct {
        const char* what;
        SymbolBlockEntry entry;
        int mode;
        int itemHeight;
        int symbolNumber;
        int bitmapId;
        int height;
        QString name;
    } cases[] = {
        {"symbol by text id",
         {3, 301, false, int(NamedText), "inline"},
         SymbolBlockReader::NamesByTextId,
         22,
         301,
         -1,
         22,
         LanguageTextLine(NamedText)},
        {"icon with its name",
         {4, 12, true, 0, "inline"},
         SymbolBlockReader::InlineNames,
         22,
         -1,
         12,
         16,
         "inline"},
        {"no text id, no height",
         {5, 302, false, 0, "inline"},
         SymbolBlockReader::NamesByTextId,
         0,
         302,
         -1,
         unsized,
         QString()},
    };
    for (const auto& c : cases) {
        const auto item = KorvaneItemsControlSymbolItem::FromBlockEntry(c.entry, c.mode, c.itemHeight);
        EXPECT_EQ(item->ID(), c.entry.id) << c.what;
        EXPECT_EQ(item->SymbolNumber(), c.symbolNumber) << c.what;
        EXPECT_EQ(item->BitmapId(), c.bitmapId) << c.what;
        EXPECT_EQ(item->Height(), c.height) << c.what;
        EXPECT_EQ(item->ItemName(), c.name) << c.what;
    }
}

// --- Scales

TEST_F(LayerCombosTest, TheScaleComboListsTheHostScalesAndIsChosenByKeyboard) {
    ExpectWarning(OffscreenLimits);
    // Added without a document context, since the scales come from the host's own list.
    auto* combo = Add(new KorvaneScaleComboBox, false);
    EXPECT_EQ(combo->ItemModel().Count(), 0); // filled on first load
    ShowAndFocus(combo);
    std::vector<int> expected = HostScales_List();
    EXPECT_EQ(Ids(*combo), expected);
    // Starts from a known scale, so that one step down must land on its neighbour in the list,
    // 200.
    combo->SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(100));
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->GetValue(WPFInPlaceList::SelectedValueProperty).toInt(), 200);
    const auto* item = dynamic_cast<const KorvaneItemsControlTextItem*>(combo->SelectedItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Text(), QStringLiteral("1:200"));
    // Set by id, read by position, as native code counts it.
    EXPECT_EQ(combo->GetItemValue(KorWenState::Value), double(combo->currentIndex() + 1));
}

} // namespace
