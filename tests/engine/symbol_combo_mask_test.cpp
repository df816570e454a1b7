// Symbol combos in a mask built from item records, as native code builds and drives it.

#include "controls/combos/korvane_symbol_combo_box.h"
#include "controls/combos/symbol_block_reader.h"
#include "include/formloom/wpf_dialog_id.h"
#include "tests/engine/document_mask_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/symbol_controls.h"

#include <QTest>
#include <QTimer>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

class SymbolComboMaskTest : public DocumentMaskBuildTest {
protected:
    // Symbol entries are drawn taller than text rows.
    static constexpr int SymbolRowHeight = 24;
};

TEST_F(SymbolComboMaskTest, ASymbolChoiceByKeyboardReachesNativeCodeAndSymbolsComeFromTheirRecords) {
    // One pattern covers the whole test, since showing the mask raises a window and the offscreen
    // platform answers that with a warning.
    ExpectWarning(QStringLiteral("does not support raise"));
    CTevMaskeWpfWindow* mask = Show(L"Symbols", {Combo(1, Type::IconCombo, 0, SymbolRowHeight),
                                                 Combo(2, Type::SymbolCombo, 40, SymbolRowHeight)});
    ASSERT_NE(mask, nullptr);
    auto* table = qobject_cast<KorvaneSymbolComboBox*>(mask->GetTevControl(1, Bereich));
    auto* listed = qobject_cast<KorvaneSymbolComboBox*>(mask->GetTevControl(2, Bereich));
    ASSERT_TRUE(table && listed);
    // Both item types end up as the same control class and differ in their source: the icon combo
    // is filled from the program's symbol table at once, while the symbol combo has no source
    // until a block arrives further down.
    EXPECT_EQ(table->SymbolSource(), SymbolResourceEnum::KorvaneSymbolTableRecource);
    EXPECT_EQ(listed->SymbolSource(), SymbolResourceEnum::No_SymbolRecourceUsed);
    EXPECT_EQ(table->GetValue(ui::FrameworkElement::HeightProperty), 24.0);

    // The symbol table's used slots, numbered from 1.
    int used = 0;
    // A slot whose intern number is 0 is unused and gets no entry, so the expected count comes
    // from the used slots and not from Count().
    for (int i = 0; i < KorvaneSymbolTable::Count(); ++i)
        used += KorvaneSymbolTable::GetInternNr(i) != 0 ? 1 : 0;
    EXPECT_EQ(table->ItemModel().Count(), used);

    // A value from native code chooses by id and is read back as the id.
    KORWEN_DlgItemTemplate value = SetStateItem(1, Bereich, State::Value);
    // Id 2 is also the starting point of the key press below: one step down from it has to give id
    // 3.
    GiveValue(value, 2);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&value), 1);
    EXPECT_EQ(table->SelectedID(), 2);
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(1, Bereich, State::Value), 2.0);

    // The user's choice is reported.
    ASSERT_TRUE(WaitFor([&] { return table->isVisible() && mask->isActiveWindow(); }));
    table->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return table->hasFocus(); }));
    // The wait below holds this thread, so the key press is queued first and is delivered once the
    // wait runs its event loop. Pressed directly, it would come before anyone waits.
    QTimer::singleShot(0, [table] { QTest::keyClick(table, Qt::Key_Down); });
    KORWEN_TransferActionData action;
    ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
    EXPECT_EQ(action.Ablauf, 1);
    EXPECT_EQ(action.Action, int(KorWEN_ActionType::LeftButton));
    EXPECT_EQ(table->SelectedID(), 3);
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(1, Bereich, State::Value), 3.0);

    // A symbol item gets its entries from the symbol block native code sends.
    KORWEN_DlgItemTemplate symbols = SetStateItem(2, Bereich, State::ScrollBarValues);
    // The block is a header of 16 bytes followed by two entries of EntrySize bytes. calloc leaves
    // the fields that are not written here at zero.
    constexpr std::size_t Bytes = 16 + 2 * SymbolBlockReader::EntrySize;
    auto* block = static_cast<char*>(std::calloc(1, Bytes));
    symbols.SecondBlock = block;
    // Offset 4 of the header holds the number of entries, and offset 12 says that the names stand
    // inside the entries.
    Put<std::int32_t>(block, 4, 2);
    Put<std::int32_t>(block, 12, SymbolBlockReader::InlineNames);
    for (int i = 0; i < 2; ++i) {
        char* entry = block + 16 + i * SymbolBlockReader::EntrySize;
        // Entry i has its id at offset 0 and its name at offset 20. For i = 1 that is id 12 and
        // "Down", which the checks on item 1 read back.
        Put<std::int32_t>(entry, 0, 11 + i);
        Put<std::int32_t>(entry, 4, 301 + i);
        PutText(entry, 20, i == 0 ? u"Up" : u"Down");
    }
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&symbols), 1);
    ASSERT_EQ(listed->ItemModel().Count(), 2);
    EXPECT_EQ(listed->ItemModel().ItemAt(1)->ID(), 12);
    EXPECT_EQ(listed->ItemModel().ItemAt(1)->ToString(), QStringLiteral("Down"));
}

} // namespace
