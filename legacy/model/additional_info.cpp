/*
 * Converts between a packed integer of button-property bits and one bool property per flag. The
 * table returned by Flags drives analysis, packing, copying, resetting and the export test, so
 * these agree on which bits belong to which flag. IsInitialized stands outside the table and gates
 * packing, copying and export: while it is false, stored flags are kept but not reported by them.
 */
#include "legacy/model/additional_info.h"

namespace KorvaneWpfControls {

namespace {
// Only the address is taken, so the static properties below can use it while they are being
// initialised. ControlProperty::ShouldSerializeProperty compares a property's owner with this
// address to recognise flag properties.
const QMetaObject* Owner() {
    return &AdditionalInfo::staticMetaObject;
}
} // namespace

// Has no bit of its own and therefore no row in Flags; every method that changes the whole set
// handles it separately.
const ui::Property<bool> AdditionalInfo::IsInitializedProperty{"IsInitialized", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_NormalProperty{"Flag_Normal", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_CheckBoxProperty{"Flag_CheckBox", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_Radio_1Property{"Flag_Radio_1", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_TextRadioProperty{"Flag_TextRadio", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_InputBoxProperty{"Flag_InputBox", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_ListBoxProperty{"Flag_ListBox", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_GroupBoxProperty{"Flag_GroupBox", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_FormulaProperty{"Flag_Formula", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_ActivePageProperty{"Flag_ActivePage", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_ExternalResponseProperty{"Flag_ExternalResponse", Owner(),
                                                                       false};
const ui::Property<bool> AdditionalInfo::Flag_ExitButtonProperty{"Flag_ExitButton", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_ComboBoxProperty{"Flag_ComboBox", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_InvisibleCellProperty{"Flag_InvisibleCell", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_SheetProperty{"Flag_Sheet", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_AdditCellFlagProperty{"Flag_AdditCellFlag", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_InvisibleProperty{"Flag_Invisible", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_DisabledProperty{"Flag_Disabled", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_PressedProperty{"Flag_Pressed", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_ScrollBarProperty{"Flag_ScrollBar", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_NextControlProperty{"Flag_NextControl", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_Radio_2Property{"Flag_Radio_2", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_PictureProperty{"Flag_Picture", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_NextDialogProperty{"Flag_NextDialog", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_CustomMethodProperty{"Flag_CustomMethod", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_WDrawstyleProperty{"Flag_WDrawstyle", Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_NotCloseOnDlgExitFlagProperty{"Flag_NotCloseOnDlgExitFlag",
                                                                            Owner(), false};
const ui::Property<bool> AdditionalInfo::Flag_VariablePreviewScaleProperty{"Flag_VariablePreviewScale",
                                                                           Owner(), false};

// Built on first call, and holds pointers to the properties instead of copies, so comparing
// addresses identifies a flag. The value 0x2080 is 0x2000 plus 0x80, so Flag_AdditCellFlag shares
// its bits with Flag_Sheet and Flag_Formula. A new flag needs a row here and a larger FlagCount.
const std::array<AdditionalInfo::FlagBits, AdditionalInfo::FlagCount>& AdditionalInfo::Flags() {
    static const std::array<FlagBits, FlagCount> table{{
        {&Flag_NormalProperty, 0x1},
        {&Flag_CheckBoxProperty, 0x2},
        {&Flag_Radio_1Property, 0x4},
        {&Flag_TextRadioProperty, 0x8},
        {&Flag_InputBoxProperty, 0x10},
        {&Flag_ListBoxProperty, 0x20},
        {&Flag_GroupBoxProperty, 0x40},
        {&Flag_FormulaProperty, 0x80},
        {&Flag_ActivePageProperty, 0x100},
        {&Flag_ExternalResponseProperty, 0x200},
        {&Flag_ExitButtonProperty, 0x400},
        {&Flag_ComboBoxProperty, 0x800},
        {&Flag_InvisibleCellProperty, 0x1000},
        {&Flag_SheetProperty, 0x2000},
        {&Flag_AdditCellFlagProperty, 0x2080},
        {&Flag_InvisibleProperty, 0x4000},
        {&Flag_DisabledProperty, 0x8000},
        {&Flag_PressedProperty, 0x10000},
        {&Flag_ScrollBarProperty, 0x20000},
        {&Flag_NextControlProperty, 0x40000},
        {&Flag_Radio_2Property, 0x80000},
        {&Flag_PictureProperty, 0x100000},
        {&Flag_NextDialogProperty, 0x200000},
        {&Flag_CustomMethodProperty, 0x400000},
        {&Flag_WDrawstyleProperty, 0x800000},
        {&Flag_NotCloseOnDlgExitFlagProperty, 0x1000000},
        {&Flag_VariablePreviewScaleProperty, 0x2000000},
    }};
    return table;
}

// Every flag's declared default is what InitByDefault sets, so a new set of flags starts there without
// storing a value per flag (masks make one set a control).
AdditionalInfo::AdditionalInfo(QObject* parent) : QObject(parent), ui::DependencyObject(this) {}

// Detaches while both base classes are still alive.
AdditionalInfo::~AdditionalInfo() {
    DetachExpressions();
}

// Reading 0x12 sets Flag_CheckBox (0x2) and Flag_InputBox (0x10). Reading 0x1 afterwards adds
// Flag_Normal and keeps those two; call InitByDefault first for a fresh start.
bool AdditionalInfo::GetAnalysedAdditionalInfo(int buttonProperty) {
    // Negative values are refused as well as 0. Flags set earlier keep their values, but
    // GenerateButtonProperty gives 0 from now on.
    if (buttonProperty <= 0) {
        SetValue(IsInitializedProperty, false);
        return false;
    }
    SetValue(IsInitializedProperty, true);
    for (const FlagBits& flag : Flags()) {
        // All bits of the flag must be present. A plain non-zero test would let 0x2000 alone set
        // Flag_AdditCellFlag, whereas it should set just Flag_Sheet. A positive value with no
        // known bit still counts as taken and sets no flag.
        if ((buttonProperty & flag.bits) == flag.bits)
            SetValue(*flag.property, true);
    }
    return true;
}

int AdditionalInfo::GenerateButtonProperty() const {
    if (!IsInitialized())
        return 0;
    int bits = 0;
    for (const FlagBits& flag : Flags()) {
        // Combined with OR, not added, because flags overlap: Flag_Formula, Flag_Sheet and
        // Flag_AdditCellFlag together give 0x2080. Flag_AdditCellFlag alone gives the same number,
        // so a later analysis of it sets all three.
        if (GetValue(*flag.property))
            bits |= flag.bits;
    }
    return bits;
}

void AdditionalInfo::SetAdditionalInfo(const AdditionalInfo& source) {
    if (!source.IsInitialized()) {
        SetValue(IsInitializedProperty, false);
        return;
    }
    SetValue(IsInitializedProperty, true);
    // Copies false values too, so unlike an analysis this can clear flags of the target.
    for (const FlagBits& flag : Flags())
        SetValue(*flag.property, source.GetValue(*flag.property));
}

// Writes false to every flag explicitly, which also overrides values set before.
void AdditionalInfo::InitByDefault() {
    SetValue(IsInitializedProperty, false);
    for (const FlagBits& flag : Flags())
        SetValue(*flag.property, false);
}

// Properties are matched by address. One that is neither IsInitialized nor in the table is not
// written.
bool AdditionalInfo::ShouldSerializeProperty(const ui::DependencyProperty& property) const {
    if (!IsInitialized())
        return false;
    if (&property == &IsInitializedProperty)
        return true;
    for (const FlagBits& flag : Flags()) {
        if (flag.property == &property)
            return GetValue(*flag.property);
    }
    return false;
}

} // namespace KorvaneWpfControls
