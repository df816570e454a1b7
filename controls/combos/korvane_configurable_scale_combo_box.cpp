/*
 * Offers the host's scales as fixed entries of an editable combo and keeps the picked or typed
 * scale as a double. ConfigureSpecialValidationForCombobox sets up the scale converter and the
 * value range, then builds three parallel lists of texts, infos and values. OnComboLoaded later
 * turns those lists into entries and selects the one that stands for the bound data, so the set-up
 * has to run before loading. Picks go through changeSelectionThroughData, which writes the data
 * and the text part together. Scales are compared by value within a tolerance, so different
 * spellings of one scale count as the same.
 */
#include "controls/combos/korvane_configurable_scale_combo_box.h"

#include "controls/combos/edit_combo_rules.h"
#include "controls/combos/edit_combo_support.h"

#include "include/tevkor/scales.h"
#include "include/tevkor/setting_values.h"
#include "platform/runtime/culture.h"
#include "services/utilities/guid_conversion.h"

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using Box = KorvaneEditBox;

// The display info of a scale without a description.
const QString NoDisplayInfo = QStringLiteral("  ");
constexpr int DescriptionField = 2;

QUuid ScaleConverterId() {
    return WpfGuiHelpers::ToUuid(DOUBLE_SCALE_WITH_COLON_DELIMITER);
}

bool IsNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

} // namespace

// The base constructor has copied the properties already, but a virtual call made there reaches
// the base's empty ConfigureSpecialValidationForCombobox. Copying again here runs this class's
// version, which sets the converter and builds the fixed lists.
KorvaneConfigurableScaleComboBox::KorvaneConfigurableScaleComboBox(QWidget* parent)
    : KorvaneEditComboBox(parent) {
    CopyPropertiesToEditPart();
}

KorvaneConfigurableScaleComboBox::~KorvaneConfigurableScaleComboBox() = default;

const QStringList& KorvaneConfigurableScaleComboBox::FixedItemTexts() const {
    return m_fixedTexts;
}

const QStringList& KorvaneConfigurableScaleComboBox::FixedItemDisplayInfos() const {
    return m_fixedInfos;
}

const std::vector<double>& KorvaneConfigurableScaleComboBox::FixedValues() const {
    return m_fixedValues;
}

// Writes the same converter, range and type to the combo and to its text part. The combo is frozen
// and the part's callbacks are off meanwhile, so the part is configured once at the end, from a
// complete set of values, and not after each write. Both states go back to what they were, because
// CopyPropertiesToEditPart and other callers may have set them.
void KorvaneConfigurableScaleComboBox::ConfigureSpecialValidationForCombobox() {
    Box* part = GetComboEditPart();
    if (!part || m_configuring)
        return;
    // Stops a nested call, which would clear the fixed lists while they are being built.
    m_configuring = true;
    const QUuid converter = ScaleConverterId();
    const bool wasFrozen = IsUpdateFrozen();
    const bool callbacks = part->GetActivatePropertyChangedCallbackState();
    FreezesUpdate(true);
    part->SetActivatePropertyChangedCallbackState(false);
    SetValue(ConverterGuidProperty, converter);
    SetValue(MinValueProperty, QVariant(SmallestDenominator));
    SetValue(MaxValueProperty, QVariant(LargestDenominator));
    SetValue(EditBoxTypeProperty, Box::EditBoxTypeEnum::DoubleVal);
    // The combo keeps the part's validation too: the list check hands the combo's to the part again.
    SetValue(ExternalValidationTypeProperty, Box::ExternalValidationTypeEnum::AccordingToTheConverterGuid);
    part->SetValue(Box::EditBoxTypeProperty, Box::EditBoxTypeEnum::DoubleVal);
    part->SetValue(Box::MinValueProperty, QVariant(SmallestDenominator));
    part->SetValue(Box::MaxValueProperty, QVariant(LargestDenominator));
    part->SetValue(Box::ExternalValidationTypeProperty,
                   Box::ExternalValidationTypeEnum::AccordingToTheConverterGuid);
    part->SetValue(Box::ConverterGuidProperty, converter);
    part->SetValue(Box::ContentIsVariableProperty, HasVariableValue());
    part->SetActivatePropertyChangedCallbackState(callbacks);
    FreezesUpdate(wasFrozen);
    part->ConfigureEditBoxUpToProperties(true);
    // Must follow the converter write above, since the list texts are made with the combo's
    // ConverterGuid.
    BuildFixedLists();
    m_configuring = false;
}

// Index i means the same scale in all three lists. They are emptied first, so a repeated set-up
// does not double the entries.
void KorvaneConfigurableScaleComboBox::BuildFixedLists() {
    m_fixedTexts.clear();
    m_fixedInfos.clear();
    m_fixedValues.clear();
    const QUuid converter = GetValue(ConverterGuidProperty);
    if (EditComboSupport::ConvertedText(converter, 1.0).isNull())
        return; // without the host's converter there are no texts to list
    std::vector<std::pair<double, QString>> scales;
    // The host's list is made on demand: when it is empty and making it returns non-zero, the
    // basic denominators stand in for it, without descriptions. When making it returns 0, the
    // other branch asks for the count again and reads the new list.
    if (get_MAST_anzahl_eintraege() == 0 && MAST_make_liste() != 0) {
        for (int i = 0; i < get_basicScaleDenominatorsCount(); ++i)
            scales.emplace_back(get_basicScaleDenominatorValue(i), NoDisplayInfo);
    } else {
        for (int i = 0; i < get_MAST_anzahl_eintraege(); ++i) {
            std::wstring info;
            const bool hasInfo = getSeparatedDataFromScaleTextLine(i, DescriptionField, info);
            scales.emplace_back(get_MAST_zahlenwerte(i),
                                hasInfo ? QString::fromStdWString(info) : NoDisplayInfo);
        }
    }
    for (const auto& [value, info] : scales) {
        const QString text = EditComboSupport::ConvertedText(converter, value);
        // A scale without a text is left out of all three lists, which keeps their indexes
        // aligned.
        if (text.isEmpty())
            continue;
        m_fixedTexts << text;
        m_fixedInfos << info;
        m_fixedValues.push_back(value);
    }
}

// The converter has the first say. A text it does not take can still pass as a plain number, so
// "100" gives 100.0, while a text that is neither, or a number that is not finite, returns false.
bool KorvaneConfigurableScaleComboBox::ConvertSelectedValueToDouble(const QUuid& converter,
                                                                    const QString& text, double& value) {
    if (EditComboSupport::ConvertedValue(converter, text, value))
        return true;
    bool ok = false;
    const double v = runtime::Culture::Current().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

void KorvaneConfigurableScaleComboBox::SetActualValueToTheEditablePart(double value, bool resetVariable) {
    Box* part = GetComboEditPart();
    if (!part || !std::isfinite(value))
        return;
    if (resetVariable)
        part->SetCurrentValue(Box::ContentIsVariableProperty, false);
    part->SetDoubleValue(value);
    part->SetCurrentValue(Box::DefaultValueProperty, value);
}

// AddNewItem asks this before it adds an entry, and true means nothing is added. Blank text
// therefore counts as listed. A converter other than the scale converter, or a text it cannot
// read, counts as not listed.
bool KorvaneConfigurableScaleComboBox::IsValueAlreadyOnItemsList(const QString& text) {
    if (text.trimmed().isEmpty())
        return true;
    const QUuid converter = GetValue(ConverterGuidProperty);
    if (converter.isNull())
        return false;
    // A side effect of the check: the text part gets the combo's validation type again, even when
    // the answer is then false.
    if (Box* part = GetComboEditPart())
        part->SetValue(Box::ExternalValidationTypeProperty, GetValue(ExternalValidationTypeProperty));
    if (converter != ScaleConverterId())
        return false;
    double value = 0.0;
    if (!EditComboSupport::ConvertedValue(converter, text, value))
        return false;
    // Values are compared, not texts, so any spelling that converts to a fixed value of 100.0 is
    // found.
    for (const double fixed : m_fixedValues)
        if (EditComboRules::WithinTolerance(value, fixed, EditComboRules::EntryValueTolerance))
            return true;
    return false;
}

// True tells OnSelectionChanged to raise SelectionUpdated; this also holds for a null entry and
// for a text that gives no number, where the data stays unchanged.
bool KorvaneConfigurableScaleComboBox::changeSelectionThroughData(EditableItem* item) {
    if (!item)
        return true;
    EditComboSupport::Guarded(this, [&] {
        item->SetIsSelected(true);
        double value = 0.0;
        if (!ConvertSelectedValueToDouble(GetValue(ConverterGuidProperty), item->Text(), value))
            return;
        const QVariant data = GetValue(SelectedItemDataProperty);
        // Picking the scale that is already the data writes nothing, unless a variable is shown,
        // which the pick has to replace.
        const bool differs = IsNull(data) || !EditComboRules::WithinTolerance(
                                                 value, data.toDouble(), EditComboRules::EntryValueTolerance);
        if (differs || HasVariableValue()) {
            for (int row = 0; row < ItemModel().Count(); ++row)
                if (KorvaneItemsControlItemBase* other = ItemModel().ItemAt(row); other && other != item)
                    other->SetIsSelected(false);
            // Written quietly, because an ordinary write would make OnSelectedItemDataChanged
            // clear the selection that is just being made.
            SetDataQuietly(value);
            SetCurrentValue(ContentIsVariableProperty, false);
        }
        // Runs for an unchanged value too, so the text field shows the scale again and not the
        // entry text that Qt put there.
        SetActualValueToTheEditablePart(value, true);
    });
    return true;
}

// Builds the entries from the fixed lists unless a list was supplied, in which case the base's
// handling is enough. External validation of the text part is restricted for the whole step and
// then put back to its earlier state.
void KorvaneConfigurableScaleComboBox::OnComboLoaded() {
    Box* part = GetComboEditPart();
    const bool restricted = part && part->GetRestrictExternalValidationState();
    if (part)
        part->SetRestrictExternalValidationState(true);
    EditComboSupport::Guarded(this, [&] {
        if (!GetValue(CanAddNewItemProperty))
            SetValue(UserAddedItemsCountProperty, 0);
        if (HasItemsSource()) {
            KorvaneEditComboBox::OnComboLoaded();
            return;
        }
        const QUuid converter = GetValue(ConverterGuidProperty);
        const QVariant data = GetValue(SelectedItemDataProperty);
        // Double data is turned into text by the converter, so it can be compared with entry
        // texts; other data is taken as its string.
        QString initial;
        if (!IsNull(data))
            initial = data.typeId() == QMetaType::Double
                          ? EditComboSupport::ConvertedText(converter, data.toDouble())
                          : data.toString();
        double initialValue = 0.0;
        const bool initialConverts =
            !initial.trimmed().isEmpty() && ConvertSelectedValueToDouble(converter, initial, initialValue);
        std::vector<std::unique_ptr<EditableItem>> items;
        int match = -1;
        for (std::size_t i = 0; i < m_fixedValues.size(); ++i) {
            // The description becomes part of the entry text, after two blanks. The text alone may
            // then differ from the initial one, which is why the match below also compares values.
            QString text = m_fixedTexts[qsizetype(i)];
            if (!m_fixedInfos[qsizetype(i)].trimmed().isEmpty())
                text += QStringLiteral("  ") + m_fixedInfos[qsizetype(i)];
            auto item = std::make_unique<EditableItem>(text);
            // IDs count from 1, so the entry in row 0 has ID 1.
            item->SetID(int(i) + 1);
            item->SetItemDataValue(m_fixedValues[i]);
            item->SetIsFixedItem(true);
            // The first match wins, even if a later scale also lies within the tolerance.
            if (match < 0 &&
                (text == initial ||
                 (initialConverts && EditComboRules::WithinTolerance(initialValue, m_fixedValues[i],
                                                                     EditComboRules::EntryValueTolerance))))
                match = int(i);
            items.push_back(std::move(item));
        }
        // Set before any entry is added, because AddNewItem uses this count to place a new entry
        // relative to the fixed ones.
        SetValue(FixedItemsCountProperty, int(items.size()));
        SetItemsSource(std::move(items));
        if (!initial.trimmed().isEmpty()) {
            // An initial scale that is not in the list becomes a user entry where such entries are
            // allowed. If AddNewItem refuses it, the lookup gives -1 and no row is selected.
            if (match < 0 && isEditable() && GetValue(UserAddedItemsCountProperty) > 0) {
                AddNewItem(initial, true, false);
                match = GetNewItemPosition(initial);
                if (EditableItem* added = EditableItemAt(match); added && initialConverts)
                    added->SetItemDataValue(initialValue);
            } else if (initialConverts) {
                SetActualValueToTheEditablePart(initialValue, false);
            }
        }
        // A variable stands for no entry, so no row is selected for it even when the value
        // matches.
        SelectRowQuietly(HasVariableValue() ? -1 : match);
        // Selecting a row makes Qt write the entry's text, with its description, into the text
        // field; this puts the scale itself back.
        if (match >= 0 && initialConverts)
            SetActualValueToTheEditablePart(initialValue, false);
    });
    if (part)
        part->SetRestrictExternalValidationState(restricted);
}

} // namespace KorvaneWpfControls
