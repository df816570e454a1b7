#include "tests/engine/windows/mask_window_support.h"
#include "tests/fixture/test_fixture.h"

#include "engine/windows/dialog_runtime_settings.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "legacy/forwarders/mask_item_access.h"

#include "platform/markup/xaml_reader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/standard_types.h"

#include <QCoreApplication>

namespace KorvaneWpfControls {
namespace {

using formloom::test::AddButton;
using formloom::test::NewMaskWindow;

class MaskWindowLookupTest : public formloom::test::FormloomTest {
protected:
    IMaskWindowHooks* previousHooks = &IMaskWindowHooks::Current();
    void SetUp() override {
        FormloomTest::SetUp();
        window = NewMaskWindow(5, 2);
    }
    void TearDown() override {
        IMaskWindowHooks::Install(previousHooks); // the framework's own, when installed
        CWPFWindowHelper::instance().Pop(window);
        delete window;
        FormloomTest::TearDown();
    }
    CTevMaskeWpfWindow* window = nullptr;
};

TEST_F(MaskWindowLookupTest, ControlsAreFoundByTheLowSixteenBitsOfTheirPair) {
    auto* wide = AddButton(*window, 0x10005, 3);
    auto* frame =
        AddButton(*window, CTevMaskeWpfWindow::OkButtonAblauf, CTevMaskeWpfWindow::FrameButtonBereich);
    const struct {
        int ablauf, bereich;
        QObject* expected;
    } cases[] = {
        {5, 3, wide},        {0x20005, 0x10003, wide}, {0x10005, 3, wide},
        {103, -1, frame}, // -1 is 65535 in 16 bits
        {103, 65535, frame}, {5, 4, nullptr},          {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CTevMaskeWpfWindow::GetLogicalTreeNode(c.ablauf, c.bereich), c.expected)
            << c.ablauf << "/" << c.bereich;
        EXPECT_EQ(window->GetTevControl(c.ablauf, c.bereich), c.expected) << c.ablauf << "/" << c.bereich;
    }
}

TEST_F(MaskWindowLookupTest, TheCacheFollowsControlsThatComeGoAndChangeTheirPair) {
    EXPECT_EQ(window->FindControl(8, 1), nullptr); // a definite miss first
    auto* later = AddButton(*window, 8, 1);
    EXPECT_EQ(window->FindControl(8, 1), later);

    CTevMaskeWpfWindow::SetAblaufNum(later, 9);
    EXPECT_EQ(window->FindControl(8, 1), nullptr);
    EXPECT_EQ(window->FindControl(9, 1), later);

    // The dialog bar replaced a frame button: once evicted, the next control with the pair is found.
    auto* first = AddButton(*window, 104, 65535);
    auto* second = AddButton(*window, 104, 65535);
    EXPECT_EQ(window->FindControl(104, 65535), first);
    window->MainCanvasForDialogItems()->RemoveChild(first);
    EXPECT_EQ(window->FindControl(104, 65535), second);
    window->EvictFromLookupCache(second);
    EXPECT_EQ(window->FindControl(104, 65535), second); // still in the window: found again by a search
}

TEST_F(MaskWindowLookupTest, BereichMinusOneFallsBackToTheDialogBar) {
    struct BarHooks : IMaskWindowHooks {
        QObject* DialogBarButton(CTevMaskeWpfWindow&, int type) override {
            return type == 103 ? &ok : nullptr;
        }
        QObject ok;
    } hooks;
    IMaskWindowHooks::Install(&hooks);
    EXPECT_EQ(CTevMaskeWpfWindow::GetLogicalTreeNode(103, -1), &hooks.ok);
    EXPECT_EQ(CTevMaskeWpfWindow::GetLogicalTreeNode(103, 65535), nullptr);
}

TEST_F(MaskWindowLookupTest, IdentityOfControlsAndTheirTextIds) {
    KORWEN_DlgItemTemplate item;
    item.ItemType = int(KorWEN_TypeItem::Button);
    const struct {
        int ablauf, bereich, textNumber, expectedTextId;
    } cases[] = {
        {7, 1, 12, (5 + 100) * 100000 + 12},
        {103, 65535, 0, 100460},
        {104, 65535, 0, 301435},
        {105, 65535, 0, 0},
    };
    for (const auto& c : cases) {
        formloom::test::MaskTestButton button(QStringLiteral("b"), 0, 0);
        item.Ablauf = std::uint16_t(c.ablauf);
        item.Bereich = std::uint16_t(c.bereich);
        item.TextNumber = c.textNumber;
        CTevMaskeWpfWindow::AssignData(&button, &item);
        EXPECT_EQ(CTevMaskeWpfWindow::GetLocalizedTextId(&button), c.expectedTextId) << c.ablauf;
        EXPECT_EQ(CTevMaskeWpfWindow::GetBereichNum(&button), c.bereich);
    }
    EXPECT_EQ(CTevMaskeWpfWindow::GetAblaufNum(nullptr), 0);
    EXPECT_TRUE(CTevMaskeWpfWindow::GetButtonText(nullptr).isEmpty());
}

TEST_F(MaskWindowLookupTest, RunTimeSettingsAreExchangedByBitMask) {
    DialogRuntimeSettings settings;
    const int initial[8] = {1, 2, 0, 1, 33, 5, 6, 7};
    settings.Initialise(initial);
    EXPECT_TRUE(settings.LeavingFlag());
    EXPECT_FALSE(settings.ExitFlag()); // only 1 is on
    EXPECT_EQ(settings.InitialFocusButtonID(), 33);

    const int change[8] = {0, 0, 0, 0, 44, 0, 0, 0};
    settings.Set(DialogRuntimeSettings::NextActionButton, change);
    EXPECT_EQ(settings.NextActionButtonID(), 44);
    EXPECT_EQ(settings.InitialFocusButtonID(), 33);
    EXPECT_TRUE(settings.LeavingFlag());

    int out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    settings.Get(DialogRuntimeSettings::Leaving | DialogRuntimeSettings::MaxButton, out);
    const int expected[8] = {1, 9, 9, 9, 9, 9, 6, 9};
    EXPECT_TRUE(std::equal(std::begin(out), std::end(out), std::begin(expected)));

    window->SetValue(CTevMaskeWpfWindow::TevMaskenNextActionButonProperty, 77);
    EXPECT_EQ(window->GetDialogRuntimeSettings()->NextActionButtonID(), 77);
    EXPECT_FALSE(window->SetTitleTextId(6)); // the factory stored one, from title text 1 of Tb 5
    EXPECT_EQ(window->GetTitleTextId(), 10500001);
}

TEST_F(MaskWindowLookupTest, TheTopMasksRectangleAndAControlsPlacementOnItsCanvas) {
    int rect[6] = {7, 7, 7, 7, 7, 7};
    ASSERT_EQ(CTevMaskeWpfWindow::GetDialogRectForTopWPFDialog(rect), 1);
    const int expected[6] = {0, 0, 500, 200, 500, 200}; // the factory's canvas, never narrower than 500
    EXPECT_TRUE(std::equal(std::begin(rect), std::end(rect), std::begin(expected)));

    auto* button = AddButton(*window, 3, 1);
    ui::Canvas::SetLeft(*button, 30);
    ui::Canvas::SetTop(*button, 40);
    button->SetValue(ui::FrameworkElement::WidthProperty, 80.0);
    button->SetValue(ui::FrameworkElement::HeightProperty, 24.0);
    const ActionRect placed = CTevMaskeWpfWindow::ControlsPlacement(button);
    EXPECT_EQ(placed.left, 30);
    EXPECT_EQ(placed.top, 40);
    EXPECT_EQ(placed.right, 110);
    EXPECT_EQ(placed.bottom, 64);

    CWPFWindowHelper::instance().Pop(window);
    EXPECT_EQ(CTevMaskeWpfWindow::GetDialogRectForTopWPFDialog(rect), 0);
    EXPECT_EQ(rect[2], 500); // left as it was
}

TEST_F(MaskWindowLookupTest, TheAttributeExchangeReachesControlsThroughTheirMaskWindow) {
    struct ItemHooks : IMaskWindowHooks {
        void UpdateControl(CTevMaskeWpfWindow&, const KORWEN_DlgItemTemplate& item) override {
            updated = item.Ablauf;
        }
        QString GetItemText(CTevMaskeWpfWindow&, QWidget& control) override {
            return control.property("text").toString();
        }
        int updated = 0;
    } hooks;
    IMaskWindowHooks::Install(&hooks);
    auto* inside = AddButton(*window, 12, 1, QStringLiteral("inside"));
    formloom::test::MaskTestButton outside(QStringLiteral("outside"), 12, 1);
    const auto access = NativeCallForwarders::MaskItemAccess();
    ASSERT_TRUE(access);

    KORWEN_DlgItemTemplate record;
    record.Ablauf = 12;
    EXPECT_TRUE(access->UpdateControl(*inside, record));
    EXPECT_EQ(hooks.updated, 12);
    EXPECT_EQ(access->GetItemText(*inside), QStringLiteral("inside"));
    EXPECT_FALSE(access->UpdateControl(outside, record)); // in no mask window
    EXPECT_TRUE(access->GetItemText(outside).isEmpty());
}

TEST_F(MaskWindowLookupTest, AConvertedMaskReadFromXamlFindsItsControls) {
    const QByteArray xaml = R"(<CTevMaskeWpfWindow xmlns="http://schemas.formloom.org/controls"
        xmlns:av="http://schemas.microsoft.com/winfx/2006/xaml/presentation" TevMaskenTb="8" TevMaskenFolge="4">
      <CTevMaskeWpfWindow.TevMaskenDialogRuntimeSettings>
        <DialogRuntimeSettings LeavingFlag="True" MaxButtonID="3"/>
      </CTevMaskeWpfWindow.TevMaskenDialogRuntimeSettings>
      <av:Grid>
        <av:Canvas>
          <av:Button CTevMaskeWpfWindow.AblaufNum="7" CTevMaskeWpfWindow.BereichNum="1" Content="Go"/>
        </av:Canvas>
      </av:Grid>
    </CTevMaskeWpfWindow>)";
    ui::RegisterStandardTypes();
    std::unique_ptr<QObject> loaded(markup::XamlReader::Load(xaml));
    auto* mask = qobject_cast<CTevMaskeWpfWindow*>(loaded.get());
    ASSERT_TRUE(mask);
    mask->RefreshMainCanvasForDialogItems();
    EXPECT_TRUE(mask->MainCanvasForDialogItems()->inherits("ui::Grid"));
    EXPECT_EQ(mask->GetTevMaskenTb(), 8);
    EXPECT_EQ(mask->GetDialogRuntimeSettings()->MaxButtonID(), 3);
    EXPECT_TRUE(mask->GetDialogRuntimeSettings()->LeavingFlag());
    QObject* go = mask->FindControl(7, 1);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->property("text").toString(), QStringLiteral("Go"));
}

} // namespace
} // namespace KorvaneWpfControls
