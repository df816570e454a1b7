/*
 * A combo box that reports the user's choices to the mask window. Handlers of user input store the
 * selection in indexBeforeUser before Qt acts, and OnActivated reports only if the selection then
 * differs. A click in the drop-down takes another path: the event filter reports the entry before
 * it is selected and moves indexBeforeUser ahead, so the activation that follows stays silent.
 * Typed text without an entry is reported on Enter and on leaving. All these reports first pass
 * shouldNotifyOldMasksLogicOnSelectionChanged, which refuses them while an UpdateVisitCounter is
 * active.
 */
#include "controls/wrapped/korvane_combo_box.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_visitor.h"
#include "legacy/model/update_visit_counter.h"

#include "controls/wrapped/item_source_event.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStandardItemModel>

namespace KorvaneWpfControls {

namespace {

// The status codes GetDboxIndex answers; other codes get no value.
constexpr int kSelectedIndexStatus = 1;
constexpr int kIsSelectedStatus = 2;

} // namespace

struct KorvaneComboBox::Private {
    int itemHeight = 0;
    // Kept here because the line edit exists only while the combo is editable.
    bool readOnly = false;
    // What WantsKeyDown answers for Enter and Escape; set by the latest key press and back to true
    // when the focus leaves.
    bool wantsEnter = true;
    bool wantsEscape = true;
    // The selection when the user began to act, so that choosing the same entry again is no change.
    int indexBeforeUser = -1;
    // A release right after the drop-down opened belongs to the click that opened it.
    QElapsedTimer popupShown;
    // The drop-down's list, watched for clicks on its entries.
    QPointer<QWidget> viewport;
};

const ui::Property<bool> KorvaneComboBox::IsPaletteKeyDownBehaviorProperty{
    "IsPaletteKeyDownBehavior", &KorvaneComboBox::staticMetaObject, false};
const ui::Property<QString> KorvaneComboBox::SelectedItemTemplateNameProperty{
    "SelectedItemTemplateName", &KorvaneComboBox::staticMetaObject, QString()};

KorvaneComboBox::KorvaneComboBox(QWidget* parent)
    : QComboBox(parent), FrameworkElement(this), d(std::make_unique<Private>()) {
    SetValue(VerticalAlignmentProperty, ui::VerticalAlignment::Center);
    // Typed text is a value of its own, never a new entry.
    setInsertPolicy(QComboBox::NoInsert);
    // Qt emits activated only for the user's choices, also when the same entry is chosen again;
    // setCurrentIndex from code does not raise it.
    connect(this, &QComboBox::activated, this, [this](int) { OnActivated(); });
    // The drop-down is made when it first opens, not for every combo of a mask.
}

// Called at each opening; the guard keeps the filter to one installation per viewport, and the
// QPointer turns null if that viewport is destroyed.
void KorvaneComboBox::WatchDropDown() {
    if (d->viewport)
        return;
    // Installed after the drop-down's own filter, so it sees a click before the drop-down selects.
    d->viewport = view()->viewport();
    d->viewport->installEventFilter(this);
}

bool KorvaneComboBox::IsDropDownOpen() const {
    // Before the first opening there is no viewport, and asking view() for one here would create
    // the drop-down early.
    return d->viewport && d->viewport->isVisible();
}

KorvaneComboBox::~KorvaneComboBox() {
    // The drop-down outlives this part of the object; its events must not reach it any more.
    if (d->viewport)
        d->viewport->removeEventFilter(this);
}

int KorvaneComboBox::ItemHeight() const {
    return d->itemHeight;
}

void KorvaneComboBox::SetItemHeight(int height) {
    // Read by AddItem only, so entries already in the list keep their size.
    d->itemHeight = height;
}

bool KorvaneComboBox::IsReadOnly() const {
    return d->readOnly;
}

void KorvaneComboBox::SetIsReadOnly(bool readOnly) {
    d->readOnly = readOnly;
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
}

void KorvaneComboBox::SetIsEditable(bool editable) {
    // A repeated call would otherwise connect textEdited to the same line edit a second time.
    if (editable == isEditable())
        return;
    setEditable(editable);
    if (QLineEdit* edit = lineEdit()) {
        // setEditable makes a new, writable line edit, so the stored setting has to be applied
        // again.
        edit->setReadOnly(d->readOnly);
        connect(edit, &QLineEdit::textEdited, this, &KorvaneComboBox::OnTextEdited);
    }
}

int KorvaneComboBox::AddItem(const QString& text, bool enabled) {
    addItem(text);
    const int index = count() - 1;
    if (auto* items = qobject_cast<QStandardItemModel*>(model()))
        if (QStandardItem* item = items->item(index); item && item->isEnabled() != enabled)
            item->setEnabled(enabled); // a new entry is enabled; telling it again costs a change signal
    if (d->itemHeight > 0) {
        const QSize hint = view()->sizeHintForIndex(model()->index(index, modelColumn()));
        // Only the height is replaced; the width remains the view's own hint for the entry.
        setItemData(index, QSize(hint.width(), d->itemHeight), Qt::SizeHintRole);
    }
    return index;
}

bool KorvaneComboBox::IsItemEnabled(int index) const {
    if (index < 0 || index >= count())
        return false;
    return model()->flags(model()->index(index, modelColumn())).testFlag(Qt::ItemIsEnabled);
}

bool KorvaneComboBox::IsSeparatorItem(int index) const {
    // How QComboBox marks the entries insertSeparator adds.
    return itemData(index, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// In the list A, separator, B, index 2 has one separator before it and gives 1, while index 1 is
// the separator and gives -1.
int KorvaneComboBox::SeparatorFreeIndexOf(int index) const {
    if (index < 0 || index >= count() || IsSeparatorItem(index))
        return -1;
    int separators = 0;
    for (int i = 0; i < index; ++i)
        separators += IsSeparatorItem(i) ? 1 : 0;
    return index - separators;
}

// The inverse of SeparatorFreeIndexOf: in the list A, separator, B, position 1 skips the separator
// and gives item 2.
int KorvaneComboBox::ItemIndexOfSeparatorFree(int index) const {
    if (index < 0)
        return -1;
    for (int i = 0, entries = 0; i < count(); ++i) {
        if (IsSeparatorItem(i))
            continue;
        if (entries++ == index)
            return i;
    }
    return -1;
}

void KorvaneComboBox::SelectBySeparatorFreeIndex(int index) {
    // Handled apart because ItemIndexOfSeparatorFree also answers -1 for a position it cannot
    // find, and that case must leave the selection alone.
    if (index == -1) {
        setCurrentIndex(-1);
        return;
    }
    if (const int item = ItemIndexOfSeparatorFree(index); item >= 0)
        setCurrentIndex(item);
}

int KorvaneComboBox::SelectedSeparatorFreeIndex() const {
    return SeparatorFreeIndexOf(currentIndex());
}

int KorvaneComboBox::FindSelectedValueForComboBox() const {
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(const_cast<KorvaneComboBox*>(this));
    if (!model)
        return -1;
    const QVariant value = model->GetValue(ControlProperty::DisplayedIValProperty);
    // An invalid QVariant would convert to 0, which could not be told from a real value of 0.
    return value.isValid() ? value.toInt() : -1;
}

// F4 is taken by both kinds of combo. Beyond that, a combo without a text field declines each key,
// and an editable one takes all but an Enter or Escape that the last key press gave up.
bool KorvaneComboBox::WantsKeyDown(unsigned virtualKey) const {
    if (virtualKey == KeyF4)
        return true;
    if (!isEditable())
        return false;
    if (virtualKey == KeyEnter)
        return d->wantsEnter;
    if (virtualKey == KeyEscape)
        return d->wantsEscape;
    return true;
}

bool KorvaneComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    if (UpdateVisitCounter::IsActive())
        return false;
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(const_cast<KorvaneComboBox*>(this));
    // Without a model nothing is reported.
    return model && model->IsExternalResponseOn();
}

QString KorvaneComboBox::GetSpecialUpperTemplateName() const {
    return GetValue(SelectedItemTemplateNameProperty);
}

bool KorvaneComboBox::HasTypedTextOnly() const {
    return isEditable() && !d->readOnly && currentIndex() < 0 && !currentText().isEmpty();
}

void KorvaneComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

std::optional<double> KorvaneComboBox::GetItemValue(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    const int selected = SelectedSeparatorFreeIndex();
    // Counted from 1 so that 0 can mean no selection: in the list A, separator, B, a selected B
    // has separator-free position 1 and answers 2.
    return currentIndex() < 0 ? 0.0 : double(selected + 1);
}

std::optional<QString> KorvaneComboBox::GetItemText(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    // A selected entry answers an empty string, not a missing value; its position comes from
    // GetItemValue.
    return HasTypedTextOnly() ? currentText() : QString();
}

std::optional<int> KorvaneComboBox::GetDboxIndex(int status, int number) const {
    const int selected = SelectedSeparatorFreeIndex();
    if (status == kSelectedIndexStatus)
        return selected + 1;
    // Here `number` counts from 0, unlike the answer above: with separator-free position 1
    // selected, the first status gives 2, and this one gives 1 for number 1.
    if (status == kIsSelectedStatus)
        return selected == number ? 1 : 0;
    return std::nullopt;
}

void KorvaneComboBox::showPopup() {
    // Selection and clock are taken before the list opens, so the release of the opening click
    // already finds a running timer.
    d->indexBeforeUser = currentIndex();
    d->popupShown.start();
    WatchDropDown();
    QComboBox::showPopup();
}

void KorvaneComboBox::OnInitialized() {
    FrameworkElement::OnInitialized();
    if (ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
        model && !model->IsDisabledOn())
        setEnabled(true);
}

void KorvaneComboBox::keyPressEvent(QKeyEvent* event) {
    d->wantsEnter = true;
    d->wantsEscape = true;
    // Read before the base class handles the key, since that may change whether the drop-down is
    // open.
    const bool dropDownOpen = IsDropDownOpen();
    // Arrow keys and typed letters can select and raise activated inside the base call, so the old
    // selection must be stored first.
    d->indexBeforeUser = currentIndex();
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QComboBox::keyPressEvent(event);
    // Checked after the base class, which may have matched the text to an entry; text without an
    // entry has no selection change to report it.
    if (enter && HasTypedTextOnly()) {
        ReportChoice();
        event->accept();
    }
    if (GetValue(IsPaletteKeyDownBehaviorProperty)) {
        if (enter) {
            d->wantsEnter = false;
        } else if (key == Qt::Key_Escape && !dropDownOpen) {
            // The focus goes first: focusOutEvent runs within this call and sets wantsEscape back
            // to true, so the reverse order would lose the refusal.
            clearFocus();
            d->wantsEscape = false;
        }
    }
    // An event left unaccepted would travel on to the parent widget.
    if (!isEditable() && key == Qt::Key_Minus && event->modifiers().testFlag(Qt::KeypadModifier))
        event->accept();
}

void KorvaneComboBox::wheelEvent(QWheelEvent* event) {
    // The base call may turn to another entry and raise activated before it returns.
    d->indexBeforeUser = currentIndex();
    QComboBox::wheelEvent(event);
}

void KorvaneComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    d->wantsEnter = true;
    d->wantsEscape = true;
    // The drop-down taking the focus is no leaving.
    if (!IsDropDownOpen() && HasTypedTextOnly())
        ReportChoice();
}

bool KorvaneComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == d->viewport) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool opening =
            d->popupShown.isValid() && d->popupShown.elapsed() < QApplication::doubleClickInterval();
        // The watched object is the viewport itself, so the mouse position is already in the
        // coordinates indexAt expects.
        const QModelIndex index = view()->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && !opening && index.isValid() &&
            index.flags().testFlag(Qt::ItemIsEnabled) && !IsSeparatorItem(index.row()))
            ReportItemClick(index.row());
    }
    // The release is passed on even after a report, so that the drop-down can still select the
    // entry and close.
    return QComboBox::eventFilter(watched, event);
}

void KorvaneComboBox::OnActivated() {
    // Choosing the entry that was selected already changes nothing.
    if (currentIndex() != d->indexBeforeUser)
        ReportChoice();
    // The present selection becomes the baseline, so activating the same entry once more is
    // silent.
    d->indexBeforeUser = currentIndex();
}

void KorvaneComboBox::OnTextEdited(const QString& text) {
    // Typed text that is no longer the selected entry's leaves the combo without a selection.
    if (currentIndex() < 0 || text == itemText(currentIndex()))
        return;
    // Clearing the selection empties the line edit and setting the text moves the cursor to its
    // end, so the position is saved first and restored last. setEditText does not raise
    // textEdited, so this slot is not entered again.
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(-1);
    setEditText(text);
    lineEdit()->setCursorPosition(cursor);
    // Picking the entry just left counts as a change again.
    d->indexBeforeUser = -1;
}

void KorvaneComboBox::ReportChoice() {
    if (!shouldNotifyOldMasksLogicOnSelectionChanged())
        return;
    // A reporting window of another class gets no report from here.
    auto* mask = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().ReportingMaskWindow(this));
    if (!mask)
        return;
    mask->ReportLastActionData(this, int(KorWEN_ActionType::LeftButton));
}

void KorvaneComboBox::ReportItemClick(int itemIndex) {
    // The drop-down selects the entry after this; that selection is this click's and is not reported again.
    d->indexBeforeUser = itemIndex;
    if (!shouldNotifyOldMasksLogicOnSelectionChanged())
        return;
    if (ITevMaskeWindow* mask = CWPFWindowHelper::instance().ReportingMaskWindow(this)) {
        // The event lives on the stack and ends with this block, so the pointer is valid only
        // during the call.
        ItemSourceEvent args(itemIndex);
        mask->ClickEvent(this, &args, int(KorWEN_ActionType::LeftButton));
    }
}

} // namespace KorvaneWpfControls
