/*
 * Sets up an edit combo for symbol sizes and moves a size between number and text. The fixed
 * entries sit at the head of the item list and FixedItemsCountProperty counts them, so AddItem and
 * ClearItems change list and count together; InitDefaultValues refills the entries through these
 * two. Reading and writing a size go through the edit part if there is one, and otherwise through
 * the combo's own text with the millimetre-or-inch conversion.
 */
#include "controls/combos/korvane_symbol_size_combo_box.h"

#include "legacy/forwarders/string_convert_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "include/tevkor/general_utils.h"
#include "include/tevkor/string_formatter.h"

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using Combo = KorvaneEditComboBox;
using Box = KorvaneEditBox;

constexpr double SmallestSize = 0.01;
constexpr double LargestSize = 100.0;
constexpr int SizeDecimals = 2;
constexpr int SizeTextLength = 1023;

// The predefined list that suits the host's length unit.
int SizeListFor(int lengthUnits) {
    // Metric is asked first, then decimal imperial; a unit that is neither gets the plain imperial
    // list.
    if (Korvane::Formatter::IsMetricUnit(lengthUnits))
        return Korvane::PredefinedValuesManager::SymbolSizesMetric;
    if (Korvane::Formatter::IsImperialDecimalUnit(lengthUnits))
        return Korvane::PredefinedValuesManager::SymbolSizesImperialDecimal;
    return Korvane::PredefinedValuesManager::SymbolSizesImperial;
}

} // namespace

KorvaneSymbolSizeComboBox::KorvaneSymbolSizeComboBox(QWidget* parent) : KorvaneEditComboBox(parent) {
    FreezesUpdate(true);
    SetValue(EditBoxTypeProperty, Box::EditBoxTypeEnum::DoubleVal);
    SetValue(MaxStringLengthProperty, SizeTextLength);
    SetValue(MinValueProperty, QVariant(SmallestSize));
    SetValue(MaxValueProperty, QVariant(LargestSize));
    SetValue(PrecisionProperty, SizeDecimals);
    SetValue(IsAutomaticUnitConversionRequiredProperty, true);
    SetValue(IsDimensionFactorOnProperty, true);
    SetValue(DimensionFactorTypeProperty, Box::DimensionFactorTypeEnum::DimensionFactorType_Length);
    SetValue(IsSelectionOnProperty, true);
    SetValue(FormatStringProperty, QStringLiteral("%f8.2"));
    SetValue(DisplayFormatTypeProperty, Box::DisplayFormatTypeEnum::Default);
    SetValue(IsUnitDisplayedOnProperty, true);
    SetValue(DisplayedUnitTypeProperty, Box::DisplayedUnitTypeEnum::UnitSuffix_eFromDimensionUnits);
    SetValue(UnitConversionTypeProperty, Box::UnitConversionTypeEnum::UCT_UserDefined);
    SetValue(MetricalUnitTypeProperty, Box::Metrical_UnitTypeEnum::MUT_Mili);
    SetValue(RoyalUnitTypeProperty, Box::Royal_UnitTypeEnum::RUT_Inches);
    SetValue(RoyalFractionTypeProperty, Box::Royal_FractionTypeEnum::RFT_256);
    FreezesUpdate(false);
    // A property added to this constructor belongs above this call, which hands the finished set
    // to the edit part.
    CopyPropertiesToEditPart();
}

KorvaneSymbolSizeComboBox::~KorvaneSymbolSizeComboBox() = default;

void KorvaneSymbolSizeComboBox::InitDefaultValues() {
    ClearItems();
    const int units = Korvane::Formatter::GetDefaultDimensionSettingsForMmOrInch().GetLengthUnits();
    for (const double size : Korvane::PredefinedValuesManager::GetPredefinedValues(SizeListFor(units)))
        AddItem(size);
}

void KorvaneSymbolSizeComboBox::SetSymbolSize(double size) {
    // NaN and infinity are dropped here, and the shown size stays as it was.
    if (!std::isfinite(size))
        return;
    if (GetComboEditPart()) {
        SetValue(SelectedItemDataProperty, size);
        return;
    }
    // Without an edit part the size is written as text, which GetSymbolSize later parses back from
    // currentText().
    NativeCallForwarders::StringConvertForwarder strings;
    setEditText(strings.GetStringFromDouble_MmOrInch(size));
}

bool KorvaneSymbolSizeComboBox::GetSymbolSize(double& size) const {
    QVariant value;
    if (KorvaneEditBox* part = GetComboEditPart()) {
        if (part->GetControlContentStatus() != Box::ControlContentStatusEnum::Content_IsOk)
            return false;
        // The parsed object only tells whether the text holds a value; an invalid or null one
        // skips GetDoubleValue and fails the check below.
        value = part->GetObjectFromString(part->GetTextFromEditBox());
        if (value.isValid() && !value.isNull())
            value = part->GetDoubleValue();
    } else {
        NativeCallForwarders::StringConvertForwarder strings;
        value = strings.GetObjectFromString_MmOrInch(currentText());
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    // The caller's variable is written only past this check, so on false it keeps its old value.
    if (!value.isValid() || value.isNull() || !ok || !std::isfinite(v))
        return false;
    size = v;
    return true;
}

double KorvaneSymbolSizeComboBox::GetSymbolSize() const {
    double size = FallbackSymbolSize;
    return GetSymbolSize(size) ? size : FallbackSymbolSize;
}

void KorvaneSymbolSizeComboBox::AddItem(double size) {
    NativeCallForwarders::StringConvertForwarder strings;
    const QString text = strings.GetStringFromDouble_MmOrInch(size);
    if (text.isEmpty())
        return;
    if (!HasItemsSource())
        SetItemsSource({});
    auto item = std::make_unique<EditableItem>(text);
    item->SetIsFixedItem(true);
    item->SetItemDataValue(size);
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    // The new entry goes behind the fixed ones and ahead of any others: with two fixed entries it
    // takes row 2 and the count becomes 3.
    const int row = GetValue(FixedItemsCountProperty);
    ChangeListKeepingSelection([&] { ItemModel().Insert(row, std::move(item)); });
    SetValue(FixedItemsCountProperty, row + 1);
    // With nothing selected, the new entry may be the one that matches the current data, so the
    // selection is looked up again.
    if (currentIndex() < 0)
        SetSelectionIndexThroughData();
}

void KorvaneSymbolSizeComboBox::ClearItems() {
    ChangeListKeepingSelection([this] { ItemModel().Clear(); });
    // The count goes back to zero with the list, or the next AddItem would insert at a row past
    // the end.
    SetValue(FixedItemsCountProperty, 0);
}

QString KorvaneSymbolSizeComboBox::GetText() const {
    return QStringLiteral("KorvaneSymbolSizeComboBox");
}

void KorvaneSymbolSizeComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

bool KorvaneSymbolSizeComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

} // namespace KorvaneWpfControls
