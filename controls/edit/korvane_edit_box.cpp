/*
 * Registers the edit box's dependency properties with their defaults and answers the simple
 * questions about its state. Values that configuration or binding can set live in the property
 * store and are read with GetValue. Run-time switches, such as the callback switch, the key flags
 * and the edited mark, are plain fields of Private reached through d, so changing them raises no
 * property change. The relative error is the exception, being one number shared by every box. The
 * legacy mask reads a box through accept, GetText, GetKorvaneType and GetItemValue, the last of
 * which turns the typed value, the limits and the default into doubles.
 */
#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/korvane_edit_box_private.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/keyboard.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include <cmath>
#include <limits>

namespace KorvaneWpfControls {

namespace {

using Box = KorvaneEditBox;
// Gives every registration below the same owner type, so the property names have to be unique
// within this class.
const QMetaObject* Owner() {
    return &KorvaneEditBox::staticMetaObject;
}

// The limits of a 32-bit int, written as doubles because the limit properties hold doubles by
// default. A double represents both numbers exactly, so nothing is rounded at either end.
constexpr double IntMinimumAsDouble = -2147483648.0;
constexpr double IntMaximumAsDouble = 2147483647.0;
constexpr int DefaultMaxStringLength = 1023;
constexpr int DefaultImperialPrecision = -1;
constexpr int DefaultBoundedAttribute = -1;

// Shared by all boxes in the process and kept without a lock, which relies on the rule that boxes
// are used on the GUI thread only. A change made for one dialog stays in force for every other box
// until it is set again.
double g_relativeError = KorvaneEditBox::DefaultRelativeError;

} // namespace

const ui::Property<Box::EditBoxTypeEnum> Box::EditBoxTypeProperty{"EditBoxType", Owner(),
                                                                  EditBoxTypeEnum::StringVal};
const ui::Property<QString> Box::FormatStringProperty{"FormatString", Owner(), QStringLiteral("%s")};
// A QVariant rather than a double, so that a limit can also be null. A new box is not unlimited:
// until configured otherwise it carries the int range, even when its type is later set to a
// double.
const ui::Property<QVariant> Box::MinValueProperty{"MinValue", Owner(), QVariant(IntMinimumAsDouble)};
const ui::Property<QVariant> Box::MaxValueProperty{"MaxValue", Owner(), QVariant(IntMaximumAsDouble)};
const ui::Property<QVariant> Box::DefaultValueProperty{"DefaultValue", Owner(), QVariant(0.0)};
// Starts as an invalid QVariant, meaning there is no bound object. With the two-way option a plain
// binding also carries the box's value back to its source, without the mode being spelled out.
const ui::Property<QVariant> Box::ObjectForBindingProperty{"ObjectForBinding", Owner(), QVariant(),
                                                           ui::PropertyOption::BindsTwoWayByDefault};
const ui::Property<bool> Box::IsDimensionFactorOnProperty{"IsDimensionFactorOn", Owner(), true};
const ui::Property<bool> Box::IsAutomaticUnitConversionRequiredProperty{"IsAutomaticUnitConversionRequired",
                                                                        Owner(), true};
const ui::Property<Box::DimensionFactorTypeEnum> Box::DimensionFactorTypeProperty{
    "DimensionFactorType", Owner(), DimensionFactorTypeEnum::DimensionFactorType_Undefined};
const ui::Property<bool> Box::IsUnitDisplayedOnProperty{"IsUnitDisplayedOn", Owner(), false};
const ui::Property<Box::DisplayedUnitTypeEnum> Box::DisplayedUnitTypeProperty{
    "DisplayedUnitType", Owner(), DisplayedUnitTypeEnum::UnitType_Undefined};
const ui::Property<Box::UnitConversionTypeEnum> Box::UnitConversionTypeProperty{
    "UnitConversionType", Owner(), UnitConversionTypeEnum::UCT_Undefined};
const ui::Property<Box::Metrical_UnitTypeEnum> Box::MetricalUnitTypeProperty{
    "MetricalUnitType", Owner(), Metrical_UnitTypeEnum::MUT_Undefined};
const ui::Property<Box::Royal_UnitTypeEnum> Box::RoyalUnitTypeProperty{"RoyalUnitType", Owner(),
                                                                       Royal_UnitTypeEnum::RUT_Undefined};
const ui::Property<Box::Royal_FractionTypeEnum> Box::RoyalFractionTypeProperty{
    "RoyalFractionType", Owner(), Royal_FractionTypeEnum::RFT_Undefined};
const ui::Property<Box::Angle_UnitTypeEnum> Box::AngleUnitTypeProperty{"AngleUnitType", Owner(),
                                                                       Angle_UnitTypeEnum::AUT_Undefined};
const ui::Property<Box::Currency_UnitTypeEnum> Box::CurrencyUnitTypeProperty{
    "CurrencyUnitType", Owner(), Currency_UnitTypeEnum::CUT_Undefined};
// The only unit kind here that starts with a real unit; the other unit type properties start as
// undefined. Code that tests for an undefined unit will therefore not find one in a new box's
// weight unit.
const ui::Property<Box::Weight_UnitTypeEnum> Box::WeightUnitTypeProperty{"WeightUnitType", Owner(),
                                                                         Weight_UnitTypeEnum::WUT_Gram};
const ui::Property<int> Box::MaxStringLengthProperty{"MaxStringLength", Owner(), DefaultMaxStringLength};
const ui::Property<int> Box::MinStringLengthProperty{"MinStringLength", Owner(), 0};
const ui::Property<Box::DisplayFormatTypeEnum> Box::DisplayFormatTypeProperty{"DisplayFormatType", Owner(),
                                                                              DisplayFormatTypeEnum::Default};
// Holds the raw stored number. Reading it with GetValue skips the rules of Precision(), so a
// locked box shows 8888 here while Precision() answers 0.
const ui::Property<int> Box::PrecisionProperty{"Precision", Owner(), 0};
const ui::Property<int> Box::ImperialPrecisionProperty{"ImperialPrecision", Owner(),
                                                       DefaultImperialPrecision};
const ui::Property<int> Box::InputPrecisionProperty{"InputPrecision", Owner(), 0};
const ui::Property<bool> Box::IsDynamicPrecisionOnProperty{"IsDynamicPrecisionOn", Owner(), false};
const ui::Property<bool> Box::IsDefaultValueDisplayedAsEmptyProperty{"IsDefaultValueDisplayedAsEmpty",
                                                                     Owner(), false};
const ui::Property<QString> Box::FrontTextSequenceProperty{"FrontTextSequence", Owner(), QString()};
const ui::Property<QString> Box::EndTextSequenceProperty{"EndTextSequence", Owner(), QString()};
const ui::Property<QString> Box::TailTextProperty{"TailText", Owner(), QString()};
const ui::Property<QString> Box::IllegalCharactersProperty{"IllegalCharacters", Owner(), QString()};
const ui::Property<int> Box::BoundedAttributeProperty{"BoundedAttribute", Owner(), DefaultBoundedAttribute};
const ui::Property<bool> Box::IsSelectionOnProperty{"IsSelectionOn", Owner(), true};
const ui::Property<bool> Box::IsAutomaticFocusOnProperty{"IsAutomaticFocusOn", Owner(), false};
const ui::Property<bool> Box::IsPaletteKeyDownBehaviorProperty{"IsPaletteKeyDownBehavior", Owner(), false};
const ui::Property<Box::BoundaryRestrictionTypeEnum> Box::BoundaryRestrictionTypeProperty{
    "BoundaryRestrictionType", Owner(), BoundaryRestrictionTypeEnum::BRT_Default};
const ui::Property<Box::InputCheckTypeEnum> Box::InputCheckTypeProperty{
    "InputCheckType", Owner(), InputCheckTypeEnum::InputCheck_General};
const ui::Property<bool> Box::IsTooltipExtensionRequiredProperty{"IsTooltipExtensionRequired", Owner(), true};
const ui::Property<bool> Box::IsConfigReinitialisationRequiredProperty{"IsConfigReinitialisationRequired",
                                                                       Owner(), false};
const ui::Property<bool> Box::IsUndefinedValueProperty{"IsUndefinedValue", Owner(), false};
const ui::Property<bool> Box::IsFakedEditBoxOnProperty{"IsFakedEditBoxOn", Owner(), false};
const ui::Property<Box::ControlContentStatusEnum> Box::ControlContentStatusProperty{
    "ControlContentStatus", Owner(), ControlContentStatusEnum::Content_IsOk};
const ui::Property<Box::ControlBkColorStatusEnum> Box::ControlBkColorStatusProperty{
    "ControlBkColorStatus", Owner(), ControlBkColorStatusEnum::BackgroundColor_Default};
const ui::Property<bool> Box::IsExitFlagOnEnterProperty{"IsExitFlagOnEnter", Owner(), false};
const ui::Property<bool> Box::IsPreserveEmptySpacesOnProperty{"IsPreserveEmptySpacesOn", Owner(), false};
const ui::Property<bool> Box::IsForcedEventByEnterOnProperty{"IsForcedEventByEnterOn", Owner(), false};
const ui::Property<bool> Box::AfterForcedEventByEnterOnDoNotFireTheSameEventFromLostFocusProperty{
    "AfterForcedEventByEnterOnDoNotFireTheSameEventFromLostFocus", Owner(), false};
const ui::Property<bool> Box::IsRemoveEndingZeroOnProperty{"IsRemoveEndingZeroOn", Owner(), false};
const ui::Property<bool> Box::SetTextIntoToolTipProperty{"SetTextIntoToolTip", Owner(), false};
const ui::Property<bool> Box::IsAvoidIllegalFileNameCharsProperty{"IsAvoidIllegalFileNameChars", Owner(),
                                                                  false};
const ui::Property<bool> Box::SuppressMsgNotificationProperty{"SuppressMsgNotification", Owner(), false};
const ui::Property<bool> Box::IsKorvaneMessageFormatTypeOnProperty{"IsKorvaneMessageFormatTypeOn", Owner(),
                                                                   false};
const ui::Property<bool> Box::ContentIsVariableProperty{"ContentIsVariable", Owner(), false};
// The default is an empty pointer of the exact shared_ptr type, so a box without a validator reads
// as null and has to be tested before use.
const ui::Property<std::shared_ptr<IEditBoxValidator>> Box::EditBoxValidatorProperty{
    "EditBoxValidator", Owner(), std::shared_ptr<IEditBoxValidator>()};
const ui::Property<QUuid> Box::ConverterGuidProperty{"ConverterGuid", Owner(), QUuid()};
const ui::Property<QUuid> Box::PropertyItemIdentificatorProperty{"PropertyItemIdentificator", Owner(),
                                                                 QUuid()};
const ui::Property<Box::ExternalValidationTypeEnum> Box::ExternalValidationTypeProperty{
    "ExternalValidationType", Owner(), ExternalValidationTypeEnum::NoExternalValidation};

// Defined out of line so that the interface's virtual destructor has a single definition, here,
// instead of one in each file that includes the header.
IEditBoxValidator::~IEditBoxValidator() = default;

// Writes one of the box's own properties while the SwitchOff guard is in scope and
// writingOwnProperty is set, so the change can be told apart from one made from outside. The guard
// lasts until the function returns and so covers the whole write.
void KorvaneEditBox::Private::SetQuietly(const ui::DependencyProperty& property, const QVariant& value) {
    SwitchOff off(*this);
    // Has to be a named object: a temporary would be destroyed at the end of this statement,
    // before the value is written.
    const bool old = writingOwnProperty;
    writingOwnProperty = true;
    q.SetCurrentValue(property, value);
    // Puts back the earlier state instead of plain false, because calls can nest. If an outer
    // write has set the flag to true, an inner one restores true and the outer write stays marked
    // until it ends.
    writingOwnProperty = old;
}

KorvaneEditBox::KorvaneEditBox(QWidget* parent) : ui::TextBox(parent), d(std::make_unique<Private>(*this)) {
    setAcceptDrops(false);
    d->HookHandlers();
    // Copies the property into a run-time field, which here takes the registered default, true.
    // Later changes to the property do not reach the field through this line.
    d->runtimeToolTipOn = GetValue(IsTooltipExtensionRequiredProperty);
}

// The body runs before the members are destroyed, so d is still alive while the expressions are
// detached. Anything that reacts to the detaching can still read the box's state.
KorvaneEditBox::~KorvaneEditBox() {
    DetachExpressions();
}

void KorvaneEditBox::Send_SpinButtonUpClickedEvent() {
    SpinButtonUpClickedEvent.Raise(*this, SpinButtonUpClickedEventArgs{});
}

void KorvaneEditBox::Send_SpinButtonDownClickedEvent() {
    SpinButtonDownClickedEvent.Raise(*this, SpinButtonDownClickedEventArgs{});
}

bool KorvaneEditBox::IsCheckOn() const {
    return d->checkOn;
}

void KorvaneEditBox::SetIsCheckOn(bool on) {
    d->checkOn = on;
}

KorvaneEditBox::ControlContentStatusEnum KorvaneEditBox::GetControlContentStatus() const {
    return GetValue(ControlContentStatusProperty);
}

KorvaneEditBox::ControlBkColorStatusEnum KorvaneEditBox::GetControlBkColorStatus() const {
    return GetValue(ControlBkColorStatusProperty);
}

bool KorvaneEditBox::GetTextEditationInfo() const {
    return d->textEdited;
}

void KorvaneEditBox::SetTextEditationInfo(bool edited) {
    d->textEdited = edited;
}

bool KorvaneEditBox::GetActivatePropertyChangedCallbackState() const {
    return d->callbacksOn;
}

// Only flips the flag. Switching it back on runs no callback for properties that changed while it
// was off, so their effects have to be applied separately, as by a configuration cascade.
void KorvaneEditBox::SetActivatePropertyChangedCallbackState(bool on) {
    d->callbacksOn = on;
}

void KorvaneEditBox::ActivatePropertyChangedCallback() {
    d->callbacksOn = true;
}

bool KorvaneEditBox::GetRestrictExternalValidationState() const {
    return d->externalValidationSuppressed;
}

void KorvaneEditBox::SetRestrictExternalValidationState(bool restricted) {
    d->externalValidationSuppressed = restricted;
}

// Needs both parts to take effect: the validation type, written quietly, and the parent number.
// The type is switched even when the number is 0 or negative, but IsSpecialValidationRequested
// then still answers false.
void KorvaneEditBox::SetSpecialValidationRequested(int ablauf) {
    d->SetQuietly(ExternalValidationTypeProperty,
                  QVariant::fromValue(ExternalValidationTypeEnum::AccordingToTheAblaufNumber));
    d->parentAblauf = ablauf;
}

// Checks the type as well as the number, because the type can be changed through its property
// while the old number stays stored. With number 12 and the type set back to NoExternalValidation,
// the answer is false.
bool KorvaneEditBox::IsSpecialValidationRequested() const {
    return GetValue(ExternalValidationTypeProperty) ==
               ExternalValidationTypeEnum::AccordingToTheAblaufNumber &&
           d->parentAblauf > 0;
}

void KorvaneEditBox::SetTBOXRelativeError(double relativeError) {
    // NaN, infinity and negative numbers are ignored without notice and the previous tolerance
    // stays. Zero is accepted. After setting 0.01, a call with -1.0 leaves 0.01 in force.
    if (std::isfinite(relativeError) && relativeError >= 0.0)
        g_relativeError = relativeError;
}

double KorvaneEditBox::GetTBOXRelativeError() {
    return g_relativeError;
}

// Expects the numeric codes 13 and 27, not Qt::Key values. Qt::Key_Return, for example, has a
// different number, would match neither test and would always get true, whatever the Enter flag
// says.
bool KorvaneEditBox::WantsKeyDown(unsigned key) const {
    constexpr unsigned EnterKey = 13;
    constexpr unsigned EscapeKey = 27;
    if (key == EnterKey)
        return d->enterWanted;
    if (key == EscapeKey)
        return d->escapeWanted;
    return true;
}

// Second half of the double dispatch: the static type of *this selects the visitor's overload for
// an edit box.
void KorvaneEditBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

// The mask gets the user text only, so a box showing a value with its unit as tail text reports
// the value without the unit.
QString KorvaneEditBox::GetText() const {
    return GetTextFromEditBox();
}

KorWEN_TypeItem KorvaneEditBox::GetKorvaneType() const {
    return d->spinButtonsAttached ? KorWEN_TypeItem::UpDownControl : KorWEN_TypeItem::Edit;
}

void KorvaneEditBox::SetSpinButtonsAttached(bool attached) {
    d->spinButtonsAttached = attached;
}

bool KorvaneEditBox::HasSpinButtonsAttached() const {
    return d->spinButtonsAttached;
}

// Only records the state; unfreezing does not run a cascade that was held back in the meantime.
void KorvaneEditBox::SetCascadeFrozen(bool frozen) {
    d->cascadeFrozen = frozen;
}

// This accessor and the ones after it exist for derived boxes, which cannot reach Private because
// it is a private nested type.
bool KorvaneEditBox::IsEnterPressed() const {
    return d->enterPressed;
}

void KorvaneEditBox::SetEnterPressed(bool pressed) {
    d->enterPressed = pressed;
}

void KorvaneEditBox::SetTypedFromKeyboard(bool typed) {
    d->typedFromKeyboard = typed;
}

void KorvaneEditBox::SetEnterWanted(bool wanted) {
    d->enterWanted = wanted;
}

void KorvaneEditBox::SetEscapeWanted(bool wanted) {
    d->escapeWanted = wanted;
}

bool KorvaneEditBox::IsKeyBeingProcessed() const {
    return d->keyBeingProcessed;
}

// Drops are already switched off in the constructor. Ignoring the three drag events keeps the box
// from taking dropped text even if setAcceptDrops(true) is called on it later, which would bypass
// the key handling.
void KorvaneEditBox::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void KorvaneEditBox::dragMoveEvent(QDragMoveEvent* event) {
    event->ignore();
}

void KorvaneEditBox::dropEvent(QDropEvent* event) {
    event->ignore();
}

bool KorvaneEditBox::ShouldSerializeProperty(const ui::DependencyProperty& property) {
    // Holds addresses, as each property is one static object. A property added to the class is
    // written to XAML unless it is also entered here; MinStringLengthProperty, for instance, is
    // not in the list and gets true.
    static const ui::DependencyProperty* const left[] = {
        &MinValueProperty,
        &MaxValueProperty,
        &IsDimensionFactorOnProperty,
        &FormatStringProperty,
        &MaxStringLengthProperty,
        &EditBoxTypeProperty,
        &IsSelectionOnProperty,
        &PrecisionProperty,
        &DefaultValueProperty,
        &DimensionFactorTypeProperty,
        &FrontTextSequenceProperty,
        &EndTextSequenceProperty,
        &TailTextProperty,
        &IsAutomaticUnitConversionRequiredProperty,
        &BoundedAttributeProperty,
        &IsDynamicPrecisionOnProperty,
        &DisplayFormatTypeProperty,
        &IsAutomaticFocusOnProperty,
        &IsPaletteKeyDownBehaviorProperty,
        &ControlContentStatusProperty,
        &ObjectForBindingProperty,
        &IsUnitDisplayedOnProperty,
        &DisplayedUnitTypeProperty,
        &UnitConversionTypeProperty,
        &MetricalUnitTypeProperty,
        &RoyalUnitTypeProperty,
        &RoyalFractionTypeProperty,
        &AngleUnitTypeProperty,
        &CurrencyUnitTypeProperty,
        &BoundaryRestrictionTypeProperty,
        &InputCheckTypeProperty,
        &IsTooltipExtensionRequiredProperty,
        &IsConfigReinitialisationRequiredProperty,
        &IsExitFlagOnEnterProperty,
        &IsPreserveEmptySpacesOnProperty,
    };
    // Compared by name because this property is not among the statics of this class, so there is
    // no address here to put into the list.
    if (property.Name() == QLatin1String("Background"))
        return false;
    for (const ui::DependencyProperty* p : left) {
        if (p == &property)
            return false;
    }
    return true;
}

} // namespace KorvaneWpfControls

namespace KorvaneWpfControls {

// An empty result means that the query does not apply: an unknown value type, or a bound attribute
// without an item model. Zero is less clear, since it can be a real value, a text that does not
// parse, a null limit or a box type without a number.
std::optional<double> KorvaneEditBox::GetItemValue(std::uint32_t valueType) const {
    // Reading parses the text through the host, which refreshes cached unit state only.
    auto* self = const_cast<KorvaneEditBox*>(this);
    switch (valueType) {
    case KorWenState::Value:
        switch (EditBoxType()) {
        case EditBoxTypeEnum::IntVal:
            return double(self->GetIntValue());
        case EditBoxTypeEnum::DoubleVal:
            return self->GetDoubleValue();
        case EditBoxTypeEnum::DateAs_IntVal:
            return double(self->GetDateIntValueFromDateStrg());
        // Strings and the other types not named above answer 0.0 rather than an empty result, so
        // the caller still sees the value query as answered.
        default:
            return 0.0;
        }
    case KorWenState::Minimum:
        // A null limit is reported as 0.0, so the caller cannot tell it from a real limit of 0.
        // The getter has already normalised the value: a stored text "12.5" arrives here as the
        // double 12.5.
        return MinValue().isValid() ? MinValue().toDouble() : 0.0;
    case KorWenState::Maximum:
        return MaxValue().isValid() ? MaxValue().toDouble() : 0.0;
    case KorWenState::Default:
        return DefaultValue().isValid() ? DefaultValue().toDouble() : 0.0;
    case KorWenState::ButtonAttribute: {
        // The attribute belongs to the item model, not to the box, so it is looked up on each
        // query and the result is empty when the window has no model for this control.
        ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(self);
        return model ? std::optional<double>(model->ConvertButtonAttributeToKorvane()) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace KorvaneWpfControls
