#pragma once

// Masks of plain buttons driven through the legacy dialog service, for tests of the service's road (threads,
// waits, queries, the window stack) rather than of the controls: a stand-in for the control builder makes
// one real button for each item record.

#include "engine/manager/c_korvane_win_dialogs.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/manager_window_hooks.h"
#include "engine/manager/set_item_state_calls_cache.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/panel.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QCoreApplication>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace formloom::test {

// The Bereich of every button of these masks.
constexpr int kButtonBereich = 1;
// What a button answers to the value query, to show that the query reaches it.
constexpr double kButtonValue = 12.5;
// The size of the masks' canvas.
constexpr int kButtonMaskWidth = 320;
constexpr int kButtonMaskHeight = 200;

// A mask control as the control library makes them: a real button that reports its clicks through the
// window helper and answers the value query for itself.
class MaskButton : public QPushButton,
                   public ui::FrameworkElement,
                   public KorvaneWpfControls::ITevMaskeWpfControl {
public:
    explicit MaskButton(const KORWEN_DlgItemTemplate& item)
        : QPushButton(QString::fromStdWString(item.Text)), FrameworkElement(this) {
        KorvaneWpfControls::CTevMaskeWpfWindow::AssignData(this, &item);
        connect(this, &QPushButton::clicked, this,
                [this] { KorvaneWpfControls::CWPFWindowHelper::instance().OnBtnClick(this, nullptr); });
    }
    void accept(KorvaneWpfControls::ITevMaskeWpfVisitor&) override {}
    QString GetText() const override { return text(); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Button; }
    std::optional<double> GetItemValue(std::uint32_t valueType) const override {
        return valueType == KorWenState::Value ? std::optional<double>(kButtonValue) : std::nullopt;
    }
};

// Stands in for the builder of controls from item records: one button per record, and set-state records
// logged and applied to the button they name (Enable, Disable).
class MaskButtonBuilder : public KorvaneWpfControls::ManagerMaskWindowHooks {
public:
    void ProcessDlgItemsPassedIn(KorvaneWpfControls::CTevMaskeWpfWindow& window, bool) override {
        std::vector<KORWEN_DlgItemTemplate> items;
        std::swap(items, window.PendingItems());
        for (const KORWEN_DlgItemTemplate& item : items)
            window.MainCanvasForDialogItems()->AddChild(new MaskButton(item));
    }
    void UpdateControl(KorvaneWpfControls::CTevMaskeWpfWindow& window,
                       const KORWEN_DlgItemTemplate& item) override {
        applied.emplace_back(item.Ablauf, item.State);
        if (auto* w = qobject_cast<QWidget*>(window.GetTevControl(item.Ablauf, item.Bereich))) {
            if (item.State & KorWenState::Disable)
                w->setEnabled(false);
            if (item.State & KorWenState::Enable)
                w->setEnabled(true);
        }
    }
    std::vector<std::pair<int, std::uint32_t>> applied; // (Ablauf, state word) in the order applied
};

// Installs `hooks` as the mask windows' hooks while it lives, and puts back the ones it found.
class InstalledMaskHooks {
public:
    explicit InstalledMaskHooks(KorvaneWpfControls::IMaskWindowHooks& hooks)
        : m_previous(&KorvaneWpfControls::IMaskWindowHooks::Current()) {
        KorvaneWpfControls::IMaskWindowHooks::Install(&hooks);
    }
    ~InstalledMaskHooks() { KorvaneWpfControls::IMaskWindowHooks::Install(m_previous); }
    InstalledMaskHooks(const InstalledMaskHooks&) = delete;
    InstalledMaskHooks& operator=(const InstalledMaskHooks&) = delete;

private:
    KorvaneWpfControls::IMaskWindowHooks* m_previous;
};

// The record of button `ablauf` showing `text`.
inline KORWEN_DlgItemTemplate ButtonItem(int ablauf, const wchar_t* text = L"Go") {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = std::uint16_t(ablauf);
    item.Bereich = kButtonBereich;
    item.ItemType = int(KorWEN_TypeItem::Button);
    item.Text = text;
    return item;
}

// Creates mask (tb, folge) with one button per Ablauf and completes it, as a module does; false at the first
// step the service refuses.
inline bool BuildButtonMask(IKorvaneWinDialogs& service, int tb, int folge, const std::vector<int>& buttons,
                            const wchar_t* title = L"Buttons") {
    if (service.CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, tb, folge, nullptr, false) != 1)
        return false;
    KORWEN_DlgTemplate t;
    t.cx = kButtonMaskWidth;
    t.cy = kButtonMaskHeight;
    t.Title = title;
    if (service.InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr) != 1)
        return false;
    for (int ablauf : buttons) {
        KORWEN_DlgItemTemplate item = ButtonItem(ablauf);
        if (service.AddItemTmpKorWenDialog(&item) != 1)
            return false;
    }
    service.AddDialogItemsCompleted();
    return true;
}

inline KorvaneWpfControls::CTevMaskeWpfWindow* MaskWindow(int tb, int folge) {
    return dynamic_cast<KorvaneWpfControls::CTevMaskeWpfWindow*>(
        KorvaneWpfControls::CWPFWindowHelper::instance().GetSpecificWindow(tb, folge));
}

// Button `ablauf` of mask (tb, folge), or null.
inline QPushButton* MaskButtonOf(int tb, int folge, int ablauf) {
    KorvaneWpfControls::CTevMaskeWpfWindow* mask = MaskWindow(tb, folge);
    return mask ? qobject_cast<QPushButton*>(mask->GetTevControl(ablauf, kButtonBereich)) : nullptr;
}

// Destroys every mask on the window stack, top first. Closing a mask also wakes a native thread still
// waiting on it.
inline void CloseAllMasks() {
    while (KorvaneWpfControls::CWPFWindowHelper::instance().GetTopWindow())
        CWPFDialogsManager::instance()->DestroyKorWenDialog(0, 0);
}

// Closes every mask, forgets the set-state caches and deletes what waits for deletion.
inline void DestroyAllMasks() {
    CloseAllMasks();
    SetItemStateCallsCache::DialogCacheItems::DestroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// After a wait for native threads that timed out: closes the masks they may still wait on, so that a failed
// test ends instead of hanging, and waits for `done` once more.
inline void ReleaseNativeWaiters(const std::function<bool()>& done) {
    CloseAllMasks();
    WaitFor(done);
}

// Base of the tests of button masks: the framework started once for the process, the button builder
// installed and the legacy service created for each test; every mask the test left is destroyed after it.
class ButtonMaskTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_host = StartedFramework();
        m_hooks.emplace(m_builder);
        m_service.reset(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
    }
    void TearDown() override {
        m_service.reset();
        DestroyAllMasks();
        m_hooks.reset();
        FormloomTest::TearDown();
    }

    // Placing a window raises it, which the offscreen platform cannot do.
    void AnnounceShowing() { ExpectWarning(QStringLiteral("does not support raise")); }

    win::HWND m_host = nullptr;
    MaskButtonBuilder m_builder;
    std::optional<InstalledMaskHooks> m_hooks;
    std::unique_ptr<IKorvaneWinDialogs> m_service;
};

} // namespace formloom::test
