/*
 * Turns the item records waiting on a mask window into placed controls and finishes the window
 * around them. ProcessDlgItemsPassedIn drives the pass: it takes the records out of the window,
 * sorts them, and hands each to CreateControl, which makes one control, has the creation visitor
 * set it up and passes the record to the update hook. A window built from records then gets its
 * dialog bar, followed by either the dynamic layout or a save to XAML. The special toggle button
 * comes last, once the window is loaded. The builder keeps nothing between calls; all state lives
 * in the window, the manager and the hooks.
 */
#include "engine/manager/mask_window_builder.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/dynamic_mask_layout.h"
#include "engine/manager/mask_control_factories.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/control_kit.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "legacy/visitors/ctev_wpf_init_control_visitor.h"
#include "services/diagnostics/exception_helper.h"
#include "services/diagnostics/window_debug_menu_adorner.h"
#include "services/diagnostics/window_debug_menu_flag.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace KorvaneWpfControls {

namespace {

// Start and stop must name the same section, so both take it from here.
constexpr wchar_t TimingSection[] = L"ProcessDlgItemsPassedIn()";
constexpr bool kDistributed = true;

bool IsFrameButtonRecord(const KORWEN_DlgItemTemplate& item) {
    return item.ItemType == int(KorWEN_TypeItem::Button) && item.Bereich == KorWenFrameButtonBereich;
}

// Walks depth-first, each child before its own descendants; `element` itself is not visited, and
// null visits nothing. The visitor must not add or remove elements, as the loop is still running
// over the children.
template <class Visit> void ForEachDescendant(ui::FrameworkElement* element, Visit&& visit) {
    if (!element)
        return;
    for (ui::FrameworkElement* child : element->LogicalChildren()) {
        visit(*child);
        ForEachDescendant(child, visit);
    }
}

// A set size above 0; automatic (NaN) is not.
bool Sized(const ui::FrameworkElement& e, const ui::DependencyProperty& p) {
    const double value = e.GetValue(p).toDouble();
    return !std::isnan(value) && value > 0;
}

// A set size wins, even 0; only automatic (NaN) falls back to the widget's actual size.
double SetOrActual(const ui::FrameworkElement& e, const ui::DependencyProperty& p, int actual) {
    const double value = e.GetValue(p).toDouble();
    return std::isnan(value) ? double(actual) : value;
}

// What the bar needs to know of a frame button, copied because the button is removed before the
// bar is built.
struct FrameButton {
    int id;
    bool disabled;
};

} // namespace

// Ranks every record, marks surplus tab controls, then gathers by rank. Records button, tab A,
// group, tab B, edit come out as tab B, group, button, edit.
void MaskWindowBuilder::ReorderForCreation(std::vector<KORWEN_DlgItemTemplate>& items) {
    // Ranks are read before anything moves: a record moved from reads as type 0. Moving, not copying,
    // keeps building free of a second copy of every record.
    enum class Rank { Tab, Group, Other, Dropped };
    std::vector<Rank> ranks;
    ranks.reserve(items.size());
    for (const KORWEN_DlgItemTemplate& item : items) {
        if (item.ItemType == int(KorWEN_TypeItem::TabControl))
            ranks.push_back(Rank::Tab);
        else if (item.ItemType == int(KorWEN_TypeItem::Groupbox))
            ranks.push_back(Rank::Group);
        else
            ranks.push_back(Rank::Other);
    }
    // Only the last tab control is kept.
    bool lastTabSeen = false;
    // Walking from the end meets the last tab control first, so any other one found after it is an
    // earlier, surplus one.
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) {
        if (*rank != Rank::Tab)
            continue;
        if (lastTabSeen)
            *rank = Rank::Dropped;
        lastTabSeen = true;
    }
    std::vector<KORWEN_DlgItemTemplate> ordered;
    ordered.reserve(items.size());
    // One pass per rank keeps the records of a rank in arrival order. Dropped is not among the
    // wanted ranks, so those records stay behind in `items` and vanish with the assignment below.
    for (const Rank wanted : {Rank::Tab, Rank::Group, Rank::Other}) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (ranks[i] == wanted)
                ordered.push_back(std::move(items[i]));
        }
    }
    items = std::move(ordered);
}

void MaskWindowBuilder::ProcessDlgItemsPassedIn(CTevMaskeWpfWindow& window, bool updateOnly) {
    CWPFDialogsManager* manager = CWPFDialogsManager::instance();
    manager->PerfCounter_Start(TimingSection, kDistributed);
    window.SetProcessingDlgItems(true);
    // Taken out first: building a control may feed new records to the window.
    std::vector<KORWEN_DlgItemTemplate> items;
    // Records that arrive during the pass land in the emptied pending list and wait for the next
    // call, so the loop below never sees its vector change.
    std::swap(items, window.PendingItems());
    if (!updateOnly)
        ReorderForCreation(items);
    // QPointer turns null when a control is deleted in the meantime, so a stale address cannot
    // match another button later.
    std::vector<QPointer<QObject>> unsized;
    for (const KORWEN_DlgItemTemplate& item : items) {
        if (updateOnly) {
            // Update-only keeps the arrival order and makes no control; the whole block after the
            // loop is skipped too.
            IMaskWindowHooks::Current().UpdateControl(window, item);
            continue;
        }
        QWidget* control = CreateControl(window, item);
        // Creation gives every control at least size 1; a frame button the record gave no size stays
        // out of the bar all the same.
        if (control && IsFrameButtonRecord(item) && (item.cx <= 0 || item.cy <= 0))
            unsized.emplace_back(control);
    }
    if (!updateOnly) {
        if (!window.GetIsCreatedFromXaml()) {
            // The bar goes in first, so that the dynamic layout and the saved XAML work with the
            // bar and not with the frame buttons it replaces.
            introduceDialogButtonsBar(window, window.GetOldDialogSonderButton(), unsized);
            if (window.IsDynamicWinDialog())
                introduceDynamicLayoutForDynamicDialog(window);
            // A mask with a real id writes itself out, so that it opens from its own XAML next time.
            if (!window.IsDynamicWinDialog())
                manager->SaveMaskWindowToXaml(window);
        }
        if (WpfGuiHelpers::WindowDebugMenuFlag::IsOn()) {
            if (ui::Panel* canvas = window.MainCanvasForDialogItems())
                WpfGuiHelpers::WindowDebugMenuAdorner::SetIsShown(*canvas, true);
        }
        if (window.IsLoaded()) {
            SetUpSonderButton(window);
        } else {
            // The window may be destroyed before it ever loads, so the handler holds a guarded
            // pointer and does nothing once that is null.
            QPointer<CTevMaskeWpfWindow> self = &window;
            window.Loaded.Subscribe([self] {
                if (self)
                    SetUpSonderButton(*self);
            });
        }
    }
    manager->PerfCounter_Stop(TimingSection, kDistributed);
    window.SetProcessingDlgItems(false);
}

// `made` owns the new control until a parent has taken it over, so an exception that is not caught
// here leaves no orphan behind.
QWidget* MaskWindowBuilder::CreateControl(CTevMaskeWpfWindow& window, const KORWEN_DlgItemTemplate& item) {
    if (window.GetIsCreatedFromXaml()) {
        IMaskWindowHooks::Current().UpdateControl(window, item);
        return nullptr;
    }
    // A type without a factory leaves `made` null; the casts below pass null through, and the
    // record still reaches the update hook.
    const MaskControlFactory factory = MaskControlFactoryFor(KorWEN_TypeItem(item.ItemType));
    std::unique_ptr<QWidget> made(factory ? factory(item) : nullptr);
    auto* control = dynamic_cast<ITevMaskeWpfControl*>(made.get());
    // Attached before the visitor runs, so the behaviour is already in place while the combo box
    // is set up.
    if (auto* combo = qobject_cast<KorvaneComboBox*>(made.get());
        combo && (item.State & KorWenState::ResetSelection))
        ComboSelectionResetBehavior::SetIsComboAttached(combo, true);
    // After a caught exception the control meets the same parent check as any other: with a parent
    // it is kept as far as it was set up, without one it is deleted.
    if (control) {
        try {
            CTevWpfInitControlVisitor::instance().Initialize(control, &item, window.GetInitObject(),
                                                             window.IsDynamicWinDialog());
        } catch (const runtime::Exception&) {
            // A record the control cannot be set up from (a kind that needs a document the mask was not
            // given) costs that control its setup, not the mask: native code never gets the exception.
            WpfGuiHelpers::ExceptionHelper::IterateExceptions(std::current_exception(), true, false);
        }
    }
    // A control that found no canvas to go to is not kept.
    QWidget* placed = made && made->parentWidget() ? made.release() : nullptr;
    // Does nothing for a placed control, which its parent now owns. An unplaced one is deleted
    // here, before the update hook could come across it.
    made.reset();
    IMaskWindowHooks::Current().UpdateControl(window, item);
    if (placed)
        window.AddToControlsCollection(placed);
    return placed;
}

// A canvas of 400 by 300 gives left 8, width 400 - 16 = 384 and top 292 less the bar's height, so
// the bar's lower edge lies at 292.
MaskWindowBuilder::BarPlacement MaskWindowBuilder::DialogBarPlacement(double canvasWidth,
                                                                      double canvasHeight) {
    return {BarInset, canvasHeight - KorvaneStandardDialogBar::HeightOfDialogBar - BarInset,
            canvasWidth - 2 * BarInset};
}

// Works in stages: collect the frame buttons, note which ones to show while taking them off their
// panels, then build the bar from the notes.
void MaskWindowBuilder::introduceDialogButtonsBar(CTevMaskeWpfWindow& window, QAbstractButton* sonderButton,
                                                  const std::vector<QPointer<QObject>>& unsized) {
    // Without a canvas there is no place for a bar, so the frame buttons are left as they are.
    ui::Panel* canvas = window.MainCanvasForDialogItems();
    if (!canvas)
        return;
    // Collected first, because the next loop removes buttons from the very tree that is walked
    // here.
    std::vector<KorvaneButton*> frameButtons;
    ForEachDescendant(&window, [&](ui::FrameworkElement& e) {
        auto* button = qobject_cast<KorvaneButton*>(e.Widget());
        // Only the low 16 bits count, so a Bereich stored as -1 compares as 65535.
        if (button && (CTevMaskeWpfWindow::GetBereichNum(button) & 0xFFFF) == KorWenFrameButtonBereich)
            frameButtons.push_back(button);
    });
    std::vector<FrameButton> shown;
    for (KorvaneButton* button : frameButtons) {
        // isHidden() asks about the button itself; isVisible() would be false for every button
        // while the window is not yet shown.
        const bool visible =
            button->GetValue(ui::FrameworkElement::VisibilityProperty) == ui::Visibility::Visible &&
            !button->isHidden();
        // The size alone is not enough: a button whose record gave no size has at least 1 by now
        // and would pass, so the list from creation is asked as well.
        const bool sized = Sized(*button, ui::FrameworkElement::WidthProperty) &&
                           Sized(*button, ui::FrameworkElement::HeightProperty) &&
                           std::find(unsized.begin(), unsized.end(), button) == unsized.end();
        // Disabled by its record's state or by native code before the bar came.
        const bool disabled = !button->GetValue(ui::FrameworkElement::IsEnabledProperty) ||
                              !button->isEnabledTo(button->parentWidget());
        // isEnabledTo() with the direct parent looks at the button's own state only, so a window
        // disabled as a whole does not grey out the bar's buttons for good.
        if (visible && sized)
            shown.push_back({CTevMaskeWpfWindow::GetAblaufNum(button), disabled});
        // The bar stands in for the button from now on: lookups must not find it any more.
        window.EvictFromLookupCache(button);
        // RemoveChild deletes the button, so id and state are noted above and the pointer must not
        // be used afterwards.
        auto* parent =
            button->LogicalParent() ? qobject_cast<ui::Panel*>(button->LogicalParent()->Widget()) : nullptr;
        if (parent)
            parent->RemoveChild(button); // and deleted
    }
    // No bar is made when no button qualifies, although the frame buttons have been taken out by
    // then.
    if (shown.empty())
        return;
    auto* bar = new KorvaneStandardDialogBar;
    for (const FrameButton& frame : shown) {
        // The id is switched on before Item() is asked for its button, which may still be null and
        // is then left alone.
        bar->SetHasButtonId(frame.id, true);
        if (!frame.disabled)
            continue;
        if (QAbstractButton* button =
                bar->Item(KorvaneStandardDialogBar::ConvertButtonIdToButtonType(frame.id)))
            if (ui::FrameworkElement* element = ui::FrameworkElement::From(button))
                element->SetValue(ui::FrameworkElement::IsEnabledProperty, false);
    }
    // A size set on the canvas goes before the widget's current one, which need not be final while
    // the window is still being built.
    const BarPlacement place =
        DialogBarPlacement(SetOrActual(*canvas, ui::FrameworkElement::WidthProperty, canvas->width()),
                           SetOrActual(*canvas, ui::FrameworkElement::HeightProperty, canvas->height()));
    bar->SetValue(ui::FrameworkElement::WidthProperty, place.width);
    ui::Canvas::SetLeft(*bar, place.left);
    ui::Canvas::SetTop(*bar, place.top);
    canvas->AddChild(bar);
    // Only the top changes, to line the toggle button up with the bar; its left position stays.
    if (ui::FrameworkElement* sonder = sonderButton ? ui::FrameworkElement::From(sonderButton) : nullptr)
        ui::Canvas::SetTop(*sonder, place.top);
}

// Repeats the caller's test, so a direct call for an ordinary mask does nothing.
void MaskWindowBuilder::introduceDynamicLayoutForDynamicDialog(CTevMaskeWpfWindow& window) {
    if (window.IsDynamicWinDialog())
        DynamicMaskLayout::Apply(window);
}

void MaskWindowBuilder::SetUpSonderButton(CTevMaskeWpfWindow& window) {
    if (!window.IsDynamicWinDialog())
        return;
    ui::FrameworkElement* named = window.FindName(QString::fromLatin1(SonderButtonName));
    auto* button = named ? qobject_cast<KorvaneToggleButton*>(named->Widget()) : nullptr;
    if (!button)
        return;
    // Remembered even when the host's record has no result, so that a later bar can still be lined
    // up with it.
    window.SetOldDialogSonderButton(button);
    const SonderButtonRecord& record = IMaskWindowHooks::Current().SonderButtonInfo();
    // Without a result the button keeps its content, checked state and visibility.
    if (!record.result)
        return;
    auto image = std::make_unique<KorvaneImage>();
    // The record's icon number is one above the bitmap id: icon 5 shows bitmap 4.
    image->SetValue(KorvaneImage::TevBitmapIdProperty, record.icon - 1);
    SetButtonContentWidget(*button, std::move(image), KorvaneButton::IconPadding);
    // The property is three-state; a value is always given here, so the button is checked or
    // unchecked but never indeterminate.
    button->SetValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(record.state != 0));
    // Shown last, when icon and checked state are already right.
    button->SetValue(ui::FrameworkElement::VisibilityProperty, ui::Visibility::Visible);
}

} // namespace KorvaneWpfControls
