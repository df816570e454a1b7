// The update visitor's rows for the data preview and its hosted 3D view.

#include "controls/preview/uni_data_view_control.h"
#include "controls/preview/wpf_uni_data_view_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/update_visitor_private.h"

#include "platform/win/device_context.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;

// The data-view block: the four arguments of the preview's SetData.
struct DataViewBlock {
    // Both pointers are taken from the record as they are; the block neither owns nor frees what
    // they point to.
    ArrayData* arrayData = nullptr;
    int start = 0;
    int end = 0;
    void* viewData = nullptr;
};
constexpr std::size_t DataViewStartOffset = 8;
constexpr std::size_t DataViewEndOffset = 12;
constexpr std::size_t DataViewViewOffset = 16;
// The least size a block must have. With 8-byte pointers the array pointer fills bytes 0 to 7,
// start 8 to 11, end 12 to 15 and the view pointer 16 to 23, so 24 bytes are needed.
constexpr std::size_t DataViewBytes = DataViewViewOffset + sizeof(void*);
constexpr std::uint32_t ViewBits = State::SelectedIndex;

// A block that is absent or too short gives none, and the caller moves on to its next test. The
// fields are copied with memcpy, which needs no particular alignment of the record's bytes.
std::optional<DataViewBlock> DataViewBlockOf(const KORWEN_DlgItemTemplate& item) {
    if (!item.TypeBlock || SetStateBlocks::TypeBlockSize(item) < DataViewBytes)
        return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(item.TypeBlock);
    DataViewBlock block;
    std::memcpy(&block.arrayData, bytes, sizeof(void*));
    std::memcpy(&block.start, bytes + DataViewStartOffset, sizeof(int));
    std::memcpy(&block.end, bytes + DataViewEndOffset, sizeof(int));
    std::memcpy(&block.viewData, bytes + DataViewViewOffset, sizeof(void*));
    return block;
}

// The first int of the type block; none without a block of that size.
std::optional<int> IntOf(const KORWEN_DlgItemTemplate& item) {
    if (!item.TypeBlock || SetStateBlocks::TypeBlockSize(item) < sizeof(int))
        return std::nullopt;
    int value = 0;
    std::memcpy(&value, item.TypeBlock, sizeof(int));
    return value;
}

// A double of the block cut to an int; none when it is not a finite number an int holds.
std::optional<int> TruncatedValueOf(const KORWEN_DlgItemTemplate& item) {
    const std::optional<double> value = SetStateBlocks::ValueOf(item);
    // The range is checked before the cast because converting a double outside int's range is
    // undefined. The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2. This differs from
    // SetStateRules::Rounded, which other visits use.
    if (!value || !std::isfinite(*value) || *value < double(std::numeric_limits<int>::min()) ||
        *value > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(*value);
}

// The mask's own redraw function paints the control into a scratch context the size of the control.
void RedrawThroughHost(QWidget& control, const KORWEN_DlgItemTemplate& item) {
    // Without a registered redraw function nothing is painted and no GDI object is created.
    const auto redraw = reinterpret_cast<REDRAWFUNCTION>(CTevMaskeWpfWindow::GetRedrawButtonKorvaneFuncPtr());
    if (!redraw)
        return;
    // A control with no size yet still gets a bitmap of at least 1 by 1.
    const int width = std::max(control.width(), 1), height = std::max(control.height(), 1);
    const win::HDC dc = win::CreateCompatibleDC(nullptr);
    const win::HBITMAP bitmap = win::CreateCompatibleBitmap(dc, width, height);
    const win::HGDIOBJ old = win::SelectObject(dc, bitmap);
    redraw(item.Ablauf, item.Bereich, dc, width, height);
    // The old bitmap goes back before the deletes, since GDI does not delete a bitmap that is
    // still selected into a context.
    win::SelectObject(dc, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
}

} // namespace

// The tests run in order of precedence: data, view, redraw, visibility. The first one that can be
// carried out ends the visit, while a data or view command whose block cannot be read falls
// through to the next test. UpdateControlProperty is not called on any of these paths.
void CTevWpfUpdateControlVisitor::visit(UniDataViewControl& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    if (c & (State::ScrollBarValues | State::Value)) {
        if (const auto block = DataViewBlockOf(*item)) {
            // Set before the new data, as in the branches below before their own change.
            control.SetAnimationsComplete(true);
            control.SetData(block->arrayData, block->start, block->end, block->viewData);
            return;
        }
    }
    if ((c & ViewBits) || (c & State::ButtonAttribute)) {
        // The two commands store the view differently: ButtonAttribute as a double that is cut,
        // the other as a plain int at the start of the block. If both bits are set, the double is
        // read.
        const std::optional<int> view = (c & State::ButtonAttribute) ? TruncatedValueOf(*item) : IntOf(*item);
        if (view) {
            control.SetAnimationsComplete(true);
            control.SetViewFromInt(*view);
            return;
        }
    }
    if (c & State::Redraw) {
        control.SetAnimationsComplete(true);
        RedrawThroughHost(control, *item);
        return;
    }
    // Visible and Hidden count only together with the GeneralState bit; if both are set, Visible
    // wins.
    if (c & State::GeneralState) {
        control.SetAnimationsComplete(true);
        if (c & State::Visible)
            control.show();
        else if (c & State::Hidden)
            control.hide();
    }
}

void CTevWpfUpdateControlVisitor::visit(KorvaneWpfHostedControls::WpfUniDataViewControl& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    if (item->State & ViewBits) {
        if (const auto projection = IntOf(*item)) {
            // Settings loaded from storage take precedence over the projection in the record. The
            // command still counts as handled, so the return also skips a Redraw bit in the same
            // command.
            if (!control.IsSettingsLoadedFromStorage())
                control.SetProjection(*projection);
            return;
        }
    }
    if (item->State & State::Redraw)
        RedrawThroughHost(control, *item);
}

} // namespace KorvaneWpfControls
