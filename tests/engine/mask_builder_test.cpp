// Masks built from item records by the manager's hooks: each record's type picks its control class.
#include "engine/manager/c_korvane_win_dialogs.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/mask_control_factories.h"
#include "engine/manager/set_item_state_calls_cache.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::CWPFWindowHelper;

constexpr int kBereich = 1;
constexpr int kTb = 9;
constexpr int kFolge = 4;
constexpr int kLabelAblauf = 1;
constexpr int kButtonAblauf = 2;
constexpr int kCheckAblauf = 3;
// An item type with no control in the table.
constexpr auto kUnbuiltType = KorWEN_TypeItem::AttributeGrid;

class MaskBuilderTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        formloom::test::StartedFramework();
        m_service.reset(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
    }
    void TearDown() override {
        m_service.reset();
        while (CWPFWindowHelper::instance().GetTopWindow())
            CWPFDialogsManager::instance()->DestroyKorWenDialog(0, 0);
        SetItemStateCallsCache::DialogCacheItems::DestroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormloomTest::TearDown();
    }

    static KORWEN_DlgItemTemplate Item(int ablauf, KorWEN_TypeItem type, const wchar_t* text) {
        KORWEN_DlgItemTemplate item;
        item.Ablauf = std::uint16_t(ablauf);
        item.Bereich = kBereich;
        item.ItemType = int(type);
        item.Text = text;
        return item;
    }

    static CTevMaskeWpfWindow* Mask() {
        return dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetSpecificWindow(kTb, kFolge));
    }

    std::unique_ptr<IKorvaneWinDialogs> m_service;
};

TEST_F(MaskBuilderTest, TheTableKnowsTheBuiltKindsOnly) {
    using KorvaneWpfControls::MaskControlFactoryFor;
    // Each built kind gives a control that answers for the record's type family.
    const std::pair<KorWEN_TypeItem, KorWEN_TypeItem> kinds[] = {
        {KorWEN_TypeItem::Button, KorWEN_TypeItem::Button},
        {KorWEN_TypeItem::OwnerDrawButton, KorWEN_TypeItem::Button},
        {KorWEN_TypeItem::AnimationButton, KorWEN_TypeItem::Button},
        {KorWEN_TypeItem::Bitmapbutton, KorWEN_TypeItem::Button},
        {KorWEN_TypeItem::Checkbox, KorWEN_TypeItem::Checkbox},
        {KorWEN_TypeItem::Radiobutton, KorWEN_TypeItem::Radiobutton},
        {KorWEN_TypeItem::Static, KorWEN_TypeItem::Static},
        {KorWEN_TypeItem::Groupbox, KorWEN_TypeItem::Groupbox},
        {KorWEN_TypeItem::TabControl, KorWEN_TypeItem::TabControl},
        {KorWEN_TypeItem::Listbox, KorWEN_TypeItem::Listbox},
    };
    for (const auto& [type, answers] : kinds) {
        const auto factory = MaskControlFactoryFor(type);
        ASSERT_NE(factory, nullptr) << int(type);
        std::unique_ptr<QWidget> control(factory(Item(kButtonAblauf, type, L"x")));
        auto* legacy = dynamic_cast<KorvaneWpfControls::ITevMaskeWpfControl*>(control.get());
        ASSERT_NE(legacy, nullptr) << int(type);
        EXPECT_EQ(legacy->GetKorvaneType(), answers) << int(type);
    }
    EXPECT_EQ(MaskControlFactoryFor(kUnbuiltType), nullptr);
    EXPECT_EQ(MaskControlFactoryFor(KorWEN_TypeItem(-1)), nullptr);
}

TEST_F(MaskBuilderTest, RecordsBecomeRealControlsAndACheckBoxClickArrivesAsAnAction) {
    ExpectWarning(QStringLiteral("does not support raise"));
    ASSERT_EQ(m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, kTb, kFolge, nullptr, false), 1);
    KORWEN_DlgTemplate t;
    t.cx = 320;
    t.cy = 200;
    t.Title = L"Built";
    ASSERT_EQ(m_service->InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr), 1);
    for (KORWEN_DlgItemTemplate item :
         {Item(kLabelAblauf, KorWEN_TypeItem::Static, L"Length"),
          Item(kButtonAblauf, KorWEN_TypeItem::Button, L"Apply"),
          Item(kCheckAblauf, KorWEN_TypeItem::Checkbox, L"Mirror"), Item(4, kUnbuiltType, L"")})
        ASSERT_EQ(m_service->AddItemTmpKorWenDialog(&item), 1);
    m_service->AddDialogItemsCompleted();
    ASSERT_EQ(m_service->DisplayKorWenDialog(kTb, kFolge), 1);

    CTevMaskeWpfWindow* mask = Mask();
    ASSERT_NE(mask, nullptr);
    auto* label = qobject_cast<QLabel*>(mask->GetTevControl(kLabelAblauf, kBereich));
    auto* button = qobject_cast<QPushButton*>(mask->GetTevControl(kButtonAblauf, kBereich));
    auto* check = qobject_cast<QCheckBox*>(mask->GetTevControl(kCheckAblauf, kBereich));
    ASSERT_TRUE(label && button && check);
    EXPECT_EQ(label->text(), QStringLiteral("Length"));
    EXPECT_EQ(button->text(), QStringLiteral("Apply"));
    EXPECT_EQ(check->text(), QStringLiteral("Mirror"));
    EXPECT_EQ(mask->GetTevControl(4, kBereich), nullptr);
    ASSERT_TRUE(formloom::test::WaitFor([&] { return check->isVisible(); }));

    QTimer::singleShot(0, [check] { QTest::mouseClick(check, Qt::LeftButton); });
    KORWEN_TransferActionData action;
    ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
    EXPECT_EQ(action.Ablauf, kCheckAblauf);
    EXPECT_EQ(action.Bereich, kBereich);
    EXPECT_TRUE(check->isChecked());
}

} // namespace
