/*
 * Drives a shown KorvaneAdaptiveListBox through its edit box, item view, tool buttons and storage
 * hooks, and checks which entries it holds and selects afterwards. The tests get their list from
 * the fixture's Shown helper, which sets the list type before it adds texts and then waits for the
 * edit box, because the typing helper needs both a visible list and that box. Tests that read
 * numbers from text or use document resources keep a ScopedKorvaneRunning alive for their whole
 * body. Results are read back as item texts, IDs and row numbers, so row order matters throughout.
 */
#include "controls/edit/korvane_edit_box.h"
#include "controls/lists/adaptive_list_block.h"
#include "controls/lists/adaptive_list_index.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_items_control_filling_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/design_resources.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/toggle_button.h"

#include <QDir>
#include <QImage>
#include <QListView>
#include <QTest>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using Type = KorvaneAdaptiveListBox::ListBoxTypeEnum;
using Mode = KorvaneAdaptiveListBox::SelectionModeEnum;

class AdaptiveListBoxTest : public FormloomTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the standard types are registered before a test
        // body creates its first control.
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
    // A shown list of `type` holding `texts`.
    std::unique_ptr<KorvaneAdaptiveListBox> Shown(Type type, const QStringList& texts = {}) {
        // The caller owns the list. The wait below is an EXPECT, so a list whose edit box does not
        // appear in time is still returned, with the failure recorded.
        auto list = std::make_unique<KorvaneAdaptiveListBox>();
        list->SetListBoxType(type);
        for (const QString& text : texts)
            list->AddTextItem(text);
        list->resize(300, 240);
        list->show();
        EXPECT_TRUE(WaitFor([&] { return list->isVisible() && list->EditBox(); }));
        return list;
    }
    // Sends real key events, one press and release per character, so the list can react between
    // letters: for "ab" it sees "a" first and then "ab".
    static void TypeInto(KorvaneAdaptiveListBox& list, const QString& text) {
        KorvaneEditBox* edit = list.EditBox();
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(edit, text);
    }
    static ui::ToggleButton* Toggle(KorvaneAdaptiveListBox& list, const char* part) {
        return dynamic_cast<ui::ToggleButton*>(list.GetTemplateChild(QString::fromLatin1(part)));
    }
    // Rows are read from first to last, so comparing two results compares the order of the entries
    // as well as their texts.
    static QStringList Texts(const KorvaneAdaptiveListBox& list) {
        QStringList texts;
        for (int row = 0; row < list.ItemCount(); ++row)
            texts.append(KorvaneAdaptiveListBox::getItemText(list.ItemAt(row)));
        return texts;
    }
};

TEST_F(AdaptiveListBoxTest, TypingCompletesThePrefixExactlyOnlyWhileAdding) {
    struct Case {
        const char* name;
        bool adaptive;
        bool addChecked;
        QString selected;
    };
    // Both entries start with "ab" if case is ignored, but just "abd" does so exactly. With the
    // add toggle checked the exact match is completed; in the other two cases the first row,
    // "Abc", is taken although its first letter is a capital.
    const Case cases[] = {{"add toggle", true, true, QStringLiteral("abd")},
                          {"filter toggle", true, false, QStringLiteral("Abc")},
                          {"not adaptive", false, false, QStringLiteral("Abc")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = Shown(Type::SingleString, {QStringLiteral("Abc"), QStringLiteral("abd")});
        list->SetValue(KorvaneAdaptiveListBox::IsListBoxAdaptiveProperty, c.adaptive);
        list->SetCheckedButton(c.addChecked ? KorvaneAdaptiveListBox::AddButton
                                            : KorvaneAdaptiveListBox::FirstFilterButton);
        TypeInto(*list, QStringLiteral("ab"));
        EXPECT_EQ(list->GetText(), c.selected);
        EXPECT_EQ(list->EditBox()->text(), c.selected);
        // The two typed letters stay outside the selection and the completed tail is selected, so
        // the next key replaces the tail. For "abd" that tail is "d", for "Abc" it is "c".
        EXPECT_EQ(list->EditBox()->selectedText(), c.selected.mid(2));
    }
}

TEST_F(AdaptiveListBoxTest, BackspaceDoesNotCompleteAgain) {
    auto list = Shown(Type::SingleString, {QStringLiteral("Abc")});
    TypeInto(*list, QStringLiteral("a"));
    // One letter is enough for a completion, and the box takes over the spelling of the entry: "a"
    // turns into "Abc".
    EXPECT_EQ(list->EditBox()->text(), QStringLiteral("Abc"));
    QTest::keyClick(list->EditBox(), Qt::Key_Backspace); // takes the completed tail
    QTest::keyClick(list->EditBox(), Qt::Key_Backspace); // and the typed letter
    // The box is empty again here. Typing completes as before, so a backspace holds completion
    // back for its own edit and not for later keys.
    QTest::keyClicks(list->EditBox(), QStringLiteral("A"));
    EXPECT_EQ(list->EditBox()->text(), QStringLiteral("Abc"));
    QTest::keyClick(list->EditBox(), Qt::Key_Backspace);
    // The backspace removes the selected "bc" and leaves "A". If the list completed after this key
    // too, "Abc" would come straight back and the tail could not be deleted.
    EXPECT_EQ(list->EditBox()->text(), QStringLiteral("A"));
}

TEST_F(AdaptiveListBoxTest, EnterAddsTypedEntriesOnlyToAdaptiveValueLists) {
    struct Case {
        Type type;
        bool adaptive;
        const char* typed;
        bool added;
    };
    // The string, integer and double kinds take a typed entry when the list is adaptive. The
    // colour and line-thickness kinds refuse it even with the adaptive flag forced on.
    const Case cases[] = {{Type::SingleString, true, "Oak", true}, {Type::SingleInt, true, "12", true},
                          {Type::SingleDouble, true, "1.5", true}, {Type::SingleString, false, "Oak", false},
                          {Type::Color, true, "3", false},         {Type::LineThickness, true, "2", false}};
    ScopedKorvaneRunning running; // numbers are read by the host
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto list = Shown(c.type);
        // A resource list switches itself to non-adaptive; make it ask for input all the same.
        list->SetValue(KorvaneAdaptiveListBox::IsListBoxAdaptiveProperty, c.adaptive);
        // A resource list may already hold entries after it is shown, so growth is measured
        // against this count. It is also the row at which an added entry must appear, since new
        // entries go to the end.
        const int before = list->ItemCount();
        // The add toggle is checked in all cases, which leaves the type and the adaptive flag to
        // decide the outcome.
        list->SetCheckedButton(KorvaneAdaptiveListBox::AddButton);
        TypeInto(*list, QString::fromLatin1(c.typed));
        QTest::keyClick(list->EditBox(), Qt::Key_Return);
        EXPECT_EQ(list->ItemCount(), before + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(KorvaneAdaptiveListBox::getItemText(list->ItemAt(before)),
                      QString::fromLatin1(c.typed));
        }
    }
}

TEST_F(AdaptiveListBoxTest, StoredEntriesReplaceTheFilledOnesOnlyWhenSomeWereStored) {
    auto list = Shown(Type::SingleString, {QStringLiteral("host")});
    // Loading takes two steps: OnLoadFromStorage accepts or refuses the stored value, and
    // LoadItemDataAfterInit then brings accepted entries into the rows.
    list->LoadItemDataAfterInit(); // nothing stored
    EXPECT_EQ(Texts(*list), QStringList{QStringLiteral("host")});
    // A value of the wrong type is refused with false. An empty list is accepted with true, yet
    // the load after it still leaves the filled entries in place.
    EXPECT_FALSE(list->OnLoadFromStorage(QStringLiteral("Items"), QStringLiteral("not a list")));
    EXPECT_TRUE(list->OnLoadFromStorage(QStringLiteral("Items"), QStringList{}));
    list->LoadItemDataAfterInit(); // an empty list stored
    EXPECT_EQ(Texts(*list), QStringList{QStringLiteral("host")});
    EXPECT_TRUE(list->OnLoadFromStorage(QStringLiteral("Items"),
                                        QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    list->LoadItemDataAfterInit();
    EXPECT_EQ(Texts(*list), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Saving gives back the texts in row order, in the same form that loading takes. A key other
    // than "Items" yields an invalid value here.
    EXPECT_EQ(list->OnSaveToStorage(QStringLiteral("Items")).toStringList(), Texts(*list));
    EXPECT_FALSE(list->OnSaveToStorage(QStringLiteral("Columns")).isValid());
}

TEST_F(AdaptiveListBoxTest, StoredDimensionNumbersReadEitherDecimalMarkAndSkipTheRest) {
    ScopedKorvaneRunning running;
    auto list = Shown(Type::SingleDoubleDim);
    EXPECT_TRUE(list->OnLoadFromStorage(
        QStringLiteral("Items"),
        QStringList{QStringLiteral("1.5"), QStringLiteral("abc"), QStringLiteral("2,25")}));
    list->LoadItemDataAfterInit();
    // The text "abc" is dropped without leaving a gap, so "2,25" moves up to row 1. The count is
    // asserted because the next lines rely on both rows.
    ASSERT_EQ(list->ItemCount(), 2);
    EXPECT_DOUBLE_EQ(list->GetDoubleValueAt(0), 1.5);
    EXPECT_DOUBLE_EQ(list->GetDoubleValueAt(1), 2.25);
    EXPECT_DOUBLE_EQ(list->GetDoubleValueAt(5), 0.0); // outside the entries
}

TEST_F(AdaptiveListBoxTest, RecordEntriesThatAreNoNumbersAreNoPatterns) {
    ScopedKorvaneRunning running;
    auto list = Shown(Type::Pattern);
    AdaptiveListBlock block;
    block.entries = {{0, QStringLiteral(" 2"), 0}, {0, QStringLiteral("x"), 0}, {0, QStringLiteral("5"), 0}};
    void* data = AdaptiveListBlock::Write(block);
    list->PopulateIconList(data, AdaptiveListBlock::SizeFor(3));
    // The record is freed before the items are checked, so the list must have taken over what it
    // needs from it by the time PopulateIconList returns.
    std::free(data);
    ASSERT_EQ(list->ItemCount(), 2);
    // The leading blank in " 2" does no harm, while "x" gives no row at all: three record entries
    // become two rows with the IDs 2 and 5.
    EXPECT_EQ(list->ItemAt(0)->ID(), 2);
    EXPECT_EQ(list->ItemAt(1)->ID(), 5);
    // A refresh without a record keeps the record's entries.
    list->SetValue(KorvaneAdaptiveListBox::SymbolBehaviourProperty, 2);
    EXPECT_EQ(list->ItemCount(), 2);
}

TEST_F(AdaptiveListBoxTest, AFillingListWithoutZeroRunsFromOneTo255) {
    auto list = Shown(Type::Filling);
    // With zero included, the IDs 0 to 255 make 256 rows and row and ID are the same number.
    // Without zero all entries move up by one, so ID 1 is in row 0 and ID 255 in row 254.
    EXPECT_EQ(list->ItemCount(), 256);
    list->SetValue(KorvaneAdaptiveListBox::FillingWithZeroProperty, false);
    ASSERT_EQ(list->ItemCount(), 255);
    EXPECT_EQ(list->ItemAt(0)->ID(), 1);
    EXPECT_EQ(list->ItemAt(254)->ID(), 255);
    EXPECT_FALSE(list->GetValue(KorvaneAdaptiveListBox::IsListBoxAdaptiveProperty));
}

TEST_F(AdaptiveListBoxTest, ATextureThatCannotBeLoadedTakesTheFallback) {
    ScopedKorvaneRunning running;
    constexpr int Document = 73;
    // The surfaces below are registered under the same document number that the list receives in
    // its init object; with different numbers the list would not find them. The resources and the
    // array data are declared before the list, so they are destroyed after it and their addresses
    // stay valid for its whole life.
    KorvnDocumentResources resources(Document);
    ArrayData data(nullptr, &resources);
    const QString good = TempPath(QStringLiteral("oak.png"));
    QImage oak(4, 4, QImage::Format_RGB32);
    // A single colour makes the expected result exact, since a sample and an average of the
    // picture both give 200, 100, 0, and PNG stores it without loss.
    oak.fill(QColor(200, 100, 0));
    ASSERT_TRUE(oak.save(good));
    const QString broken = TempPath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    // Closing writes out the buffered bytes, so the file has its content on disk when the list
    // tries to load it as a picture.
    file.close();
    const auto surface = [](const QString& texture) {
        ResSurfaceDefinition s;
        s.textures[0] = texture.toStdWString();
        s.isDefault = false;
        return s;
    };
    SetSurfaceDefinition(Document, 1, surface(good));
    SetSurfaceDefinition(Document, 2, surface(broken));
    SetSurfaceDefinition(Document, 3, surface(TempPath(QStringLiteral("missing.png"))));
    SetSurfaceDefinition(Document, 4, surface(TempPath())); // a folder
    auto list = Shown(Type::Filling);
    list->OnInitObjectChanged(nullptr,
                              std::make_shared<const WpfControlInitObject>(Document, nullptr, &data));
    list->SetValue(KorvaneAdaptiveListBox::FillingWithTextureProperty, true);
    // Zero is still among the fillings here, so row and ID coincide and the ID can be used as the
    // row. The cast gives null for an item of another class, which the assertion below catches for
    // rows 1 and 4.
    const auto filling = [&](int id) {
        return dynamic_cast<KorvaneItemsControlFillingItem*>(list->ItemAt(id));
    };
    ASSERT_TRUE(filling(1) && filling(4));
    EXPECT_TRUE(filling(1)->ShowTextureColor());
    EXPECT_EQ(filling(1)->TextureColorFill(), QColor(200, 100, 0));
    EXPECT_FALSE(filling(1)->UnknownBitmap());
    // A file that is no image, a missing file and a folder all end in the same state: the fallback
    // mark is set and no texture colour is shown.
    for (int id : {2, 3, 4}) {
        EXPECT_TRUE(filling(id)->UnknownBitmap()) << id;
        EXPECT_FALSE(filling(id)->ShowTextureColor()) << id;
    }
    EXPECT_FALSE(filling(5)->UnknownBitmap()); // no surface: the plain filling
    ClearSurfaceDefinitions(Document);
}

TEST_F(AdaptiveListBoxTest, SeparatorFreeIndicesSkipSeparators) {
    auto list = Shown(Type::SingleString, {QStringLiteral("A"), QStringLiteral("-"), QStringLiteral("B")});
    list->ItemAt(1)->SetSeparatorType(SeparatorTypeEnum::SingleLine);
    // The rows are A, separator, B. Row 2 has one separator before it, so its index is 2 - 1 = 1,
    // and setting index 1 leads back to row 2.
    EXPECT_EQ(GetIndex_NoSeparatorInc(list.get(), 2), 1);
    SetSelectedIndex_NoSeparatorInc(list.get(), 1);
    EXPECT_EQ(list->GetText(), QStringLiteral("B"));
    EXPECT_EQ(GetSelectedIndex_NoSeparatorInc(list.get(), -1), 1);
    SetSelectedIndex_NoSeparatorInc(list.get(), 5); // beyond: nothing
    // An index beyond the entries leaves the selection alone, whereas -1, further down, clears it.
    EXPECT_EQ(list->SelectedIndex(), 2);
    list->SetSelectedIndex(1); // a separator cannot be chosen
    // The answer is -1 and not the earlier 1: after the attempt on the separator, "B" no longer
    // counts as selected.
    EXPECT_EQ(GetSelectedIndex_NoSeparatorInc(list.get(), -1), -1);
    list->SetSelectedIndex(2);
    SetSelectedIndex_NoSeparatorInc(list.get(), -1);
    EXPECT_EQ(list->SelectedIndex(), -1);
    // Multiple selection answers whether an entry is selected.
    list->SetSelectionMode(2);
    // In this mode the result is a flag and not an index: 1 for a selected entry, 0 for an
    // unselected one, and -1 when nothing is selected or the index is beyond the entries.
    EXPECT_EQ(GetSelectedIndex_NoSeparatorInc(list.get(), 0), -1); // nothing selected
    SetSelectedIndex_NoSeparatorInc(list.get(), 1, true);
    EXPECT_EQ(GetSelectedIndex_NoSeparatorInc(list.get(), 1), 1);
    EXPECT_EQ(GetSelectedIndex_NoSeparatorInc(list.get(), 0), 0);
    EXPECT_EQ(GetSelectedIndex_NoSeparatorInc(list.get(), 2), -1);
}

TEST_F(AdaptiveListBoxTest, ADoubleClickDoesNotSwallowTheNextChoice) {
    auto list = Shown(Type::SingleString, {QStringLiteral("Oak"), QStringLiteral("Ash")});
    QListView* view = list->ItemsView();
    ASSERT_TRUE(view);
    // The click positions come from the view's own row rectangles, so the test does not depend on
    // the row height.
    const QPoint first = view->visualRect(view->model()->index(0, 0)).center();
    const QPoint second = view->visualRect(view->model()->index(1, 0)).center();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(list->GetText(), QStringLiteral("Oak"));
    // This click follows the double click directly. If the handling of the double click left the
    // list ignoring input, the text would still be "Oak".
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list->GetText(), QStringLiteral("Ash"));
    EXPECT_EQ(list->EditBox()->text(), QStringLiteral("Ash")); // the choice was taken, not ignored
}

TEST_F(AdaptiveListBoxTest, ToolButtonsSelectAllNoneAndDeleteOutsideAMask) {
    auto list = Shown(Type::SingleString, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    list->SetSelectionMode(2);
    auto* all = qobject_cast<QAbstractButton*>(list->GetTemplateChild(u"ListBox_SelectAllButton"));
    auto* none = qobject_cast<QAbstractButton*>(list->GetTemplateChild(u"ListBox_SelectNoneButton"));
    auto* remove = qobject_cast<QAbstractButton*>(list->GetTemplateChild(u"ListBox_DeleteButton"));
    // Template parts are looked up by name, and the cast gives null for a missing part or one that
    // is no button, so the test stops here before using them.
    ASSERT_TRUE(all && none && remove);
    EXPECT_TRUE(all->isVisible());
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(list->SelectedRows().size(), 3u);
    QTest::mouseClick(none, Qt::LeftButton);
    EXPECT_TRUE(list->SelectedRows().empty());
    list->SetRowSelected(0, true);
    list->SetRowSelected(2, true);
    QTest::mouseClick(remove, Qt::LeftButton);
    // One click deletes both selected rows. Removing row 0 shifts "c" from row 2 to row 1, so "b"
    // alone remains just when the deletion allows for that shift.
    EXPECT_EQ(Texts(*list), QStringList{QStringLiteral("b")});
    // Single selection hides the select-all and select-none buttons.
    list->SetSelectionMode(1);
    EXPECT_FALSE(all->isVisible());
}

} // namespace
