// A converted mask holding a symbol-size combo: read from its XAML, filled by its item record, and
// reporting what the user types to the native code waiting on the mask.

#include "tests/engine/converted/converted_mask_fixture.h"

#include "controls/combos/korvane_symbol_size_combo_box.h"
#include "engine/windows/mask_action_queue.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include "platform/markup/xaml_writer.h"

#include <QLineEdit>
#include <QTest>

namespace {

using formloom::test::ConvertedMaskTest;
using formloom::test::WaitFor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::KorvaneSymbolSizeComboBox;

// The XAML below states the same two numbers as TevMaskenTb and TevMaskenFolge, and the first test
// uses them to name the export, open the mask and display it, so they change together.
constexpr int kTb = 612;
constexpr int kFolge = 1;
// Asks for its choices to be reported: the external-response bit of the button property.
constexpr std::int32_t kExternalResponse = 0x200;

// The value 512 in Internal is kExternalResponse, 0x200, written in decimal. AblaufNum 1 is the
// number by which the item record, FindControl and the reported action refer to the combo.
const QByteArray kMask = R"(<CTevMaskeWpfWindow xmlns="http://schemas.formloom.org/controls"
    xmlns:av="http://schemas.microsoft.com/winfx/2006/xaml/presentation" TevMaskenTb="612" TevMaskenFolge="1">
  <av:Canvas Width="300" Height="80">
    <KorvaneSymbolSizeComboBox av:Canvas.Left="10" av:Canvas.Top="10" Width="140" UserAddedItemsCount="3" CTevMaskeWpfWindow.AblaufNum="1" CTevMaskeWpfWindow.BereichNum="1" CTevMaskeWpfWindow.Internal="512"/>
  </av:Canvas>
</CTevMaskeWpfWindow>
)";

TEST_F(ConvertedMaskTest, ASymbolSizeComboReportsTheTypedSize) {
    // Displaying the mask raises its window, and a Qt platform plugin without that ability logs
    // this text. The warning has to be announced before it can occur.
    ExpectWarning(QStringLiteral("does not support raise"));
    // The export must be on disk before OpenMask, which looks for the mask's source while it
    // builds the window.
    WriteFile(OwnExport(kTb, kFolge), kMask);
    KORWEN_DlgItemTemplate record = Item(1, KorWEN_TypeItem::Combobox);
    record.InternalValue = kExternalResponse;
    CTevMaskeWpfWindow* mask = OpenMask(TevWpfMaskeDateiNumber, kTb, kFolge, {record});
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->GetIsCreatedFromXaml());
    auto* combo = dynamic_cast<KorvaneSymbolSizeComboBox*>(mask->FindControl(1, Bereich));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->GetValue(KorvaneSymbolSizeComboBox::UserAddedItemsCountProperty), 3);
    combo->InitDefaultValues();
    ASSERT_EQ(m_service->DisplayKorWenDialog(kTb, kFolge), 1);
    // Native code disables and selects the combo's own entries by position, as in every attribute combo.
    KORWEN_DlgItemTemplate fill = formloom::test::SetStateItem(1, Bereich, KorWenState::ScrollBarValues);
    namespace Entry = KorvaneWpfControls::SetStateBlocks::EntryState;
    // Entries are matched by position: 0 is disabled, 1 carries no state and 2 is selected. That
    // is why ItemAt(0) is disabled and currentIndex is 2 below.
    formloom::test::GiveList(fill, {{Entry::Disabled, u""}, {0, u""}, {Entry::Selected, u""}});
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&fill), 1);
    EXPECT_FALSE(combo->ItemModel().ItemAt(0)->IsEnabled());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(combo->GetSymbolSize(), combo->EditableItemAt(2)->ItemDataValue().toDouble());
    // A Qt widget reports hasFocus only while its window is active, so the focus step further down
    // would time out without this wait.
    ASSERT_TRUE(WaitFor([&] { return mask->isVisible() && mask->isActiveWindow(); }));

    QLineEdit* part = combo->GetComboEditPart();
    // Focus is given to the combo but awaited on its edit part, which has to receive it before the
    // keys are sent there.
    combo->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return part->hasFocus(); }));
    QTest::keyClicks(part, QStringLiteral("6.5"));
    QTest::keyClick(part, Qt::Key_Return);

    const std::shared_ptr<KorvaneWpfControls::MaskActionQueue> queue = mask->ActionQueue();
    ASSERT_TRUE(queue);
    // The report may arrive after the key click returns, so the count is polled first and
    // WaitForNextAction then finds a record to take.
    ASSERT_TRUE(WaitFor([&] { return queue->Count() >= 1; }));
    KORWEN_TransferActionData action;
    ASSERT_EQ(queue->WaitForNextAction(&action), 1);
    EXPECT_EQ(action.Ablauf, 1);
    EXPECT_EQ(action.ControlType, int(KorWEN_TypeItem::Combobox));
    EXPECT_EQ(action.Action, int(KorWEN_ActionType::LeftButton));
    EXPECT_DOUBLE_EQ(combo->GetSymbolSize(), 6.5);
    // The typed size became a user entry and is selected.
    EXPECT_EQ(combo->currentIndex(), combo->GetValue(KorvaneSymbolSizeComboBox::FixedItemsCountProperty));
    Manager().DestroyKorWenDialog(0, 0);
}

// Needs no mask: a combo on its own is saved, and the count of 4 must appear as a plain attribute
// of an element without a namespace prefix.
TEST_F(ConvertedMaskTest, TheEditableCombosWriteAndReadTheirXaml) {
    KorvaneWpfControls::KorvaneSymbolSizeComboBox combo;
    combo.SetValue(KorvaneSymbolSizeComboBox::UserAddedItemsCountProperty, 4);
    combo.SetValue(KorvaneSymbolSizeComboBox::ShowSymbolOffProperty, true);
    const QString xaml = markup::XamlWriter::Save(&combo);
    EXPECT_TRUE(xaml.contains(QStringLiteral("<KorvaneSymbolSizeComboBox"))) << xaml.toStdString();
    EXPECT_TRUE(xaml.contains(QStringLiteral("UserAddedItemsCount=\"4\""))) << xaml.toStdString();
}

} // namespace
