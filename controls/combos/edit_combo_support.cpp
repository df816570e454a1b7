/*
 * Carries values between a KorvaneEditComboBox, its list entries and the KorvaneEditBox used as
 * its edit part. The combo's settings are copied into the part; a picked entry or a committed text
 * is then turned into a value by the box type, through a converter where one is set. MatchingRow
 * goes the other way, from a value to its entry. The remaining helpers handle clicks on the delete
 * icon, show errors and report to the mask. The functions keep no state of their own.
 */
#include "controls/combos/edit_combo_support.h"

#include "controls/combos/edit_combo_rules.h"
#include "controls/combos/korvane_edit_combo_box.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/setting_values.h"
#include "services/utilities/guid_conversion.h"

#include "platform/win/message_box.h"

#include <QAbstractItemView>
#include <QMouseEvent>

#include <cmath>
#include <exception>

namespace KorvaneWpfControls::EditComboSupport {

namespace {

using WpfGuiHelpers::ToGuid;

using Combo = KorvaneEditComboBox;
using Box = KorvaneEditBox;
using BoxType = Box::EditBoxTypeEnum;

// Both properties must have the same value type, or the call does not compile.
template <class T>
void Copy(const Combo& combo, Box& part, const ui::Property<T>& from, const ui::Property<T>& to) {
    part.SetValue(to, combo.GetValue(from));
}

// Texts pass only when the combo has one; a null text leaves the part's own.
void CopyText(const Combo& combo, Box& part, const ui::Property<QString>& from,
              const ui::Property<QString>& to) {
    // Null and empty differ here: an empty text that is not null is copied and replaces the part's
    // text.
    const QString text = combo.GetValue(from);
    if (!text.isNull())
        part.SetValue(to, text);
}

bool IsNull(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

} // namespace

// Copies one way and once: a later change on the combo reaches the part only through another copy.
// Apart from the texts at the end, the part's own values are overwritten even where the combo
// still has its defaults. A new setting shared by both classes needs its own line here.
void CopyMirroredProperties(const Combo& combo, Box& part) {
    Copy(combo, part, Combo::ControlContentStatusProperty, Box::ControlContentStatusProperty);
    Copy(combo, part, Combo::EditBoxTypeProperty, Box::EditBoxTypeProperty);
    Copy(combo, part, Combo::MinValueProperty, Box::MinValueProperty);
    Copy(combo, part, Combo::MaxValueProperty, Box::MaxValueProperty);
    Copy(combo, part, Combo::IsDimensionFactorOnProperty, Box::IsDimensionFactorOnProperty);
    Copy(combo, part, Combo::IsAutomaticUnitConversionRequiredProperty,
         Box::IsAutomaticUnitConversionRequiredProperty);
    Copy(combo, part, Combo::MinStringLengthProperty, Box::MinStringLengthProperty);
    Copy(combo, part, Combo::MaxStringLengthProperty, Box::MaxStringLengthProperty);
    Copy(combo, part, Combo::DisplayFormatTypeProperty, Box::DisplayFormatTypeProperty);
    Copy(combo, part, Combo::IsSelectionOnProperty, Box::IsSelectionOnProperty);
    Copy(combo, part, Combo::PrecisionProperty, Box::PrecisionProperty);
    Copy(combo, part, Combo::ImperialPrecisionProperty, Box::ImperialPrecisionProperty);
    Copy(combo, part, Combo::InputPrecisionProperty, Box::InputPrecisionProperty);
    Copy(combo, part, Combo::IsDynamicPrecisionOnProperty, Box::IsDynamicPrecisionOnProperty);
    Copy(combo, part, Combo::BoundedAttributeProperty, Box::BoundedAttributeProperty);
    Copy(combo, part, Combo::DimensionFactorTypeProperty, Box::DimensionFactorTypeProperty);
    Copy(combo, part, Combo::IsAutomaticFocusOnProperty, Box::IsAutomaticFocusOnProperty);
    Copy(combo, part, Combo::IsUnitDisplayedOnProperty, Box::IsUnitDisplayedOnProperty);
    Copy(combo, part, Combo::DisplayedUnitTypeProperty, Box::DisplayedUnitTypeProperty);
    Copy(combo, part, Combo::UnitConversionTypeProperty, Box::UnitConversionTypeProperty);
    Copy(combo, part, Combo::MetricalUnitTypeProperty, Box::MetricalUnitTypeProperty);
    Copy(combo, part, Combo::RoyalUnitTypeProperty, Box::RoyalUnitTypeProperty);
    Copy(combo, part, Combo::RoyalFractionTypeProperty, Box::RoyalFractionTypeProperty);
    Copy(combo, part, Combo::AngleUnitTypeProperty, Box::AngleUnitTypeProperty);
    Copy(combo, part, Combo::CurrencyUnitTypeProperty, Box::CurrencyUnitTypeProperty);
    Copy(combo, part, Combo::BoundaryRestrictionTypeProperty, Box::BoundaryRestrictionTypeProperty);
    Copy(combo, part, Combo::InputCheckTypeProperty, Box::InputCheckTypeProperty);
    Copy(combo, part, Combo::IsTooltipExtensionRequiredProperty, Box::IsTooltipExtensionRequiredProperty);
    Copy(combo, part, Combo::IsConfigReinitialisationRequiredProperty,
         Box::IsConfigReinitialisationRequiredProperty);
    Copy(combo, part, Combo::IsExitFlagOnEnterProperty, Box::IsExitFlagOnEnterProperty);
    Copy(combo, part, Combo::IsPreserveEmptySpacesOnProperty, Box::IsPreserveEmptySpacesOnProperty);
    Copy(combo, part, Combo::ConverterGuidProperty, Box::ConverterGuidProperty);
    Copy(combo, part, Combo::PropertyItemIdentificatorProperty, Box::PropertyItemIdentificatorProperty);
    Copy(combo, part, Combo::EditBoxValidatorProperty, Box::EditBoxValidatorProperty);
    Copy(combo, part, Combo::ExternalValidationTypeProperty, Box::ExternalValidationTypeProperty);
    CopyText(combo, part, Combo::FormatStringProperty, Box::FormatStringProperty);
    CopyText(combo, part, Combo::FrontTextSequenceProperty, Box::FrontTextSequenceProperty);
    CopyText(combo, part, Combo::EndTextSequenceProperty, Box::EndTextSequenceProperty);
    CopyText(combo, part, Combo::TailTextProperty, Box::TailTextProperty);
    CopyText(combo, part, Combo::IllegalCharactersProperty, Box::IllegalCharactersProperty);
}

void Guarded(QWidget* owner, const std::function<void()>& step) {
    (void)owner;
    // Only exceptions derived from std::exception are caught; others pass through to the caller.
    // Whatever the step changed before it threw stays changed.
    try {
        step();
    } catch (const std::exception& e) {
        // Kept in a named variable so that the pointer from c_str stays valid while the message
        // box is open.
        const std::wstring text = QString::fromUtf8(e.what()).toStdWString();
        win::MessageBoxW(nullptr, text.c_str(), L"KorvaneEditComboBox", win::MB_OK | win::MB_ICONERROR);
    }
}

QString ConvertedText(const QUuid& converter, double value) {
    // A null guid, a value that is not finite and an unknown converter all give a null text, which
    // MatchingRow treats as no match.
    if (converter.isNull() || !std::isfinite(value))
        return QString();
    const ISettingValueConverter* c = CConverterManager::GetInstance().GetConverter(ToGuid(converter));
    if (!c)
        return QString();
    // The setting is given back through Release, not delete, and only after the text has been made
    // from it.
    auto* setting = new CDoubleSetting(value);
    QString text = QString::fromStdWString(c->ConvertToString(*setting, nullptr));
    setting->Release();
    return text;
}

// Writes to value only on success, so the caller's number survives a failed read.
bool ConvertedValue(const QUuid& converter, const QString& text, double& value) {
    if (converter.isNull())
        return false;
    const ISettingValueConverter* c = CConverterManager::GetInstance().GetConverter(ToGuid(converter));
    if (!c)
        return false;
    auto* setting = new CDoubleSetting(0.0);
    const bool read = c->ConvertFromString(text.toStdWString(), *setting, nullptr);
    const double v = setting->Get();
    setting->Release();
    // The read flag is needed because the setting starts at 0.0: without it, a failed read would
    // look like a real zero.
    if (!read || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Returns the first entry that stands for the data, or -1. Number types compare the entries' own
// values, the rest compare texts.
int MatchingRow(const Combo& combo, BoxType type, const QVariant& data, const QUuid& converter) {
    const KorvaneItemModel& model = combo.ItemModel();
    if (type == BoxType::DoubleVal || type == BoxType::IntVal) {
        bool isNumber = false;
        const double wanted = data.toDouble(&isNumber);
        // Data that cannot be read as a number matches nothing, instead of matching an entry with
        // value 0.
        if (!isNumber)
            return -1;
        for (int row = 0; row < model.Count(); ++row) {
            const auto* item = combo.EditableItemAt(row);
            // An entry without a value is passed over, because its null value would convert to 0
            // and match a wanted 0.
            if (!item || IsNull(item->ItemDataValue()))
                continue;
            // The first entry in range wins, not the nearest: with entries 2.0 and 2.0008, a
            // wanted 2.0007 returns the row of 2.0.
            if (type == BoxType::DoubleVal
                    ? EditComboRules::WithinTolerance(item->ItemDataValue().toDouble(), wanted,
                                                      EditComboRules::EntryValueTolerance)
                    : item->ItemDataValue().toInt() == data.toInt())
                return row;
        }
        return -1;
    }
    QString text = data.toString();
    // Entries are compared by text here, so a double is first written the way the converter shows
    // it.
    if (!converter.isNull() && data.typeId() == QMetaType::Double)
        text = ConvertedText(converter, data.toDouble());
    // Blank text selects nothing, even if the list has a blank entry. Trimming serves this test
    // only; the comparison below is exact, including case and spaces.
    if (text.trimmed().isEmpty())
        return -1;
    for (int row = 0; row < model.Count(); ++row)
        if (const auto* item = combo.EditableItemAt(row); item && item->Text() == text)
            return row;
    return -1;
}

QVariant ValueOfText(Box& part, const QString& text) {
    return part.GetObjectFromString(part.GetTextFromEditBox(text));
}

// Makes the picked entry the combo's value, by box type. The type comes from the edit part when
// there is one, otherwise from the combo. True is returned even when the entry leaves the value as
// it was.
bool TakePickedEntry(Combo& combo, KorvaneItemsControlEditableTextItem& item) {
    Box* part = combo.GetComboEditPart();
    const BoxType type = part ? part->EditBoxType() : combo.GetValue(Combo::EditBoxTypeProperty);
    const QUuid converter = combo.GetValue(Combo::ConverterGuidProperty);
    const QVariant data = combo.GetValue(Combo::SelectedItemDataProperty);
    // An entry without a value of its own stands for what its text reads as.
    QVariant value = item.ItemDataValue();
    // Text entries need no such reading, since the default case below takes the text itself.
    if (IsNull(value) && part && type != BoxType::StringVal)
        value = ValueOfText(*part, item.Text());

    const auto take = [&](const QVariant& v) {
        // Each accepted value goes through this lambda, so the data, the variable mark and the
        // shown text change together. Without an edit part, only the combo is updated.
        combo.SetDataQuietly(v);
        combo.SetCurrentValue(Combo::ContentIsVariableProperty, false);
        if (part) {
            part->SetCurrentValue(Box::ContentIsVariableProperty, false);
            combo.ShowValueInEditPart(v);
        }
    };
    switch (type) {
    case BoxType::DoubleVal: {
        if (!converter.isNull()) {
            double v = 0.0;
            if (!ConvertedValue(converter, item.Text(), v))
                return true; // an unknown converter or an unread text changes nothing
            // Missing data counts as different, because it would convert to 0.0 and make an entry
            // of 0 look already chosen. With data 2.5, an entry read as 2.50005 is within 0.0001
            // and changes nothing.
            const bool differs =
                IsNull(data) ||
                !EditComboRules::WithinTolerance(v, data.toDouble(), EditComboRules::PickedValueTolerance);
            // A variable value is replaced even by an equal number, since taking the entry also
            // clears the variable mark.
            if (differs || combo.HasVariableValue()) {
                combo.SelectRowQuietly(combo.ItemModel().RowOf(&item));
                take(v);
            }
            return true;
        }
        bool ok = false;
        const double v = value.toDouble(&ok);
        // Text such as "nan" or "inf" can convert successfully, so the finite test is needed
        // besides ok.
        if (ok && std::isfinite(v))
            take(v);
        return true;
    }
    case BoxType::IntVal: {
        if (!converter.isNull())
            return true;
        bool ok = false;
        const int v = value.toInt(&ok);
        if (ok)
            take(v);
        return true;
    }
    default:
        // Takes the shown text even if the entry has a value: text "A" with value 7 gives "A".
        take(item.Text());
        return true;
    }
}

// Reads what the user typed as a value of the part's type. Every path returns a value, so the
// optional is never empty here.
std::optional<QVariant> CommittedValue(Box& part) {
    const QUuid converter = part.GetValue(Box::ConverterGuidProperty);
    switch (part.EditBoxType()) {
    case BoxType::DoubleVal:
        if (!converter.isNull()) {
            double v = 0.0;
            // If the converter is unknown or cannot read the text, the part's own number is used
            // instead.
            if (ConvertedValue(converter, part.text(), v))
                return QVariant(v);
        }
        return QVariant(part.GetDoubleValue());
    case BoxType::IntVal:
        return QVariant(part.GetIntValue());
    default:
        return QVariant(part.GetTextFromEditBox());
    }
}

// Returns true when the event belongs to the delete icon and must go no further. The position is
// used in the coordinates of the view's viewport, so the event has to come from there.
bool IsDeleteClick(Combo& combo, QEvent* event, int iconWidth) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    QAbstractItemView* view = combo.view();
    const QPoint pos = mouse->position().toPoint();
    const QModelIndex index = view->indexAt(pos);
    // Below the last entry the index is invalid and its row is -1, so EditableItemAt must answer
    // that with null.
    auto* item = combo.EditableItemAt(index.row());
    if (!item || !item->IsDeleteIconShown())
        return false;
    const QRect rect = view->visualRect(index);
    // For a row from x = 0 to 199 and an icon width of 16, the icon area starts at x = 183.
    if (pos.x() < rect.right() - iconWidth)
        return false;
    // The press is swallowed too, so the drop-down neither selects nor closes.
    if (event->type() == QEvent::MouseButtonRelease) {
        // Text and command are copied out first, so the call does not depend on the item outliving
        // its own deletion.
        const QString text = item->Text();
        const auto command = item->DeleteItemCommand();
        command(text);
    }
    return true;
}

void ReportToTopMask(QObject* combo) {
    // The cast gives null both when there is no mask window and when it is of another class;
    // either way nothing is reported.
    auto* mask = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().ReportingMaskWindow(combo));
    if (!mask)
        return;
    // The action is passed as a left button click whatever led to the change.
    mask->ReportLastActionData(combo, int(KorWEN_ActionType::LeftButton));
}

} // namespace KorvaneWpfControls::EditComboSupport
