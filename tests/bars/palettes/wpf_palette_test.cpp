/*
 * Tests the palette that hosts a stack of contents, from the bare palette up to the strategies
 * that show contents through a palette manager. Some tests build a palette on a hidden holder
 * window and attach, detach and close contents directly; others install a fake manager and let
 * strategies find or make the palette in it. Attaching pushes a content with a callback for its
 * last words, detaching pops the top one, and breadcrumbs, help and scroll position follow the
 * stack. Callbacks and contents are locals of the tests, so entries must leave the palette before
 * those locals are used no more. The last tests cover the view model, the content base and the
 * callback interfaces.
 */
#include "bars/palettes/gui_object_closed_args.h"
#include "bars/palettes/korvane_palette_content_base.h"
#include "bars/palettes/palette_container_page_view_model.h"
#include "bars/palettes/palette_for_wpf_content.h"
#include "engine/dialogs/palette_strategy_for_native_controller.h"
#include "include/formloom/palette_callbacks.h"
#include "include/formloom/wpf_dialog_native_controller_options.h"
#include "platform/runtime/exceptions.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <QWidget>

#include <stdexcept>

namespace {

using WpfGuiHelpers::KorvanePaletteContentBase;
using WpfGuiHelpers::PaletteForWPFContent;

// A content with its own code name and the numbers the palette reads.
class Content : public KorvanePaletteContentBase {
public:
    // An empty title falls back to the code name, so Content("A") shows up as the breadcrumb "A".
    explicit Content(QString code, const QString& title = {}, int help = 0) : m_code(std::move(code)) {
        PaletteTitle = title.isEmpty() ? m_code : title;
        HelpId = help;
    }
    QString GuiObjectCodeName() const override { return m_code; }

private:
    QString m_code;
};

// The host's side as the palettes need it: containers holding one palette each, whose window is made in a
// hidden holder; `pages` false makes windows without asking the palette (no container page).
class FakeManager final : public ITevPaletteManager {
public:
    // Installs itself as the process-wide manager and keeps the one it replaced. Fakes must
    // therefore be destroyed in the reverse order of their creation, or an older pointer would be
    // put back too soon.
    explicit FakeManager(bool pages = true) : m_pages(pages) {
        m_holder.resize(200, 300);
        m_holderWindow = win::CreateWindowForWidget(&m_holder);
        m_previous = SetPaletteManagerInstance(this);
    }
    // Runs before the members are destroyed, so the instance is switched back while the holder
    // window still exists.
    ~FakeManager() override { SetPaletteManagerInstance(m_previous); }

    ITevPalette* palette = nullptr;
    int removed = 0;
    HWND Window() const { return m_holderWindow; }
    // Keeps the container id of the latest ShowPaletteContainer call as a copy, so a test can read
    // it after the caller's string is gone.
    std::wstring shownIn;

    int GetContainerCount() override { return 1; }
    // Stores the pointer and reports whether it was non-null. There is one slot, so a further
    // palette would replace the one held.
    bool AddPalette(ITevPalette* p) override { return (palette = p) != nullptr; }
    // With m_pages false the palette's CreateControl is never called and the answer is false,
    // which is how a palette ends up without its page.
    bool CreatePaletteWindow(ITevPalette* p) override { return m_pages && p->CreateControl(m_holderWindow); }
    void ShowPaletteContainer(const wchar_t* uuid, bool, bool) override { shownIn = uuid; }
    void HidePaletteContainer(const wchar_t*, bool) override {}
    // The pointer converts to bool: the container counts as visible for as long as it holds a
    // palette, whatever id is asked for.
    bool IsPaletteContainerVisible(const wchar_t*) override { return palette; }
    bool SaveLayout() override { return true; }
    bool LoadLayout() override { return true; }
    bool HasPaletteContainerWindow(const wchar_t*) override { return palette; }
    HWND GetPaletteContainerWindow(const wchar_t*) override { return m_holderWindow; }
    bool IsFocusInPaletteContainer(const wchar_t*) override { return false; }
    void FocusPaletteContainer(const wchar_t*) override {}
    // A palette other than the held one is ignored and not counted. The control is destroyed
    // before the slot is cleared, so the palette drops its window while it is still registered
    // here.
    void RemovePalette(ITevPalette* p) override {
        if (p != palette)
            return;
        p->DestroyControl();
        palette = nullptr;
        ++removed;
    }
    const wchar_t* GetActivePaletteContainer() override { return nullptr; }
    bool IsPaletteContainerFloating(const wchar_t*) override { return false; }
    void SetPaletteContainerFloating(const wchar_t*, bool) override {}
    int GetPaletteCount(const wchar_t*) override { return palette ? 1 : 0; }
    bool HasHelpButtons() override { return false; }
    void EnablePaletteContainer(const wchar_t*, bool) override {}
    void CloseAllPaletteContainers() override {}
    void ShowHidePaletteContainer(const wchar_t*, bool, bool) override {}
    bool IsPaletteContainerHiddenTemporarily(const wchar_t*) override { return false; }
    int GetTemporaryHideCount() override { return 0; }
    void UpdatePaletteContainerFrame(const wchar_t*) override {}
    const wchar_t* GetPaletteContainerTitle(const wchar_t*) override { return nullptr; }
    int GetPaletteContainerHelpID(const wchar_t*) override { return 0; }
    // Hands out the held palette for any container id; through this a second strategy can come
    // upon the palette that the first one made.
    ITevPalette* GetPaletteOfContainer(const wchar_t*) override { return palette; }
    void RegisterPaletteObserver(ITevPaletteObserver*, const wchar_t*) override {}
    void UnregisterPaletteObserver(ITevPaletteObserver*, const wchar_t*) override {}

private:
    bool m_pages;
    QWidget m_holder;
    HWND m_holderWindow = nullptr;
    ITevPaletteManager* m_previous = nullptr;
};

// Lists the titles from the bottom of the stack to the top, and gives an empty list when the
// palette has no view model.
std::vector<QString> Breadcrumbs(PaletteForWPFContent& palette) {
    std::vector<QString> titles;
    if (palette.ViewModel()) {
        for (const auto& item : palette.ViewModel()->BreadcrumbItems())
            titles.push_back(item.Title);
    }
    return titles;
}

class WpfPaletteTest : public formloom::test::FormloomTest {
protected:
    // The holder widget is destroyed before the base class tears down its own state.
    void TearDown() override {
        holder.reset();
        FormloomTest::TearDown();
    }
    // A palette with its page, made the way a manager makes it.
    std::shared_ptr<PaletteForWPFContent> NewPalette() {
        // The result of CreateControl is not passed on, so a test that depends on the page checks
        // IsValid(). The holder is a fixture member because the window has to outlast the
        // palette's control; a second call in one test would replace it under the first palette.
        auto palette = std::make_shared<PaletteForWPFContent>();
        holder = std::make_unique<QWidget>();
        holderWindow = win::CreateWindowForWidget(holder.get());
        palette->CreateControl(holderWindow);
        return palette;
    }
    std::unique_ptr<QWidget> holder;
    HWND holderWindow = nullptr;
};

TEST_F(WpfPaletteTest, StackedContentsGiveBreadcrumbsFrameAndHelpAndComeBackOnDetach) {
    auto palette = NewPalette();
    ASSERT_TRUE(palette->IsValid()) << "the container page is loaded by name";
    EXPECT_EQ(QString::fromWCharArray(palette->GetContainerUUID()),
              QStringLiteral("88B676A7-A643-4ed0-82FC-9A46F49972BA"));
    Content first(QStringLiteral("First"), QStringLiteral("Walls"), 11);
    // Set apart from the help ids 11 and 12, so that the later GetHelpID() check shows which
    // number was picked.
    first.ContextHelpId = 501;
    Content second(QStringLiteral("Second"), QStringLiteral("Layers"), 12);
    // The callbacks add 1 and 10, so the sum tells which of them ran: 10 is the second alone, 11
    // is both once.
    int lastWords = 0;
    palette->AttachWpfContent(&first, [&] { lastWords += 1; });
    // Set before the second content arrives: attaching that one starts it at 0.0, and detaching it
    // brings 40.0 back for the first.
    palette->ViewModel()->SetPaletteContentScrollVerticalOffset(40.0);
    palette->AttachWpfContent(&second, [&] { lastWords += 10; });
    EXPECT_EQ(Breadcrumbs(*palette), (std::vector<QString>{"Walls", "Layers"}));
    EXPECT_FALSE(second.IsMasterPalette);
    EXPECT_TRUE(second.PaletteFrameTitle().isNull());
    EXPECT_EQ(QString::fromWCharArray(palette->GetName()), QStringLiteral("Walls"))
        << "no frame title: the first stays";
    // The number is the first content's ContextHelpId, although the second content is on top with
    // a HelpId of 12.
    EXPECT_EQ(palette->GetHelpID(), 501);
    EXPECT_EQ(palette->ViewModel()->PaletteContentScrollVerticalOffset(), 0.0);

    palette->DetachWpfContent();
    EXPECT_EQ(lastWords, 10);
    EXPECT_EQ(Breadcrumbs(*palette), std::vector<QString>{"Walls"});
    EXPECT_EQ(palette->ViewModel()->CurrentWpfContent(), &first);
    EXPECT_EQ(palette->ViewModel()->PaletteContentScrollVerticalOffset(), 40.0)
        << "the scroll position comes back";
    // One content is left for three calls. The first call runs its callback, 10 + 1 = 11, and the
    // other two find the stack empty.
    palette->DetachWpfContent();
    palette->DetachWpfContent();
    palette->DetachWpfContent();
    EXPECT_EQ(lastWords, 11) << "an empty stack detaches nothing";
    EXPECT_FALSE(palette->HasAnyWpfContent());
    // With no content left, a broadcast must simply return, also when it is repeated.
    palette->BroadcastAboutCloseWpfContent();
    palette->BroadcastAboutCloseWpfContent();
    palette->DestroyControl();
}

TEST_F(WpfPaletteTest, ClosingAsksTheTopContentAndTheCloseBroadcastSkipsAMissingParent) {
    auto palette = NewPalette();
    Content only(QStringLiteral("Only"));
    std::vector<QString> closed;
    // The signal carries its arguments in a QVariant, so they are unpacked to GuiObjectClosedArgs
    // before the name is read.
    QObject::connect(&only, &Content::GuiObjectClosed, [&](const QVariant& v) {
        closed.push_back(v.value<WpfGuiHelpers::GuiObjectClosedArgs>().GuiObjectCodeName);
    });
    int lastWords = 0;
    palette->AttachWpfContent(&only, [&] { ++lastWords; });
    // The palette asks this function of the top content first; its refusal ends the close before
    // the last words are run.
    only.CanBeClosed = [] { return false; };
    EXPECT_FALSE(palette->CanBeClosed());
    EXPECT_EQ(lastWords, 0) << "a refused close runs no last words";
    // An empty function counts as consent, so the close is allowed and the callback runs for the
    // first time.
    only.CanBeClosed = nullptr;
    EXPECT_TRUE(palette->CanBeClosed());
    EXPECT_EQ(lastWords, 1);

    // Agreeing to close left the content attached, which is why detaching runs the same callback a
    // second time.
    palette->DetachWpfContent();
    EXPECT_EQ(lastWords, 2) << "detaching runs the content's last words";
    palette->BroadcastAboutCloseWpfContent(); // no parent below the only content
    // Detaching and the broadcast together tell of the closed content once, not twice.
    EXPECT_EQ(closed, std::vector<QString>{"Only"});

    // The window goes with the contents' callbacks, so none runs afterwards.
    palette->AttachWpfContent(&only, [&] { lastWords += 100; });
    // Had the callback run, lastWords would be 102. It stays 2 through DestroyControl and the
    // later detach, as the entry is dropped without calling it.
    palette->DestroyControl();
    EXPECT_FALSE(palette->HasAnyWpfContent());
    palette->DetachWpfContent();
    EXPECT_EQ(lastWords, 2);
    EXPECT_FALSE(palette->IsValid());
}

TEST_F(WpfPaletteTest,
       LayoutSectionsThatAreNoPlainNamesAreRefusedAndStandaloneContainersIgnoreTheCloseButton) {
    auto palette = NewPalette();
    EXPECT_TRUE(palette->LoadLayoutDependentSettings(L"PaletteLayout", nullptr));
    EXPECT_EQ(palette->RegistryPath(), QStringLiteral("Software\\Tevrand\\Korvane\\PaletteLayout"));
    // A refused section also clears the path set by the load above, so the old layout's path is
    // not kept by mistake.
    EXPECT_FALSE(palette->SaveLayoutDependentSettings(L"..\\..\\Software\\Other", nullptr));
    EXPECT_TRUE(palette->RegistryPath().isEmpty());
    // A null section name is refused like a bad one.
    EXPECT_FALSE(palette->LoadLayoutDependentSettings(nullptr, nullptr));

    Content only(QStringLiteral("Only"));
    int requests = 0;
    QObject::connect(&only, &Content::CloseRequest, [&] { ++requests; });
    // An empty callback is allowed for a content that has no last words.
    palette->AttachWpfContent(&only, {});
    palette->OnPaletteAction(PaletteAction_CloseButton, nullptr, nullptr);
    EXPECT_EQ(requests, 1);
    // The content is asked to close for the close button's action and not for other actions, so
    // the count stays at 1.
    palette->OnPaletteAction(PaletteAction_Shown, nullptr, nullptr);
    EXPECT_EQ(requests, 1);
    // Destroying the control empties the stack as well, so the same content has to be attached
    // again below.
    palette->DestroyControl();
    // The alternative container id is set while the palette has no control, and the new control is
    // then made in the same holder window.
    palette->SetAlternativePaletteContainerUUID(L"0B3A5E21-6C1D-4F8A-9E27-5D4C3B2A1F01");
    palette->CreateControl(holderWindow);
    palette->AttachWpfContent(&only, {});
    palette->OnPaletteAction(PaletteAction_CloseButton, nullptr, nullptr);
    EXPECT_EQ(requests, 1) << "a standalone container closes itself";
    palette->DestroyControl();
}

TEST_F(WpfPaletteTest, StrategiesShareTheirPaletteAndEachRemovesOnlyItsOwnContent) {
    // Declared before the contents and strategies, so it is destroyed after them: a strategy that
    // dies at the end of the test still finds a manager and its content.
    FakeManager manager;
    Content a(QStringLiteral("A")), b(QStringLiteral("B"));
    auto first = std::make_unique<PaletteStrategyForNativeController>();
    auto second = std::make_unique<PaletteStrategyForNativeController>();
    first->Init(nullptr, &a);
    second->Init(nullptr, &b);
    ASSERT_TRUE(first->Show(nullptr, nullptr));
    ASSERT_TRUE(second->Show(nullptr, nullptr));
    EXPECT_TRUE(first->OwnsPalette());
    EXPECT_FALSE(second->OwnsPalette()) << "the second finds the palette in the container";
    // Taken as a raw pointer while the first strategy lives, then used after that strategy is gone
    // to show that the palette stays.
    auto* palette = static_cast<PaletteForWPFContent*>(first->Palette());
    EXPECT_EQ(Breadcrumbs(*palette), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(second->GetHWND(), manager.Window()) << "the window the container shows the content in";

    // The first's content leaves from below the top; the top stays.
    EXPECT_TRUE(first->Close());
    // Close goes by the strategy's own content and not by the top of the stack; popping the top
    // would have removed B instead.
    EXPECT_EQ(palette->TopContent(), &b);
    EXPECT_EQ(Breadcrumbs(*palette), std::vector<QString>{"B"});
    // Shown twice and then gone: the strategy that made the palette dies, the palette lives on.
    ASSERT_TRUE(first->Show(nullptr, nullptr));
    // Showing twice gives the strategy more than one entry to clean up, which a removal that stops
    // at the first match would not manage.
    ASSERT_TRUE(first->Show(nullptr, nullptr));
    first.reset();
    EXPECT_EQ(manager.palette, palette);
    EXPECT_EQ(Breadcrumbs(*palette), std::vector<QString>{"B"}) << "a dying strategy removes all its entries";
    // CanBeClosed() runs the top entry's callback, so an entry left behind by the destroyed
    // strategy would call into freed memory here.
    EXPECT_TRUE(palette->CanBeClosed()) << "no callback reaches the strategy that went";
    EXPECT_TRUE(second->Close());
    // The second strategy did not make the palette, yet its Close takes the last content out and
    // so causes the removal.
    EXPECT_EQ(manager.palette, nullptr) << "the empty palette leaves the manager";
    EXPECT_EQ(manager.removed, 1);
}

TEST_F(WpfPaletteTest, WithoutContainerPageOrManagerAStrategyShowsNothing) {
    Content a(QStringLiteral("A"));
    PaletteStrategyForNativeController strategy;
    strategy.Init(nullptr, &a);
    // No fake manager exists yet, and the calls that follow must answer with false, null or no
    // value instead of failing.
    EXPECT_FALSE(strategy.Show(nullptr, nullptr)) << "no palette manager";
    EXPECT_FALSE(strategy.Close());
    EXPECT_FALSE(strategy.Hide());
    EXPECT_FALSE(strategy.IsFocusInside());
    EXPECT_EQ(strategy.GetHWND(), nullptr);
    EXPECT_FALSE(strategy.ShowModal(nullptr).HasValue());
    {
        // The block ends this fake's life before the next one is made, so the previous instance is
        // back in place in between.
        FakeManager noPages(false);
        EXPECT_FALSE(strategy.Show(nullptr, nullptr)) << "a palette without page is no shown palette";
        // After the failed Show no palette stays behind in the manager.
        EXPECT_EQ(noPages.palette, nullptr);
        EXPECT_FALSE(strategy.ShowModal(nullptr).HasValue());
        // With a manager present, closing when nothing is attached counts as success, whereas the
        // same call without a manager gave false.
        EXPECT_TRUE(strategy.Close()) << "nothing attached";
    }
    FakeManager manager;
    WpfDialogNativeControllerOptions modal;
    // The modal container's id in the options is what selects the modal palette options and rules
    // out docking in the checks below.
    modal.ShowOptions.PaletteContainerUuid = szTevModalPaletteContainerUUID;
    ASSERT_TRUE(strategy.Show(nullptr, &modal));
    auto* palette = static_cast<PaletteForWPFContent*>(strategy.Palette());
    EXPECT_EQ(palette->GetPaletteOptions(), PaletteForWPFContent::ModalPaletteOptions);
    EXPECT_FALSE(palette->CanBeDockedToSide(PaletteDock_Left));
    EXPECT_EQ(manager.shownIn, std::wstring(szTevModalPaletteContainerUUID));
    EXPECT_TRUE(strategy.Close());
    // The palette is read after Close while the strategy that made it is still in scope.
    EXPECT_EQ(QString::fromWCharArray(palette->GetContainerUUID()),
              QStringLiteral("88B676A7-A643-4ed0-82FC-9A46F49972BA"))
        << "closing the last content clears the alternative container";
}

TEST_F(WpfPaletteTest, TheViewModelsSearchAndBreadcrumbsAndTheContentBase) {
    WpfGuiHelpers::PaletteContainerPageViewModel model;
    model.NavigateForward(QStringLiteral("Wall"));
    model.NavigateForward(QStringLiteral("Material"));
    EXPECT_EQ(model.BreadcrumbTooltip(), QStringLiteral("Wall\\Material"));
    // Opens the search input, so the next two navigations can show when it stays and when it
    // closes.
    model.ShowSearchFilterCommand()->Execute({});
    model.SetSearchString(QStringLiteral("brick"));
    model.NavigateForward(QStringLiteral("Layers"), true);
    EXPECT_TRUE(model.IsSearchInputVisible()) << "kept open on request";
    // Without the second argument, navigating closes the search input and empties its text.
    model.NavigateForward(QStringLiteral("Colour"));
    EXPECT_FALSE(model.IsSearchInputVisible());
    EXPECT_EQ(model.SearchString(), QString(""));
    // Four entries lose "Colour" by going back and "Wall" by index 0; index 7 is out of range and
    // changes nothing, which leaves Material and Layers.
    model.NavigateBackward();
    model.RemoveBreadcrumbAt(0);
    model.RemoveBreadcrumbAt(7);
    EXPECT_EQ(model.BreadcrumbTooltip(), QStringLiteral("Material\\Layers"));

    KorvanePaletteContentBase plain;
    EXPECT_EQ(plain.PaletteIconId, -1);
    EXPECT_EQ(plain.ContextHelpId, -1);
    // The base has no code name of its own, so a content must override this before it can be named
    // in a notification.
    EXPECT_THROW(plain.GuiObjectCodeName(), runtime::NotImplementedException);
    Content child(QStringLiteral("Child"));
    std::vector<std::pair<QString, bool>> heard;
    QObject::connect(&child, &Content::GuiObjectClosed, [&](const QVariant& v) {
        const auto args = v.value<WpfGuiHelpers::GuiObjectClosedArgs>();
        heard.emplace_back(args.GuiObjectCodeName, args.IsChildObjectNotification);
    });
    // The flag tells the two cases apart: a content reports its own closing with false, and passes
    // on a child's name with true.
    child.OnClosed();
    child.OnChildClosed(QStringLiteral("Grandchild"));
    EXPECT_EQ(heard, (std::vector<std::pair<QString, bool>>{{"Child", false}, {"Grandchild", true}}));
}

TEST(PaletteCallbacksTest, DefaultsAnswerFalseOrThrowAndPlainCallbacksHaveOneSlot) {
// A module's class; the bases have no virtual destructor, as modules expect.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
    struct Module final : Palettes::PaletteCallback {};
#pragma GCC diagnostic pop
    Module module;
    EXPECT_FALSE(module.InteractorActionESC(true));
    EXPECT_FALSE(module.IsInteractorClippingPathTakeoverActive());
    EXPECT_FALSE(module.IsInteractorExcludeElementsActive());
    Palettes::CamerasPaletteCallback cameras;
    // A try block is used in place of EXPECT_THROW because the message is checked too. ADD_FAILURE
    // marks the test as failed if the call returns normally.
    try {
        cameras.OvertakeCameraViewIntoVPane();
        ADD_FAILURE() << "a camera operation must be overridden";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Function is not implemented in this class");
    }
    // A size of one pointer proves that the class holds no data, so adding a member would break
    // the build here.
    static_assert(sizeof(Palettes::SkeletonGridPaletteCallback) == sizeof(void*), "only the table pointer");
    // Without a virtual destructor, a callback object must not be deleted through a pointer to
    // this base.
    static_assert(!std::has_virtual_destructor_v<Palettes::BasePaletteCallback>);
}

} // namespace
