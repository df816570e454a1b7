/*
 * Keeps a user-extendable list twice, as the entries vector and as the QComboBox items, so row i
 * of one must match row i of the other. Enter checks the typed text and hands it to AddItem. The
 * delete button is only painted, and an event filter on the drop-down's viewport compares clicks
 * with the same rectangle the painter uses. Stored texts arrive in two steps: OnLoadFromStorage
 * sets them aside, and LoadDataAfterInit later replaces the entries with them, so type and
 * dimension settings must be in place before that second call.
 */
#include "controls/combos/korvane_adaptive_combo_box.h"

#include "controls/lists/adaptive_list_rules.h"
#include "controls/lists/item_template_catalogue.h"
#include "legacy/forwarders/string_convert_forwarder.h"

#include "include/tevkor/icon_store.h"
#include "platform/runtime/culture.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/button.h"

#include <QAbstractItemView>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <utility>
#include <vector>

namespace KorvaneWpfControls {

namespace {

using ComboType = KorvaneAdaptiveComboBox::KorvaneAdaptiveComboBox_Type;

constexpr double DefaultMinimum = 0.0;
constexpr double DefaultMaximum = 100.0;
constexpr int DefaultMaxStringLength = 100;
constexpr int DeleteIcon = 103;
constexpr int IconSize = 16;
constexpr char TemplateResource[] = ":/formloom/controls/res.AdaptiveComboItemDataTemplate.xaml";

// The entry template, read once: its text column and its delete button.
const ItemTemplateCatalogue& EntryTemplates() {
    // The static is initialised once, so a resource that cannot be opened leaves an empty
    // catalogue for the rest of the process.
    static const ItemTemplateCatalogue catalogue = [] {
        QFile file(QString::fromLatin1(TemplateResource));
        return file.open(QIODevice::ReadOnly) ? ItemTemplateCatalogue::FromXaml(file.readAll())
                                              : ItemTemplateCatalogue();
    }();
    return catalogue;
}

// Paints an entry: its text and, at the right, its delete button.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        // Taken from the untouched option.rect, because eventFilter tests clicks against the full
        // row as well. For a row from x 0 to 199 the button covers 168 to 195, and the text is
        // left with 4 to 164.
        const QRect button = KorvaneAdaptiveComboBox::DeleteButtonRect(option.rect);
        plain.rect.setRight(button.left() - KorvaneAdaptiveComboBox::EntryMargin);
        plain.rect.adjust(KorvaneAdaptiveComboBox::EntryMargin, 0, 0, 0);
        QStyledItemDelegate::paint(painter, plain, index);
        // The icon is requested for the device's pixel ratio but drawn into a 16 by 16 logical
        // rectangle, which keeps its size on scaled screens.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QImage icon = IconStore_GetIcon(DeleteIcon, IconSize, ratio);
        if (!icon.isNull())
            painter->drawImage(
                QRect(button.center() - QPoint(IconSize / 2, IconSize / 2), QSize(IconSize, IconSize)), icon);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Reserves room for what paint takes from the text: the button's 28 pixels and four
        // margins of 4, so a hint 60 wide becomes 104.
        size.setWidth(size.width() + KorvaneAdaptiveComboBox::DeleteButtonWidth +
                      4 * KorvaneAdaptiveComboBox::EntryMargin);
        size.setHeight(std::max(size.height(), 22));
        return size;
    }
};

// The variable exists only for its initialiser, which registers the type during static
// initialisation.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<KorvaneAdaptiveComboBox>(QStringLiteral("KorvaneWpfControls"),
                                                             QStringLiteral("KorvaneAdaptiveComboBox"));
    return true;
}();

} // namespace

// The combo's settings and its own copy of the entries. The stored list is empty unless a load is
// waiting for LoadDataAfterInit.
struct KorvaneAdaptiveComboBox::Private {
    ComboType type = ComboType::TextType;
    double minimum = DefaultMinimum;
    double maximum = DefaultMaximum;
    int maxStringLength = DefaultMaxStringLength;
    bool ignoreDimFactor = false;
    QString formatString;
    NativeCallForwarders::StringConvertForwarder convert;
    std::vector<AdaptiveComboDataItem> entries;
    std::optional<QStringList> stored;
    QPointer<QWidget> viewport;

    // Decides in three places whether numbers count: AddItem keeps the value, saving writes it
    // instead of the text, and loading parses it back. Integers are handled as plain texts in all
    // three.
    bool KeepsValue() const { return type == ComboType::DoubleType && !ignoreDimFactor; }
};

const ui::Property<bool> KorvaneAdaptiveComboBox::ComboButtonProperty{
    "ComboButton", &KorvaneAdaptiveComboBox::staticMetaObject, false, ui::PropertyOption::Attached,
    [](ui::DependencyObject& element, const ui::PropertyChange& change) {
        auto* button = dynamic_cast<ui::Button*>(&element);
        if (!button || !change.newValue.toBool())
            return;
        // The entry is the data context of the button's grid; its combo removes it.
        button->Click.Subscribe([button] {
            // The context must hold an AdaptiveComboDataItem pointer wrapped as void*. A context
            // that holds no such pointer reads as null and the click does nothing.
            const QVariant context = button->GetValue(ui::FrameworkElement::DataContextProperty);
            const auto* entry = static_cast<const AdaptiveComboDataItem*>(context.value<void*>());
            if (entry && entry->ParentCombo)
                entry->ParentCombo->RemoveItem(entry->Text);
        });
    }};

bool KorvaneAdaptiveComboBox::GetComboButton(const ui::DependencyObject* element) {
    return element && element->GetValue(ComboButtonProperty);
}

void KorvaneAdaptiveComboBox::SetComboButton(ui::DependencyObject* element, bool value) {
    if (element)
        element->SetValue(ComboButtonProperty, value);
}

KorvaneAdaptiveComboBox::KorvaneAdaptiveComboBox(QWidget* parent)
    : QComboBox(parent), FrameworkElement(this), d(std::make_unique<Private>()) {
    setEditable(true);
    // Typed text becomes an entry only by Enter, and only when it is valid.
    setInsertPolicy(QComboBox::NoInsert);
    // Owned by the combo, so the drop-down never outlives its painter.
    setItemDelegate(new EntryDelegate(this));
    EntryTemplates();
}

KorvaneAdaptiveComboBox::~KorvaneAdaptiveComboBox() {
    // The filter is removed while d still exists. The QPointer reads as null if the viewport was
    // deleted earlier or was never hooked.
    if (d->viewport)
        d->viewport->removeEventFilter(this);
}

void KorvaneAdaptiveComboBox::OnLoaded() {
    FrameworkElement::OnLoaded();
    // The editable text box, found by its part name as templates name it.
    if (QLineEdit* edit = lineEdit())
        edit->setObjectName(QStringLiteral("PART_EditableTextBox"));
    // Keeps a repeated load from installing the filter again. If the hooked viewport has been
    // deleted, the pointer is null and the current view's viewport is hooked instead.
    if (!d->viewport) {
        d->viewport = view()->viewport();
        d->viewport->installEventFilter(this);
    }
}

QRect KorvaneAdaptiveComboBox::DeleteButtonRect(const QRect& row) {
    // QRect::right() is the last pixel inside the row, hence the + 1. With right() at 199 the left
    // edge is 199 - 4 - 28 + 1 = 168, which leaves a 4 pixel margin after the button.
    return QRect(row.right() - EntryMargin - DeleteButtonWidth + 1, row.top(), DeleteButtonWidth,
                 row.height());
}

void KorvaneAdaptiveComboBox::AddItem(const QString& name, const QVariant& value) {
    if (name.isEmpty())
        return;
    // Texts must stay unique because removal finds its entry by text. A repeated name also keeps
    // the value of the first entry.
    for (const AdaptiveComboDataItem& entry : d->entries)
        if (entry.Text == name)
            return;
    AdaptiveComboDataItem entry{name, std::nullopt, this};
    if (d->KeepsValue() && value.isValid() && !value.isNull())
        entry.DoubleValue = value.toDouble();
    d->entries.push_back(std::move(entry));
    // Read before addItem, since QComboBox makes the first item added to an empty list current and
    // so overwrites the edit text. Setting the index to -1 clears that text too, so it is put back
    // last.
    const QString shown = lineEdit() ? lineEdit()->text() : QString();
    addItem(name);
    // Adding never takes over what the user is typing.
    setCurrentIndex(-1);
    setEditText(shown);
}

bool KorvaneAdaptiveComboBox::RemoveItem(const QString& name) {
    // The name may refer to the Text of the entry being removed, as it does when the delete
    // button's handler calls, so it must not be read after RemoveItemAt.
    for (std::size_t i = 0; i < d->entries.size(); ++i)
        if (d->entries[i].Text == name)
            return RemoveItemAt(int(i));
    return false;
}

bool KorvaneAdaptiveComboBox::RemoveItemAt(int index) {
    if (index < 0 || index >= int(d->entries.size()))
        return false;
    // Both lists drop the same row. Leaving out either step would shift every later row against
    // its entry.
    d->entries.erase(d->entries.begin() + index);
    removeItem(index);
    return true;
}

const KorvaneAdaptiveComboBox::AdaptiveComboDataItem* KorvaneAdaptiveComboBox::EntryAt(int index) const {
    // The pointer leads into the vector, so adding or removing an entry can invalidate it. Use it
    // at once and do not store it.
    return index >= 0 && index < int(d->entries.size()) ? &d->entries[std::size_t(index)] : nullptr;
}

void KorvaneAdaptiveComboBox::SetComboBoxType(KorvaneAdaptiveComboBox_Type type) {
    d->type = type;
}

KorvaneAdaptiveComboBox::KorvaneAdaptiveComboBox_Type KorvaneAdaptiveComboBox::GetComboBoxType() const {
    return d->type;
}

bool KorvaneAdaptiveComboBox::SetMinMax(double minimum, double maximum) {
    // Written as a negation so that NaN is refused along with equal and reversed limits: 5 and 5
    // fails, and the old range stays.
    if (!(minimum < maximum))
        return false;
    d->minimum = minimum;
    d->maximum = maximum;
    return true;
}

double KorvaneAdaptiveComboBox::GetMin() const {
    return d->minimum;
}

double KorvaneAdaptiveComboBox::GetMax() const {
    return d->maximum;
}

void KorvaneAdaptiveComboBox::SetMaxStringLength(int length) {
    d->maxStringLength = length;
}

int KorvaneAdaptiveComboBox::GetMaxStringLength() const {
    return d->maxStringLength;
}

void KorvaneAdaptiveComboBox::SetIgnoreDimFactor(bool ignore) {
    d->ignoreDimFactor = ignore;
}

bool KorvaneAdaptiveComboBox::GetIgnoreDimFactor() const {
    return d->ignoreDimFactor;
}

void KorvaneAdaptiveComboBox::SetFormatString(const QString& format) {
    d->formatString = format;
}

QString KorvaneAdaptiveComboBox::GetFormatString() const {
    return d->formatString;
}

bool KorvaneAdaptiveComboBox::IsCorrectValue_ConvertString(const QString& text, bool& outOfRange,
                                                           int& intValue, double& doubleValue) const {
    // A false result has two meanings: with outOfRange false the text could not be read, with
    // outOfRange true it was read but broke a limit. Only the output that belongs to the current
    // type is written.
    outOfRange = false;
    bool error = false;
    switch (d->type) {
    case ComboType::TextType:
        // The limit is inclusive: at the default of 100, a text of 100 characters passes and one
        // of 101 is out of range.
        outOfRange = text.size() > d->maxStringLength;
        return !outOfRange;
    case ComboType::IntType:
        intValue = d->convert.AlgebraicStringToInt(text, error);
        if (error)
            return false;
        // Both limits are valid values, so with the default range 0 and 100 pass while 101 is out
        // of range.
        outOfRange = intValue < d->minimum || intValue > d->maximum;
        return !outOfRange;
    case ComboType::DoubleType:
        doubleValue = d->convert.AlgebraicStringToDouble(text, d->ignoreDimFactor, error);
        // Infinity and NaN count as unreadable, not as out of range. NaN would otherwise pass the
        // limits, as both comparisons are false for it.
        if (error || !std::isfinite(doubleValue))
            return false;
        outOfRange = doubleValue < d->minimum || doubleValue > d->maximum;
        return !outOfRange;
    }
    return false;
}

void KorvaneAdaptiveComboBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QString text = currentText();
    bool outOfRange = false;
    int intValue = 0;
    double doubleValue = 0;
    // A text that fails the check adds nothing and is left in the box for correction. The number
    // is passed on for real numbers only, and AddItem drops it again when the dimension factor is
    // ignored.
    if (IsCorrectValue_ConvertString(text, outOfRange, intValue, doubleValue))
        AddItem(text, d->type == ComboType::DoubleType ? QVariant(doubleValue) : QVariant());
    // Enter belongs to the list: it never closes or commits anything else.
    event->accept();
}

bool KorvaneAdaptiveComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == d->viewport && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The event position and visualRect are both in viewport coordinates, so they compare
        // directly, also in a scrolled list.
        const QModelIndex index = view()->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid() &&
            DeleteButtonRect(view()->visualRect(index)).contains(mouse->position().toPoint())) {
            RemoveItem(itemText(index.row()));
            return true; // the button took the click: no entry is chosen
        }
    }
    return QComboBox::eventFilter(watched, event);
}

bool KorvaneAdaptiveComboBox::OnLoadFromStorage(const QString& propertyUid, const QVariant& value) {
    if (propertyUid != QLatin1String("Items") || value.typeId() != QMetaType::QStringList)
        return false;
    // Only set aside here: how the texts are read depends on the type and dimension settings,
    // which may still change before LoadDataAfterInit. A second load replaces the first.
    d->stored = value.toStringList();
    return true;
}

QVariant KorvaneAdaptiveComboBox::OnSaveToStorage(const QString& propertyUid) {
    if (propertyUid != QLatin1String("Items"))
        return QVariant();
    QStringList texts;
    // An entry that kept its number is saved from that number, not from its shown text. An entry
    // without one, such as a real number added with no value, falls back to its text.
    for (const AdaptiveComboDataItem& entry : d->entries)
        texts.append(d->KeepsValue() && entry.DoubleValue
                         ? runtime::Culture::FormatDouble(*entry.DoubleValue, QLocale())
                         : entry.Text);
    return texts;
}

void KorvaneAdaptiveComboBox::LoadDataAfterInit() {
    // Nothing stored leaves the entries the host gave.
    const std::optional<QStringList> taken = std::exchange(d->stored, std::nullopt);
    if (!taken || taken->isEmpty())
        return;
    const QStringList& stored = *taken;
    // Removing from the end keeps the remaining indices valid.
    while (!d->entries.empty())
        RemoveItemAt(int(d->entries.size()) - 1);
    for (const QString& text : stored) {
        if (!d->KeepsValue()) {
            AddItem(text);
            continue;
        }
        // Stored by a session of any culture: either decimal mark; what is no number is skipped.
        const std::optional<double> value = AdaptiveListRules::ParseStoredNumber(text);
        if (!value)
            continue;
        // The number is formatted anew for display and the exact value goes along with it. Two
        // numbers that format to the same text end up as one entry with the first value.
        const QString shown = d->convert.StringFormat(QStringLiteral("%f"), *value, false);
        if (!shown.isEmpty())
            AddItem(shown, *value);
    }
}

} // namespace KorvaneWpfControls
