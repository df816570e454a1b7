/*
 * Combines a list of entries with a text part that validates typed values, and keeps the bound
 * data, the selected row and the shown text in step. A write to the data by its owner selects the
 * matching row and shows the value; a pick or a committed text goes the other way and writes the
 * data. Two flags stop these paths from setting each other off: one silences property changes, the
 * other silences selection changes. Entries supplied before loading wait for OnLoaded, which
 * configures the text part first and then applies the data. Enter, loss of focus and the mouse
 * leaving can each add the typed text to the list.
 */
#include "controls/combos/korvane_edit_combo_box.h"

#include "controls/combos/edit_combo_rules.h"
#include "controls/combos/edit_combo_support.h"

#include "platform/ui/keyboard.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <cmath>

namespace KorvaneWpfControls {

IEditBoxParentCombo::~IEditBoxParentCombo() = default;

namespace {

using Combo = KorvaneEditComboBox;
using BoxType = KorvaneEditBox::EditBoxTypeEnum;

bool IsEnter(const ui::KeyEventArgs& args) {
    return args.qtKey == Qt::Key_Return || args.qtKey == Qt::Key_Enter;
}

// Justify is treated as left, and Center leaves the switch for the return at the end.
Qt::Alignment ToQtAlignment(ui::TextBlock::TextAlignment alignment) {
    switch (alignment) {
    case ui::TextBlock::TextAlignment::Left:
    case ui::TextBlock::TextAlignment::Justify:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ui::TextBlock::TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::TextBlock::TextAlignment::Center:
        break;
    }
    return Qt::AlignCenter;
}

// Width of the delete icon at the right end of a deletable entry, with its margin.
constexpr int DeleteIconWidth = 13 + 4;

} // namespace

// Both flags are saved and restored by the methods that set them around nested work, so an inner
// call does not end the silence of an outer one.
struct KorvaneEditComboBox::Private {
    QPointer<KorvaneEditBox> ComboEditPart;
    // While set, changes of the data, of mirrored properties and of the selection are ignored by
    // their handlers.
    bool frozen = false;
    // Set while the combo changes its own selection, so the change is not taken as a pick.
    bool quiet = false;
    // Set by the first OnLoaded. Until then SetItemsSource stores the entries without applying the
    // data.
    bool loaded = false;
    // True once SetItemsSource has run, even with an empty list; AddNewItem refuses to work before
    // that.
    bool hasList = false;
    EditableItem::DeleteCommand deleteCommand;
    // The popup's viewport being watched for delete clicks; null until the popup is first opened.
    QPointer<QWidget> viewport;
};

KorvaneEditComboBox::KorvaneEditComboBox(QWidget* parent)
    : WPFInPlaceList(parent), d(std::make_unique<Private>()) {
    auto* part = new KorvaneEditBox;
    part->setObjectName(QStringLiteral("PART_EditableTextBox"));
    // The combo takes ownership of the part and becomes editable by this call. It also sets the
    // focus proxy that is removed below, so the order counts.
    setLineEdit(part);
    // Qt keeps the focus on the combo and hands keys to its text field directly, past every filter; the
    // edit box must own the focus to see its keys and focus changes. Keys it leaves reach the combo.
    part->setFocusProxy(nullptr);
    setFocusProxy(part);
    // Completion would pick entries while the user types a value of their own.
    setCompleter(nullptr);
    d->ComboEditPart = part;
    HookEditPart();
    connect(this, &QComboBox::currentIndexChanged, this, &KorvaneEditComboBox::OnSelectionChanged);
    // During construction this reaches only this class's empty
    // ConfigureSpecialValidationForCombobox. A subclass with its own version has to copy again
    // from its constructor or rely on OnInitialized.
    CopyPropertiesToEditPart();
}

KorvaneEditComboBox::~KorvaneEditComboBox() {
    if (d->viewport)
        d->viewport->removeEventFilter(this);
}

// Connects the three moments at which typing matters: the edit itself, Enter and the loss of
// focus.
void KorvaneEditComboBox::HookEditPart() {
    KorvaneEditBox* part = d->ComboEditPart;
    // Typed text that is no longer the selected entry's leaves the combo without a selection.
    connect(part, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (currentIndex() < 0 || text == itemText(currentIndex()))
            return;
        // Setting the text moves the cursor to the end, so without this a user editing in the
        // middle would be thrown out of place.
        const int cursor = d->ComboEditPart->cursorPosition();
        SelectRowQuietly(-1);
        d->ComboEditPart->setText(text);
        d->ComboEditPart->setCursorPosition(cursor);
    });
    // Registered after the part's own handlers, so the part has committed when these run.
    part->AddHandler<ui::KeyEventArgs>(
        ui::Keyboard::KeyDownEvent,
        [this](ui::FrameworkElement&, ui::KeyEventArgs& args) {
            if (!IsEnter(args))
                return;
            // Reporting and adding can run code outside the combo that deletes it, so the pointer
            // is checked before the combo is used again. The report goes first, because
            // AddCurrentText may select an entry and so change the combo's state.
            QPointer<KorvaneEditComboBox> alive(this);
            ReportTypedValue();
            if (alive)
                AddCurrentText();
            // The part has taken Enter for the combo; it goes no further.
            args.handled = true;
        },
        true);
    part->AddHandler<ui::KeyboardFocusChangedEventArgs>(
        ui::Keyboard::LostKeyboardFocusEvent,
        [this](ui::FrameworkElement&, ui::KeyboardFocusChangedEventArgs&) {
            // The drop-down taking the focus is no leaving.
            if (view()->isVisible())
                return;
            QPointer<KorvaneEditComboBox> alive(this);
            ReportTypedValue();
            if (alive)
                AddCurrentText();
        },
        true);
}

// Null when the combo is not editable, even though the part may still exist, so callers have to
// check it.
KorvaneEditBox* KorvaneEditComboBox::GetComboEditPart() const {
    return isEditable() ? d->ComboEditPart.data() : nullptr;
}

bool KorvaneEditComboBox::IsUpdateFrozen() const {
    return d->frozen;
}

void KorvaneEditComboBox::FreezesUpdate(bool freeze) {
    d->frozen = freeze;
}

QVariant KorvaneEditComboBox::MinValue() const {
    return EditComboRules::NormalisedLimit(GetValue(MinValueProperty));
}

QVariant KorvaneEditComboBox::MaxValue() const {
    return EditComboRules::NormalisedLimit(GetValue(MaxValueProperty));
}

bool KorvaneEditComboBox::HasVariableValue() const {
    return GetValue(ContentIsVariableProperty);
}

const KorvaneEditComboBox::EditableItem::DeleteCommand& KorvaneEditComboBox::DeleteItemCommand() const {
    return d->deleteCommand;
}

void KorvaneEditComboBox::SetDeleteItemCommand(EditableItem::DeleteCommand command) {
    // Entries made before keep the command they were given.
    d->deleteCommand = std::move(command);
}

// Takes over the entries and drops null ones. The reset and the cleared selection are quiet, since
// neither is a pick by the user. After loading, the data is applied to the new list at once;
// before it, OnComboLoaded does that.
void KorvaneEditComboBox::SetItemsSource(std::vector<std::unique_ptr<EditableItem>> items) {
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> entries;
    entries.reserve(items.size());
    for (auto& item : items)
        if (item)
            entries.push_back(std::move(item));
    d->quiet = true;
    ItemModel().Reset(std::move(entries));
    setCurrentIndex(-1);
    d->quiet = false;
    d->hasList = true;
    if (d->loaded) {
        SetSelectionIndexThroughData();
        SetSelectionAccordingTheData();
    }
}

bool KorvaneEditComboBox::HasItemsSource() const {
    return d->hasList;
}

// Null for a row without an entry and for an entry of another type, such as one that is not
// editable.
KorvaneEditComboBox::EditableItem* KorvaneEditComboBox::EditableItemAt(int row) const {
    return dynamic_cast<EditableItem*>(ItemModel().ItemAt(row));
}

// Copies with the part's callbacks off and the combo frozen, then configures the part once from
// the full set of values. The subclass hook comes last, so that its converter or range replaces
// what was copied.
void KorvaneEditComboBox::CopyPropertiesToEditPart() {
    KorvaneEditBox* part = d->ComboEditPart;
    if (!part)
        return;
    const bool wasFrozen = d->frozen;
    const bool callbacks = part->GetActivatePropertyChangedCallbackState();
    part->SetActivatePropertyChangedCallbackState(false);
    d->frozen = true;
    EditComboSupport::CopyMirroredProperties(*this, *part);
    part->SetValue(KorvaneEditBox::IsPaletteKeyDownBehaviorProperty,
                   GetValue(IsEditBoxPaletteKeyDownBehaviorProperty));
    part->SetValue(KorvaneEditBox::ContentIsVariableProperty, HasVariableValue());
    part->setAlignment(ToQtAlignment(GetValue(EditableTextAlignmentProperty)));
    part->SetActivatePropertyChangedCallbackState(callbacks);
    d->frozen = wasFrozen;
    part->ConfigureEditBoxUpToProperties(true);
    ConfigureSpecialValidationForCombobox();
}

// Finds the row for the bound data and selects it, leaving an existing selection alone. Without
// data it works the other way: the part shows the selected entry's value, or, for a string part
// with nothing selected, is emptied.
void KorvaneEditComboBox::SetSelectionIndexThroughData() {
    EditComboSupport::Guarded(this, [this] {
        KorvaneEditBox* part = GetComboEditPart();
        const QVariant data = GetValue(SelectedItemDataProperty);
        const bool hasData = data.isValid() && !data.isNull();
        BoxType type = GetValue(EditBoxTypeProperty);
        if (isEditable()) {
            if (!part) {
                if (!hasData || !d->hasList)
                    return;
                type = BoxType::StringVal;
            } else {
                type = part->EditBoxType();
                if (!hasData) {
                    if (EditableItem* selected = EditableItemAt(currentIndex())) {
                        // An entry without a data value is shown by its text. A string part that
                        // has a converter keeps what it shows.
                        const QVariant shown = selected->ItemDataValue().isValid() ? selected->ItemDataValue()
                                                                                   : selected->Text();
                        if (type != BoxType::StringVal ||
                            part->GetValue(KorvaneEditBox::ConverterGuidProperty).isNull())
                            ShowValueInEditPart(shown);
                    } else if (type == BoxType::StringVal) {
                        part->SetStringValue(QString());
                        part->SetCurrentValue(KorvaneEditBox::DefaultValueProperty, QString());
                    }
                    return;
                }
            }
        }
        // An existing selection wins over the data, which is why OnSelectedItemDataChanged clears
        // the selection before it calls this.
        if (currentIndex() >= 0 || !hasData)
            return;
        const QUuid converter = GetValue(ConverterGuidProperty);
        const int row = EditComboSupport::MatchingRow(*this, type, data, converter);
        if (EditableItem* found = EditableItemAt(row)) {
            found->SetIsSelected(true);
            // A variable has no row of its own, so the selection stays empty even when its value
            // matches an entry.
            SelectRowQuietly(HasVariableValue() ? -1 : row);
        }
    });
}

// Called after SetSelectionIndexThroughData, because selecting a row replaces the text in the
// field with the entry's text, and the data is to be shown.
void KorvaneEditComboBox::SetSelectionAccordingTheData() {
    EditComboSupport::Guarded(this, [this] {
        const QVariant data = GetValue(SelectedItemDataProperty);
        if (GetComboEditPart() && data.isValid() && !data.isNull())
            ShowValueInEditPart(data);
    });
}

// Sets the value and the default together, in the type the part works with. A double that is not
// finite is ignored and the old value stays. An integer keeps its default as a double, so 3 is
// stored with the default 3.0.
void KorvaneEditComboBox::ShowValueInEditPart(const QVariant& value) {
    KorvaneEditBox* part = GetComboEditPart();
    if (!part)
        return;
    switch (part->EditBoxType()) {
    case BoxType::DoubleVal: {
        const double v = value.toDouble();
        if (!std::isfinite(v))
            return;
        part->SetDoubleValue(v);
        part->SetCurrentValue(KorvaneEditBox::DefaultValueProperty, v);
        break;
    }
    case BoxType::IntVal:
        part->SetIntValue(value.toInt());
        part->SetCurrentValue(KorvaneEditBox::DefaultValueProperty, double(value.toInt()));
        break;
    default:
        part->SetStringValue(value.toString());
        part->SetCurrentValue(KorvaneEditBox::DefaultValueProperty, value.toString());
        break;
    }
}

// Adds a text as an entry, unless it is empty, no list was supplied, the combo is not editable or
// the limit for user entries is 0. A text that is already listed is refused too, first by exact
// text and then by the subclass's own comparison.
void KorvaneEditComboBox::AddNewItem(const QString& text, bool isModifiableItem, bool isFixedItem) {
    if (text.isEmpty() || !d->hasList || !isEditable() || GetValue(UserAddedItemsCountProperty) == 0)
        return;
    if (GetNewItemPosition(text) >= 0 || IsValueAlreadyOnItemsList(text))
        return;
    auto item = std::make_unique<EditableItem>(text);
    item->SetIsModifiableItem(isModifiableItem);
    item->SetIsFixedItem(isFixedItem);
    if (isModifiableItem || !isFixedItem) {
        // A delete command set by the owner takes the place of the built-in one. The built-in one
        // holds a guarded pointer, so it does nothing if it is called after the combo is gone.
        if (d->deleteCommand) {
            item->SetDeleteItemCommand(d->deleteCommand);
        } else {
            QPointer<KorvaneEditComboBox> self(this);
            item->SetDeleteItemCommand([self](const QString& sender) {
                if (self)
                    self->BuiltInDeleteItemCommand(sender);
            });
        }
    }
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    ChangeListKeepingSelection([&] {
        KorvaneItemModel& model = ItemModel();
        const int fixed = GetValue(FixedItemsCountProperty);
        model.Insert(EditComboRules::NewEntryRow(fixed, model.Count()), std::move(item));
        // Worked out from the count after the insert, so the new entry is included when the limit
        // is checked and one surplus entry is removed.
        const int overflow =
            EditComboRules::OverflowRow(fixed, GetValue(UserAddedItemsCountProperty), model.Count());
        if (overflow >= 0)
            model.Take(overflow);
    });
}

// Exact comparison, so "abc" and "ABC" are different entries. Gives the first matching row, or -1.
int KorvaneEditComboBox::GetNewItemPosition(const QString& text) const {
    for (int row = 0; row < ItemModel().Count(); ++row)
        if (const EditableItem* item = EditableItemAt(row); item && item->Text() == text)
            return row;
    return -1;
}

// Removes the first deletable entry with this text. An entry with the same text that may not be
// deleted is passed over, and the search goes on.
void KorvaneEditComboBox::BuiltInDeleteItemCommand(const QString& sender) {
    for (int row = 0; row < ItemModel().Count(); ++row) {
        const EditableItem* item = EditableItemAt(row);
        if (!item || item->Text() != sender ||
            !EditComboRules::IsDeletable(item->IsFixedItem(), item->IsModifiableItem()))
            continue;
        // Read before the entry is taken out, since the pointer must not be used after that.
        const bool fixed = item->IsFixedItem();
        ChangeListKeepingSelection([&] { ItemModel().Take(row); });
        // The fixed head shrank; the user block keeps its place behind it.
        if (fixed)
            SetValue(FixedItemsCountProperty, std::max(0, GetValue(FixedItemsCountProperty) - 1));
        // Stops here because the removal has shifted the rows, and one click removes one entry.
        return;
    }
}

// Lets a subclass recognise a value that is listed under another spelling. The base knows no such
// spellings; AddNewItem has compared the texts already.
bool KorvaneEditComboBox::IsValueAlreadyOnItemsList(const QString&) {
    return false;
}

// Called at the end of CopyPropertiesToEditPart, for subclasses that need a converter or range of
// their own.
void KorvaneEditComboBox::ConfigureSpecialValidationForCombobox() {}

// The result decides whether OnSelectionChanged raises SelectionUpdated. A null entry, or an
// editable combo whose text part is gone, gives false and changes nothing.
bool KorvaneEditComboBox::changeSelectionThroughData(EditableItem* item) {
    if (!item)
        return false;
    KorvaneEditBox* part = GetComboEditPart();
    if (isEditable() && !part)
        return false;
    bool handled = true;
    EditComboSupport::Guarded(this, [&] { handled = EditComboSupport::TakePickedEntry(*this, *item); });
    return handled;
}

QString KorvaneEditComboBox::GetSpecialUpperTemplateName() const {
    return GetValue(ShowSymbolOffProperty)
               ? QStringLiteral("korvaneEditableTextItemDataTemplate_ComboUpperDataTemplate")
               : QStringLiteral("korvaneEditableTextItemDataTemplate");
}

// Moves the part's committed value into the data and returns false, with nothing changed, when
// there is none. If a variable was shown, the plain value replaces it, and the variable state is
// cleared in the combo and in the part.
bool KorvaneEditComboBox::TakeValueFromEditPart(KorvaneEditBox& part) {
    const std::optional<QVariant> value = EditComboSupport::CommittedValue(part);
    if (!value)
        return false;
    SetDataQuietly(*value);
    if (HasVariableValue()) {
        SelectRowQuietly(-1);
        SetSelectionIndexThroughData();
        SetCurrentValue(ContentIsVariableProperty, false);
        part.SetCurrentValue(KorvaneEditBox::ContentIsVariableProperty, false);
    }
    return true;
}

void KorvaneEditComboBox::OnComboLoaded() {
    KorvaneEditBox* part = GetComboEditPart();
    const bool restricted = part && part->GetRestrictExternalValidationState();
    // External validation is restricted while the initial value is put in place, and the earlier
    // state returns at the end.
    if (part)
        part->SetRestrictExternalValidationState(true);
    // A limit of 0 makes AddNewItem refuse every text, so both properties agree from here on.
    if (!GetValue(CanAddNewItemProperty))
        SetValue(UserAddedItemsCountProperty, 0);
    if (d->hasList) {
        SetSelectionIndexThroughData();
        SetSelectionAccordingTheData();
    }
    if (part)
        part->SetRestrictExternalValidationState(restricted);
}

// Brings the part up to date with properties set since construction; by now the call also reaches
// a subclass's validation set-up.
void KorvaneEditComboBox::OnInitialized() {
    WPFInPlaceList::OnInitialized();
    CopyPropertiesToEditPart();
}

void KorvaneEditComboBox::OnLoaded() {
    WPFInPlaceList::OnLoaded();
    if (d->loaded)
        return;
    // Set before OnComboLoaded, so a list that a subclass supplies there has the data applied to
    // it straight away.
    d->loaded = true;
    // The text part loads after this one and would then take its style and configure itself again,
    // dropping the value shown now; it loads first.
    if (d->ComboEditPart && !d->ComboEditPart->IsLoaded())
        d->ComboEditPart->RaiseLoaded();
    CopyPropertiesToEditPart();
    OnComboLoaded();
}

// Moving the mouse away adds the typed text just as leaving by focus does. An open popup is
// excepted, since the mouse goes there to pick an entry.
void KorvaneEditComboBox::leaveEvent(QEvent* event) {
    WPFInPlaceList::leaveEvent(event);
    if (!view()->isVisible())
        AddCurrentText();
}

// A click on the delete icon ends here, so the list does not also take it as a pick of that entry.
bool KorvaneEditComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->viewport && EditComboSupport::IsDeleteClick(*this, event, DeleteIconWidth))
        return true;
    return WPFInPlaceList::eventFilter(watched, event);
}

// For writes by the combo itself. Unfrozen, the change would return through
// OnSelectedItemDataChanged, which clears the selection and shows the value anew.
void KorvaneEditComboBox::SetDataQuietly(const QVariant& value) {
    const bool wasFrozen = d->frozen;
    d->frozen = true;
    SetCurrentValue(SelectedItemDataProperty, value);
    d->frozen = wasFrozen;
}

// Selects a row, or none for -1, without this counting as a pick, and marks exactly that entry as
// selected. For -1 the text in the field survives; for a real row Qt's entry text stays, and
// callers that want the value shown have to show it afterwards.
void KorvaneEditComboBox::SelectRowQuietly(int row) {
    const bool wasQuiet = d->quiet;
    d->quiet = true;
    // Qt writes the entry's text into the text field even when the selection stays, and empties it when
    // there is none; the value shown stays.
    const QString shown = d->ComboEditPart ? d->ComboEditPart->text() : QString();
    const bool keepText = row < 0 && d->ComboEditPart;
    if (row != currentIndex())
        setCurrentIndex(row);
    if (keepText && d->ComboEditPart->text() != shown) {
        // Putting the same text back is no edit, so listeners on the field are not told.
        const QSignalBlocker block(d->ComboEditPart.data());
        d->ComboEditPart->setText(shown);
    }
    for (int i = 0; i < ItemModel().Count(); ++i)
        if (KorvaneItemsControlItemBase* item = ItemModel().ItemAt(i))
            item->SetIsSelected(i == row);
    d->quiet = wasQuiet;
}

void KorvaneEditComboBox::OnSelectedItemDataChanged(const QVariant&, const QVariant&) {
    if (d->frozen)
        return;
    // An owner's write: the text part shows the value and the list selects its entry, if any.
    SelectRowQuietly(-1);
    // The row comes first and the text second, because selecting a row overwrites the text.
    SetSelectionIndexThroughData();
    SetSelectionAccordingTheData();
}

void KorvaneEditComboBox::OnMirrorChanged(const bool&, const bool&) {
    if (!d->frozen)
        CopyPropertiesToEditPart();
}

// Handles a change that the combo did not silence, in practice a pick from the list or a row
// chosen by AddCurrentText. The entry marks are updated first, then the entry's value is taken.
void KorvaneEditComboBox::OnSelectionChanged(int index) {
    if (d->quiet || d->frozen)
        return;
    for (int i = 0; i < ItemModel().Count(); ++i)
        if (KorvaneItemsControlItemBase* item = ItemModel().ItemAt(i))
            item->SetIsSelected(i == index);
    EditableItem* item = EditableItemAt(index);
    // With no editable entry selected there is no value to take. If the visible combo has the
    // focus, it is passed to the text part so that typing can go on.
    if (!item) {
        if (KorvaneEditBox* part = GetComboEditPart(); part && isVisible() && hasFocus())
            part->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Taking the value writes properties, and code listening to them may delete the combo, so it
    // is checked before the event is raised.
    QPointer<KorvaneEditComboBox> alive(this);
    if (changeSelectionThroughData(item) && alive)
        SelectionUpdated.Raise();
}

// Makes the typed text an entry where this is allowed and then selects the entry that stands for
// it. Does nothing for a combo that is read-only or takes no new entries.
void KorvaneEditComboBox::AddCurrentText() {
    KorvaneEditBox* part = GetComboEditPart();
    if (!part || IsReadOnly() || !GetValue(CanAddNewItemProperty))
        return;
    // Only a value the text part accepts joins the list.
    if (part->GetControlContentStatus() != KorvaneEditBox::ControlContentStatusEnum::Content_IsOk)
        return;
    const QString text = currentText();
    const KorvaneEditBox::EditBoxTypeEnum type = part->EditBoxType();
    // A number is listed already when an entry stands for it, however that entry writes it.
    const bool numeric = type == BoxType::DoubleVal || type == BoxType::IntVal;
    // For a number part, typing "2.50" while an entry with the value 2.5 exists finds that entry
    // and adds nothing.
    const QVariant value = numeric ? EditComboSupport::ValueOfText(*part, text) : QVariant();
    const int sameValue = numeric ? EditComboSupport::MatchingRow(*this, type, value, QUuid()) : -1;
    const bool listed = GetNewItemPosition(text) >= 0 || sameValue >= 0;
    if (!listed)
        AddNewItem(text, true, false);
    // An entry with the very same text is preferred; the row with an equal number is the fallback.
    // The selection made at the end is not quiet, so a changed row goes through OnSelectionChanged
    // like a pick.
    int row = GetNewItemPosition(text);
    if (row < 0)
        row = sameValue;
    // A newly added entry gets the value behind its text, so that later lookups by value can find
    // it.
    if (!listed)
        if (EditableItem* added = EditableItemAt(row); added && !added->ItemDataValue().isValid())
            added->SetItemDataValue(value.isValid() ? value : EditComboSupport::ValueOfText(*part, text));
    // A value that is not listed keeps its text; only the selection goes.
    if (row < 0)
        SelectRowQuietly(-1);
    else if (row != currentIndex())
        setCurrentIndex(row);
}

// Tells the surrounding mask about a value that was typed and not picked, provided the combo
// reports its changes at all.
void KorvaneEditComboBox::ReportTypedValue() {
    if (HasTypedTextOnly() && shouldNotifyOldMasksLogicOnSelectionChanged())
        EditComboSupport::ReportToTopMask(this);
}

// Remembers the selected entry and not its row, because inserts and removals shift the rows: an
// entry selected in row 4 is selected again in row 5 after an insert above it.
void KorvaneEditComboBox::ChangeListKeepingSelection(const std::function<void()>& change) {
    const KorvaneItemsControlItemBase* selected = ItemModel().ItemAt(currentIndex());
    const bool wasQuiet = d->quiet;
    d->quiet = true;
    change();
    d->quiet = wasQuiet;
    // Qt moves the selection to a neighbour when the selected row goes, and selects the first row given to
    // an empty list; neither is the user's choice.
    SelectRowQuietly(selected ? ItemModel().RowOf(selected) : -1);
}

void KorvaneEditComboBox::showPopup() {
    WatchDeleteClicks();
    WPFInPlaceList::showPopup();
}

// Installs the filter once, when the popup first opens. The guarded pointer becomes null if the
// viewport is destroyed, and the next opening then watches the new one.
void KorvaneEditComboBox::WatchDeleteClicks() {
    if (d->viewport)
        return;
    d->viewport = view()->viewport();
    d->viewport->installEventFilter(this);
}

} // namespace KorvaneWpfControls
