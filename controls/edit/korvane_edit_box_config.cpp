/*
 * Keeps the settings of an edit box consistent: type, format string, precision, limits, unit and
 * tooltip. Property writes arrive in OnChanged, which runs the step that fits the property, while
 * RunCascade runs the steps together in a fixed order for start-up and for the Init... operations.
 * The private object holds the shared state: flags that stop reactions and re-entry, and the
 * limits and default as they were given, from which the limits in the box's own unit are derived.
 * The Init... operations copy arguments or a legacy ControlProperty model into the properties and
 * then run the cascade directly, whereas OnInitialized finishes a box that was declared with
 * property values.
 */
#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/edit_box_format_rules.h"
#include "controls/edit/edit_box_range_rules.h"
#include "controls/edit/korvane_edit_box_private.h"
#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/general_utils.h"
#include "legacy/model/control_property.h"
#include "services/localization/host_text_lookup.h"

#include "platform/runtime/exceptions.h"

#include <QDebug>
#include <QLocale>
#include <QMetaEnum>

#include <cmath>
#include <numbers>

namespace KorvaneWpfControls {

namespace {

using Box = KorvaneEditBox;
using BoxType = Box::EditBoxTypeEnum;
namespace FR = EditBoxFormatRules;

// Id of the host text that ShowVariableText puts into a box whose value is undefined.
constexpr quint32 VariableValueText = 900609;
// Highest data type number that InitKorvaneEditBoxByControlProperty looks up. It has to equal the
// number of entries in byDataType there, because the lookup index is checked against this constant
// and not against the array.
constexpr int MaxLegacyDataType = 4;

// A full turn of 360 degrees gives 2 pi, so 180 becomes about 3.14159 and 90 about 1.5708.
double DegreesToRadians(double degrees) {
    return degrees * 2.0 * std::numbers::pi / 360.0;
}

// A limit that is a number, converted from degrees; anything else stays as it is.
QVariant DegreesLimitToRadians(const QVariant& limit) {
    // The conversion also succeeds for a text that reads as a number, so a limit given as "90"
    // comes back as the double 1.5708. An unset limit must stay unset, otherwise it would turn
    // into a real limit of 0.
    bool ok = false;
    const double degrees = limit.toDouble(&ok);
    if (!limit.isValid() || limit.isNull() || !ok)
        return limit;
    return QVariant(DegreesToRadians(degrees));
}

// TimeVal is left out on purpose of the test: ApplyDimensionFactor adds it by hand where it is
// wanted, and InitKorvaneEditBox writes no limits or default for it.
bool IsNumberOrDate(BoxType type) {
    return type == BoxType::IntVal || type == BoxType::DoubleVal || type == BoxType::DateAs_IntVal ||
           type == BoxType::TimeVal_HMS;
}

} // namespace

// --- precision and its two rules

int KorvaneEditBox::Precision() const {
    // The locked marker wins over the imperial setting and reads as 0, so callers that must tell
    // "locked" from a real 0 have to look at the stored property itself, as
    // CheckPrecisionUpToEditBoxType does.
    const int stored = GetValue(PrecisionProperty);
    if (stored == FR::LockedPrecision)
        return 0;
    // Both conditions are needed: with an imperial format but no imperial precision set, the
    // ordinary precision still applies.
    if (d->imperialPrecisionSet && d->imperialFormat)
        return GetValue(ImperialPrecisionProperty);
    return stored;
}

// Writes to the property that Precision() currently reads. A locked precision swallows the call
// without an error.
void KorvaneEditBox::SetPrecision(int precision) {
    if (GetValue(PrecisionProperty) == FR::LockedPrecision)
        return;
    // The imperial property gets one decimal more than asked for: SetPrecision(2) stores 3 there,
    // and Precision() then returns 3. The ordinary precision is left untouched.
    if (d->imperialPrecisionSet && d->imperialFormat) {
        d->SetQuietly(ImperialPrecisionProperty, precision + 1);
        return;
    }
    SetValue(PrecisionProperty, precision);
    // The first ordinary precision of 1 or 2 also seeds the imperial one, so 2 gives an imperial
    // 3, while 0 or 3 seeds nothing. The flag is tested after SetValue because the reaction to
    // that write may already have set it, and then the seed is skipped.
    if (!d->imperialPrecisionSet && (precision == 1 || precision == 2)) {
        d->SetQuietly(ImperialPrecisionProperty, precision + 1);
        d->imperialPrecisionSet = true;
    }
}

// --- property changes

void KorvaneEditBox::OnPropertyChanged(const ui::PropertyChange& change) {
    // The base class handles the change first, so the reactions in OnChanged run on a text box
    // that already knows the new value.
    ui::TextBox::OnPropertyChanged(change);
    d->OnChanged(change);
}

// Works in three layers: the precision lock, then the record of what was given, then the
// reactions. Each early return cuts off the layers below it, so their order decides what still
// happens during internal writes and while callbacks are off.
void KorvaneEditBox::Private::OnChanged(const ui::PropertyChange& change) {
    const ui::DependencyProperty& p = change.property;
    // The rules that hold however a property was written.
    if (&p == &PrecisionProperty && change.oldValue.toInt() == FR::LockedPrecision &&
        change.newValue.toInt() != FR::LockedPrecision) {
        // Once locked, the precision stays locked: a write away from the marker is undone here.
        // Writing the marker back raises another change, but its new value is the marker, so this
        // condition fails and the recursion ends.
        SetQuietly(PrecisionProperty, FR::LockedPrecision);
        return;
    }
    // Stops values the box derived itself from being recorded below as given ones. Otherwise a
    // limit already divided by the dimension factor would become the source for the next division.
    if (writingOwnProperty)
        return;
    // Zero counts as a set imperial precision; a negative number means none was set.
    if (&p == &ImperialPrecisionProperty && change.newValue.toInt() >= 0)
        imperialPrecisionSet = true;
    if (&p == &MinValueProperty)
        givenMin = change.newValue;
    else if (&p == &MaxValueProperty)
        givenMax = change.newValue;
    else if (&p == &DefaultValueProperty)
        givenDefault = change.newValue;
    // This runs before the callbacksOn test, so a limit written while callbacks are off is still
    // remembered. The call fills in whichever of the three has not been given yet.
    if (&p == &MinValueProperty || &p == &MaxValueProperty || &p == &DefaultValueProperty)
        RememberGivenLimits();

    if (!callbacksOn)
        return;
    const BoxType type = q.EditBoxType();
    if (&p == &EditBoxTypeProperty) {
        CheckPrecisionUpToEditBoxType();
        // Text and date boxes know no boundary restriction or special input check, so both fall
        // back to their defaults. RunCascade repeats this, because these reactions do not run
        // while callbacks are off.
        if (type == BoxType::StringVal || type == BoxType::DateAs_IntVal) {
            SetQuietly(BoundaryRestrictionTypeProperty,
                       QVariant::fromValue(BoundaryRestrictionTypeEnum::BRT_Default));
            SetQuietly(InputCheckTypeProperty, QVariant::fromValue(InputCheckTypeEnum::InputCheck_General));
        }
        CheckMinMaxRange();
    } else if (&p == &FormatStringProperty) {
        // Only a missing value is refused. An empty but present text gets through, and
        // AnalyseFormatString returns on it without changing anything.
        if (!change.newValue.isValid() || change.newValue.isNull())
            throw runtime::ArgumentException(
                QStringLiteral("KorvaneEditBox.OnFormatStringChanged,  FormatString = nullptr"));
        AnalyseFormatString();
    } else if (&p == &MinValueProperty || &p == &MaxValueProperty) {
        // The limits are normalised first, so the tooltip and the validation both see the
        // corrected pair.
        CheckMinMaxRange();
        q.ToolTipExtensionByValidationInfo();
        q.ValidationOfContent();
    } else if (&p == &ObjectForBindingProperty) {
        if (change.newValue.isValid() && !change.newValue.isNull()) {
            // Without a binding expression an exception goes on to the code that assigned the
            // object. With one it is caught and logged.
            if (!q.GetExpression(ObjectForBindingProperty)) {
                ShowBoundObject();
            } else {
                // A binding's source changes from the source's own signal: no exception may unwind into it.
                try {
                    ShowBoundObject();
                } catch (const runtime::Exception& e) {
                    qWarning().noquote() << "KorvaneEditBox:" << e.Message();
                }
            }
        }
        q.ToolTipExtensionByValidationInfo();
    } else if (&p == &IsDimensionFactorOnProperty) {
        // The unit model comes first because ReinitialisePrecision adapts the format through the
        // units.
        RecomputeUnitModel();
        ReinitialisePrecision();
    } else if (&p == &DimensionFactorTypeProperty) {
        RecomputeUnitModel();
        // The default value is excluded so that changing the factor type does not reset the
        // content to the default. After the cascade has been frozen this call does nothing, and
        // only the unit model is recomputed.
        q.ConfigureEditBoxUpToProperties(true);
    } else if (&p == &IsUnitDisplayedOnProperty || &p == &DisplayedUnitTypeProperty) {
        // With a dimension factor on, the displayed unit is not free to choose. The old value is
        // put back before the throw, so a caller that catches the exception finds the property
        // unchanged.
        if (&p == &DisplayedUnitTypeProperty && q.GetValue(IsDimensionFactorOnProperty)) {
            SetQuietly(DisplayedUnitTypeProperty, change.oldValue);
            throw runtime::ArgumentException(QStringLiteral(
                "KorvaneEditBox.DisplayedUnitType can  not be changed for editbox with any type "
                "of automatic unit conversion."));
        }
        // The content is read while the old unit text is in force and written back once the new
        // one is, so the order of these calls matters.
        const QString user = q.GetTextFromEditBox();
        SetUnitStrgUpToDimensionType();
        q.ToolTipExtensionByValidationInfo();
        q.SetTextToEditBox(user, true);
    } else if (&p == &MaxStringLengthProperty || &p == &MinStringLengthProperty) {
        // For a date box the string length limits play no part in the tooltip, so it is not
        // rebuilt.
        if (type != BoxType::DateAs_IntVal)
            q.ToolTipExtensionByValidationInfo();
    } else if (&p == &PrecisionProperty || &p == &ImperialPrecisionProperty) {
        // Date boxes ignore precision changes. For the others the decimals are checked before the
        // tooltip is rebuilt, since the check may correct them.
        if (type != BoxType::DateAs_IntVal) {
            CheckPrecisionUpToEditBoxType();
            CorrectNonEditableText();
            q.ToolTipExtensionByValidationInfo();
        }
    } else if (&p == &InputPrecisionProperty) {
        CheckPrecisionUpToEditBoxType();
        q.ToolTipExtensionByValidationInfo();
    } else if (&p == &IsDefaultValueDisplayedAsEmptyProperty) {
        // Acts only when the option is switched on while the box shows its default; a value the
        // user entered is not cleared.
        if (change.newValue.toBool() && ShowsDefaultValue())
            EmptyBoxToDefault();
    } else if (&p == &BoundaryRestrictionTypeProperty) {
        // Changing the restriction type turns the tooltip extension on, even if it had been
        // switched off before. Both the property and the runtime flag are set, because the write
        // to the property is a quiet one.
        SetQuietly(IsTooltipExtensionRequiredProperty, true);
        runtimeToolTipOn = true;
        CheckMinMaxRange();
        q.ToolTipExtensionByValidationInfo();
        q.ValidationOfContent();
    } else if (&p == &IsTooltipExtensionRequiredProperty) {
        runtimeToolTipOn = change.newValue.toBool();
        q.ToolTipExtensionByValidationInfo();
    } else if (&p == &IsConfigReinitialisationRequiredProperty) {
        // Writing false does nothing, so the property works as a trigger: true starts one full
        // cascade, and it is set back to false at the end.
        if (!change.newValue.toBool())
            return;
        checkOn = false;
        toolTipExpansion = true;
        cascadeFrozen = false;
        RunCascade(false);
        // After this run the cascade is frozen, so later calls of ConfigureEditBoxUpToProperties
        // return at once. RunCascade itself does not test the flag, so another trigger or an
        // Init... call still works.
        cascadeFrozen = true;
        checkOn = true;
        SetQuietly(IsConfigReinitialisationRequiredProperty, false);
    } else if (&p == &IsUndefinedValueProperty) {
        // Only switching the state on changes the text here; switching it off leaves the content
        // for others to set.
        if (change.newValue.toBool())
            ShowVariableText();
    } else if (&p == &IsFakedEditBoxOnProperty) {
        ApplyFakedLook(change.newValue.toBool());
        q.ToolTipExtensionByValidationInfo();
    } else if (&p == &ControlContentStatusProperty) {
        q.ToolTipExtensionByValidationInfo();
    }
}

// --- format string and precision

void KorvaneEditBox::Private::AnalyseFormatString(bool keepDeclaredPrecision) {
    // ReinitialisePrecision, called below, can store an adapted format and call back into this
    // method. The guard ends that loop after one round, and its Reset object clears the flag on
    // every way out, including the throw.
    if (inFormatString)
        return;
    inFormatString = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inFormatString};
    const QString format = q.GetValue(FormatStringProperty);
    if (format.isEmpty())
        return;
    const std::optional<FR::FormatAnalysis> analysis = FR::AnalyseFormatString(format, q.EditBoxType());
    if (!analysis)
        throw runtime::ArgumentException(QStringLiteral("KorvaneEditBox.FormatStrg is invalid"));
    SwitchOff off(*this);
    SetQuietly(EditBoxTypeProperty, QVariant::fromValue(analysis->type));
    // A declared precision wins only over a precision the format merely implies. For example, 2
    // declared beside "%f" stays 2, while a format that states its own digits overrides it.
    const bool keepPrecision = keepDeclaredPrecision && analysis->defaultPrecision;
    // A locked precision is not touched, whatever the format says.
    if (analysis->precision && !keepPrecision && q.GetValue(PrecisionProperty) != FR::LockedPrecision)
        SetQuietly(PrecisionProperty, *analysis->precision);
    // The display type is only ever raised to exponential here; a format without an exponent
    // leaves the present setting alone.
    if (analysis->exponential)
        SetQuietly(DisplayFormatTypeProperty, QVariant::fromValue(DisplayFormatTypeEnum::Exponentional));
    SetQuietly(MaxStringLengthProperty, analysis->maxStringLength);
    ReinitialisePrecision();
    q.ToolTipExtensionByValidationInfo();
}

// Collects the settings into one state, lets the format rules correct them for the box type and
// writes the result back. The guard keeps the writes from starting the same check again.
void KorvaneEditBox::Private::CheckPrecisionUpToEditBoxType() {
    if (inPrecisionCheck)
        return;
    inPrecisionCheck = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inPrecisionCheck};
    SwitchOff off(*this);
    const bool locked = q.GetValue(PrecisionProperty) == FR::LockedPrecision;
    FR::PrecisionState state;
    state.precision = q.Precision();
    state.inputPrecision = q.GetValue(InputPrecisionProperty);
    state.imperialPrecision = q.GetValue(ImperialPrecisionProperty);
    state.dynamicPrecision = q.GetValue(IsDynamicPrecisionOnProperty);
    state.dimensionFactorOn = q.GetValue(IsDimensionFactorOnProperty);
    state.automaticUnitConversion = q.GetValue(IsAutomaticUnitConversionRequiredProperty);
    const std::optional<FR::PrecisionState> checked =
        FR::CheckPrecision(q.EditBoxType(), state, imperialFormat, MaximalInputPrecision);
    // No result means that the rules do not know the box type. Nothing has been written yet at
    // this point.
    if (!checked)
        throw runtime::NotSupportedException(QStringLiteral("KorvaneEditBox.EditBoxTypeEnum unknown !"));
    SetQuietly(IsAutomaticUnitConversionRequiredProperty, checked->automaticUnitConversion);
    SetQuietly(IsDimensionFactorOnProperty, checked->dimensionFactorOn);
    SetQuietly(IsDynamicPrecisionOnProperty, checked->dynamicPrecision);
    SetQuietly(InputPrecisionProperty, checked->inputPrecision);
    if (!locked) {
        // Precision() supplied the number from one of two properties, and the corrected number
        // goes back to the same one under the same condition.
        if (imperialPrecisionSet && imperialFormat)
            SetQuietly(ImperialPrecisionProperty, checked->precision);
        else
            SetQuietly(PrecisionProperty, checked->precision);
    }
    if (checked->imperialPrecision > 0)
        imperialPrecisionSet = true;
    // The flags written above can switch the dimension factor or the automatic conversion, so the
    // unit model is recomputed before the precision is adapted to it.
    RecomputeUnitModel();
    if (checked->reAdaptPrecision)
        ReinitialisePrecision();
}

// Adapts decimals and format to the host's units. It concerns only double boxes with a dimension
// factor, and only while the Korvane process runs; otherwise nothing changes.
void KorvaneEditBox::Private::ReinitialisePrecision() {
    if (!KorvaneProcessState::IsKorvaneRunning() || q.EditBoxType() != BoxType::DoubleVal ||
        !q.GetValue(IsDimensionFactorOnProperty))
        return;
    SwitchOff off(*this);
    const bool locked = q.GetValue(PrecisionProperty) == FR::LockedPrecision;
    int precision = q.Precision();
    // Imperial formats get dynamic precision at once and no host format. Only a negative, meaning
    // unset, precision is replaced by the default.
    if (imperialFormat) {
        SetQuietly(IsDynamicPrecisionOnProperty, true);
        if (precision < 0 && !locked)
            SetQuietly(PrecisionProperty, FR::DefaultDoublePrecision);
        return;
    }
    if (precision < 0) {
        precision = FR::DefaultDoublePrecision;
        if (!locked)
            SetQuietly(PrecisionProperty, precision);
    }
    int length = q.GetValue(MaxStringLengthProperty);
    if (length < 0) {
        length = FR::DefaultMaxStringLength;
        SetQuietly(MaxStringLengthProperty, length);
    }
    const QString format = FR::LegacyDynamicFormat(length, precision);
    if (format.isEmpty())
        return;
    // A precision of 0 switches dynamic precision on, a precision of 2 does not. So a box with 2
    // decimals and dynamic precision off leaves at the next test and keeps its format. A locked
    // box counts as 0 here.
    if (!q.GetValue(IsDynamicPrecisionOnProperty) && precision == 0)
        SetQuietly(IsDynamicPrecisionOnProperty, true);
    if (!q.GetValue(IsDynamicPrecisionOnProperty))
        return;
    // SetTevFormat gets this copy and may change it. If it comes back equal to precision, the host
    // wants no other number of decimals and the box keeps its own format.
    int hostPrecision = precision;
    const QString adapted = units.SetTevFormat(format, q.GetValue(BoundedAttributeProperty), hostPrecision);
    if (adapted.isEmpty() || hostPrecision == precision)
        return;
    SetQuietly(FormatStringProperty, adapted);
    // Takes type, precision and maximum length over from the adapted format. When
    // AnalyseFormatString is already running further up, this call returns at once and the adapted
    // format is only stored.
    AnalyseFormatString();
}

// --- limits

void KorvaneEditBox::Private::RememberGivenLimits() {
    // Runs once. After that, the given values change only through writes seen by OnChanged, the
    // Init... operations or the degree conversion. Slots already holding a value are kept, so a
    // limit recorded just before is not overwritten by this first fill.
    if (givenLimitsKnown)
        return;
    givenLimitsKnown = true;
    if (!givenMin.isValid())
        givenMin = q.GetValue(MinValueProperty);
    if (!givenMax.isValid())
        givenMax = q.GetValue(MaxValueProperty);
    if (!givenDefault.isValid())
        givenDefault = q.GetValue(DefaultValueProperty);
}

// Brings the limit properties into the form that the box type and the restriction type ask for. A
// missing limit is traced and passed on to the rules as missing; it is not an error.
void KorvaneEditBox::Private::CheckMinMaxRange() {
    SwitchOff off(*this);
    const std::optional<double> min = Limit(MinValueProperty);
    const std::optional<double> max = Limit(MaxValueProperty);
    if (!min || !max) {
        // The trace names the box by its name or, failing that, by its base tooltip, so that it
        // can be found in the log.
        const QString who = !q.Name().isEmpty() ? q.Name() : baseToolTip;
        const char* what = !min && !max ? "MinValue && MaxValue are a nullptr"
                           : !min       ? "MinValue is a nullptr"
                                        : "MaxValue is a nullptr";
        if (who.isEmpty())
            QTR_traceModul(10, 4, "\n %s in control.", what);
        else
            QTR_traceModul(10, 4, "\n %s in control : %s", what, who.toUtf8().constData());
    }
    const EditBoxRangeRules::Limits limits = EditBoxRangeRules::NormaliseLimits(
        q.EditBoxType(), q.GetValue(BoundaryRestrictionTypeProperty), min, max);
    // Returning here avoids needless property writes when the limits already fit.
    if (!limits.changed)
        return;
    if (limits.min)
        SetQuietly(MinValueProperty, *limits.min);
    if (limits.max)
        SetQuietly(MaxValueProperty, *limits.max);
}

// Derives limits, default and original value in the box's unit. It starts from the given values
// and not from the properties, so a second run divides the same original numbers again instead of
// ones already divided.
void KorvaneEditBox::Private::ApplyDimensionFactor() {
    RecomputeUnitModel();
    RememberGivenLimits();
    SwitchOff off(*this);
    // With automatic unit conversion on, the values are left undivided. The test for 0 keeps a
    // missing factor from turning the limits into infinities.
    const bool divide = q.GetValue(IsDimensionFactorOnProperty) &&
                        !q.GetValue(IsAutomaticUnitConversionRequiredProperty) &&
                        q.EditBoxType() == BoxType::DoubleVal && dimensionFactor != 0.0;
    // Texts are read with the C locale, so "2.5" means the same under every user language.
    // Anything that is no number counts as missing.
    auto number = [](const QVariant& v) -> std::optional<double> {
        if (!v.isValid() || v.isNull())
            return std::nullopt;
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
            return ok ? std::optional<double>(d) : std::nullopt;
        }
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    };
    const std::optional<double> min = number(givenMin);
    const std::optional<double> max = number(givenMax);
    // The limits are written only as a pair; if one is missing, both properties stay as they are.
    // Given as 50 and 10 with a factor of 10, they are first ordered to 10 and 50 and then stored
    // as 1 and 5.
    if (min && max) {
        double lo = std::min(*min, *max);
        double hi = std::max(*min, *max);
        if (divide) {
            lo /= dimensionFactor;
            hi /= dimensionFactor;
        }
        SetQuietly(MinValueProperty, lo);
        SetQuietly(MaxValueProperty, hi);
    }
    // A double default of 25.0 with a factor of 10 is stored as 2.5. An integer or text default
    // leaves the property as it was, but its converted number still serves as the original value
    // of a number, date or time box.
    if (const std::optional<double> def = number(givenDefault)) {
        const double value = divide ? *def / dimensionFactor : *def;
        // The default is held in the box's unit like the limits, so applying it shows the given value.
        if (givenDefault.typeId() == QMetaType::Double || givenDefault.typeId() == QMetaType::Float)
            SetQuietly(DefaultValueProperty, value);
        // A later cascade keeps what the user accepted since; a text box's original stays a text.
        if (!originalValueInitialised &&
            (IsNumberOrDate(q.EditBoxType()) || q.EditBoxType() == BoxType::TimeVal))
            StoreOriginal(value);
    }
}

// The affix rules mark a part that needs no change with a null string, so only the others are
// written. An empty string that is not null would be written and clear that part.
void KorvaneEditBox::Private::CorrectNonEditableText() {
    const EditBoxAffixRules::Affixes normal = EditBoxAffixRules::Normalise(CurrentAffixes());
    SwitchOff off(*this);
    if (!normal.front.isNull())
        SetQuietly(FrontTextSequenceProperty, normal.front);
    if (!normal.tail.isNull())
        SetQuietly(TailTextProperty, normal.tail);
    if (!normal.end.isNull())
        SetQuietly(EndTextSequenceProperty, normal.end);
}

// --- looks

void KorvaneEditBox::Private::ApplyFakedLook(bool on) {
    SwitchOff off(*this);
    if (on) {
        // The cascade calls this method on each run, so the state is saved only the first time.
        // Saving again would record the faked look itself, and the earlier settings could not be
        // restored.
        if (!savedState.stateSaved) {
            savedState.readOnly = q.isReadOnly();
            savedState.selectionOn = q.GetValue(IsSelectionOnProperty);
            savedState.automaticFocus = q.GetValue(IsAutomaticFocusOnProperty);
            savedState.borderThickness = ui::Thickness{};
            savedState.runtimeToolTipOn = runtimeToolTipOn;
            savedState.tooltipExtensionRequired = q.GetValue(IsTooltipExtensionRequiredProperty);
            savedState.stateSaved = true;
        }
        q.SetCurrentValue(IsReadOnlyProperty, true);
        SetQuietly(IsSelectionOnProperty, false);
        SetQuietly(IsAutomaticFocusOnProperty, false);
        SetQuietly(IsPaletteKeyDownBehaviorProperty, false);
        q.setFrame(false);
        runtimeToolTipOn = false;
        SetQuietly(IsTooltipExtensionRequiredProperty, false);
    } else if (savedState.stateSaved) {
        q.SetCurrentValue(IsReadOnlyProperty, savedState.readOnly);
        SetQuietly(IsSelectionOnProperty, savedState.selectionOn);
        SetQuietly(IsAutomaticFocusOnProperty, savedState.automaticFocus);
        q.setFrame(true);
        runtimeToolTipOn = savedState.runtimeToolTipOn;
        SetQuietly(IsTooltipExtensionRequiredProperty, savedState.tooltipExtensionRequired);
    }
}

// Replaces whatever the box shows; the stored value and the limits are not touched here.
void KorvaneEditBox::Private::ShowVariableText() {
    SwitchOff off(*this);
    q.setText(WpfGuiHelpers::HostTextLookup::WholeText(VariableValueText));
}

// --- the cascade

void KorvaneEditBox::ConfigureEditBoxUpToProperties(bool excludeDefaultValue) {
    // Only this entry respects the freeze. Code that must configure the box in any case calls
    // RunCascade directly.
    if (d->cascadeFrozen)
        return;
    d->RunCascade(excludeDefaultValue);
}

// Applies the settings step by step, each step relying on the ones before it. A nested call
// returns at once, and the Reset object turns the callbacks on again even if a step throws.
void KorvaneEditBox::Private::RunCascade(bool excludeDefaultValue) {
    if (inCascade)
        return;
    inCascade = true;
    struct Reset {
        Private& d;
        ~Reset() {
            d.inCascade = false;
            d.callbacksOn = true;
        }
    } reset{*this};
    // An undefined value shows its text and skips the whole configuration, including the default
    // and the bound object.
    if (q.GetValue(IsUndefinedValueProperty)) {
        ShowVariableText();
        return;
    }
    callbacksOn = false;
    // The faked look comes before the next line because it may switch off the tooltip property,
    // and the runtime flag has to follow the property's final value.
    ApplyFakedLook(q.GetValue(IsFakedEditBoxOnProperty));
    runtimeToolTipOn = q.GetValue(IsTooltipExtensionRequiredProperty);
    CheckPrecisionUpToEditBoxType();
    const BoxType type = q.EditBoxType();
    if (type == BoxType::StringVal || type == BoxType::DateAs_IntVal) {
        SetQuietly(BoundaryRestrictionTypeProperty,
                   QVariant::fromValue(BoundaryRestrictionTypeEnum::BRT_Default));
        SetQuietly(InputCheckTypeProperty, QVariant::fromValue(InputCheckTypeEnum::InputCheck_General));
    }
    // The precision check above may have changed the dimension factor settings, so the limits are
    // derived only now. They are remembered, then converted to the box's unit, then normalised;
    // the tooltip at the end describes the result.
    RememberGivenLimits();
    ApplyDimensionFactor();
    CheckMinMaxRange();
    CorrectNonEditableText();
    if (!excludeDefaultValue)
        ApplyDefaultValuesToEditBox();
    // The bound object is shown after the default value, so its content replaces the default.
    if (q.GetValue(ObjectForBindingProperty).isValid() && !q.GetValue(ObjectForBindingProperty).isNull())
        ShowBoundObject();
    q.ToolTipExtensionByValidationInfo();
}

// Completes a box after its declared properties have been read. A runtime exception is logged and
// goes no further, so a badly declared box does not stop the window from loading.
void KorvaneEditBox::OnInitialized() {
    ui::TextBox::OnInitialized();
    try {
        // The declared tooltip becomes the base text before the cascade extends it. A base text
        // set earlier, for instance by ResetBaseToolTip, is kept.
        if (!d->baseToolTipSet) {
            const QVariant tip = GetValue(ToolTipProperty);
            if (tip.isValid() && !tip.toString().isEmpty()) {
                d->baseToolTip = tip.toString();
                d->baseToolTipSet = true;
            }
        }
        if (GetValue(IsDimensionFactorOnProperty) &&
            GetValue(DimensionFactorTypeProperty) == DimensionFactorTypeEnum::DimensionFactorType_Angle &&
            !d->configuredByInit && !d->anglesConverted) {
            // Declared limits are degrees; limits an Init... call gave are already radians.
            d->anglesConverted = true;
            // Both given limits must be filled before they are converted. The flag set above keeps
            // this to a single conversion: a second one would turn 180 degrees, by then 3.14159,
            // into about 0.0548.
            d->RememberGivenLimits();
            d->givenMin = DegreesLimitToRadians(d->givenMin);
            d->givenMax = DegreesLimitToRadians(d->givenMax);
            d->SetQuietly(MinValueProperty, d->givenMin);
            d->SetQuietly(MaxValueProperty, d->givenMax);
        }
        // A format declared in XAML decides type and precision; one an Init... call set does not. A
        // precision declared beside a format without digits ("%f", as an exported box has it) stays.
        if (HasLocalValue(FormatStringProperty) && !d->formatStringAnalysed && !d->cascadeFrozen) {
            d->formatStringAnalysed = true;
            d->AnalyseFormatString(HasLocalValue(PrecisionProperty));
        }
        // The tooltip may be extended from here on, which the cascade's last step needs; checkOn
        // follows only after the cascade has gone through.
        d->toolTipExpansion = true;
        // A box configured and given a value by code before it showed keeps that value.
        ConfigureEditBoxUpToProperties(d->originalValueInitialised);
        d->checkOn = true;
    } catch (const runtime::Exception& e) {
        d->callbacksOn = true;
        qWarning().noquote() << "KorvaneEditBox:" << e.Message();
    }
}

// --- initialisation operations

void KorvaneEditBox::InitKorvaneEditBox(int maxStringLength, int actPrecision, EditBoxTypeEnum editBoxType,
                                        const QString& formatString, const QVariant& minValue,
                                        const QVariant& maxValue, const QVariant& defaultValue,
                                        bool isDimensionFactorOn, DimensionFactorTypeEnum dimensionFactorType,
                                        bool isUnitDisplayedOn, DisplayedUnitTypeEnum displayedUnitType,
                                        const QString& tailTextIn, int precision, int imperialPrecision,
                                        DisplayFormatTypeEnum displayFormatType,
                                        const QString& frontTextSequence, const QString& endTextSequence,
                                        bool isTooltipExtensionRequired) {
    // Callbacks stay off while the many properties are written, so none of them reacts to a
    // half-filled configuration. They come back on however the method is left.
    struct Reset {
        Private& d;
        ~Reset() { d.callbacksOn = true; }
    } reset{*d};
    d->callbacksOn = false;
    auto set = [this](const ui::DependencyProperty& p, const QVariant& v) { d->SetQuietly(p, v); };
    // Null and empty differ for the format. Null selects the default format of the box type
    // further down, while an empty text writes nothing and keeps the format the box already has.
    if (!formatString.isEmpty())
        set(FormatStringProperty, formatString);
    // A negative number means that no imperial precision was given, and the helpers below pass -1
    // for it.
    if (imperialPrecision >= 0) {
        set(ImperialPrecisionProperty, imperialPrecision);
        d->imperialPrecisionSet = true;
    }
    set(DimensionFactorTypeProperty, QVariant::fromValue(dimensionFactorType));
    set(IsDimensionFactorOnProperty, isDimensionFactorOn);
    set(IsTooltipExtensionRequiredProperty, isTooltipExtensionRequired);
    d->runtimeToolTipOn = isTooltipExtensionRequired;

    QVariant given = defaultValue;
    // Each type writes its default format only where the caller gave none. For integer, text and
    // time boxes actPrecision is not written as a precision.
    switch (editBoxType) {
    case BoxType::DoubleVal:
        set(EditBoxTypeProperty, QVariant::fromValue(editBoxType));
        if (formatString.isNull())
            set(FormatStringProperty, QStringLiteral("%f"));
        set(PrecisionProperty, actPrecision);
        break;
    case BoxType::IntVal:
        set(EditBoxTypeProperty, QVariant::fromValue(editBoxType));
        if (formatString.isNull())
            set(FormatStringProperty, QStringLiteral("%d"));
        break;
    case BoxType::DateAs_IntVal:
        set(EditBoxTypeProperty, QVariant::fromValue(editBoxType));
        if (formatString.isNull())
            set(FormatStringProperty, QStringLiteral("%s"));
        set(DisplayFormatTypeProperty, QVariant::fromValue(DisplayFormatTypeEnum::Default));
        set(PrecisionProperty, 0);
        // A date box starts with the system date, whatever default the caller passed.
        given = d->strings.GetSystemDateValue();
        break;
    case BoxType::StringVal:
    case BoxType::FileName:
    case BoxType::FilePath:
    case BoxType::TimeVal:
    case BoxType::TimeVal_HMS:
        set(EditBoxTypeProperty, QVariant::fromValue(editBoxType));
        if (formatString.isNull())
            set(FormatStringProperty, QStringLiteral("%s"));
        break;
    default:
        set(EditBoxTypeProperty, QVariant::fromValue(BoxType::StringVal));
        set(FormatStringProperty, QStringLiteral("%s"));
        // An unknown type is reported but not fatal: the box goes on as a text box, with "%s"
        // replacing even a format the caller gave.
        d->ErrorMessage(QStringLiteral("Unsupported EditBoxType !"));
        break;
    }
    // The given values are set directly from the arguments. With givenLimitsKnown true,
    // RememberGivenLimits will not fill a limit the caller left out with an old property value.
    d->givenMin = minValue;
    d->givenMax = maxValue;
    d->givenDefault = IsNumberOrDate(EditBoxType()) ? given : defaultValue;
    d->givenLimitsKnown = true;
    if (IsNumberOrDate(EditBoxType())) {
        set(DefaultValueProperty, d->givenDefault);
        set(MinValueProperty, minValue);
        set(MaxValueProperty, maxValue);
    }
    // The length argument counts only together with the default format; with a format from the
    // caller it is ignored.
    if (formatString.isNull() && maxStringLength > 0)
        set(MaxStringLengthProperty, maxStringLength);
    // A unit display that is already on wins, and then the unit and tail text arguments are all
    // ignored.
    if (!GetValue(IsUnitDisplayedOnProperty)) {
        set(IsUnitDisplayedOnProperty, isUnitDisplayedOn);
        if (GetValue(DisplayedUnitTypeProperty) == DisplayedUnitTypeEnum::UnitType_Undefined)
            set(DisplayedUnitTypeProperty, QVariant::fromValue(displayedUnitType));
        if (!tailTextIn.isEmpty()) {
            set(TailTextProperty, tailTextIn);
            // A tail text without a known unit is treated as the unit itself: "pcs" with an
            // undefined unit type switches the display on with the type UserDefined.
            if (GetValue(DisplayedUnitTypeProperty) == DisplayedUnitTypeEnum::UnitType_Undefined) {
                set(IsUnitDisplayedOnProperty, true);
                set(DisplayedUnitTypeProperty,
                    QVariant::fromValue(DisplayedUnitTypeEnum::UnitType_UserDefined));
            }
        }
    }
    // Two different numbers mean that the runtime precision departs from the declared one, for
    // example 4 against 2, so the decimals are dynamic. Equal numbers leave the setting as it was
    // and do not switch it off.
    if (actPrecision != precision)
        set(IsDynamicPrecisionOnProperty, true);
    set(DisplayFormatTypeProperty, QVariant::fromValue(displayFormatType));
    // Front and end texts already present on the box win over the arguments.
    if (GetValue(FrontTextSequenceProperty).isEmpty() && !frontTextSequence.isNull())
        set(FrontTextSequenceProperty, frontTextSequence);
    if (GetValue(EndTextSequenceProperty).isEmpty() && !endTextSequence.isNull())
        set(EndTextSequenceProperty, endTextSequence);
    // These two flags tell OnInitialized to leave the format and the angle limits alone, since
    // both are settled here. The cascade is run directly so that a frozen box is configured too.
    d->formatStringAnalysed = true;
    d->configuredByInit = true;
    d->RunCascade(false);
}

// Passes no default value and the same precision twice, so that InitKorvaneEditBox does not switch
// dynamic precision on.
void KorvaneEditBox::InitKorvaneEditBoxForString(int maxStringLength, const QString& tailTextIn,
                                                 const QString& frontTextSequence,
                                                 const QString& endTextSequence,
                                                 bool isTooltipExtensionRequired) {
    InitKorvaneEditBox(maxStringLength, 0, BoxType::StringVal, QString(), 0.0, 0.0, QVariant(), false,
                       DimensionFactorTypeEnum::DimensionFactorType_Undefined, false,
                       DisplayedUnitTypeEnum::UnitType_Undefined, tailTextIn, 0, -1,
                       DisplayFormatTypeEnum::Default, frontTextSequence, endTextSequence,
                       isTooltipExtensionRequired);
}

// Decimals, dimension factor and units have no use for whole numbers, so they are passed as 0, off
// and undefined.
void KorvaneEditBox::InitKorvaneEditBoxForIntValue(
    int maxStringLength, const QVariant& minValue, const QVariant& maxValue, const QVariant& defaultValue,
    DisplayFormatTypeEnum displayFormatType, const QString& tailTextIn, const QString& frontTextSequence,
    const QString& endTextSequence, bool isTooltipExtensionRequired) {
    InitKorvaneEditBox(maxStringLength, 0, BoxType::IntVal, QString(), minValue, maxValue, defaultValue,
                       false, DimensionFactorTypeEnum::DimensionFactorType_Undefined, false,
                       DisplayedUnitTypeEnum::UnitType_Undefined, tailTextIn, 0, -1, displayFormatType,
                       frontTextSequence, endTextSequence, isTooltipExtensionRequired);
}

void KorvaneEditBox::InitKorvaneEditBoxForDoubleValue(
    int maxStringLength, int actPrecision, const QVariant& minValue, const QVariant& maxValue,
    const QVariant& defaultValue, DisplayFormatTypeEnum displayFormatType, bool isDimensionFactorOn,
    bool isDynamicPrecisionOn, DimensionFactorTypeEnum dimensionFactorType, bool isUnitDisplayedOn,
    DisplayedUnitTypeEnum displayedUnitType, const QString& tailTextIn, const QString& frontTextSequence,
    const QString& endTextSequence, bool isTooltipExtensionRequired) {
    // Has to be written before the general operation, which can switch dynamic precision on but
    // not off. With it on, the caller's actPrecision is dropped and 0 is used instead.
    d->SetQuietly(IsDynamicPrecisionOnProperty, isDynamicPrecisionOn);
    const int precision = isDynamicPrecisionOn ? 0 : actPrecision;
    InitKorvaneEditBox(maxStringLength, precision, BoxType::DoubleVal, QString(), minValue, maxValue,
                       defaultValue, isDimensionFactorOn, dimensionFactorType, isUnitDisplayedOn,
                       displayedUnitType, tailTextIn, precision, -1, displayFormatType, frontTextSequence,
                       endTextSequence, isTooltipExtensionRequired);
}

// Translates a legacy model into the arguments of InitKorvaneEditBox. It returns false and changes
// nothing in design mode or without a model. It throws on a factor or unit type the box does not
// know, and by then the first few properties have already been written.
bool KorvaneEditBox::InitKorvaneEditBoxByControlProperty(ControlProperty* model,
                                                         bool automaticUnitConversionOnFlag,
                                                         bool angleMinMaxCorrection,
                                                         bool isTooltipExtensionRequired) {
    if (d->IsDesignMode() || !model)
        return false;
    using CP = ControlProperty;
    d->initialisedFromLegacyItem = true;
    d->SetQuietly(IsAutomaticUnitConversionRequiredProperty, automaticUnitConversionOnFlag);
    const int imperialPrecision = model->GetValue(CP::ImperialPrecisionProperty);
    if (imperialPrecision >= 0) {
        d->SetQuietly(ImperialPrecisionProperty, imperialPrecision);
        d->imperialPrecisionSet = true;
    }
    const int precision = model->GetValue(CP::PrecisionProperty);
    // The model may replace this number and also sets imperialFormat, which Precision() then
    // depends on.
    int runtimePrecision = precision;
    try {
        const QString format = model->GetKorvaneTypeFormat();
        model->GetPrecisionInRuntime(format, runtimePrecision, d->imperialFormat);
    } catch (const runtime::Exception&) {
        runtimePrecision = precision; // a model without a format keeps its own decimals
    }
    d->SetQuietly(BoundedAttributeProperty, model->ConvertButtonAttributeToKorvane());

    BoxType type = BoxType::StringVal;
    const int dataType = int(model->GetValue(CP::DataTypeProperty));
    // The numbers start at 1, hence the index minus 1: 3 picks entry 2, DoubleVal. Numbers such as
    // 0 or 5 are reported and the box stays a text box.
    if (dataType >= 1 && dataType <= MaxLegacyDataType) {
        static constexpr BoxType byDataType[] = {BoxType::StringVal, BoxType::IntVal, BoxType::DoubleVal,
                                                 BoxType::DateAs_IntVal};
        type = byDataType[dataType - 1];
    } else {
        d->ErrorMessage(QStringLiteral("Unsupported EditBoxType !"));
    }

    const int kind = int(model->GetValue(CP::DimensionFactorTypeProperty));
    const QMetaEnum kinds = QMetaEnum::fromType<DimensionFactorTypeEnum>();
    // The numbers are cast straight to the box's own enum further down, so a number without a key
    // there is refused here. The unit type is checked in the same way.
    if (!kinds.valueToKey(kind))
        throw runtime::ArgumentException(
            QStringLiteral("KorvaneEditBox.ConvertDimensionFactorTypeEnumCSettings() ControlProperty::"
                           "DimensionFactorTypeEnum is not fit to KorvaneEditBox.DimensionFactorTypeEnum!!"));
    const int unit = int(model->GetValue(CP::DisplayedDimensionTypeProperty));
    const QMetaEnum unitsEnum = QMetaEnum::fromType<DisplayedUnitTypeEnum>();
    if (!unitsEnum.valueToKey(unit))
        throw runtime::ArgumentException(QStringLiteral(
            "KorvaneEditBox.ConvertDisplayedUnitTypeCSettings() ControlProperty::"
            "DisplayedDimensionTypeEnum is not fit to KorvaneEditBox.DisplayedUnitTypeEnum!!"));

    DisplayFormatTypeEnum display = DisplayFormatTypeEnum::Default;
    // Format number 2 is the one that changes the display. The other numbers from 0 to 13 are
    // accepted and shown in the default way, and numbers outside that range are reported but do
    // not stop the initialisation.
    const int formatType = int(model->GetValue(CP::FormatTypeProperty));
    constexpr int ExponentFormat = 2;
    constexpr int LastKnownFormat = 13;
    if (formatType == ExponentFormat)
        display = DisplayFormatTypeEnum::Exponentional;
    else if (formatType < 0 || formatType > LastKnownFormat)
        d->ErrorMessage(QStringLiteral("Unsupported DisplayFormatType !"));

    const bool factorOn = model->GetValue(CP::IsDimensionFactorOnProperty);
    QVariant min = model->GetValue(CP::MinValueProperty);
    QVariant max = model->GetValue(CP::MaxValueProperty);
    // The model is shared by every initialisation of the box: its degrees are converted in a copy only.
    if (factorOn && DimensionFactorTypeEnum(kind) == DimensionFactorTypeEnum::DimensionFactorType_Angle &&
        angleMinMaxCorrection) {
        min = DegreesLimitToRadians(min);
        max = DegreesLimitToRadians(max);
    }
    // The null format makes the general operation choose the format by type and use the model's
    // text length. Runtime and declared precision go in separately, and a difference between them
    // switches dynamic precision on.
    InitKorvaneEditBox(model->GetValue(CP::TextLengthProperty), runtimePrecision, type, QString(), min, max,
                       model->GetValue(CP::DefaultValueProperty), factorOn, DimensionFactorTypeEnum(kind),
                       model->GetValue(CP::DimensionIsDisplayedOnProperty), DisplayedUnitTypeEnum(unit),
                       model->GetValue(CP::TailTextProperty), precision, imperialPrecision, display,
                       model->GetValue(CP::FrontTextSequenceProperty),
                       model->GetValue(CP::EndTextSequenceProperty), isTooltipExtensionRequired);
    // Only enables the box; a model that is disabled does not disable it here.
    if (!model->IsDisabledOn())
        setEnabled(true);
    return true;
}

// Sets the unit properties as one group. Written one by one through the normal reactions, the
// displayed unit would be refused as soon as the dimension factor is on. The method does not start
// the cascade itself.
void KorvaneEditBox::ConfigureDimensionProperties(
    bool isDimensionFactorOn, DimensionFactorTypeEnum dimensionFactorType, bool isUnitDisplayedOn,
    DisplayedUnitTypeEnum displayedUnitType, bool isAutomaticUnitConversionRequired,
    UnitConversionTypeEnum unitConversionType, Angle_UnitTypeEnum angleUnitType) {
    Private::SwitchOff off(*d);
    d->SetQuietly(IsDimensionFactorOnProperty, isDimensionFactorOn);
    d->SetQuietly(DimensionFactorTypeProperty, QVariant::fromValue(dimensionFactorType));
    d->SetQuietly(IsUnitDisplayedOnProperty, isUnitDisplayedOn);
    d->SetQuietly(DisplayedUnitTypeProperty, QVariant::fromValue(displayedUnitType));
    d->SetQuietly(IsAutomaticUnitConversionRequiredProperty, isAutomaticUnitConversionRequired);
    d->SetQuietly(UnitConversionTypeProperty, QVariant::fromValue(unitConversionType));
    d->SetQuietly(AngleUnitTypeProperty, QVariant::fromValue(angleUnitType));
}

// The new text also counts as set, so a later OnInitialized does not replace it with the declared
// tooltip. The visible tooltip is rebuilt from it straight away.
void KorvaneEditBox::ResetBaseToolTip(int toolTipId) {
    d->baseToolTip = WpfGuiHelpers::HostTextLookup::WholeText(quint32(toolTipId));
    d->baseToolTipSet = true;
    ToolTipExtensionByValidationInfo();
}

} // namespace KorvaneWpfControls
