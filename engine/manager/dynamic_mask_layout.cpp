/*
 * Turns a mask whose controls stand at fixed canvas positions into nested panels that size
 * themselves. Apply gathers the controls from the canvas, reduces them to Facts, lets Choose pick
 * a kind and hands the finds to the matching layout function. That function moves the existing
 * widgets into a new grid, which then replaces the window's content. The layout functions
 * dereference what they need without checking, so they may run only for the kind Choose returned
 * for the same finds.
 */
#include "engine/manager/dynamic_mask_layout.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"
#include "legacy/visitors/label_image_content.h"

#include "platform/ui/canvas.h"
#include "platform/ui/dock_panel.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/grid.h"
#include "platform/ui/stack_panel.h"

#include <QAbstractButton>
#include <QMetaObject>

#include <limits>
#include <memory>
#include <vector>

namespace KorvaneWpfControls {

namespace {

using SDB = KorvaneStandardDialogBar::SDBButtonType;
// NaN stands for a width that is not fixed. It compares unequal even to itself, so a test for it
// needs std::isnan rather than ==.
constexpr double Automatic = std::numeric_limits<double>::quiet_NaN();

// Borrowed pointers into the widget tree, which own nothing. Null or an empty vector means that no
// such control was found.
struct Found {
    KorvaneAdaptiveListBox* list = nullptr;
    std::vector<KorvaneLabel*> labels;
    KorvaneEditBox* editBox = nullptr;
    KorvaneCheckBox* checkBox = nullptr;
    std::vector<KorvaneRadioButton*> radios;
    KorvaneStandardDialogBar* bar = nullptr;
};

// Walks the logical tree depth first, testing a child before its own children. The starting
// element itself is not tested. The single pointers keep the first hit, while labels and radio
// buttons are all gathered in the order met, which the layouts rely on.
void Search(ui::FrameworkElement* element, Found& found) {
    for (ui::FrameworkElement* child : element->LogicalChildren()) {
        QWidget* w = child->Widget();
        if (!found.list)
            found.list = qobject_cast<KorvaneAdaptiveListBox*>(w);
        if (auto* label = qobject_cast<KorvaneLabel*>(w))
            found.labels.push_back(label);
        // Legacy text boxes are edit boxes too.
        if (!found.editBox)
            found.editBox = qobject_cast<KorvaneEditBox*>(w);
        if (!found.checkBox)
            found.checkBox = qobject_cast<KorvaneCheckBox*>(w);
        if (auto* radio = qobject_cast<KorvaneRadioButton*>(w))
            found.radios.push_back(radio);
        if (!found.bar)
            found.bar = qobject_cast<KorvaneStandardDialogBar*>(w);
        Search(child, found);
    }
}

// Takes a control out of wherever it stands and into `target`, with `margin`.
void MoveInto(QWidget* control, ui::Panel& target, const ui::Thickness& margin) {
    // A control without a framework element stays where it is.
    ui::FrameworkElement* e = ui::FrameworkElement::From(control);
    if (!e)
        return;
    // RemoveChild hands back ownership, so its result has to be held until AddChild has run;
    // dropping it would delete the control in the middle of the move.
    std::unique_ptr<QWidget> taken;
    if (ui::FrameworkElement* parent = e->LogicalParent())
        if (auto* panel = qobject_cast<ui::Panel*>(parent->Widget()))
            taken = panel->RemoveChild(control);
    // The old canvas coordinates mean nothing in the new panel, where the margin alone sets the
    // distance to the neighbours.
    e->ClearValue(ui::Canvas::LeftProperty);
    e->ClearValue(ui::Canvas::TopProperty);
    e->SetValue(ui::FrameworkElement::MarginProperty, margin);
    target.AddChild(control);
    static_cast<void>(taken.release()); // the target owns it now
}

ui::StackPanel* NewVerticalStack(ui::Panel& parent) {
    auto* stack = new ui::StackPanel;
    stack->SetValue(ui::StackPanel::OrientationProperty, Qt::Vertical);
    parent.AddChild(stack);
    return stack;
}

// Drops the bar's fixed width so that the stack decides it, and leaves the gap of 8 only above the
// bar. Call it last, since a stack shows its children in the order they were added.
void MoveBarBelow(KorvaneStandardDialogBar* bar, ui::Panel& stack) {
    bar->SetValue(ui::FrameworkElement::WidthProperty, Automatic);
    MoveInto(bar, stack, ui::Thickness(0, DynamicMaskLayout::Gap, 0, 0));
}

// Needs both the list and the bar, which Choose guarantees for Kind::List.
void ListLayout(Found& f, ui::Grid& grid) {
    ui::StackPanel* stack = NewVerticalStack(grid);
    KorvaneAdaptiveListBox* list = f.list;
    // The single-value lists may grow beyond their width.
    using Type = KorvaneAdaptiveListBox::ListBoxTypeEnum;
    const Type type = list->ListBoxType();
    if (type == Type::SingleString || type == Type::SingleInt || type == Type::SingleDouble ||
        type == Type::SingleDoubleDim) {
        // The old width must be read before it is reset. A list 120 wide gets a minimum of 120 and
        // an automatic width, so it can widen but not shrink below 120.
        list->SetValue(ui::FrameworkElement::MinWidthProperty,
                       list->GetValue(ui::FrameworkElement::WidthProperty));
        list->SetValue(ui::FrameworkElement::WidthProperty, Automatic);
    }
    MoveInto(list, *stack, ui::Thickness());
    list->SetValue(KorvaneAdaptiveListBox::IsTitleVisibleProperty, false);
    MoveBarBelow(f.bar, *stack);
    const bool ok = f.bar->HasButton(SDB::eOK_BUTTON);
    const bool cancel = f.bar->HasButton(SDB::eCANCEL_BUTTON);
    // True only when exactly one of the two buttons exists. With both or neither, the captions
    // stay as they are.
    if (ok != cancel)
        if (KorvaneButton* lone = f.bar->Button(ok ? SDB::eOK_BUTTON : SDB::eCANCEL_BUTTON))
            lone->SetContent(LocalizedCaption(DynamicMaskLayout::ListButtonTextId));
}

// Puts the label and the edit box side by side above the bar. Only the first label is used;
// further ones stay on the old canvas.
void InputLayout(CTevMaskeWpfWindow& window, Found& f, ui::Grid& grid) {
    ui::StackPanel* stack = NewVerticalStack(grid);
    auto* dock = new ui::DockPanel;
    stack->AddChild(dock);
    KorvaneEditBox* edit = f.editBox;
    // The edit box is added first and docked right, which leaves the space to its left for the
    // label.
    ui::DockPanel::SetDock(*edit, ui::DockPanel::Dock::Right);
    edit->SetValue(ui::FrameworkElement::MinWidthProperty, DynamicMaskLayout::EditBoxMinWidth);
    MoveInto(edit, *dock, ui::Thickness());
    // Records the box as the window's focused element; Apply gives it the keyboard focus later,
    // once the content is in the window.
    ui::FocusManager::SetFocusedElement(window, edit);
    KorvaneLabel* label = f.labels.front();
    label->SetValue(ui::FrameworkElement::VerticalAlignmentProperty, ui::VerticalAlignment::Center);
    MoveInto(label, *dock, ui::Thickness(0, 0, DynamicMaskLayout::Gap, 0));
    MoveBarBelow(f.bar, *stack);
}

// Builds a row with the icon on the left and a column of labels, radio buttons and the check box
// on the right, with the bar below.
void ChoiceLayout(Found& f, ui::Grid& grid) {
    constexpr double InnerRightMargin = 24;
    constexpr double SecondLabelGap = 10;
    constexpr double RadioGap = 6;
    constexpr double CheckBoxTop = 8;
    constexpr double CheckBoxBottom = 5;
    ui::StackPanel* stack = NewVerticalStack(grid);
    auto* dock = new ui::DockPanel;
    // Otherwise the child added last, here the icon, would be stretched over the remaining space.
    dock->SetValue(ui::DockPanel::LastChildFillProperty, false);
    stack->AddChild(dock);
    auto* inner = new ui::StackPanel;
    inner->SetValue(ui::StackPanel::OrientationProperty, Qt::Vertical);
    inner->SetValue(ui::FrameworkElement::MarginProperty, ui::Thickness(0, 0, InnerRightMargin, 0));
    ui::DockPanel::SetDock(*inner, ui::DockPanel::Dock::Right);
    dock->AddChild(inner);

    // The first label only lends its picture, as the choice's icon; without one it is not shown.
    KorvaneLabel* first = f.labels.front();
    if (ui::FrameworkElement* parent = first->LogicalParent())
        if (auto* panel = qobject_cast<ui::Panel*>(parent->Widget())) {
            // This pointer deletes the label at the end of the block, so the picture and the model
            // must be fetched inside it. Afterwards index 0 of the labels must not be touched.
            std::unique_ptr<QWidget> removed = panel->RemoveChild(first);
            if (std::unique_ptr<KorvaneImage> icon = TakeLabelImage(*first)) {
                const ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(first);
                icon->SetValue(KorvaneImage::TevBitmapIdProperty,
                               model ? model->GetValue(ControlProperty::BMK_FunctionRunTypeNrProperty) : 0);
                ui::DockPanel::SetDock(*icon, ui::DockPanel::Dock::Left);
                icon->SetValue(ui::FrameworkElement::VerticalAlignmentProperty,
                               ui::VerticalAlignment::Center);
                icon->SetValue(ui::FrameworkElement::WidthProperty, DynamicMaskLayout::IconSize);
                icon->SetValue(ui::FrameworkElement::HeightProperty, DynamicMaskLayout::IconSize);
                // The label held it at the small icon size; as the choice's icon it takes the large one.
                icon->setFixedSize(int(DynamicMaskLayout::IconSize), int(DynamicMaskLayout::IconSize));
                // Half the icon size on either side: 16 + 32 + 16 makes the icon take 64 in width.
                icon->SetValue(
                    ui::FrameworkElement::MarginProperty,
                    ui::Thickness(DynamicMaskLayout::IconSize / 2, 0, DynamicMaskLayout::IconSize / 2, 0));
                dock->AddChild(icon.release());
            }
        }
    // Runs from the last label down to index 1. With three labels it moves index 2, then index 1,
    // which comes last and so gets the gap of 10 before the buttons. With one label nothing is
    // moved.
    for (std::size_t i = f.labels.size(); i-- > 1;)
        MoveInto(f.labels[i], *inner, i == 1 ? ui::Thickness(0, 0, 0, SecondLabelGap) : ui::Thickness());
    for (KorvaneRadioButton* radio : f.radios)
        MoveInto(radio, *inner, ui::Thickness(0, 0, 0, RadioGap));
    // A choice may consist of radio buttons alone, so the check box can be null.
    if (f.checkBox)
        MoveInto(f.checkBox, *inner, ui::Thickness(0, CheckBoxTop, 0, CheckBoxBottom));
    MoveBarBelow(f.bar, *stack);
}

} // namespace

// The order of the tests settles mixed masks: a list beside a label and an edit box gives List,
// and a label with both an edit box and radio buttons gives Input. Each condition also covers what
// the matching layout function dereferences.
DynamicMaskLayout::Kind DynamicMaskLayout::Choose(const Facts& f) {
    if (!f.dialogBar)
        return Kind::None;
    if (f.list)
        return Kind::List;
    if (f.labels > 0 && f.editBox)
        return Kind::Input;
    if (f.labels > 0 && (f.radioButtons > 0 || f.checkBox))
        return Kind::Choice;
    return Kind::None;
}

void DynamicMaskLayout::Apply(CTevMaskeWpfWindow& window) {
    ui::Panel* canvas = window.MainCanvasForDialogItems();
    if (!canvas)
        return;
    Found found;
    Search(canvas, found);
    Facts facts;
    facts.list = found.list != nullptr;
    facts.labels = int(found.labels.size());
    facts.editBox = found.editBox != nullptr;
    facts.checkBox = found.checkBox != nullptr;
    facts.radioButtons = int(found.radios.size());
    facts.dialogBar = found.bar != nullptr;
    // Nothing has been moved up to here, so a mask that fits no layout keeps its old content
    // untouched.
    const Kind kind = Choose(facts);
    if (kind == Kind::None)
        return;

    auto* grid = new ui::Grid;
    grid->SetValue(ui::FrameworkElement::MarginProperty, ui::Thickness(Gap));
    if (kind == Kind::List)
        ListLayout(found, *grid);
    else if (kind == Kind::Input)
        InputLayout(window, found, *grid);
    else
        ChoiceLayout(found, *grid);
    // The button shares the grid's only cell with the stack and sits at its lower left. It has to
    // move before SetContent, or it would go with the old canvas. MoveInto overwrites the margin,
    // so the present one is passed back in.
    if (QAbstractButton* sonder = window.GetOldDialogSonderButton()) {
        if (ui::FrameworkElement* e = ui::FrameworkElement::From(sonder)) {
            e->SetValue(ui::FrameworkElement::HorizontalAlignmentProperty, ui::HorizontalAlignment::Left);
            e->SetValue(ui::FrameworkElement::VerticalAlignmentProperty, ui::VerticalAlignment::Bottom);
            MoveInto(sonder, *grid, e->GetValue(ui::FrameworkElement::MarginProperty));
        }
    }
    // The canvas, with what is left on it, goes with the old content.
    window.SetContent(grid);
    // The window's focus child too, so that the keyboard starts in the box when the window shows rather
    // than on the bar's default button. Only now: moving the content into the window clears its focus.
    if (kind == Kind::Input)
        found.editBox->setFocus(Qt::OtherFocusReason);
    window.SetValue(KorvaneDialog::SizeToContentFirstTimeOnlyProperty, true);
    // The canvas fetched at the start belonged to the replaced content, so the window must look it
    // up again after SetContent.
    window.RefreshMainCanvasForDialogItems();
}

} // namespace KorvaneWpfControls
