// The symbol-size and configurable scale combos over the host's predefined sizes, scale list and scale
// converter, typed into and picked from in a real window.

#include "controls/combos/korvane_configurable_scale_combo_box.h"
#include "controls/combos/korvane_symbol_size_combo_box.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/scales.h"
#include "include/tevkor/setting_values.h"
#include "include/tevkor/unit_settings.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using Combo = KorvaneEditComboBox;

// Covers the window functions that Qt's offscreen platform reports as unsupported; without it
// these warnings would be unexpected output in the tests that call Show.
const QString OffscreenLimits =
    QStringLiteral("does not support (raise|propagateSizeHints|grabbing the keyboard)");

double Data(const Combo& combo) {
    return combo.GetValue(Combo::SelectedItemDataProperty).toDouble();
}

class SizeAndScaleTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_window = std::make_unique<QWidget>();
        new QVBoxLayout(m_window.get());
    }
    void TearDown() override {
        // The combos go first, before the unit and the scale list they work with are switched
        // back.
        m_window.reset();
        // The build failure and the length unit are shared by the whole process. Resetting them
        // here rather than at the end of a test also covers tests that stop at a failed ASSERT.
        MAST_SetBuildFailsForTesting(false);
        SetHostLengthUnits(Korvane::Formatter::LU_Millimeter);
        FormloomTest::TearDown();
    }
    // Hands back the pointer with its own type, so the caller can use the methods of the derived
    // combo; the window owns the widget from here on.
    template <class T> T* Add(T* combo) {
        m_window->layout()->addWidget(combo);
        return combo;
    }
    void Show(Combo* combo) {
        ExpectWarning(OffscreenLimits);
        m_window->show();
        m_window->activateWindow();
        combo->setFocus(Qt::OtherFocusReason);
        // Waits for the inner edit part, as that is the widget that receives the typed keys.
        ASSERT_TRUE(WaitFor([&] { return combo->GetComboEditPart()->hasFocus(); }));
    }
    static void Type(Combo* combo, const QString& text) {
        QLineEdit* part = combo->GetComboEditPart();
        part->selectAll();
        QTest::keyClicks(part, text);
        QTest::keyClick(part, Qt::Key_Return);
    }
    std::unique_ptr<QWidget> m_window;
};

// Counts the visits of symbol-size combos, to show that accept reaches the overload for that
// class.
struct Visits : ITevMaskeWpfVisitor {
    int sizes = 0;
    void visit(KorvaneSymbolSizeComboBox&) override { ++sizes; }
};

TEST(ScaleConverterTest, ReadsAndWritesColonScales) {
    // The converter comes from a shared manager and is not owned by the test.
    ISettingValueConverter* converter =
        CConverterManager::GetInstance().GetConverter(DOUBLE_SCALE_WITH_COLON_DELIMITER);
    ASSERT_TRUE(converter);
    const struct {
        const wchar_t* text;
        bool reads;
        double value;
    } cases[] = {
        {L"1:100", true, 100.0},
        {L"1 : 2,5", true, 2.5},
        {L"200", true, 200.0},
        {L"2:1", true, 0.5},
        {L"1:100  Design drawing", true, 100.0},
        {L"1:0", false, 0},
        {L"0:5", false, 0},
        {L"abc", false, 0},
        {L"1:1e400", false, 0},
        {L"", false, 0},
    };
    // The value is the right side divided by the left: 1:100 gives 100 and 2:1 gives 0.5. A number
    // alone counts as the right side, so 200 gives 200. A comma works as the decimal sign, and a
    // description after the scale is ignored. Zero on either side, a number too large for a double
    // such as 1e400, and an empty text are refused.
    for (const auto& c : cases) {
        // The start value of -1 shows that a refused text leaves the setting untouched.
        CDoubleSetting setting(-1.0);
        EXPECT_EQ(converter->ConvertFromString(c.text, setting, nullptr), c.reads)
            << QString::fromWCharArray(c.text).toStdString();
        EXPECT_DOUBLE_EQ(setting.Get(), c.reads ? c.value : -1.0);
    }
    // Writing uses a point and no blanks, although reading also takes "1 : 2,5".
    EXPECT_EQ(converter->ConvertToString(CDoubleSetting(2.5), nullptr), L"1:2.5");
    EXPECT_EQ(converter->ConvertToString(CDoubleSetting(100.0), nullptr), L"1:100");
    // Zero is written as an empty text, since "1:0" could not be read back.
    EXPECT_EQ(converter->ConvertToString(CDoubleSetting(0.0), nullptr), L"");
}

TEST_F(SizeAndScaleTest, SymbolSizesFollowTheHostLengthUnit) {
    auto* combo = Add(new KorvaneSymbolSizeComboBox);
    combo->InitDefaultValues();
    const std::vector<double> metric = Korvane::PredefinedValuesManager::GetPredefinedValues(
        Korvane::PredefinedValuesManager::SymbolSizesMetric);
    // The expected count comes from the host's list rather than a fixed number, so the test still
    // holds when that list changes.
    ASSERT_EQ(combo->ItemModel().Count(), int(metric.size()));
    EXPECT_EQ(combo->GetValue(Combo::FixedItemsCountProperty), int(metric.size()));
    EXPECT_DOUBLE_EQ(combo->EditableItemAt(3)->ItemDataValue().toDouble(), metric[3]);
    EXPECT_EQ(combo->currentIndex(), -1);

    // A change of unit does not have to refill the combo by itself; the second InitDefaultValues
    // replaces the metric entries with the imperial ones.
    ASSERT_TRUE(SetHostLengthUnits(Korvane::Formatter::LU_InchDecimal));
    combo->InitDefaultValues();
    EXPECT_EQ(combo->ItemModel().Count(),
              int(Korvane::PredefinedValuesManager::GetPredefinedValues(
                      Korvane::PredefinedValuesManager::SymbolSizesImperialDecimal)
                      .size()));
    // The data stays in millimetres whatever the unit shown: a sixteenth of an inch is 25.4 / 16 =
    // 1.5875.
    EXPECT_NEAR(combo->EditableItemAt(0)->ItemDataValue().toDouble(), 25.4 / 16, 1e-9);
    combo->ClearItems();
    EXPECT_EQ(combo->ItemModel().Count(), 0);
    // The fixed count has to drop to 0 along with the entries; otherwise it would describe rows
    // that are gone.
    EXPECT_EQ(combo->GetValue(Combo::FixedItemsCountProperty), 0);

    Visits visits;
    combo->accept(visits);
    EXPECT_EQ(visits.sizes, 1);
    EXPECT_EQ(combo->GetText(), QStringLiteral("KorvaneSymbolSizeComboBox"));
    EXPECT_EQ(combo->GetKorvaneType(), KorWEN_TypeItem::Combobox);
}

TEST_F(SizeAndScaleTest, SymbolSizeIsSetTypedAndReadBack) {
    auto* combo = Add(new KorvaneSymbolSizeComboBox);
    combo->InitDefaultValues();
    // 2.5 is the entry in row 3, so setting the size also moves the selection.
    combo->SetSymbolSize(2.5);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(combo->GetSymbolSize(), 2.5);
    Show(combo);
    // Typed in the document's unit and checked against the limits by the edit box.
    Type(combo, "4.25");
    EXPECT_DOUBLE_EQ(combo->GetSymbolSize(), 4.25);
    EXPECT_DOUBLE_EQ(Data(*combo), 4.25);
    // 4.25 stands for no entry; the size is kept, but nothing is selected.
    EXPECT_EQ(combo->currentIndex(), -1);
    // A typed size that an entry stands for selects it, however the entry writes it.
    const int entries = combo->ItemModel().Count();
    Type(combo, "2.5");
    EXPECT_EQ(combo->currentIndex(), 3);
    // Matching an existing size must select it without adding a second entry.
    EXPECT_EQ(combo->ItemModel().Count(), entries);
    // Leaving keeps the picked size and its text.
    const QString shown = combo->GetComboEditPart()->text();
    auto* other = Add(new QLineEdit);
    other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(combo->currentIndex(), 3);
    // Losing the focus must not rewrite the text of the picked entry.
    EXPECT_EQ(combo->GetComboEditPart()->text(), shown);
    combo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return combo->GetComboEditPart()->hasFocus(); }));
    QLineEdit* part = combo->GetComboEditPart();
    part->selectAll();
    QTest::keyClicks(part, "x");
    double size = 0;
    // With an unreadable text the overload with an out parameter returns false, while the plain
    // one gives FallbackSymbolSize. Callers that must tell a real size from the fallback need the
    // first.
    EXPECT_FALSE(combo->GetSymbolSize(size));
    EXPECT_DOUBLE_EQ(combo->GetSymbolSize(), KorvaneSymbolSizeComboBox::FallbackSymbolSize);
    // Leaves a readable size in the box before the window is taken down.
    part->selectAll();
    QTest::keyClicks(part, "3");
}

TEST_F(SizeAndScaleTest, ScaleEntriesComeFromTheHostScaleList) {
    auto* combo = Add(new KorvaneConfigurableScaleComboBox);
    combo->SetValue(Combo::UserAddedItemsCountProperty, 2);
    // The scale is set before the window is shown, and the selection checked below has to end up
    // on the matching entry, 1:100 in row 6.
    combo->SetValue(Combo::SelectedItemDataProperty, 100.0);
    Show(combo);
    ASSERT_EQ(combo->ItemModel().Count(), get_MAST_anzahl_eintraege());
    EXPECT_EQ(combo->GetValue(Combo::FixedItemsCountProperty), combo->ItemModel().Count());
    EXPECT_EQ(combo->EditableItemAt(6)->Text(), QStringLiteral("1:100  Design drawing"));
    EXPECT_EQ(combo->EditableItemAt(4)->Text(), QStringLiteral("1:25"));
    // The id is one higher than the row here, so the two must not be mixed up.
    EXPECT_EQ(combo->EditableItemAt(6)->ID(), 7);
    EXPECT_EQ(combo->currentIndex(), 6);

    // A typed scale beyond the list joins the user block; a listed one does not.
    Type(combo, "1:75");
    // The combo stores the right side of the scale, 75, and not the text "1:75".
    EXPECT_DOUBLE_EQ(Data(*combo), 75.0);
    EXPECT_EQ(combo->ItemModel().Count(), get_MAST_anzahl_eintraege() + 1);
    // The comparison goes by value, so the blanks around the colon do not matter. A blank text
    // also counts as listed, which keeps it from being added.
    EXPECT_TRUE(combo->IsValueAlreadyOnItemsList(QStringLiteral("1 : 50")));
    EXPECT_TRUE(combo->IsValueAlreadyOnItemsList(QStringLiteral(" ")));
    EXPECT_FALSE(combo->IsValueAlreadyOnItemsList(QStringLiteral("1:60")));
    // 50.0004 is only 0.0004 away from the listed 50 and counts as the same scale, so the list
    // does not grow.
    combo->AddNewItem(QStringLiteral("1:50.0004"), true, false);
    EXPECT_EQ(combo->ItemModel().Count(), get_MAST_anzahl_eintraege() + 1);

    // Picking reads the entry's text through the converter.
    QTest::keyClick(combo->GetComboEditPart(), Qt::Key_Up);
    // The typed 1:75 sits right behind the host's scales; one step up from it is the last of them,
    // at count - 1.
    EXPECT_EQ(combo->currentIndex(), get_MAST_anzahl_eintraege() - 1);
    double picked = 0;
    // Reads the entry's text with the combo's own converter and compares the result with the
    // selected data, so no scale of the host list has to be written down here.
    ASSERT_TRUE(KorvaneConfigurableScaleComboBox::ConvertSelectedValueToDouble(
        combo->GetValue(Combo::ConverterGuidProperty), combo->EditableItemAt(combo->currentIndex())->Text(),
        picked));
    EXPECT_DOUBLE_EQ(Data(*combo), picked);
}

TEST_F(SizeAndScaleTest, AScaleListThatCannotBeBuiltGivesTheBasicScales) {
    // Has to be set before the combo is created and shown, so that the failure is in force when
    // the list is asked for; TearDown clears it.
    MAST_SetBuildFailsForTesting(true);
    auto* combo = Add(new KorvaneConfigurableScaleComboBox);
    combo->SetValue(Combo::SelectedItemDataProperty, 333.0);
    Show(combo);
    // The shorter built-in list takes the place of the host list, so the combo is never left empty
    // by the failure.
    ASSERT_EQ(combo->ItemModel().Count(), get_basicScaleDenominatorsCount());
    EXPECT_EQ(combo->EditableItemAt(0)->Text(), QStringLiteral("1:1"));
    EXPECT_EQ(combo->FixedItemDisplayInfos().front(), QStringLiteral("  "));
    // A value that is no listed scale shows in the text part without a selection.
    EXPECT_EQ(combo->currentIndex(), -1);
    // 333 stays the value and is written through as 1:333, although no entry stands for it.
    EXPECT_EQ(combo->GetComboEditPart()->GetTextFromEditBox(), QStringLiteral("1:333"));
}

} // namespace
