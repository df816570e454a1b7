/*
 * Checks the combos that offer colours, patterns, hatchings, fillings, pens and strings, all built
 * on one in-place list whose item model holds entries with ids. A combo is filled by being shown,
 * by EndInit, by a document context or by hand, and the tests then compare the model's rows and
 * the selected value. Further tests let a layer supply the value in place of the combo's own, and
 * bind the selected value to an object from XAML. Selection goes by id, which need not equal the
 * row, so the expected numbers depend on the table in use.
 */
#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_hatching_combo_box.h"
#include "controls/combos/korvane_line_thickness_by_layer_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "controls/combos/korvane_string_combo_box.h"
#include "controls/lists/korvane_item_delegate.h"
#include "controls/lists/korvane_items_control_hatching_item.h"
#include "controls/lists/korvane_items_control_line_thickness_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/windows/korvane_dialog.h"
#include "tests/controls/fake_mask_window.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"

#include "include/tevkor/layer_values.h"
#include "include/tevkor/resource_drawing.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/standard_types.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

// Shared by the context, the resource query and the DocumentID check, which must all mean the same
// document for the id lists to match.
constexpr int SampleDocument = 0;

class AttributeCombosTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
    // A document context with array data, as a mask window hands it on.
    WpfControlInitObjectPtr Document() {
        // Each call makes a new context object for the same document number, which lets a test
        // hand over the same document twice. The array data is passed by address, so the context
        // relies on the fixture staying alive.
        return std::make_shared<const WpfControlInitObject>(SampleDocument, m_settings, &m_arrayData);
    }
    // Ids come in row order, so front and back are the first and last rows. Each row is
    // dereferenced without a check, which needs a model free of null entries.
    static std::vector<int> Ids(const WPFInPlaceList& combo) {
        std::vector<int> ids;
        ids.reserve(std::size_t(combo.ItemModel().Count()));
        for (int row = 0; row < combo.ItemModel().Count(); ++row)
            ids.push_back(combo.ItemModel().ItemAt(row)->ID());
        return ids;
    }

    // A member, so that it lasts through the whole test body.
    ScopedKorvaneRunning m_running;
    double m_settings[4] = {};
    int m_arrayData = 0;
};

TEST_F(AttributeCombosTest, ColourTablesListTheirNumbers) {
    // The size is not always the count: 15 gives 30 entries that run from 1 to -15, while 30 gives
    // 1 to 30. 254 starts at 2, so it still ends at 255, and 257 lists the same range as 256, from
    // 0.
    const struct {
        int maxColors;
        std::size_t count;
        int first;
        int last;
    } cases[] = {
        {15, 30, 1, -15},   {256, 256, 0, 255}, {257, 256, 0, 255}, {254, 254, 2, 255},
        {255, 255, 1, 255}, {30, 30, 1, 30},    {9, 9, 1, 9},
    };
    for (const auto& c : cases) {
        const std::vector<int> ids = KorvaneColorComboBox::GetIDsList(c.maxColors);
        // Fatal, because front and back need a list that is not empty. The streamed size names the
        // failing case.
        ASSERT_EQ(ids.size(), c.count) << c.maxColors;
        EXPECT_EQ(ids.front(), c.first) << c.maxColors;
        EXPECT_EQ(ids.back(), c.last) << c.maxColors;
    }
    // A size of zero or below gives an empty list.
    EXPECT_TRUE(KorvaneColorComboBox::GetIDsList(0).empty());
    EXPECT_TRUE(KorvaneColorComboBox::GetIDsList(-3).empty());
}

TEST_F(AttributeCombosTest, AColourComboWithoutATableSizeListsColours1To255OnceShown) {
    ExpectWarning(QStringLiteral("does not support raise"));
    FakeMaskWindow window;
    auto* combo = window.Add(new KorvaneColorComboBox);
    // Creating the combo and adding it to the window does not fill it; the entries appear after
    // Show, through the event loop.
    EXPECT_EQ(combo->ItemModel().Count(), 0);
    window.Show();
    ASSERT_TRUE(WaitFor([&] { return combo->ItemModel().Count() > 0; }));
    EXPECT_EQ(combo->MaxColors(), 255);
    const std::vector<int> ids = Ids(*combo);
    ASSERT_EQ(ids.size(), 255u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 255);
    // Nothing chosen yet: the combo does not pick the first entry by itself.
    EXPECT_EQ(combo->currentIndex(), -1);

    // The 256 table counts from colour 0, so position and colour agree.
    combo->SetMaxColors(256);
    combo->SetCurrentValue(WPFInPlaceList::SelectedValueProperty, QVariant(0));
    EXPECT_EQ(combo->GetItemValue(KorWenState::Value), 0.0);
    combo->SetMaxColors(255);
    // Colour 1 is the first row of this table, as colour 0 was in the 256 table, yet the value is
    // now 1.0 and was 0.0 before. The value therefore follows the colour number and not the bare
    // row.
    combo->SetCurrentValue(WPFInPlaceList::SelectedValueProperty, QVariant(1));
    EXPECT_EQ(combo->GetItemValue(KorWenState::Value), 1.0);
}

TEST_F(AttributeCombosTest, PatternsOfTheHostsOwnRangeShowNoDeleteIcon) {
    // The range without deletion runs from 256 to 510; 255 and 511 test its neighbours on both
    // sides.
    for (const auto& [id, deletable] : std::vector<std::pair<int, bool>>{
             {1, true}, {255, true}, {256, false}, {300, false}, {510, false}, {511, true}})
        EXPECT_EQ(KorvanePatternComboBox::IsDeletablePattern(id), deletable) << id;

    KorvanePatternComboBox combo;
    // Handing over the document context is what fills this combo; it is never shown.
    KorvaneDialog::SetWpfControlInitObject(combo, Document());
    ASSERT_GT(combo.ItemModel().Count(), 0);
    std::vector<int> deleted;
    combo.SetDeleteItemCommand([&](int id) { deleted.push_back(id); });
    // A null entry or one of another type yields false, so a true result also shows that the id is
    // listed.
    const auto visible = [&](int id) {
        auto* item = dynamic_cast<KorvaneItemsControlPatternItem*>(
            combo.ItemModel().ItemAt(combo.ItemModel().RowOfId(id)));
        return item && item->IsDeleteIconVisible();
    };
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(visible(300));
    EXPECT_TRUE(visible(511));
    // Entries of the fill know their document: they have their names.
    auto* first = dynamic_cast<KorvaneItemsControlPatternItem*>(combo.ItemModel().ItemAt(0));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->ItemName().isEmpty());
}

TEST_F(AttributeCombosTest, ResourceCombosFillFromTheirDocumentOnceForEachDocument) {
    KorvaneHatchingComboBox hatchings;
    KorvanePatternComboBox patterns;
    // The same steps run for both combos through their common base; the kind selects the resource
    // list to compare with, and the record type is what each combo must report.
    const struct {
        KorvaneDocumentResourceComboBox* combo;
        int kind;
        KorWEN_TypeItem record;
    } cases[] = {
        {&hatchings, DocumentResourceKind::Hatching, KorWEN_TypeItem::HatchingCombo},
        {&patterns, DocumentResourceKind::Pattern, KorWEN_TypeItem::PatternCombo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo->GetText().toStdString());
        KorvaneDialog::SetWpfControlInitObject(*c.combo, Document());
        const std::vector<int> ids = KorvnDocumentResources_GetListOfResources(c.kind, SampleDocument);
        ASSERT_FALSE(ids.empty());
        // Compares order as well as content: rows must follow the document's own list.
        EXPECT_EQ(Ids(*c.combo), ids);
        auto* first = dynamic_cast<KorvaneItemsControlDocumentResourceItem*>(c.combo->ItemModel().ItemAt(0));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->DocumentID(), SampleDocument);
        EXPECT_FALSE(first->ItemName().isEmpty());
        // Action records count from one, so row 0 becomes 1.
        EXPECT_EQ(c.combo->ActionRecordIndex(0), 1);
        EXPECT_EQ(c.combo->ActionRecordType(), c.record);
        // The same document again keeps the entries as they are.
        KorvaneItemsControlItemBase* kept = c.combo->ItemModel().ItemAt(0);
        KorvaneDialog::SetWpfControlInitObject(*c.combo, Document());
        // Compares addresses, since a second fill would produce the same ids and go unnoticed in
        // an id comparison.
        EXPECT_EQ(c.combo->ItemModel().ItemAt(0), kept);
    }
}

TEST_F(AttributeCombosTest, AMissingValueGetsAnEntryOnlyWhenOneCanBeMade) {
    KorvaneFillingComboBox fillings;
    // Set before EndInit, after which the list is there. Without filling 0 it has 255 entries.
    fillings.SetWithZero(false);
    fillings.EndInit();
    ASSERT_EQ(fillings.ItemModel().Count(), 255);
    // Filling 7 is already listed, so no duplicate is added.
    fillings.EnsureItemExists(7);
    EXPECT_EQ(fillings.ItemModel().Count(), 255);
    // Outside the listed range an entry is made: filling 0 of a list without it, or 300.
    fillings.EnsureItemExists(0);
    EXPECT_EQ(fillings.ItemModel().Count(), 256);
    // Choosing a value that is not listed makes its entry too: the count goes from 256 to 257, and
    // the new entry is the selected one.
    fillings.SetCurrentValue(WPFInPlaceList::SelectedValueProperty, QVariant(300));
    EXPECT_EQ(fillings.ItemModel().Count(), 257);
    // SelectedID can be empty, so it is tested before it is dereferenced.
    ASSERT_TRUE(fillings.SelectedID());
    EXPECT_EQ(*fillings.SelectedID(), 300);

    // A list that makes no entries for missing values appends nothing, never an empty entry.
    KorvaneStringComboBox strings;
    strings.AddString(1, QStringLiteral("One"));
    strings.SetCurrentValue(WPFInPlaceList::SelectedValueProperty, QVariant(4));
    EXPECT_EQ(strings.ItemModel().Count(), 1);
    // Value 4 has no entry and none is made, so nothing is selected.
    EXPECT_EQ(strings.currentIndex(), -1);
    for (int row = 0; row < strings.ItemModel().Count(); ++row)
        EXPECT_TRUE(strings.ItemModel().ItemAt(row));
}

TEST_F(AttributeCombosTest, APenSuppliedByTheLayerIsDrawnFromTheLayerAndLocksTheCombo) {
    ExpectWarning(QStringLiteral("does not support raise"));
    FakeMaskWindow window;
    auto* combo = window.Add(new KorvaneLineThicknessComboBox);
    KorvaneDialog::SetWpfControlInitObject(*combo, Document());
    combo->setMinimumSize(160, 24);
    combo->SetCurrentValue(WPFInPlaceList::SelectedValueProperty, QVariant(1));
    window.Show();
    ASSERT_TRUE(WaitFor([&] { return combo->isVisible(); }));
    // Taken while the combo draws its own pen 1, to compare with the picture after the layer takes
    // over.
    const QImage own = combo->grab().toImage();

    int layerPen = 0;
    // Asks for the pen alone; the null pointers stand for attributes this test does not use.
    ASSERT_TRUE(LayerFunctions_GetLayerAttributes(1, &layerPen, nullptr, nullptr, nullptr));
    // The layer's pen must differ from the combo's own pen 1, or the two pictures could not be
    // told apart.
    ASSERT_NE(layerPen, 1);
    combo->SetHasOwnLayerNumber(true);
    combo->SetOwnLayerNumber(1); // the walls supply their pen
    // Called after both layer settings are in place: it works out the converted id from them and
    // disables the combo.
    combo->InvalidateVisualBecauseOfByLayer();
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(combo->GetValue(KorvaneByLayerComboBox::IsConvertedIDProperty));
    EXPECT_EQ(combo->GetValue(KorvaneByLayerComboBox::ConvertedIDProperty), layerPen);
    // Every entry draws the layer's pen, with its name.
    KorvaneItemsControlLineThicknessItem reference(layerPen);
    // Both previews are drawn at the same size, because QImage equality compares dimensions as
    // well as pixels.
    const QImage expected = KorvaneItemDelegate::DrawnPreview(reference, QSize(50, 18));
    for (int row = 0; row < combo->ItemModel().Count(); ++row) {
        auto* pen = dynamic_cast<KorvaneItemsControlLineThicknessItem*>(combo->ItemModel().ItemAt(row));
        ASSERT_TRUE(pen);
        // The entry draws the layer's pen whatever its own id is; the loop covers every row, not
        // just the selected one.
        EXPECT_EQ(pen->DrawnID(), layerPen);
        EXPECT_EQ(KorvaneItemDelegate::DrawnPreview(*pen, QSize(50, 18)), expected);
        EXPECT_FALSE(pen->ConvertedItemName().isEmpty());
    }
    const QImage byLayer = combo->grab().toImage();
    EXPECT_NE(byLayer, own);
    // The value stays the combo's own.
    EXPECT_EQ(combo->GetValue(WPFInPlaceList::SelectedValueProperty), QVariant(1));

    // A layer that does not supply the pen: the entries draw their own again; the combo stays locked,
    // as the same call never unlocks it.
    combo->SetOwnLayerNumber(4);
    combo->InvalidateVisualBecauseOfByLayer();
    EXPECT_FALSE(combo->GetValue(KorvaneByLayerComboBox::IsConvertedIDProperty));
    EXPECT_FALSE(combo->isEnabled());
    ALC_LayerValues_t record;
    record.layerNumber = 4;
    // This call, given a record for layer 4, does unlock the combo, unlike the one above.
    combo->InvalidateDataGridControlsVisualBecauseOfByLayer(true, record);
    EXPECT_TRUE(combo->isEnabled());
}

TEST_F(AttributeCombosTest, ACombosOwnLayerSettingsDecideWhetherTheLayerSuppliesItsValue) {
    KorvaneLineThicknessByLayerComboBox combo;
    KorvaneDialog::SetWpfControlInitObject(combo, Document());
    int layerPen = 0;
    ASSERT_TRUE(LayerFunctions_GetLayerAttributes(4, &layerPen, nullptr, nullptr, nullptr));
    // Layer 4 supplies no pen by its definition; the combo's own setting says it does.
    combo.SetValue(KorvaneLineThicknessByLayerComboBox::LayerNumberUsedProperty, 4);
    // The layer number alone is not enough: the setting that the layer supplies the pen is still
    // off.
    EXPECT_FALSE(combo.GetValue(KorvaneByLayerComboBox::IsConvertedIDProperty));
    combo.SetValue(KorvaneLineThicknessByLayerComboBox::IsLinePenUsedByLayerProperty, true);
    // Setting the property takes effect at once, with no invalidate call as in the test before.
    // The setting decides whether the layer's pen is used; the pen itself still comes from the
    // layer's attributes.
    EXPECT_TRUE(combo.GetValue(KorvaneByLayerComboBox::IsConvertedIDProperty));
    EXPECT_EQ(combo.GetValue(KorvaneByLayerComboBox::ConvertedIDProperty), layerPen);
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_EQ(combo.GetLayerNumber(), 4);
}

TEST_F(AttributeCombosTest, SeparatorsAndDisabledEntriesOfTheModelCountAsTheCombosOwn) {
    KorvaneStringComboBox combo;
    combo.AddString(1, QStringLiteral("One"));
    // Held by a unique_ptr, so the insertion can move ownership into the model.
    auto separator = std::make_unique<KorvaneItemsControlTextItem>(0, QString());
    separator->SetSeparatorType(SeparatorTypeEnum::SingleLine);
    // An insertion beyond the end lands at the end.
    EXPECT_EQ(combo.ItemModel().Insert(99, std::move(separator)), 1);
    combo.AddString(2, QStringLiteral("Two"));
    combo.AddString(3, QStringLiteral("Three"));
    // Rows are now One, the separator, Two and Three, so row 3 is Three.
    combo.ItemModel().ItemAt(3)->SetIsEnabled(false);
    // A null entry is refused with -1 and the rows stay as they were, which the row numbers below
    // rely on.
    EXPECT_EQ(combo.ItemModel().Insert(0, nullptr), -1);
    EXPECT_TRUE(combo.IsSeparatorItem(1));
    EXPECT_FALSE(combo.IsItemEnabled(3));
    // Without the separator, One is 0 and Two is 1, so this selects row 2, whose id is 2.
    combo.SelectBySeparatorFreeIndex(1);
    EXPECT_EQ(*combo.SelectedID(), 2);
    EXPECT_EQ(combo.GetDboxIndex(1, 0), 2); // native code counts no separators
    EXPECT_EQ(combo.GetItemValue(KorWenState::Value), 2.0);
    EXPECT_EQ(combo.ItemModel().RowOf(combo.ItemModel().ItemAt(2)), 2);
    // Removing One shifts Two from row 2 to row 1, and RowOf must answer with the new row.
    combo.ItemModel().Take(0);
    EXPECT_EQ(combo.ItemModel().RowOf(combo.ItemModel().ItemAt(1)), 1);
}

// The source side of the binding: the property name is the path used in the XAML, and its notify
// signal tells the binding that the value has changed.
class ColourModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int colour READ Colour WRITE SetColour NOTIFY ColourChanged)
public:
    int Colour() const { return m_colour; }
    void SetColour(int colour) {
        // An unchanged value emits no signal, so a two-way binding that writes the same number
        // back does not start another round.
        if (colour == m_colour)
            return;
        m_colour = colour;
        // Emitted after the member is set, so a listener that reads the property gets the new
        // colour.
        Q_EMIT ColourChanged();
    }
Q_SIGNALS:
    void ColourChanged();

private:
    // Starts at 3, so that the first selection must come from the model and not from a default.
    int m_colour = 3;
};

TEST_F(AttributeCombosTest, SelectedValueBindsBothWaysInAXamlDialog) {
    // The 256 table starts at colour 0, so row and colour agree: colour 3 is expected at index 3.
    const QByteArray xaml = "<Window xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" "
                            "xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" "
                            "xmlns:k=\"http://schemas.formloom.org/controls\">"
                            "<k:KorvaneColorComboBox x:Name=\"colours\" MaxColors=\"256\" "
                            "SelectedValue=\"{Binding colour}\"/></Window>";
    // Collects the elements by their x:Name, which is how the combo is found below.
    markup::XamlNameTable names;
    std::unique_ptr<QObject> root(markup::XamlReader::Load(xaml, {}, &names));
    ASSERT_TRUE(root);
    auto* combo = qobject_cast<KorvaneColorComboBox*>(names.value(QStringLiteral("colours")));
    ASSERT_TRUE(combo);
    ColourModel model;
    // The model is set on the root only; the combo inside it picks it up as inherited data
    // context, and the selection is there without running the event loop.
    ui::FrameworkElement::From(root.get())
        ->SetValue(ui::FrameworkElement::DataContextProperty, QVariant::fromValue<QObject*>(&model));
    ASSERT_TRUE(combo->SelectedID());
    EXPECT_EQ(*combo->SelectedID(), 3);
    EXPECT_EQ(combo->currentIndex(), 3);

    // From source to target: the notify signal alone moves the selection from 3 to 7.
    model.SetColour(7);
    EXPECT_EQ(*combo->SelectedID(), 7);

    auto* window = qobject_cast<QWidget*>(root.get());
    ASSERT_TRUE(window);
    // The combo needs a shown window to get the keyboard focus for the key press below.
    window->show();
    combo->setFocus();
    ASSERT_TRUE(WaitFor([&] { return combo->hasFocus(); }));
    // From target to source: Down moves from colour 7 to the next row, and the binding writes 8
    // into the model.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(model.Colour(), 8);
    window->hide();
}

} // namespace

#include "attribute_combos_test.moc"
