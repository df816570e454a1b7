#include "controls/combos/korvane_adaptive_combo_box.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using ComboType = KorvaneAdaptiveComboBox::KorvaneAdaptiveComboBox_Type;

class AdaptiveComboBoxTest : public FormloomTest {
protected:
    // Types `text` into the combo and presses Enter; whether the key was taken.
    static bool Enter(KorvaneAdaptiveComboBox& combo, const QString& text) {
        combo.setEditText(text);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&combo, &key);
        return key.isAccepted();
    }
    static QStringList Texts(const KorvaneAdaptiveComboBox& combo) {
        QStringList texts;
        for (int i = 0; const KorvaneAdaptiveComboBox::AdaptiveComboDataItem* entry = combo.EntryAt(i); ++i)
            texts.append(entry->Text);
        return texts;
    }
    ScopedKorvaneRunning m_running; // expressions are read by the host
};

TEST_F(AdaptiveComboBoxTest, EnterAddsValidEntriesOnceAndIsAlwaysTaken) {
    struct Case {
        ComboType type;
        const char* typed;
        bool added;
    };
    const Case cases[] = {{ComboType::IntType, "3*30", true}, {ComboType::IntType, "3*40", false},
                          {ComboType::IntType, "oak", false}, {ComboType::DoubleType, "2.5", true},
                          {ComboType::TextType, "Oak", true}, {ComboType::TextType, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        KorvaneAdaptiveComboBox combo;
        combo.SetComboBoxType(c.type);
        EXPECT_TRUE(Enter(combo, QString::fromLatin1(c.typed)));
        EXPECT_EQ(Texts(combo), c.added ? QStringList{QString::fromLatin1(c.typed)} : QStringList());
        if (c.added) {
            EXPECT_TRUE(Enter(combo, QString::fromLatin1(c.typed)));
            EXPECT_EQ(combo.count(), 1); // the same text stays one entry
        }
    }
    KorvaneAdaptiveComboBox text;
    text.SetMaxStringLength(3);
    bool outOfRange = false;
    int i = 0;
    double v = 0;
    EXPECT_FALSE(text.IsCorrectValue_ConvertString(QStringLiteral("Beech"), outOfRange, i, v));
    EXPECT_TRUE(outOfRange);
}

TEST_F(AdaptiveComboBoxTest, ARangeMustBeWideAndEntriesAreRemovedByText) {
    KorvaneAdaptiveComboBox combo;
    EXPECT_FALSE(combo.SetMinMax(5, 5));
    EXPECT_EQ(combo.GetMin(), 0.0);
    EXPECT_EQ(combo.GetMax(), 100.0);
    EXPECT_TRUE(combo.SetMinMax(-5, 5));
    combo.AddItem(QStringLiteral("a"));
    combo.AddItem(QStringLiteral("b"));
    EXPECT_FALSE(combo.RemoveItem(QStringLiteral("c")));
    EXPECT_TRUE(combo.RemoveItem(QStringLiteral("a")));
    EXPECT_FALSE(combo.RemoveItemAt(3));
    EXPECT_EQ(Texts(combo), QStringList{QStringLiteral("b")});
    EXPECT_EQ(combo.EntryAt(0)->ParentCombo, &combo);
}

TEST_F(AdaptiveComboBoxTest, AnEntrysDeleteButtonRemovesIt) {
    ExpectWarning(QStringLiteral("does not support (raise|grabbing the keyboard)"));
    KorvaneAdaptiveComboBox combo;
    combo.AddItem(QStringLiteral("Oak"));
    combo.AddItem(QStringLiteral("Ash"));
    combo.resize(200, 26);
    combo.show();
    ASSERT_TRUE(WaitFor([&] { return combo.isVisible(); }));
    combo.showPopup();
    QAbstractItemView* view = combo.view();
    ASSERT_TRUE(WaitFor([&] { return view->isVisible(); }));
    const QRect row = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      KorvaneAdaptiveComboBox::DeleteButtonRect(row).center());
    EXPECT_EQ(Texts(combo), QStringList{QStringLiteral("Ash")});
    combo.hidePopup();
}

TEST_F(AdaptiveComboBoxTest, StoredEntriesComeBackOnlyWhenSomeWereStored) {
    KorvaneAdaptiveComboBox typed;
    typed.SetComboBoxType(ComboType::DoubleType);
    typed.SetIgnoreDimFactor(true);
    typed.AddItem(QStringLiteral("2*3"), 6.0);
    EXPECT_EQ(typed.OnSaveToStorage(QStringLiteral("Items")).toStringList(),
              QStringList{QStringLiteral("2*3")});
    EXPECT_TRUE(typed.OnLoadFromStorage(QStringLiteral("Items"), QStringList{QStringLiteral("2*3")}));
    typed.LoadDataAfterInit();
    EXPECT_EQ(Texts(typed), QStringList{QStringLiteral("2*3")});
    EXPECT_FALSE(typed.OnSaveToStorage(QStringLiteral("Columns")).isValid());

    KorvaneAdaptiveComboBox host;
    host.AddItem(QStringLiteral("host"));
    host.LoadDataAfterInit(); // nothing stored
    EXPECT_TRUE(host.OnLoadFromStorage(QStringLiteral("Items"), QStringList{}));
    host.LoadDataAfterInit(); // an empty list stored
    EXPECT_EQ(Texts(host), QStringList{QStringLiteral("host")});

    KorvaneAdaptiveComboBox numbers;
    numbers.SetComboBoxType(ComboType::DoubleType);
    EXPECT_TRUE(numbers.OnLoadFromStorage(
        QStringLiteral("Items"),
        QStringList{QStringLiteral("1.5"), QStringLiteral("x"), QStringLiteral("2,5")}));
    numbers.LoadDataAfterInit();
    ASSERT_EQ(numbers.count(), 2);
    EXPECT_DOUBLE_EQ(*numbers.EntryAt(0)->DoubleValue, 1.5);
    EXPECT_DOUBLE_EQ(*numbers.EntryAt(1)->DoubleValue, 2.5);
}

} // namespace
