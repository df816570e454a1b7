/*
 * Defines the combo's static properties with their defaults and, for four of them, the member
 * function that runs on a change. The mirrored settings mostly just hold values that
 * CopyPropertiesToEditPart later carries to the text part as a whole; three bools start that copy
 * themselves through OnMirrorChanged. SelectedItemData has its own handler, because the list
 * selection and the shown text follow it. A setting without a handler should therefore be in place
 * before a copy runs.
 */
#include "controls/combos/korvane_edit_combo_box.h"

namespace KorvaneWpfControls {

namespace {

using Combo = KorvaneEditComboBox;
using BoxType = KorvaneEditBox::EditBoxTypeEnum;

} // namespace

// Mirrored properties. Only three react to a change, by copying everything into the text part again.
const ui::Property<Combo::Box::ControlContentStatusEnum> Combo::ControlContentStatusProperty{
    "ControlContentStatus", &staticMetaObject, Box::ControlContentStatusEnum::Content_IsOk};
// Decides what SelectedItemData holds: a double, an int or a text. With this default the value is
// a text. In these definitions the type before the property name is looked up outside the class,
// hence BoxType or Combo::Box, while the initialiser is in class scope, where plain Box,
// staticMetaObject and the private handlers can be named.
const ui::Property<BoxType> Combo::EditBoxTypeProperty{"EditBoxType", &staticMetaObject, BoxType::StringVal};
// Goes with the StringVal default above, as %s is the printf conversion for text; change the two
// defaults together.
const ui::Property<QString> Combo::FormatStringProperty{"FormatString", &staticMetaObject,
                                                        QStringLiteral("%s")};
// The default limits are the signed 32-bit range, -2^31 to 2^31 - 1, stored as doubles, which hold
// both ends exactly. MinValue() and MaxValue() return the normalised limits, so read those rather
// than the raw properties.
const ui::Property<QVariant> Combo::MinValueProperty{"MinValue", &staticMetaObject, QVariant(-2147483648.0)};
const ui::Property<QVariant> Combo::MaxValueProperty{"MaxValue", &staticMetaObject, QVariant(2147483647.0)};
// A change runs OnMirrorChanged, which copies all mirrored properties and not just this one. That
// handler takes const bool&, so it fits bool properties only; a reacting property of another type
// needs a handler of its own.
const ui::Property<bool> Combo::IsDimensionFactorOnProperty{"IsDimensionFactorOn", false,
                                                            &Combo::OnMirrorChanged};
const ui::Property<bool> Combo::IsAutomaticUnitConversionRequiredProperty{"IsAutomaticUnitConversionRequired",
                                                                          &staticMetaObject, false};
const ui::Property<int> Combo::MinStringLengthProperty{"MinStringLength", &staticMetaObject, 0};
const ui::Property<int> Combo::MaxStringLengthProperty{"MaxStringLength", &staticMetaObject, 1023};
const ui::Property<Combo::Box::DisplayFormatTypeEnum> Combo::DisplayFormatTypeProperty{
    "DisplayFormatType", &staticMetaObject, Box::DisplayFormatTypeEnum::Default};
const ui::Property<bool> Combo::IsSelectionOnProperty{"IsSelectionOn", &staticMetaObject, true};
// Has no handler: raising it from 0 to 2 on its own starts no copy, and the text part gets the 2
// with the next CopyPropertiesToEditPart.
const ui::Property<int> Combo::PrecisionProperty{"Precision", &staticMetaObject, 0};
// Starts at -1, unlike Precision, so an untouched value can be told from a chosen 0.
const ui::Property<int> Combo::ImperialPrecisionProperty{"ImperialPrecision", &staticMetaObject, -1};
const ui::Property<int> Combo::InputPrecisionProperty{"InputPrecision", &staticMetaObject, 0};
const ui::Property<bool> Combo::IsDynamicPrecisionOnProperty{"IsDynamicPrecisionOn", &staticMetaObject,
                                                             false};
const ui::Property<QString> Combo::FrontTextSequenceProperty{"FrontTextSequence", &staticMetaObject,
                                                             QString()};
const ui::Property<QString> Combo::EndTextSequenceProperty{"EndTextSequence", &staticMetaObject, QString()};
const ui::Property<QString> Combo::TailTextProperty{"TailText", &staticMetaObject, QString()};
const ui::Property<QString> Combo::IllegalCharactersProperty{"IllegalCharacters", &staticMetaObject,
                                                             QString()};
const ui::Property<int> Combo::BoundedAttributeProperty{"BoundedAttribute", &staticMetaObject, -1};
const ui::Property<Combo::Box::DimensionFactorTypeEnum> Combo::DimensionFactorTypeProperty{
    "DimensionFactorType", &staticMetaObject, Box::DimensionFactorTypeEnum::DimensionFactorType_Undefined};
const ui::Property<bool> Combo::IsAutomaticFocusOnProperty{"IsAutomaticFocusOn", &staticMetaObject, false};
const ui::Property<bool> Combo::IsUnitDisplayedOnProperty{"IsUnitDisplayedOn", &staticMetaObject, false};
const ui::Property<Combo::Box::DisplayedUnitTypeEnum> Combo::DisplayedUnitTypeProperty{
    "DisplayedUnitType", &staticMetaObject, Box::DisplayedUnitTypeEnum::UnitType_Undefined};
const ui::Property<Combo::Box::UnitConversionTypeEnum> Combo::UnitConversionTypeProperty{
    "UnitConversionType", &staticMetaObject, Box::UnitConversionTypeEnum::UCT_Undefined};
const ui::Property<Combo::Box::Metrical_UnitTypeEnum> Combo::MetricalUnitTypeProperty{
    "MetricalUnitType", &staticMetaObject, Box::Metrical_UnitTypeEnum::MUT_Undefined};
const ui::Property<Combo::Box::Royal_UnitTypeEnum> Combo::RoyalUnitTypeProperty{
    "RoyalUnitType", &staticMetaObject, Box::Royal_UnitTypeEnum::RUT_Undefined};
const ui::Property<Combo::Box::Royal_FractionTypeEnum> Combo::RoyalFractionTypeProperty{
    "RoyalFractionType", &staticMetaObject, Box::Royal_FractionTypeEnum::RFT_Undefined};
const ui::Property<Combo::Box::Angle_UnitTypeEnum> Combo::AngleUnitTypeProperty{
    "AngleUnitType", &staticMetaObject, Box::Angle_UnitTypeEnum::AUT_Undefined};
const ui::Property<Combo::Box::Currency_UnitTypeEnum> Combo::CurrencyUnitTypeProperty{
    "CurrencyUnitType", &staticMetaObject, Box::Currency_UnitTypeEnum::CUT_Undefined};
const ui::Property<Combo::Box::BoundaryRestrictionTypeEnum> Combo::BoundaryRestrictionTypeProperty{
    "BoundaryRestrictionType", &staticMetaObject, Box::BoundaryRestrictionTypeEnum::BRT_Default};
const ui::Property<Combo::Box::InputCheckTypeEnum> Combo::InputCheckTypeProperty{
    "InputCheckType", &staticMetaObject, Box::InputCheckTypeEnum::InputCheck_General};
// The one reacting mirror that starts as true, so its first change away from the default is to
// false, and that too runs the full copy.
const ui::Property<bool> Combo::IsTooltipExtensionRequiredProperty{"IsTooltipExtensionRequired", true,
                                                                   &Combo::OnMirrorChanged};
// Set this after the other mirrored settings when it is meant to push them: the copy runs during
// the change and takes the values present at that moment.
const ui::Property<bool> Combo::IsConfigReinitialisationRequiredProperty{"IsConfigReinitialisationRequired",
                                                                         false, &Combo::OnMirrorChanged};
const ui::Property<bool> Combo::IsExitFlagOnEnterProperty{"IsExitFlagOnEnter", &staticMetaObject, false};
const ui::Property<bool> Combo::IsPreserveEmptySpacesOnProperty{"IsPreserveEmptySpacesOn", &staticMetaObject,
                                                                false};
const ui::Property<QUuid> Combo::ConverterGuidProperty{"ConverterGuid", &staticMetaObject, QUuid()};
const ui::Property<QUuid> Combo::PropertyItemIdentificatorProperty{"PropertyItemIdentificator",
                                                                   &staticMetaObject, QUuid()};
// Starts as an empty pointer, meaning no validator. Being a shared_ptr, it lets the combo and the
// text part refer to one validator without either being its sole owner.
const ui::Property<std::shared_ptr<IEditBoxValidator>> Combo::EditBoxValidatorProperty{
    "EditBoxValidator", &staticMetaObject, std::shared_ptr<IEditBoxValidator>()};
const ui::Property<Combo::Box::ExternalValidationTypeEnum> Combo::ExternalValidationTypeProperty{
    "ExternalValidationType", &staticMetaObject, Box::ExternalValidationTypeEnum::NoExternalValidation};
// No handler is attached, so the text part takes over this state when the properties are copied,
// not at the moment of the change.
const ui::Property<bool> Combo::ContentIsVariableProperty{"ContentIsVariable", &staticMetaObject, false};

const ui::Property<bool> Combo::IsEditBoxPaletteKeyDownBehaviorProperty{"IsEditBoxPaletteKeyDownBehavior",
                                                                        &staticMetaObject, false};
const ui::Property<ui::TextBlock::TextAlignment> Combo::EditableTextAlignmentProperty{
    "EditableTextAlignment", &staticMetaObject, ui::TextBlock::TextAlignment::Center};
// Starts as an invalid QVariant, which stands for no value and differs from a QVariant holding
// 0.0. Each reacting change goes to OnSelectedItemDataChanged; code that has already brought the
// list and text into step uses SetDataQuietly instead.
const ui::Property<QVariant> Combo::SelectedItemDataProperty{"SelectedItemData", QVariant(),
                                                             &Combo::OnSelectedItemDataChanged};
const ui::Property<bool> Combo::ShowSymbolOffProperty{"ShowSymbolOff", &staticMetaObject, false};
// Marks where the user block begins. With 3 here and 5 in UserAddedItemsCount, rows 0 to 2 are
// fixed and rows 3 to 7 are for user entries, the newest at row 3.
const ui::Property<int> Combo::FixedItemsCountProperty{"FixedItemsCount", &staticMetaObject, 0};
// The default capacity is 0, so CanAddNewItem being true by default gives typed values no room
// until this is raised.
const ui::Property<int> Combo::UserAddedItemsCountProperty{"UserAddedItemsCount", &staticMetaObject, 0};
const ui::Property<bool> Combo::CanAddNewItemProperty{"CanAddNewItem", &staticMetaObject, true};

} // namespace KorvaneWpfControls
