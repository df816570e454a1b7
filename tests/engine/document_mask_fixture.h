#pragma once

// Dynamic masks of the sample document, built from item records and shown, as native code shows its
// small dialogs with attribute and symbol combos.

#include "include/formloom/wpf_dialog_id.h"
#include "tests/engine/mask_build_fixture.h"

#include "include/tevkor/array_data.h"

#include <cstdint>
#include <initializer_list>

namespace formloom::test {

class DocumentMaskBuildTest : public MaskBuildTest {
protected:
    static constexpr int Dynamic = -1;
    // The combos' button property asks for their choices to be reported.
    static constexpr int ExternalResponse = 0x200;
    static constexpr int SampleDocument = 0;

    // A dynamic mask of the sample document with these records, shown; null when it could not be.
    KorvaneWpfControls::CTevMaskeWpfWindow* Show(const wchar_t* title,
                                                 std::initializer_list<KORWEN_DlgItemTemplate> items) {
        if (m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, Dynamic, Dynamic, &m_arrayData,
                                          false) != 1)
            return nullptr;
        KORWEN_DlgTemplate t;
        t.cx = CanvasWidth;
        t.cy = CanvasHeight;
        t.Title = title;
        m_service->InitTmpKorWenDialog(&t, m_settings, SampleDocument, &m_arrayData, nullptr);
        for (KORWEN_DlgItemTemplate item : items)
            m_service->AddItemTmpKorWenDialog(&item);
        m_service->AddDialogItemsCompleted();
        if (m_service->DisplayKorWenDialog(Dynamic, Dynamic) != 1)
            return nullptr;
        return Top();
    }
    // A combo item 160 wide at `y` whose choices are reported; its height is the item's default unless given.
    static KORWEN_DlgItemTemplate Combo(int ablauf, KorWEN_TypeItem type, int y, int height = 0) {
        KORWEN_DlgItemTemplate item = Item(ablauf, type);
        item.cx = 160;
        if (height > 0)
            item.cy = std::int16_t(height);
        item.y = std::int16_t(y);
        item.InternalValue = ExternalResponse;
        return item;
    }

    double m_settings[8] = {};
    KorvnDocumentResources m_resources{SampleDocument};
    ArrayData m_arrayData{m_settings, &m_resources};
};

} // namespace formloom::test
