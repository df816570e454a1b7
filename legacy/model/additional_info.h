#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/dependency_object.h"

#include <QObject>

#include <array>

namespace KorvaneWpfControls {

// The packed button-property bits of a legacy item, one bool property per bit. Unset bits are never
// cleared by an analysis: a later analysis only adds flags.
class FORMLOOM_EXPORT AdditionalInfo : public QObject, public ui::DependencyObject {
    Q_OBJECT
public:
    static const ui::Property<bool> IsInitializedProperty;
    static const ui::Property<bool> Flag_NormalProperty;
    static const ui::Property<bool> Flag_CheckBoxProperty;
    static const ui::Property<bool> Flag_Radio_1Property;
    static const ui::Property<bool> Flag_TextRadioProperty;
    static const ui::Property<bool> Flag_InputBoxProperty;
    static const ui::Property<bool> Flag_ListBoxProperty;
    static const ui::Property<bool> Flag_GroupBoxProperty;
    static const ui::Property<bool> Flag_FormulaProperty;
    static const ui::Property<bool> Flag_ActivePageProperty;
    static const ui::Property<bool> Flag_ExternalResponseProperty;
    static const ui::Property<bool> Flag_ExitButtonProperty;
    static const ui::Property<bool> Flag_ComboBoxProperty;
    static const ui::Property<bool> Flag_InvisibleCellProperty;
    static const ui::Property<bool> Flag_SheetProperty;
    static const ui::Property<bool> Flag_AdditCellFlagProperty;
    static const ui::Property<bool> Flag_InvisibleProperty;
    static const ui::Property<bool> Flag_DisabledProperty;
    static const ui::Property<bool> Flag_PressedProperty;
    static const ui::Property<bool> Flag_ScrollBarProperty;
    static const ui::Property<bool> Flag_NextControlProperty;
    static const ui::Property<bool> Flag_Radio_2Property;
    static const ui::Property<bool> Flag_PictureProperty;
    static const ui::Property<bool> Flag_NextDialogProperty;
    static const ui::Property<bool> Flag_CustomMethodProperty;
    static const ui::Property<bool> Flag_WDrawstyleProperty;
    static const ui::Property<bool> Flag_NotCloseOnDlgExitFlagProperty;
    static const ui::Property<bool> Flag_VariablePreviewScaleProperty;

    // One flag and the bits that stand for it (Flag_AdditCellFlag needs both of its bits).
    struct FlagBits {
        const ui::Property<bool>* property;
        int bits;
    };
    static constexpr std::size_t FlagCount = 27;
    // Every flag with its bits, in the order of the bits.
    static const std::array<FlagBits, FlagCount>& Flags();

    Q_INVOKABLE explicit AdditionalInfo(QObject* parent = nullptr);
    ~AdditionalInfo() override;

    // Sets the flags whose bits are in `buttonProperty` (leaving the others) and marks the flags
    // initialised; a value of 0 or less only marks them uninitialised. True when the value was taken.
    bool GetAnalysedAdditionalInfo(int buttonProperty);
    // The packed bits of all set flags; 0 while uninitialised.
    int GenerateButtonProperty() const;
    // Copies all flags of an initialised source; an uninitialised one only marks this one uninitialised.
    void SetAdditionalInfo(const AdditionalInfo& source);
    // Every flag false, uninitialised.
    void InitByDefault();
    // Whether exported XAML writes the property: nothing while uninitialised; IsInitialized always; a flag
    // when set.
    bool ShouldSerializeProperty(const ui::DependencyProperty& property) const;
    // Nothing to release; kept for callers that dispose of the flags.
    void Dispose() {}

    bool IsInitialized() const { return GetValue(IsInitializedProperty); }
    // The value of one flag.
    bool Flag(const ui::Property<bool>& flag) const { return GetValue(flag); }
    // Sets one flag.
    void SetFlag(const ui::Property<bool>& flag, bool on) { SetValue(flag, on); }
};

} // namespace KorvaneWpfControls
