#pragma once

#include "controls/edit/i_edit_box_validator.h"
#include "controls/edit/korvane_edit_box_enums.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/input_event_args.h"
#include "platform/ui/text_box.h"

#include <QString>
#include <QUuid>
#include <QVariant>

#include <memory>

struct Point3D;

namespace Korvane::Formatter {
struct DimensionSettings;
}

namespace KorvaneWpfControls {

class ControlProperty;

// The framework's single-line value editor: a text box holding one typed value (a string, an int, a
// double of a dimension kind, a date, a time, a file name or path, or a three-component vector). It shows
// the value through the host's unit formatter, reads what the user types through the host's expression
// parser, checks it against limits and validators, and reports a finished edit. The shown text is the
// front text, the user text, the tail text (the unit) and the end text; only the user text is the value.
//
// Configuration arrives through the dependency properties (XAML), an Init... operation or the legacy item
// model. Property callbacks run only while the callback switch is on; every initialisation and cascade
// configures the box once as a whole and leaves the switch on. A repeated cascade changes nothing.
//
// The rules (formats, factors, ranges, affixes, validity) are pure functions in the edit_box_*_rules
// files; this class only calls them. GUI thread only.
class FORMLOOM_EXPORT KorvaneEditBox : public ui::TextBox,
                                       public KorvaneEditBoxEnums,
                                       public ITevMaskeWpfControl {
    Q_OBJECT
public:
    // What the finished event tells: whether the key that ended the edit was Enter.
    struct EditFinishEventArgs {
        EditFinishEventArgs() = default;
        explicit EditFinishEventArgs(bool enterPressed) : EnterPressed(enterPressed) {}
        bool EnterPressed = false;
    };
    struct SpinButtonUpClickedEventArgs {};
    struct SpinButtonDownClickedEventArgs {};

    // Dependency properties, registered under these names (the names XAML uses).
    static const ui::Property<EditBoxTypeEnum> EditBoxTypeProperty;
    static const ui::Property<QString> FormatStringProperty;
    static const ui::Property<QVariant> MinValueProperty;         // a double, an int, a text or null
    static const ui::Property<QVariant> MaxValueProperty;         // a double, an int, a text or null
    static const ui::Property<QVariant> DefaultValueProperty;     // a double, an int, a text or null
    static const ui::Property<QVariant> ObjectForBindingProperty; // binds two-way by default
    static const ui::Property<bool> IsDimensionFactorOnProperty;
    static const ui::Property<bool> IsAutomaticUnitConversionRequiredProperty;
    static const ui::Property<DimensionFactorTypeEnum> DimensionFactorTypeProperty;
    static const ui::Property<bool> IsUnitDisplayedOnProperty;
    static const ui::Property<DisplayedUnitTypeEnum> DisplayedUnitTypeProperty;
    static const ui::Property<UnitConversionTypeEnum> UnitConversionTypeProperty;
    static const ui::Property<Metrical_UnitTypeEnum> MetricalUnitTypeProperty;
    static const ui::Property<Royal_UnitTypeEnum> RoyalUnitTypeProperty;
    static const ui::Property<Royal_FractionTypeEnum> RoyalFractionTypeProperty;
    static const ui::Property<Angle_UnitTypeEnum> AngleUnitTypeProperty;
    static const ui::Property<Currency_UnitTypeEnum> CurrencyUnitTypeProperty;
    static const ui::Property<Weight_UnitTypeEnum> WeightUnitTypeProperty;
    static const ui::Property<int> MaxStringLengthProperty;
    static const ui::Property<int> MinStringLengthProperty;
    static const ui::Property<DisplayFormatTypeEnum> DisplayFormatTypeProperty;
    static const ui::Property<int> PrecisionProperty; // read and written through Precision()/SetPrecision()
    static const ui::Property<int> ImperialPrecisionProperty;
    static const ui::Property<int> InputPrecisionProperty;
    static const ui::Property<bool> IsDynamicPrecisionOnProperty;
    static const ui::Property<bool> IsDefaultValueDisplayedAsEmptyProperty;
    static const ui::Property<QString> FrontTextSequenceProperty;
    static const ui::Property<QString> EndTextSequenceProperty;
    static const ui::Property<QString> TailTextProperty;
    static const ui::Property<QString> IllegalCharactersProperty;
    static const ui::Property<int> BoundedAttributeProperty;
    static const ui::Property<bool> IsSelectionOnProperty;
    static const ui::Property<bool> IsAutomaticFocusOnProperty;
    static const ui::Property<bool> IsPaletteKeyDownBehaviorProperty;
    static const ui::Property<BoundaryRestrictionTypeEnum> BoundaryRestrictionTypeProperty;
    static const ui::Property<InputCheckTypeEnum> InputCheckTypeProperty;
    static const ui::Property<bool> IsTooltipExtensionRequiredProperty;
    static const ui::Property<bool> IsConfigReinitialisationRequiredProperty;
    static const ui::Property<bool> IsUndefinedValueProperty;
    static const ui::Property<bool> IsFakedEditBoxOnProperty;
    static const ui::Property<ControlContentStatusEnum> ControlContentStatusProperty;
    static const ui::Property<ControlBkColorStatusEnum> ControlBkColorStatusProperty;
    static const ui::Property<bool> IsExitFlagOnEnterProperty;
    static const ui::Property<bool> IsPreserveEmptySpacesOnProperty;
    static const ui::Property<bool> IsForcedEventByEnterOnProperty;
    static const ui::Property<bool> AfterForcedEventByEnterOnDoNotFireTheSameEventFromLostFocusProperty;
    static const ui::Property<bool> IsRemoveEndingZeroOnProperty;
    static const ui::Property<bool> SetTextIntoToolTipProperty;
    static const ui::Property<bool> IsAvoidIllegalFileNameCharsProperty;
    static const ui::Property<bool> SuppressMsgNotificationProperty;
    static const ui::Property<bool> IsKorvaneMessageFormatTypeOnProperty;
    static const ui::Property<bool> ContentIsVariableProperty;
    static const ui::Property<std::shared_ptr<IEditBoxValidator>> EditBoxValidatorProperty;
    static const ui::Property<QUuid> ConverterGuidProperty;
    static const ui::Property<QUuid> PropertyItemIdentificatorProperty;
    static const ui::Property<ExternalValidationTypeEnum> ExternalValidationTypeProperty;

    // The relative difference under which a parsed double counts as the unchanged original value.
    static constexpr double DefaultRelativeError = 0.001;
    // The highest input precision a box takes.
    static constexpr int MaximalInputPrecision = 12;

    explicit KorvaneEditBox(QWidget* parent = nullptr);
    ~KorvaneEditBox() override;

    // Raised after a committed edit, with the box as sender.
    ui::Event<KorvaneEditBox&, const EditFinishEventArgs&> EditationHasFinishedEvent;
    // Raised by the spin buttons outside legacy masks.
    ui::Event<KorvaneEditBox&, const SpinButtonUpClickedEventArgs&> SpinButtonUpClickedEvent;
    ui::Event<KorvaneEditBox&, const SpinButtonDownClickedEventArgs&> SpinButtonDownClickedEvent;
    // Raise the spin events with fresh arguments (the spin adorner calls these).
    void Send_SpinButtonUpClickedEvent();
    void Send_SpinButtonDownClickedEvent();

    // Typed access to the properties used most.
    EditBoxTypeEnum EditBoxType() const { return GetValue(EditBoxTypeProperty); }
    // The limits and default, normalised: null stays null, an int or a non-empty text becomes a double
    // (the text read in the invariant culture), anything else reads 0.0.
    QVariant MinValue() const;
    QVariant MaxValue() const;
    QVariant DefaultValue() const;
    // The precision after its two rules: the stored 8888 locks it (reads 0, ignores writes); while an
    // imperial precision is set and the settings are imperial, that one is read and written (plus one).
    int Precision() const;
    void SetPrecision(int precision);
    // While true, every text change runs the silent content check. Not a dependency property.
    bool IsCheckOn() const;
    void SetIsCheckOn(bool on);

    // Value access. A typed setter throws runtime::ArgumentException when the box has another type; it
    // shows the formatted value and stores it as the last accepted value. A typed getter never throws: it
    // gives 0, 0.0 or the zero vector when the type does not match or the text does not parse.
    bool SetStringValue(const QString& value);
    bool SetIntValue(int value);
    int GetIntValue();
    bool SetDoubleValue(double value);
    double GetDoubleValue();
    // Hours with minutes as a fraction.
    bool SetTimeValue(double hours);
    double GetTimeValue();
    // Seconds since midnight.
    bool SetTimeValue_HMS(int seconds);
    int GetTimeValue_HMS();
    // Three components separated by ";".
    bool SetVectorValue(const QString& value);
    Point3D GetVectorValue();
    // The host's integer date value; one outside the range becomes today.
    bool SetDateStrgFromIntValue(int date);
    int GetDateIntValueFromDateStrg();
    // Sets the value from a text (affixes removed) by the box's type. Throws runtime::ArgumentException for
    // a text that does not convert.
    void SetContentAsString(const QString& valueAsStrg);
    // The user part of the text.
    QString GetContentAsString() const;
    // Sets both limits, swapping a reversed pair. The double form also normalises them and applies the
    // dimension factor. True.
    bool SetMinMax(int minValue, int maxValue);
    bool SetMinMax(double minValue, double maxValue);
    // Accepts the type numbers 0 to 7; any other number changes nothing and gives false.
    bool SetEditBoxType(int type);
    ControlContentStatusEnum GetControlContentStatus() const;
    ControlBkColorStatusEnum GetControlBkColorStatus() const;
    // Whether the user edited the text since the box took the focus.
    bool GetTextEditationInfo() const;
    void SetTextEditationInfo(bool edited);
    // The callback switch.
    bool GetActivatePropertyChangedCallbackState() const;
    void SetActivatePropertyChangedCallbackState(bool on);
    void ActivatePropertyChangedCallback();
    // The switch that suppresses external validation.
    bool GetRestrictExternalValidationState() const;
    void SetRestrictExternalValidationState(bool restricted);
    // Validation of the text by the host's list-box check of the parent item `ablauf`.
    void SetSpecialValidationRequested(int ablauf);
    bool IsSpecialValidationRequested() const;
    // The base tool tip becomes the host text `toolTipId`; the tool tip is rebuilt.
    void ResetBaseToolTip(int toolTipId);
    // The relative error shared by all boxes (DefaultRelativeError at start).
    static void SetTBOXRelativeError(double relativeError);
    static double GetTBOXRelativeError();
    // Unhooks the box's own text, key and focus handlers.
    void RemoveAllNativeEvents();
    // Whether the host's key routing should leave the key to the box: Enter (13) and Escape (27) while the
    // box wants them, every other key true.
    bool WantsKeyDown(unsigned key) const;

    // Legacy-control answers: type 2 (Edit), 12 (UpDownControl) while spin buttons are attached.
    void accept(ITevMaskeWpfVisitor& visitor) override;
    QString GetText() const override;
    KorWEN_TypeItem GetKorvaneType() const override;
    // The mask's value queries: the value by type, the limits, the default and the bound attribute.
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;
    // Set by the spin adorner while it is attached.
    void SetSpinButtonsAttached(bool attached);
    bool HasSpinButtonsAttached() const;

    // Initialisation. Each configures the box with the callback switch off and leaves it on.
    void InitKorvaneEditBox(int maxStringLength, int actPrecision, EditBoxTypeEnum editBoxType,
                            const QString& formatString, const QVariant& minValue, const QVariant& maxValue,
                            const QVariant& defaultValue, bool isDimensionFactorOn,
                            DimensionFactorTypeEnum dimensionFactorType, bool isUnitDisplayedOn,
                            DisplayedUnitTypeEnum displayedUnitType, const QString& tailTextIn, int precision,
                            int imperialPrecision, DisplayFormatTypeEnum displayFormatType,
                            const QString& frontTextSequence, const QString& endTextSequence,
                            bool isTooltipExtensionRequired);
    void InitKorvaneEditBoxForString(int maxStringLength, const QString& tailTextIn,
                                     const QString& frontTextSequence, const QString& endTextSequence,
                                     bool isTooltipExtensionRequired);
    void InitKorvaneEditBoxForIntValue(int maxStringLength, const QVariant& minValue,
                                       const QVariant& maxValue, const QVariant& defaultValue,
                                       DisplayFormatTypeEnum displayFormatType, const QString& tailTextIn,
                                       const QString& frontTextSequence, const QString& endTextSequence,
                                       bool isTooltipExtensionRequired);
    void InitKorvaneEditBoxForDoubleValue(int maxStringLength, int actPrecision, const QVariant& minValue,
                                          const QVariant& maxValue, const QVariant& defaultValue,
                                          DisplayFormatTypeEnum displayFormatType, bool isDimensionFactorOn,
                                          bool isDynamicPrecisionOn,
                                          DimensionFactorTypeEnum dimensionFactorType, bool isUnitDisplayedOn,
                                          DisplayedUnitTypeEnum displayedUnitType, const QString& tailTextIn,
                                          const QString& frontTextSequence, const QString& endTextSequence,
                                          bool isTooltipExtensionRequired);
    // From a legacy item model; the model itself is left unchanged. False for a null model.
    bool InitKorvaneEditBoxByControlProperty(ControlProperty* settingsOfControl,
                                             bool automaticUnitConversionOnFlag, bool angleMinMaxCorrection,
                                             bool isTooltipExtensionRequired);
    // Sets the seven unit properties with the callback switch off.
    void ConfigureDimensionProperties(bool isDimensionFactorOn, DimensionFactorTypeEnum dimensionFactorType,
                                      bool isUnitDisplayedOn, DisplayedUnitTypeEnum displayedUnitType,
                                      bool isAutomaticUnitConversionRequired,
                                      UnitConversionTypeEnum unitConversionType,
                                      Angle_UnitTypeEnum angleUnitType);
    // The configuration cascade: the box configured from its properties as a whole.
    void ConfigureEditBoxUpToProperties(bool excludeDefaultValue);

    // Formatting and parsing. The text of a value, or a null string when it does not convert; `rounding` 1
    // or 2 asks for general notation (the limits of a message).
    QString SetObjectToString(const QVariant& value, DisplayFormatTypeEnum displayFormat, int precision,
                              bool bTestNoNull, int rounding = 0);
    // The value of a user text (an int, a double or a text by type), or null.
    QVariant GetObjectFromString(const QString& text);
    // The size of one unit of the box in the formatter's base unit (1.0 without a unit factor).
    double GetDimensionFactor() const;
    // Whether the box's unit settings are imperial.
    bool DetectRoyalFormatIsOn();
    // Multiplies or divides by the dimension factor for a double box that holds its own unit.
    double ConvertFromActualControlUnitToBaseUnit(double value) const;
    double ConvertFromBaseUnitToActualControlUnit(double value) const;
    // The formatter settings of the box's kind and units.
    Korvane::Formatter::DimensionSettings GetControlDimensionSettings();
    // The host fraction precision number the formatter takes for the box (0 for none).
    int GetFractionPrecision();
    // 1 when the formatter writes the unit of its settings after the number, else 0.
    int GetUnitSuffix() const;
    // The inch fraction denominator of the box (1 to 256), 0 without an imperial unit factor.
    int DetectFractionUpFractionType();
    // The parser's input mode: 0 default, 2 kinds other than lengths, 3 feet, 4 inches.
    int DetectInputModeForParser();
    // With dynamic precision: the significant decimals of the value (at most 8) when more than `precision`.
    int CheckAndCorrectRoundingPrecision(const QVariant& value, int precision);
    // The user text: the shown text without the front text, the tail text and the end text.
    QString GetTextFromEditBox() const;
    // Strips the affixes from a text handed in from outside, as from the shown text.
    QString GetTextFromEditBox(const QString& shownText) const;
    // Shows a user text with the affixes; `bEditationIsOn` keeps blanks and the caret. False for null.
    bool SetTextToEditBox(const QString& text, bool bEditationIsOn);

    // Validation and commit.
    // The content check. Without notification it only sets the status (typing); with it, it is the commit
    // check: it stores the accepted value, shows the message once and restores an invalid input.
    bool TestOfControlsContent(bool bNotificationIsOn, bool bUpdateText, bool bOnlyRangeNotify = false);
    // The per-type check of the user text: the converted value, and whether a failure is one of range.
    bool IsCorrectValue_ConvertString(bool& outOfRange, int& convertedIntValue, double& convertedDoubleValue,
                                      bool& isValidationAccordingToTheGuidSucceed, bool bUpdateOriginalValue);
    // The range check of a value in the box's unit; which limit it passes is told.
    bool IsValueInAllowedRange(double value, bool& isLowerBoundaryOutOfRange,
                               bool& isUpperBoundaryOutOfRange);
    bool IsUpperBoundaryExceed(double value);
    bool IsLowerBoundaryExceed(double value);
    // Moves a value that shows as a limit onto it, an angle by whole turns; true when it changed.
    bool CorrectDoubleValueAccordingToMinMax(double& value);
    // Re-checks silently once the value is initialised and sets the status.
    void ValidationOfContent();
    // Shows the last accepted value again.
    bool ReSetValue();
    // Commits: raises the finished event and writes the value back to the bound object.
    void FireEvent();
    // Writes the value back to the bound object; false without one.
    bool SetContentToBinding();
    // Selects the user text (only under IsSelectionOn unless `bAllwaysSetText`), optionally taking focus.
    void SelectText(bool bSetFocus, bool bAllwaysSetText);
    // The positions of the user text of `length` characters within the shown text.
    void CalculationOfWorkStringPosition(int length, int& minCaret, int& maxCaret) const;
    // Rebuilds the tool tip from the status and the limits; false when no extension applies.
    bool ToolTipExtensionByValidationInfo();
    // The background status from the content and the formatter's unit.
    void SetControlBkColorStatus();

    // The XAML writer leaves these properties out.
    static bool ShouldSerializeProperty(const ui::DependencyProperty& property);

protected:
    // Key handling, in the order a key meets it; the legacy box replaces OnEditBoxKeyDown.
    // The preview step (before the text sees the key); sets `args.handled` to swallow the key.
    virtual void OnEditBoxPreviewKeyDown(ui::KeyEventArgs& args);
    // The commit keys: Enter and Escape.
    virtual void OnEditBoxKeyDown(ui::KeyEventArgs& args);
    // The keyboard focus came or left; `newFocus` is where it went.
    virtual void OnEditBoxGotKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args);
    virtual void OnEditBoxLostKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args);
    // The logical focus came or left.
    virtual void OnEditBoxGotFocus(ui::RoutedEventArgs& args);
    virtual void OnEditBoxLostFocus(ui::RoutedEventArgs& args);
    // Freezes or unfreezes the cascade (the legacy box configures itself from its item model).
    void SetCascadeFrozen(bool frozen);
    // Whether the Enter key started the current commit.
    bool IsEnterPressed() const;
    void SetEnterPressed(bool pressed);
    // Whether the last key was typed on the keyboard (strict input check).
    void SetTypedFromKeyboard(bool typed);
    // Whether Enter and Escape are still wanted by the box.
    void SetEnterWanted(bool wanted);
    void SetEscapeWanted(bool wanted);
    // Whether a key is being processed (focus loss then does not commit).
    bool IsKeyBeingProcessed() const;

    void OnInitialized() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    friend struct Private;
};

} // namespace KorvaneWpfControls
