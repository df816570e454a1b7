// The update visitor's rows for the wrapped standard controls: check box, radio button, label, group box
// and tab control.

#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/update_visitor_private.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tab_item.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;
using UpdateVisits::Underscored;

// Checked wins if both bits are set, and with neither the button keeps its state. The property
// holds an optional bool, so the value has to be wrapped in that type.
void SetChecked(ui::ButtonBase& button, std::uint32_t command) {
    if (command & State::Checked)
        button.SetValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(true));
    else if (command & State::NotChecked)
        button.SetValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(false));
}

// A canvas offset that is not set counts as 0.
double Offset(const ui::DependencyObject& control, const ui::Property<double>& property) {
    const double offset = control.GetValue(property);
    return std::isfinite(offset) ? offset : 0.0;
}

} // namespace

void CTevWpfUpdateControlVisitor::visit(KorvaneCheckBox& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    if (item->State & State::Text)
        control.SetValue(ui::ButtonBase::ContentProperty, QVariant(Underscored(item->Text)));
    // The checked bits have meaning only alongside GeneralState; without it they are not looked
    // at.
    if (item->State & State::GeneralState)
        SetChecked(control, item->State);
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneRadioButton& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    if (item->State & State::GeneralState)
        SetChecked(control, item->State);
    // An image as content is visited in its own right, and a Text bit is then ignored. Otherwise
    // text replaces the content only where that is text or empty, so any other content survives.
    if (KorvaneImage* image = UpdateVisits::ContentImage(&control))
        visit(*image);
    else if ((item->State & State::Text) && UpdateVisits::IsTextOrEmpty(control.Content()))
        control.SetValue(ui::ButtonBase::ContentProperty, QVariant(Underscored(item->Text)));
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneLabel& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    // Read once, before any branch can change the content.
    const QVariant content = control.GetValue(ui::Label::ContentProperty);
    const bool textContent = UpdateVisits::IsTextOrEmpty(content);
    // A label without identity is the mask's own decoration and keeps its text.
    const bool named = item->Ablauf != 0 || item->Bereich != 0;
    // One branch at most runs. A label without identity fails this test even with the Text bit
    // set, so its value and placement bits are still considered.
    if (named && (c & State::Text) && textContent) {
        control.SetValue(ui::Label::ContentProperty, QVariant(Underscored(item->Text)));
    } else if (c & State::Value) {
        // As for buttons: the block marks a value command, the record's display value is shown.
        if (item->TypeBlock && textContent && CTevMaskeWpfWindow::GetSettingsOfControl(&control))
            control.SetValue(item->Value, item->DimSettings);
    } else if (c & State::Placement) {
        // The move is relative: with Left at 10 and dx 5 the label goes to 15, and with Left unset
        // it goes to 5. A label without an image, or a dx or dy that is not finite, leaves
        // position and size alone.
        const auto move = SetStateBlocks::ImageMoveOf(*item);
        if (move && UpdateVisits::ContentImage(&control) && std::isfinite(move->dx) &&
            std::isfinite(move->dy)) {
            control.SetValue(ui::Canvas::LeftProperty, Offset(control, ui::Canvas::LeftProperty) + move->dx);
            control.SetValue(ui::Canvas::TopProperty, Offset(control, ui::Canvas::TopProperty) + move->dy);
            // A size that is not finite counts as 0. Unless both width and height are above 0 the
            // old size stays, while the move still applies.
            const auto width = std::isfinite(move->width) ? move->width : 0.0;
            const auto height = std::isfinite(move->height) ? move->height : 0.0;
            if (width > 0 && height > 0) {
                // Capped before the cast, because a double beyond int's range must not be
                // converted. The fraction is dropped, so 40.7 becomes 40.
                const int w = int(std::min(width, double(INT_MAX)));
                const int h = int(std::min(height, double(INT_MAX)));
                control.SetValue(ui::FrameworkElement::WidthProperty, double(w));
                control.SetValue(ui::FrameworkElement::HeightProperty, double(h));
                // The window's image size receives the same whole numbers as the control's own
                // width and height, so the two agree.
                CTevMaskeWpfWindow::SetImageWidth(&control, w);
                CTevMaskeWpfWindow::SetImageHeight(&control, h);
            }
        }
    }
    // Runs after each command, so an image inside the label is updated even if no branch above
    // applied.
    VisitContentImage(UpdateVisits::ContentImage(&control));
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneGroupBox& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    // Without the Text bit the header stays, and only the closing property update takes place.
    if (item->State & State::Text)
        control.SetValue(ui::GroupBox::HeaderProperty, Underscored(item->Text));
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneTabControl& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    const auto block = item ? SetStateBlocks::TabBlockOf(*item) : std::nullopt;
    // Tab controls keep no model of their own state: no model update.
    if (!block)
        return;
    // The flag decides how the block is read: without it, titles or a selected page; with it, the
    // page index, and then only if one of the three bits below is set.
    if (!(item->ExtraFlags & KorWenExtraFlag::TabPageState)) {
        // No titles means the block just selects a page. A page outside 0 to count() - 1 is
        // ignored.
        if (block->titles.empty()) {
            if (block->selectedPage >= 0 && block->selectedPage < control.count())
                control.ApplySelectedTabIndexFromKorvane(block->selectedPage);
            return;
        }
        // Pages are renamed but neither added nor removed. Five titles for three pages use the
        // first three; two titles for three pages leave the last page's title as it was.
        const int pages = std::min(int(block->titles.size()), control.count());
        for (int i = 0; i < pages; ++i) {
            const QString title = Underscored(block->titles[std::size_t(i)].toStdWString());
            // A TabItem page takes the underscored title in its header. Any other widget has no
            // such property, so the tab bar's text is set, with the mnemonic converted to Qt's
            // form.
            if (auto* page = qobject_cast<ui::TabItem*>(control.widget(i)))
                page->SetValue(ui::TabItem::HeaderProperty, title);
            else
                control.setTabText(i, ui::ButtonBase::ToQtMnemonic(title));
        }
    } else if (item->State & (State::Minimum | State::Maximum | State::Default)) {
        control.ApplySelectedTabIndexFromKorvane(block->pageIndex);
    }
}

} // namespace KorvaneWpfControls
