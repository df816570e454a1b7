/*
 * Drives the legacy service through the call order a mask needs: create the dialog, hand over its
 * template, add the item records one by one, then report them complete. Open stops before the last
 * step so that a test can still put controls on the canvas, and Build goes through to the end.
 * Both return the top window of the shared window helper. Because the helper, the dialogs manager
 * and the state-call cache outlive a single test, TearDown empties them again.
 */
#pragma once

// Masks built from item records through the legacy service, as native code builds them.

#include "engine/manager/c_korvane_win_dialogs.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/set_item_state_calls_cache.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korwen_dlg_template.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QCoreApplication>

#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace formloom::test {

class MaskBuildTest : public FormloomTest {
protected:
    static constexpr int Bereich = 1;
    static constexpr int CanvasWidth = 600; // above the dynamic factory's minimum width
    static constexpr int CanvasHeight = 200;

    void SetUp() override {
        FormloomTest::SetUp();
        StartedFramework();
        m_service.reset(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
    }
    // The loop ends only because each DestroyKorWenDialog(0, 0) takes away a top window. Qt
    // carries out deleteLater through DeferredDelete events, so these are sent by hand here,
    // before the base fixture closes down.
    void TearDown() override {
        m_service.reset();
        while (KorvaneWpfControls::CWPFWindowHelper::instance().GetTopWindow())
            CWPFDialogsManager::instance()->DestroyKorWenDialog(0, 0);
        SetItemStateCallsCache::DialogCacheItems::DestroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FormloomTest::TearDown();
    }

    // Both numbers are narrowed to 16 bits, so a Bereich of -1 would be stored as 65535.
    static KORWEN_DlgItemTemplate Item(int ablauf, KorWEN_TypeItem type, const wchar_t* text = L"",
                                       int bereich = Bereich) {
        KORWEN_DlgItemTemplate item;
        item.Ablauf = std::uint16_t(ablauf);
        item.Bereich = std::uint16_t(bereich);
        item.ItemType = int(type);
        item.Text = text;
        item.cx = 80;
        item.cy = 20;
        return item;
    }
    // A frame button of the mask (Bereich 65535) whose Ablauf is a dialog-bar button id.
    static KORWEN_DlgItemTemplate FrameButton(int id, short width = 80) {
        KORWEN_DlgItemTemplate item = Item(id, KorWEN_TypeItem::Button, L"", KorWenFrameButtonBereich);
        item.cx = width;
        return item;
    }
    // A tab control with `pages` pages (the record owns its block).
    static KORWEN_DlgItemTemplate TabControl(int ablauf, int pages) {
        // The block has a variable length that depends on the page count. calloc leaves all of it
        // zero apart from PageCount.
        KORWEN_DlgItemTemplate item = Item(ablauf, KorWEN_TypeItem::TabControl);
        const std::size_t bytes = KORWEN_TabControlEx::SizeFor(pages);
        auto* block = static_cast<KORWEN_TabControlEx*>(std::calloc(1, bytes));
        block->PageCount = pages;
        item.TypeBlock = block;
        return item;
    }

    // Opens a mask (dynamic for tb = folge = -1) and hands it the records, without completing it.
    KorvaneWpfControls::CTevMaskeWpfWindow* Open(int tb, int folge,
                                                 std::initializer_list<KORWEN_DlgItemTemplate> items) {
        if (m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, tb, folge, nullptr, false) != 1)
            return nullptr;
        KORWEN_DlgTemplate t;
        t.cx = CanvasWidth;
        t.cy = CanvasHeight;
        t.Title = L"Built";
        if (m_service->InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr) != 1)
            return nullptr;
        // Each record is copied because the elements of an initializer_list are const while the
        // service takes a mutable pointer. The copy lives only until the next pass of the loop.
        for (KORWEN_DlgItemTemplate item : items)
            m_service->AddItemTmpKorWenDialog(&item);
        return Top();
    }
    // Opens and completes a mask.
    KorvaneWpfControls::CTevMaskeWpfWindow* Build(int tb, int folge,
                                                  std::initializer_list<KORWEN_DlgItemTemplate> items) {
        KorvaneWpfControls::CTevMaskeWpfWindow* mask = Open(tb, folge, items);
        // After a failed Open nothing is completed and the null goes on to the test, which asserts
        // on it.
        if (mask)
            m_service->AddDialogItemsCompleted();
        return mask;
    }
    static KorvaneWpfControls::CTevMaskeWpfWindow* Top() {
        return dynamic_cast<KorvaneWpfControls::CTevMaskeWpfWindow*>(
            KorvaneWpfControls::CWPFWindowHelper::instance().GetTopWindow());
    }

    std::unique_ptr<IKorvaneWinDialogs> m_service;
};

} // namespace formloom::test
