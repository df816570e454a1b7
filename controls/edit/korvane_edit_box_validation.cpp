/*
 * Decides whether the text of a box is acceptable and reacts to the result. TestOfControlsContent
 * drives a check: it has the private IsCorrectValue_ConvertString parse the text and test limits,
 * validators and converters, then sets the content status and either rewrites the text or, when
 * notification is on, shows a message and lets ReSetValue bring back the last accepted value.
 * originalValue holds that value and lastFailure the reason of the latest refusal, from which
 * Notification picks its message. ValidationOfContent repeats the check for status and background
 * colour alone.
 */
#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/edit_box_format_rules.h"
#include "controls/edit/edit_box_message_rules.h"
#include "controls/edit/edit_box_range_rules.h"
#include "controls/edit/edit_box_string_rules.h"
#include "controls/edit/korvane_edit_box_private.h"
#include "engine/startup/zuvadu_settings.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/panelset.h"
#include "include/tevkor/setting_values.h"
#include "include/tevkor/string_formatter.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"
#include "services/diagnostics/window_debug_menu_flag.h"
#include "services/utilities/guid_conversion.h"

#include "platform/win/message_box.h"

#include <QTime>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using WpfGuiHelpers::ToGuid;

using BoxType = KorvaneEditBox::EditBoxTypeEnum;
using Status = KorvaneEditBox::ControlContentStatusEnum;
using Kind = KorvaneEditBox::BoundaryRestrictionTypeEnum;
namespace RR = EditBoxRangeRules;
namespace SR = EditBoxStringRules;
namespace MR = EditBoxMessageRules;
namespace F = Korvane::Formatter;

// The upper bound for times given in hours. 23:59 is about 23.983 hours and lies below it.
constexpr double LatestTime = 23.99;
// 23:59:59 counted in seconds: 23 * 3600 + 59 * 60 + 59.
constexpr int LatestSecond = 86399;
constexpr int AngleMessagePrecision = 6;
// LimitText hands these to SetObjectToString, which compares them with constants of the same
// value.
constexpr int RoundingForMinimum = 1;
constexpr int RoundingForMaximum = 2;
constexpr int MessageOwnerWindow = 1;

// Used for the tool tip, where these types need both limits. Time boxes without seconds are left
// out.
bool IsNumeric(BoxType t) {
    return t == BoxType::IntVal || t == BoxType::DoubleVal || t == BoxType::TimeVal_HMS;
}

// No test for an empty text is needed: neither format matches it, so the loop ends without a
// value.
std::optional<QTime> ParseTime(const QString& text) {
    const QString t = text.trimmed();
    for (const char* format : {"H:m:s", "H:m"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

// Tells whether a text box is bound to a number; the StringVal branch then demands a numeric
// content.
bool IsNumberVariant(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
}

} // namespace

// --- the range

bool KorvaneEditBox::Private::CorrectDoubleValueAccordingToMinMax(double& value) {
    // Value and limits are compared in the base unit. With a factor of 10, a value of 25 with
    // limits 0 and 30 goes in as 250 with limits 0 and 300, and the result is divided by 10 again.
    // The argument changes only when true is returned.
    const std::optional<double> min = Limit(MinValueProperty);
    const std::optional<double> max = Limit(MaxValueProperty);
    if (!min && !max)
        return false;
    auto toBase = [this](std::optional<double> v) -> std::optional<double> {
        // A missing limit stays missing; a number in its place would create a bound nobody set.
        if (!v)
            return v;
        return q.ConvertFromActualControlUnitToBaseUnit(*v);
    };
    // ControlSettings has to run before FractionPrecision because it refreshes imperialFormat.
    F::DimensionSettings settings = ControlSettings();
    settings.SetFractionPrecision(FractionPrecision());
    settings.SetDecimalPrecision(F::DecimalPlaces2DecimalPrecision(std::max(q.Precision(), 0), false));
    double base = q.ConvertFromActualControlUnitToBaseUnit(value);
    // Passes the rounding to the rule as a function with the settings captured by value; the rule
    // supplies the bounds and says whether they are inclusive.
    const RR::RoundIntoBounds round = [settings](double v, const RR::Bounds& b) {
        return F::StringFormatter::RoundValueAccordingToMinMaxEx(v, b.useMin, b.minInclusive, b.min, b.useMax,
                                                                 b.maxInclusive, b.max, settings);
    };
    const bool isAngle =
        q.GetValue(DimensionFactorTypeProperty) == DimensionFactorTypeEnum::DimensionFactorType_Angle;
    if (!RR::CorrectDoubleValue(base, q.GetValue(BoundaryRestrictionTypeProperty), toBase(min), toBase(max),
                                isAngle, round))
        return false;
    const double back = q.ConvertFromBaseUnitToActualControlUnit(base);
    // The conversion back can overflow; the caller's value then stays untouched.
    if (!std::isfinite(back))
        return false;
    value = back;
    return true;
}

bool KorvaneEditBox::Private::IsValueInAllowedRange(double value) {
    // Both limits have to be set for a test to take place; with one missing, the value is
    // accepted. Dates are compared directly, bounds included, without regard to the restriction
    // kind. TimeVal falls to the default and passes, as its own branch in
    // IsCorrectValue_ConvertString does the comparing.
    const std::optional<double> min = Limit(MinValueProperty);
    const std::optional<double> max = Limit(MaxValueProperty);
    if (!min || !max)
        return true;
    const Kind kind = q.GetValue(BoundaryRestrictionTypeProperty);
    switch (q.EditBoxType()) {
    case BoxType::DateAs_IntVal:
        return value >= *min && value <= *max;
    case BoxType::DoubleVal:
        return RR::IsInRange(value, kind, min, max);
    case BoxType::IntVal:
    case BoxType::TimeVal_HMS: {
        RR::IntCheck check;
        // An int check can depend on how the value came about: the rule also gets the last
        // accepted number, or 0 if that is no number, and whether the input was typed.
        check.mode = q.GetValue(InputCheckTypeProperty);
        bool ok = false;
        check.original = originalValue.toDouble(&ok);
        if (!ok)
            check.original = 0.0;
        check.typedFromKeyboard = typedFromKeyboard;
        return RR::IsIntInRange(value, kind, min, max, check);
    }
    default:
        return true;
    }
}

// --- outside checks

int KorvaneEditBox::Private::ExternalCheck(bool& converterAccepted) {
    // Returns 1 for accepted, 0 for refused and -1 for no verdict, in which case the caller goes
    // on with its own checks.
    if (externalValidationSuppressed)
        return -1;
    const QString user = q.GetTextFromEditBox();
    switch (q.GetValue(ExternalValidationTypeProperty)) {
    case ExternalValidationTypeEnum::AccordingToTheConverterGuid: {
        const QUuid id = q.GetValue(ConverterGuidProperty);
        if (q.EditBoxType() != BoxType::DoubleVal || id.isNull())
            return -1;
        ISettingValueConverter* converter = CConverterManager::GetInstance().GetConverter(ToGuid(id));
        if (!converter)
            return -1;
        CDoubleSetting* setting = new CDoubleSetting(0.0);
        // Only the success of the conversion counts; the number read is dropped with the setting.
        // A text the converter cannot read gives no verdict, so the normal parsing still gets its
        // turn.
        const bool read = converter->ConvertFromString(user.toStdWString(), *setting, nullptr);
        setting->Release();
        if (!read)
            return -1;
        // Tells TestOfControlsContent not to rewrite the text, which the converter has accepted as
        // it stands.
        converterAccepted = true;
        return 1;
    }
    case ExternalValidationTypeEnum::AccordingToTheAblaufNumber: {
        const int result =
            CZuvaduVadovezerBinder::instance().Hostcore_KorvaneListboxCheckInput(parentAblauf, user);
        // A result of 0 refuses a text, but an empty one passes. lastFailure is set because
        // Notification treats this case separately.
        if (result == 0 && !user.isEmpty()) {
            lastFailure = Failure::Ablauf;
            return 0;
        }
        return 1;
    }
    default:
        return -1;
    }
}

int KorvaneEditBox::Private::ValidatorCheck(const QVariant& parsed, bool& outOfRange) {
    // Uses the same three results as ExternalCheck. It applies to BasicExternal and, if the box
    // has an item identifier, to ComplexWithDependencies.
    const std::shared_ptr<IEditBoxValidator> validator = q.GetValue(EditBoxValidatorProperty);
    if (externalValidationSuppressed || !validator)
        return -1;
    const ExternalValidationTypeEnum type = q.GetValue(ExternalValidationTypeProperty);
    const bool complex = type == ExternalValidationTypeEnum::ComplexWithDependencies &&
                         !q.GetValue(PropertyItemIdentificatorProperty).isNull();
    if (type != ExternalValidationTypeEnum::BasicExternal && !complex)
        return -1;
    // The validator sees the value as typed, not the last accepted one it may be close to.
    QVariant value = parsed;
    const QVariant bound = q.GetValue(ObjectForBindingProperty);
    if (bound.isValid() && !bound.isNull()) {
        // parsedOverride is set for this one call, so that ContentForBinding works from the typed
        // value, and cleared right after it so that later calls do not see it.
        parsedOverride = parsed;
        bool hasContent = false;
        const QVariant content = ContentForBinding(bound, hasContent);
        parsedOverride.reset();
        if (hasContent)
            value = content;
    }
    const bool valid = complex ? validator->ValidateItem(value, q.GetValue(PropertyItemIdentificatorProperty))
                               : validator->Validate(value);
    if (valid)
        return 1;
    lastFailure = Failure::Validator;
    // A refusal by the complex validator counts as out of range. TestOfControlsContent can then
    // let it pass while boundaryRestrictionOn is off, and Notification asks the validator for its
    // message.
    if (complex)
        outOfRange = true;
    return 0;
}

// --- the per-type check

bool KorvaneEditBox::Private::IsCorrectValue_ConvertString(bool& outOfRange, int& convertedInt,
                                                           double& convertedDouble, bool& converterAccepted,
                                                           bool updateOriginal) {
    // The outputs get defined values before the first return, and lastFailure is cleared so that
    // the reason of an earlier check cannot reach Notification.
    outOfRange = false;
    convertedInt = 0;
    convertedDouble = 0.0;
    converterAccepted = false;
    lastFailure = Failure::None;
    const QString user = q.GetTextFromEditBox();
    // A mere check must not replace the last accepted value, but as long as none is recorded the
    // accepted one is stored even then.
    const bool storeOriginal = updateOriginal || !originalValueInitialised;
    // There are two ways to fail. This one leaves outOfRange false and is refused regardless;
    // outside, below, sets it, which callers may tolerate while the boundaries do not restrict the
    // input.
    auto incorrect = [this](Failure why) {
        lastFailure = why;
        return false;
    };
    auto outside = [this, &outOfRange]() {
        lastFailure = Failure::Range;
        outOfRange = true;
        return false;
    };
    switch (q.EditBoxType()) {
    // File names and paths go by their own character and path rules; neither the outside checks
    // nor the length limit is applied in these branches.
    case BoxType::FileName:
        if (SR::HasIllegalFileNameCharacter(user))
            return incorrect(Failure::Parse);
        if (storeOriginal)
            StoreOriginal(user);
        return true;
    case BoxType::FilePath:
        if (!SR::IsValidPath(user))
            return incorrect(Failure::Parse);
        if (storeOriginal)
            StoreOriginal(user);
        return true;
    case BoxType::TimeVal:
    case BoxType::TimeVal_HMS: {
        const std::optional<QTime> time = ParseTime(user);
        if (!time)
            return incorrect(Failure::Parse);
        const bool hms = q.EditBoxType() == BoxType::TimeVal_HMS;
        const double latest = hms ? double(LatestSecond) : LatestTime;
        // The limits can narrow the day but not widen it: a minimum of -5 becomes 0, and with
        // seconds a maximum of 90000 becomes 86399. Missing limits mean the whole day.
        const double min = std::max(Limit(MinValueProperty).value_or(0.0), 0.0);
        const double max = std::min(Limit(MaxValueProperty).value_or(latest), latest);
        const double value =
            hms ? double(HoursMinutesSecondsToSeconds(time->hour(), time->minute(), time->second()))
                : HoursMinutesToDoubleTime(time->hour(), time->minute());
        // Reported through incorrect, so outOfRange stays false and the time is refused whatever
        // boundaryRestrictionOn says.
        if (value < min || value > max)
            return incorrect(Failure::Range);
        convertedDouble = value;
        convertedInt = int(value);
        // The original keeps an int for seconds, because SetObjectToString formats TimeVal_HMS
        // from an int only.
        if (storeOriginal)
            StoreOriginal(hms ? QVariant(int(value)) : QVariant(value));
        return true;
    }
    case BoxType::StringVal: {
        if (q.GetValue(IsAvoidIllegalFileNameCharsProperty) && SR::HasNineIllegalCharacters(user))
            return incorrect(Failure::IllegalCharacters);
        // Worked out here but applied after the outside check, so a verdict from ExternalCheck
        // also settles a blank text.
        const bool emptyUnderMinimum = q.GetValue(MinStringLengthProperty) > 0 && SR::IsBlank(user);
        // The configured list of characters is for boxes without outside validation; the file name
        // test above does not depend on that.
        if (q.GetValue(ExternalValidationTypeProperty) == ExternalValidationTypeEnum::NoExternalValidation &&
            SR::HasIllegalCharacters(user, q.GetValue(IllegalCharactersProperty)))
            return incorrect(Failure::IllegalCharacters);
        if (const int external = ExternalCheck(converterAccepted); external >= 0)
            return external == 1;
        if (emptyUnderMinimum)
            return outside();
        if (user.size() > q.GetValue(MaxStringLengthProperty) && !SR::IsMarkupText(user))
            return outside();
        // An empty text ends here and reaches neither the validator nor the bound number test. It
        // becomes the original only if none is recorded; TestOfControlsContent stores an emptied
        // text itself when the input is final.
        if (user.isEmpty()) {
            if (!originalValueInitialised)
                StoreOriginal(QString::fromLatin1(""));
            return true;
        }
        // The validator's answer is final when there is one; the bound number test below runs only
        // without it.
        if (const int checked = ValidatorCheck(user, outOfRange); checked >= 0) {
            if (checked == 1 && storeOriginal)
                StoreOriginal(user);
            return checked == 1;
        }
        // A text bound to a number must be one; otherwise it is an incorrect value, not a failed write.
        const QVariant bound = q.GetValue(ObjectForBindingProperty);
        // ContentForBinding needs a bool for its second argument, and converterAccepted is
        // borrowed for it. It is set back to false on both paths, or TestOfControlsContent would
        // take it for a converter's acceptance.
        if (IsNumberVariant(bound) && !ContentForBinding(bound, converterAccepted).isValid()) {
            converterAccepted = false;
            return incorrect(Failure::BoundNumber);
        }
        converterAccepted = false;
        if (storeOriginal)
            StoreOriginal(user);
        return true;
    }
    case BoxType::DoubleVal: {
        // An undefined value is accepted without reading the text, and the converted results stay
        // 0.
        if (q.GetValue(IsUndefinedValueProperty))
            return true;
        // A converter's acceptance returns before the parsing, so convertedDouble stays 0 and no
        // original is stored here. converterAccepted keeps the caller from formatting that 0 into
        // the box.
        if (const int external = ExternalCheck(converterAccepted); external >= 0)
            return external == 1;
        const QVariant parsed = q.GetObjectFromString(user);
        if (!parsed.isValid()) {
            // An empty box takes the default value where there is one, and is accepted without one
            // as well.
            if (user.isEmpty()) {
                const std::optional<double> def = Limit(DefaultValueProperty);
                if (def) {
                    q.SetDoubleValue(*def);
                    convertedDouble = *def;
                }
                return true;
            }
            return SR::IsMarkupText(user) || incorrect(Failure::Parse);
        }
        double value = parsed.toDouble();
        // The return value is not needed: on false the value is unchanged. Correcting comes before
        // the range test, so the corrected value is the one that is judged and stored.
        CorrectDoubleValueAccordingToMinMax(value);
        convertedDouble = value;
        if (!IsValueInAllowedRange(value))
            return outside();
        // Only 0 stops here; 1 and -1 both go on, so an original can be stored with or without a
        // validator.
        if (const int checked = ValidatorCheck(value, outOfRange); checked == 0)
            return false;
        // A retyped shown text is no new value: the last accepted one keeps its unrounded digits.
        if ((updateOriginal && textEdited && !IsOriginalAsShown(value)) || !originalValueInitialised)
            StoreOriginal(value);
        return true;
    }
    case BoxType::IntVal: {
        if (const int external = ExternalCheck(converterAccepted); external >= 0)
            return external == 1;
        // The typed number is range-tested as it stands; only an accepted one is cut to an int.
        const std::optional<double> parsed = ParseIntText(user);
        if (!parsed) {
            if (user.isEmpty()) {
                const std::optional<double> def = Limit(DefaultValueProperty);
                // The default counts only if it fits an int. It is compared as a double before the
                // cast, which is undefined for a number that is too large.
                if (def && def >= RR::IntMinimum && def <= RR::IntMaximum) {
                    q.SetIntValue(int(std::trunc(*def)));
                    convertedInt = int(std::trunc(*def));
                }
                return true;
            }
            return SR::IsMarkupText(user) || incorrect(Failure::Parse);
        }
        const double value = *parsed;
        // Has to come before the cast below for the same reason as with the default.
        if (value < RR::IntMinimum || value > RR::IntMaximum)
            return outside();
        convertedInt = int(std::trunc(value));
        // The uncut number is tested: with 10 as the upper limit, a typed 10.4 goes in as 10.4 and
        // not as 10. convertedInt is already set and reaches the caller even on a refusal.
        if (!IsValueInAllowedRange(value))
            return outside();
        if (const int checked = ValidatorCheck(convertedInt, outOfRange); checked == 0)
            return false;
        if (storeOriginal)
            StoreOriginal(convertedInt);
        return true;
    }
    case BoxType::DateAs_IntVal: {
        if (const int external = ExternalCheck(converterAccepted); external >= 0)
            return external == 1;
        const QVariant parsed = q.GetObjectFromString(user);
        const int date = parsed.toInt();
        // -1 means that GetObjectFromString could not read the date; 0 stands for no date and
        // skips the limits.
        if (date == -1)
            return incorrect(Failure::Parse);
        if (date == 0) {
            if (user.isEmpty()) {
                if (!originalValueInitialised)
                    StoreOriginal(q.GetValue(DefaultValueProperty));
            } else if (storeOriginal) {
                // Stored as the typed text. ReSetValue recognises such an original by its string
                // type and puts the system date in its place.
                StoreOriginal(user);
            }
            return true;
        }
        convertedInt = date;
        if (!IsValueInAllowedRange(date))
            return outside();
        if (const int checked = ValidatorCheck(date, outOfRange); checked == 0)
            return false;
        if (storeOriginal)
            StoreOriginal(date);
        return true;
    }
    case BoxType::VectorVal:
        // VectorOfText serves as the test alone; what is stored is the text, not the numbers.
        if (!VectorOfText(user))
            return incorrect(Failure::Parse);
        if (storeOriginal)
            StoreOriginal(user);
        return true;
    default:
        return incorrect(Failure::Parse);
    }
}

// --- the content check

void KorvaneEditBox::Private::SetStatus(ControlContentStatusEnum status) {
    // Writes only a change, so that repeated checks with the same result cause no further property
    // write.
    if (q.GetValue(ControlContentStatusProperty) != status)
        q.SetCurrentValue(ControlContentStatusProperty, QVariant::fromValue(status));
}

// bNotificationIsOn marks a final check: the original is updated, and a refusal brings a message
// and the old value. Without it the call is a check while typing, which sets the status and leaves
// a wrong text in place.
bool KorvaneEditBox::TestOfControlsContent(bool bNotificationIsOn, bool bUpdateText, bool bOnlyRangeNotify) {
    (void)bOnlyRangeNotify;
    // A message box runs its own message loop, so a focus change can call this method again before
    // the first call is done. This keeps a second message from appearing.
    if (bNotificationIsOn && d->inNotification)
        return false;
    const bool oldCheck = d->checkOn;
    d->checkOn = false;
    // Sets checkOn to true on every way out from here on, exceptions included, so the early
    // returns below need no code for it.
    struct Reset {
        Private& d;
        ~Reset() { d.checkOn = true; }
    } reset{*d};
    (void)oldCheck;
    // Starts from OK; the branches below overwrite it where needed, and a plain return with true
    // leaves it so.
    d->SetStatus(Status::Content_IsOk);
    const BoxType type = EditBoxType();
    const QString user = GetTextFromEditBox();
    const bool emptyUnderMinimum = type == BoxType::StringVal && GetValue(MinStringLengthProperty) > 0 &&
                                   EditBoxStringRules::IsBlank(user);

    // A default shown as empty is accepted before the text is examined, since the checks below
    // would take the empty box for missing input.
    if (GetValue(IsDefaultValueDisplayedAsEmptyProperty) && d->ShowsDefaultValue()) {
        if (bNotificationIsOn)
            d->EmptyBoxToDefault();
        return true;
    }
    if (!bNotificationIsOn && d->textEdited) {
        if (user.isEmpty()) {
            // An emptied box is no error while typing as long as the affixes are intact. If they
            // are not, the status becomes incorrect.
            if (EditBoxAffixRules::AreInOrder(text(), d->CurrentAffixes())) {
                d->SetStatus(emptyUnderMinimum && d->boundaryRestrictionOn ? Status::Content_OutOfRange
                                                                           : Status::Content_NoInput);
                return true;
            }
            d->SetStatus(Status::Content_IncorrectValue);
            return false;
        }
        // SetTextToEditBox shortens the text types to the maximum length; true marks editing, so
        // the caret keeps its place if it can. The check further down reads the box again and so
        // sees the new text.
        if (user.size() > GetValue(MaxStringLengthProperty) && type != BoxType::DoubleVal &&
            type != BoxType::IntVal && type != BoxType::VectorVal)
            SetTextToEditBox(user, true);
    }
    // The final check of an empty box. Text and file types accept it as their new original, dates
    // store 0 for no date, and the rest get the last accepted value back. An empty text under a
    // minimum length is left to the check below.
    if (bNotificationIsOn && user.isEmpty() && !emptyUnderMinimum) {
        if ((type == BoxType::StringVal && GetValue(MinStringLengthProperty) <= 0) ||
            type == BoxType::FileName || type == BoxType::FilePath) {
            d->StoreOriginal(QString::fromLatin1(""));
            return true;
        }
        if (type == BoxType::DateAs_IntVal) {
            d->StoreOriginal(0);
            return true;
        }
        ReSetValue();
        d->SetStatus(Status::Content_NoInput);
        return false;
    }

    bool outOfRange = false;
    int convertedInt = 0;
    double convertedDouble = 0.0;
    bool converterAccepted = false;
    // bNotificationIsOn goes in as updateOriginal, so a check while typing does not replace an
    // existing original.
    if (d->IsCorrectValue_ConvertString(outOfRange, convertedInt, convertedDouble, converterAccepted,
                                        bNotificationIsOn)) {
        // Only an edited text is rewritten: focus passing through an untouched box leaves its text as it is.
        if (bUpdateText && !converterAccepted && d->textEdited) {
            const DisplayFormatTypeEnum display = GetValue(DisplayFormatTypeProperty);
            QString shown;
            switch (type) {
            case BoxType::IntVal:
            case BoxType::TimeVal_HMS:
                shown = SetObjectToString(convertedInt, display, Precision(), false);
                break;
            case BoxType::DateAs_IntVal:
                // 0, no date, keeps the typed text instead of being formatted.
                shown =
                    convertedInt > 0 ? SetObjectToString(convertedInt, display, Precision(), false) : user;
                break;
            case BoxType::DoubleVal:
            case BoxType::TimeVal:
                // true allows SetObjectToString to remove ending zeros from a double; the TimeVal
                // branch there does not look at it.
                shown = SetObjectToString(convertedDouble, display, Precision(), true);
                break;
            default:
                shown = user;
                break;
            }
            // A null string means the value could not be formatted, so the typed text stays. An
            // equal text is not written again, which would only move the caret.
            if (!shown.isNull() && shown != user)
                SetTextToEditBox(shown, false);
        }
        return true;
    }
    // The boundaries do not restrict the input, so the value passes and the status stays OK.
    if (outOfRange && !d->boundaryRestrictionOn)
        return true;
    d->SetStatus(outOfRange ? Status::Content_OutOfRange : Status::Content_IncorrectValue);
    if (bNotificationIsOn) {
        // Both flags stay up until ReSetValue is done, since inNotification has to block a
        // repeated check for that long. The message comes before the reset, while lastFailure and
        // the box still belong to the refused input.
        d->broadcastingSuppressed = true;
        d->inNotification = true;
        d->Notification(outOfRange);
        ReSetValue();
        // What returned is the last accepted value, not an edit to write back.
        d->textEdited = false;
        d->inNotification = false;
        d->broadcastingSuppressed = false;
    }
    return false;
}

// Repeats the check without a message and without rewriting the text, then updates status and
// colour. Nothing is done before a first original exists, because the check would otherwise record
// one.
void KorvaneEditBox::ValidationOfContent() {
    if (!d->originalValueInitialised)
        return;
    bool outOfRange = false;
    int convertedInt = 0;
    double convertedDouble = 0.0;
    bool converterAccepted = false;
    // checkOn is saved and restored here, so a call from within another check leaves that one's
    // setting alone.
    const bool checkWas = d->checkOn;
    d->checkOn = false;
    const bool ok =
        d->IsCorrectValue_ConvertString(outOfRange, convertedInt, convertedDouble, converterAccepted, false);
    d->checkOn = checkWas;
    // A value out of range is refused only while the boundaries restrict the input.
    if (ok || (outOfRange && !d->boundaryRestrictionOn))
        d->SetStatus(Status::Content_IsOk);
    else if (outOfRange)
        d->SetStatus(Status::Content_OutOfRange);
    else
        d->SetStatus(Status::Content_IncorrectValue);
    SetControlBkColorStatus();
}

// Puts the last accepted value back into the box. The result is no success flag: it is true only
// when an input check mode other than General leaves an out-of-range original, and with it the
// text, as it is.
bool KorvaneEditBox::ReSetValue() {
    const BoxType type = EditBoxType();
    const bool inputCheckMode = GetValue(InputCheckTypeProperty) != InputCheckTypeEnum::InputCheck_General;
    QVariant original = d->originalValue;
    const int maxLength = GetValue(MaxStringLengthProperty);
    switch (type) {
    case BoxType::DoubleVal:
    case BoxType::IntVal:
    case BoxType::TimeVal_HMS: {
        bool ok = false;
        double value = original.toDouble(&ok);
        // An original that is a text or no number is replaced by the default. If the default is no
        // number either, the break skips the range test.
        if (original.typeId() == QMetaType::QString || !ok) {
            original = GetValue(DefaultValueProperty);
            value = original.toDouble(&ok);
            if (!ok)
                break;
        }
        // Falls back to the default when the limits do not admit the original, for instance after
        // they were narrowed. A default outside the limits leaves the box unchanged.
        if (!d->IsValueInAllowedRange(value)) {
            if (inputCheckMode)
                return true;
            original = GetValue(DefaultValueProperty);
            if (!d->IsValueInAllowedRange(original.toDouble()))
                return false;
        }
        // The type of the variant matters to SetObjectToString: TimeVal_HMS is formatted from an
        // int only.
        if (type != BoxType::DoubleVal)
            original = int(std::trunc(original.toDouble()));
        else
            original = original.toDouble();
        break;
    }
    case BoxType::DateAs_IntVal:
        // A text can come from the date branch of the check, which stores input that gives no date
        // as it was typed.
        if (original.typeId() == QMetaType::QString)
            original = d->strings.GetSystemDateValue();
        // 0 stands for no date and is not measured against the limits.
        if (original.toInt() != 0 && !d->IsValueInAllowedRange(original.toDouble()))
            return false;
        break;
    case BoxType::StringVal:
    case BoxType::VectorVal:
        // SetTextToEditBox shortens text types but not vectors, so the length is settled here for
        // both.
        if (original.toString().size() > maxLength)
            original = original.toString().left(maxLength);
        break;
    default:
        break;
    }
    QString shown = SetObjectToString(original, GetValue(DisplayFormatTypeProperty), Precision(), true);
    if (type == BoxType::DateAs_IntVal && original.toInt() == 0)
        shown = QString::fromLatin1("");
    SetTextToEditBox(shown.isNull() ? QString::fromLatin1("") : shown, false);
    return false;
}

// --- messages

QString KorvaneEditBox::Private::LimitText(const ui::DependencyProperty& property, int rounding) {
    // Formats one limit for messages and tool tips. A missing limit gives a null string, by which
    // Notification recognises that its message cannot be filled.
    const std::optional<double> limit = Limit(property);
    if (!limit)
        return QString();
    const BoxType type = q.EditBoxType();
    // Whole-number types are cut to int first, which TimeVal_HMS requires; the others pass the
    // double.
    if (type != BoxType::DoubleVal)
        return q.SetObjectToString(type == BoxType::DateAs_IntVal || type == BoxType::IntVal ||
                                           type == BoxType::TimeVal_HMS
                                       ? QVariant(int(std::trunc(*limit)))
                                       : QVariant(*limit),
                                   q.GetValue(DisplayFormatTypeProperty), q.Precision(), false);
    // General is the form for limits unless the box is imperial, or bound without the message
    // format switched on, where Default applies. Only after that does the exponential form of the
    // box count.
    DisplayFormatTypeEnum display = DisplayFormatTypeEnum::General;
    const QVariant bound = q.GetValue(ObjectForBindingProperty);
    if ((bound.isValid() && !bound.isNull() && !q.GetValue(IsKorvaneMessageFormatTypeOnProperty)) ||
        imperialFormat)
        display = DisplayFormatTypeEnum::Default;
    else if (q.GetValue(DisplayFormatTypeProperty) == DisplayFormatTypeEnum::Exponentional)
        display = DisplayFormatTypeEnum::Exponentional;
    int precision = q.Precision();
    // The angle precision replaces the box's own, but only in the general form.
    if (display == DisplayFormatTypeEnum::General &&
        q.GetValue(DimensionFactorTypeProperty) == DimensionFactorTypeEnum::DimensionFactorType_Angle)
        precision = AngleMessagePrecision;
    return q.SetObjectToString(*limit, display, precision, false, rounding);
}

bool KorvaneEditBox::Private::HandleMessage(int textNumber, const QString& parameters) {
    QString title;
    QString text;
    language.GetGuiMessageStrings(textNumber, parameters, &title, &text);
    // false tells Notification that no text was found for the number; it then reports that
    // instead.
    if (title.isEmpty() && text.isEmpty())
        return false;
    const HWND owner = panelset::GetWindowHandle(MessageOwnerWindow);
    const std::wstring wideText = text.toStdWString();
    const std::wstring wideTitle = title.toStdWString();
    // MessageBoxW returns once the user has closed the box, so the flags set by
    // TestOfControlsContent cover the whole time it is open.
    win::MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), win::MB_OK | win::MB_ICONWARNING);
    return true;
}

void KorvaneEditBox::Private::ErrorMessage(const QString& what) {
    // For messages that cannot be built. It has no owner window and a fixed title, so it needs
    // neither the language texts nor the panels.
    const std::wstring text = QStringLiteral("Error in %1 ").arg(what).toStdWString();
    win::MessageBoxW(nullptr, text.c_str(), L"TextControls", win::MB_OK | win::MB_ICONERROR);
}

void KorvaneEditBox::Private::Notification(bool outOfRange) {
    // Suppression affects the message alone; TestOfControlsContent still sets the status and
    // resets the value.
    if (q.GetValue(SuppressMsgNotificationProperty))
        return;
    const std::shared_ptr<IEditBoxValidator> validator = q.GetValue(EditBoxValidatorProperty);
    const ExternalValidationTypeEnum external = q.GetValue(ExternalValidationTypeProperty);
    // A validator may bring its own message: a basic one for a refusal of either sort, a complex
    // one only with outOfRange set. If it has none, the code goes on, and a Failure::Validator
    // then ends without a message.
    if (validator && (external == ExternalValidationTypeEnum::BasicExternal ||
                      (external == ExternalValidationTypeEnum::ComplexWithDependencies && outOfRange))) {
        QString title;
        QString message;
        if (validator->GetErrorMessage(title, message)) {
            const std::wstring t = title.toStdWString();
            const std::wstring m = message.toStdWString();
            win::MessageBoxW(panelset::GetWindowHandle(MessageOwnerWindow), m.c_str(), t.c_str(),
                             win::MB_OK | win::MB_ICONWARNING);
            return;
        }
    }
    const BoxType type = q.EditBoxType();
    const Kind kind = q.GetValue(BoundaryRestrictionTypeProperty);
    MR::Situation situation = MR::Situation::None;
    QString parameters;
    bool limitsMissing = false;
    // limitsMissing is captured by reference and examined after the switch. It stays false for
    // kinds that show no limits, as the lambda is not called for them.
    auto rangeParameters = [&](bool absolute) {
        const QString min = LimitText(MinValueProperty, RoundingForMinimum);
        const QString max = LimitText(MaxValueProperty, RoundingForMaximum);
        limitsMissing = min.isNull() || max.isNull();
        return MR::Parameters(min, max, absolute, true);
    };
    // The reason is looked at before the type. Illegal characters have their own message; other
    // refusals from outside stay silent here, as do file types, and times that are not out of
    // range.
    if (lastFailure == Failure::IllegalCharacters || (lastFailure == Failure::Ablauf && parentAblauf == 1)) {
        situation = MR::Situation::IllegalCharacters;
    } else if (lastFailure == Failure::Ablauf || lastFailure == Failure::Validator) {
        return;
    } else if (type == BoxType::FileName || type == BoxType::FilePath || type == BoxType::TimeVal ||
               type == BoxType::TimeVal_HMS) {
        if (!outOfRange || type == BoxType::FileName || type == BoxType::FilePath)
            return;
    }
    if (situation == MR::Situation::None) {
        switch (type) {
        case BoxType::StringVal: {
            const int min = q.GetValue(MinStringLengthProperty);
            const QString max = QString::number(q.GetValue(MaxStringLengthProperty));
            // Of the reasons a text box can fail without being out of range, only BoundNumber gets
            // this far, hence the situation for a wrong number.
            if (!outOfRange) {
                situation = MR::Situation::IncorrectDouble;
            } else if (min > 0) {
                situation = MR::Situation::StringLengthWithMinimum;
                parameters = MR::Parameters(QString::number(min), max, false, false);
            } else {
                situation = MR::Situation::StringLength;
                parameters = MR::Parameters(max, true);
            }
            break;
        }
        case BoxType::IntVal:
        case BoxType::TimeVal_HMS:
        case BoxType::DoubleVal:
            if (outOfRange) {
                situation = MR::Situation::Range;
                // The limits are formatted only for kinds whose message shows them.
                if (MR::KindShowsLimits(kind))
                    parameters = rangeParameters(kind == Kind::BRT_AbsDefault);
            } else {
                situation =
                    type == BoxType::DoubleVal ? MR::Situation::IncorrectDouble : MR::Situation::IncorrectInt;
            }
            break;
        case BoxType::DateAs_IntVal:
            if (outOfRange) {
                situation = MR::Situation::DateRange;
                parameters = rangeParameters(false);
            } else {
                situation = MR::Situation::IncorrectDate;
            }
            break;
        case BoxType::VectorVal:
            situation = MR::Situation::IncorrectVector;
            break;
        default:
            return;
        }
    }
    // Has to follow the switch, where the limits are formatted. A range message with a gap is
    // replaced by an error message.
    if (limitsMissing) {
        ErrorMessage(QStringLiteral("Error while setting min/max value for Messagestring of Notification "));
        return;
    }
    // 0 means that no message belongs to this situation.
    const int number = MR::NumbersFor(situation, kind).messageBox;
    if (number == 0)
        return;
    if (!HandleMessage(number, parameters))
        ErrorMessage(QStringLiteral("Error while reading Messagestring for Notification."));
}

// --- tool tip and background

bool KorvaneEditBox::ToolTipExtensionByValidationInfo() {
    // Builds the tool tip from the base text, an extension that describes the allowed input and,
    // with the debug flag, the control's name. The return value tells whether there was an
    // extension, even if another text took its place in the end.
    const BoxType type = EditBoxType();
    const Kind kind = GetValue(BoundaryRestrictionTypeProperty);
    const Status status = GetValue(ControlContentStatusProperty);
    // The developer aids' flag, read once a process like every other aid's.
    const bool debug = WpfGuiHelpers::WindowDebugMenuFlag::IsOn();
    const bool hasLimits = d->Limit(MinValueProperty) && d->Limit(MaxValueProperty);
    QString extension;
    // Number and date types need both limits, because their text is about the range; with one
    // missing there is no extension. Text, file and TimeVal boxes pass without them.
    const bool extending =
        d->toolTipExpansion && d->runtimeToolTipOn &&
        GetValue(ExternalValidationTypeProperty) != ExternalValidationTypeEnum::AccordingToTheAblaufNumber &&
        !((IsNumeric(type) || type == BoxType::DateAs_IntVal) && !hasLimits);
    if (extending) {
        MR::Situation situation = MR::Situation::None;
        QString parameters;
        const QString max = QString::number(GetValue(MaxStringLengthProperty));
        switch (type) {
        case BoxType::StringVal:
            if (GetValue(MinStringLengthProperty) > 0) {
                situation = MR::Situation::StringLengthWithMinimum;
                parameters =
                    MR::Parameters(QString::number(GetValue(MinStringLengthProperty)), max, false, false);
            } else {
                situation = MR::Situation::StringLength;
                parameters = MR::Parameters(max, false);
            }
            break;
        case BoxType::FileName:
        case BoxType::FilePath:
            situation = MR::Situation::FileNameLength;
            parameters = MR::Parameters(max, false);
            break;
        case BoxType::IntVal:
        case BoxType::TimeVal_HMS:
        case BoxType::DoubleVal:
            // The situation follows the status: after an incorrect value the tip speaks of the
            // wrong input, otherwise of the range.
            if (status == Status::Content_IncorrectValue) {
                situation =
                    type == BoxType::DoubleVal ? MR::Situation::IncorrectDouble : MR::Situation::IncorrectInt;
            } else {
                situation = MR::Situation::Range;
                if (MR::KindShowsLimits(kind))
                    parameters = MR::Parameters(d->LimitText(MinValueProperty, RoundingForMinimum),
                                                d->LimitText(MaxValueProperty, RoundingForMaximum),
                                                kind == Kind::BRT_AbsDefault, false);
            }
            break;
        case BoxType::DateAs_IntVal:
            situation = MR::Situation::DateRange;
            // The parameters stay empty for an incorrect date, whose text is picked through
            // toolTipIncorrect below.
            if (status != Status::Content_IncorrectValue)
                parameters = MR::Parameters(d->LimitText(MinValueProperty, 0),
                                            d->LimitText(MaxValueProperty, 0), false, false);
            break;
        default:
            break;
        }
        const MR::Numbers numbers = MR::NumbersFor(situation, kind);
        const int number =
            status == Status::Content_IncorrectValue ? numbers.toolTipIncorrect : numbers.toolTip;
        if (number != 0) {
            extension = d->language.GetGuiMessageStrings(number, parameters);
            // Removes line ends in whatever order they come: a text that ends in a carriage return
            // and a line feed loses both, so the tip has no empty last line.
            while (extension.endsWith(QLatin1Char('\n')) || extension.endsWith(QLatin1Char('\r')))
                extension.chop(1);
        }
    }
    const QString base = d->baseToolTip;
    QString tip;
    if (!extension.isEmpty()) {
        tip = base.isEmpty() ? extension : base + QLatin1Char('\n') + extension;
        // Name() comes first and objectName() serves when it is empty. Without an extension, the
        // branch below lists both.
        if (debug)
            tip.prepend((!Name().isEmpty() ? Name() : objectName()) + QLatin1Char('\n'));
    } else if (debug) {
        QStringList parts;
        if (!Name().isEmpty())
            parts << Name();
        if (!objectName().isEmpty())
            parts << QLatin1Char(' ') + objectName();
        if (!base.isEmpty())
            parts << base;
        tip = parts.join(QLatin1Char('\n'));
    } else {
        tip = base;
    }
    // An outside validator or the box's own text may take the tool tip's place.
    const std::shared_ptr<IEditBoxValidator> validator = GetValue(EditBoxValidatorProperty);
    // A basic validator takes precedence over the box's own text. Either one replaces the tip
    // built so far, debug name included.
    if (GetValue(ExternalValidationTypeProperty) == ExternalValidationTypeEnum::BasicExternal && validator)
        tip = validator->GetTooltipText();
    else if (GetValue(SetTextIntoToolTipProperty) && !text().isEmpty())
        tip = text();
    // Compared as strings, so an unset property equals an empty tip and is not written.
    if (GetValue(ToolTipProperty).toString() != tip) {
        const bool known = d->baseToolTipSet;
        // The flag is up for the property write and then gets its earlier value back, so the box's
        // own write does not change what it says.
        d->baseToolTipSet = true;
        // An empty tip clears the property with an invalid variant instead of storing an empty
        // text.
        SetCurrentValue(ToolTipProperty, tip.isEmpty() ? QVariant() : QVariant(tip));
        d->baseToolTipSet = known;
        setToolTip(tip);
    }
    return !extension.isEmpty();
}

void KorvaneEditBox::SetControlBkColorStatus() {
    ControlBkColorStatusEnum status = ControlBkColorStatusEnum::BackgroundColor_Default;
    // The debug value is asked for only when the content is OK. If either test fails, the default
    // colour stands and ControlSettings, with its refresh of imperialFormat, is not called.
    if (GetValue(ControlContentStatusProperty) == Status::Content_IsOk &&
        getZuvaduVadovezerDebugIntValue(L"ShowControlBkColorStatus") != 0) {
        const int resultType = d->ControlSettings().GetResultType();
        // The first matching unit group decides; a result type in none of the three keeps the
        // default colour.
        if (F::IsLenghtUnit(resultType))
            status = ControlBkColorStatusEnum::BackgroundColor_LenghtValue;
        else if (F::IsAngleUnit(resultType))
            status = ControlBkColorStatusEnum::BackgroundColor_AngleValue;
        else if (F::IsNumberUnit(resultType))
            status = ControlBkColorStatusEnum::BackgroundColor_NumberValue;
    }
    if (GetValue(ControlBkColorStatusProperty) != status)
        SetCurrentValue(ControlBkColorStatusProperty, QVariant::fromValue(status));
}

} // namespace KorvaneWpfControls

namespace KorvaneWpfControls {

// The public entry to the private check. With bUpdateOriginalValue false an existing original is
// kept, but a first one may still be recorded.
bool KorvaneEditBox::IsCorrectValue_ConvertString(bool& outOfRange, int& convertedIntValue,
                                                  double& convertedDoubleValue,
                                                  bool& isValidationAccordingToTheGuidSucceed,
                                                  bool bUpdateOriginalValue) {
    return d->IsCorrectValue_ConvertString(outOfRange, convertedIntValue, convertedDoubleValue,
                                           isValidationAccordingToTheGuidSucceed, bUpdateOriginalValue);
}

bool KorvaneEditBox::IsValueInAllowedRange(double value, bool& isLowerBoundaryOutOfRange,
                                           bool& isUpperBoundaryOutOfRange) {
    // The two flags and the result come from separate rules. The result is true as soon as one
    // limit is missing, without a look at the flags.
    isLowerBoundaryOutOfRange = IsLowerBoundaryExceed(value);
    isUpperBoundaryOutOfRange = IsUpperBoundaryExceed(value);
    return d->IsValueInAllowedRange(value);
}

bool KorvaneEditBox::IsUpperBoundaryExceed(double value) {
    return EditBoxRangeRules::IsUpperBoundaryExceeded(value, GetValue(BoundaryRestrictionTypeProperty),
                                                      d->Limit(MinValueProperty), d->Limit(MaxValueProperty));
}

bool KorvaneEditBox::IsLowerBoundaryExceed(double value) {
    return EditBoxRangeRules::IsLowerBoundaryExceeded(value, GetValue(BoundaryRestrictionTypeProperty),
                                                      d->Limit(MinValueProperty), d->Limit(MaxValueProperty));
}

// The value goes in and comes out in the control's unit; the conversion to the base unit happens
// inside.
bool KorvaneEditBox::CorrectDoubleValueAccordingToMinMax(double& value) {
    return d->CorrectDoubleValueAccordingToMinMax(value);
}

} // namespace KorvaneWpfControls
