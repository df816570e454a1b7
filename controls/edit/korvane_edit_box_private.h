#pragma once

#include "controls/edit/edit_box_affix_rules.h"
#include "controls/edit/edit_box_unit_rules.h"
#include "controls/edit/korvane_edit_box.h"
#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/value_holders.h"
#include "legacy/forwarders/control_property_forwarder.h"
#include "legacy/forwarders/language_forwarder.h"
#include "legacy/forwarders/string_convert_forwarder.h"

#include "platform/ui/thickness.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace KorvaneWpfControls {

// The look of a box while it is shown as plain text ("faked"), saved once.
struct SavedStateOfEditBox {
    bool readOnly = false;
    bool selectionOn = true;
    bool automaticFocus = false;
    ui::Thickness borderThickness{};
    bool stateSaved = false;
    bool runtimeToolTipOn = true;
    bool tooltipExtensionRequired = true;
};

// The inner state of one edit box; shared by the files that make up the class.
struct KorvaneEditBox::Private {
    explicit Private(KorvaneEditBox& box) : q(box) {}

    KorvaneEditBox& q;
    NativeCallForwarders::StringConvertForwarder strings;
    NativeCallForwarders::ControlPropertyForwarder units;
    NativeCallForwarders::LanguageForwarder language;

    QString baseToolTip; // null until initialised or reset
    bool baseToolTipSet = false;
    QVariant originalValue = QString(); // the last accepted value
    bool originalValueInitialised = false;
    double dimensionFactor = 1.0;
    bool imperialFormat = false;

    bool callbacksOn = false;
    bool inFormatString = false;
    bool inPrecisionCheck = false;
    bool inCascade = false;
    bool cascadeFrozen = false; // after a reinitialisation request, until the next one
    bool writingOwnProperty = false;

    bool runtimeToolTipOn = true;
    bool toolTipExpansion = false;

    bool checkOn = false;
    bool keyBeingProcessed = false;
    bool textSelected = false;
    bool nextMouseUpSelectsAll = false;
    bool typedFromKeyboard = false;
    bool focusToContextMenu = false;
    bool textEdited = false;
    bool enterPressed = false;
    bool broadcastingSuppressed = false;
    bool externalValidationSuppressed = false;
    bool boundaryRestrictionOn = true;
    bool initialisedFromLegacyItem = false;
    bool imperialPrecisionSet = false;
    bool spinButtonsAttached = false;
    bool handlersHooked = false;
    bool inNotification = false;
    bool formatStringAnalysed = false;
    bool configuredByInit = false; // an Init... call configured the box
    bool anglesConverted = false;  // declared angle limits were turned into radians
    bool settingText = false;      // the box writes its own text: no edit, no check

    int parentAblauf = 0;
    bool enterWanted = true;
    bool escapeWanted = true;
    SavedStateOfEditBox savedState;

    // The limits as given, before the dimension factor: a cascade always divides these, never its own
    // result, so repeating it changes nothing.
    QVariant givenMin, givenMax, givenDefault;
    bool givenLimitsKnown = false;

    std::vector<ui::FrameworkElement::HandlerToken> handlerTokens;
    unsigned long long textChangedToken = 0;

    // Hooks the text, key and focus handlers (the constructor does; RemoveAllNativeEvents undoes it).
    void HookHandlers();
    void UnhookHandlers();
    // The box's three fixed texts as they stand.
    EditBoxAffixRules::Affixes CurrentAffixes() const;
    // Every text change: the silent check while IsCheckOn.
    void OnTextChanged();

    // Configuration (korvane_edit_box_config.cpp).
    void OnChanged(const ui::PropertyChange& change);
    // `keepDeclaredPrecision`: a precision the format only defaults does not replace the box's own.
    void AnalyseFormatString(bool keepDeclaredPrecision = false);
    void CheckPrecisionUpToEditBoxType();
    void ReinitialisePrecision();
    void CheckMinMaxRange();
    void ApplyDimensionFactor();
    void CorrectNonEditableText();
    void ApplyDefaultValuesToEditBox();
    void ApplyFakedLook(bool on);
    void ShowVariableText();
    void RememberGivenLimits();
    void RunCascade(bool excludeDefaultValue);

    // Units, formatting and parsing (korvane_edit_box_units.cpp).
    EditBoxUnitRules::UnitConfig Config() const;
    EditBoxUnitRules::HostUnits Host();
    // Consistency check, imperial flag, factor and tail text; throws NotSupportedException for a unit
    // configuration without a factor.
    void RecomputeUnitModel();
    void SetUnitStrgUpToDimensionType();
    Korvane::Formatter::DimensionSettings ControlSettings();
    Korvane::Formatter::DimensionSettings LengthSettings();
    int FractionPrecision();
    bool IsHostSettingsBlockPresent() const;
    // One number read with `settings`; the factor rule of the box unless `plain`.
    std::optional<double> ParseNumber(const Korvane::Formatter::DimensionSettings& settings,
                                      const QString& text, bool factorOn, bool automaticConversion,
                                      double factor);
    // The number an int box's text holds, before it is cut to an int.
    std::optional<double> ParseIntText(const QString& text);
    QString FormatNumber(double value, const Korvane::Formatter::DimensionSettings& settings) const;

    // Values (korvane_edit_box_values.cpp).
    std::optional<double> Limit(const ui::DependencyProperty& property) const;
    bool ShowsDefaultValue();
    // Whether `parsed` is the last accepted double as the box shows it (within the relative error).
    bool IsOriginalAsShown(double parsed);
    void EmptyBoxToDefault();
    void ShowBoundObject();
    QVariant ContentForBinding(const QVariant& bound, bool& hasContent);
    void StoreOriginal(const QVariant& value);
    bool IsDesignMode() const { return false; }
    // The three components of a vector text; null unless there are exactly three and each converts.
    std::optional<Point3D> VectorOfText(const QString& userText);
    void RequireType(std::initializer_list<EditBoxTypeEnum> types, const char* typeName) const;

    // Validation (korvane_edit_box_validation.cpp).
    static constexpr int IncorrectVectorMessage = 3300080;
    // Why the last per-type check failed; the message it leads to depends on it.
    enum class Failure { None, Parse, Range, IllegalCharacters, Ablauf, Validator, BoundNumber };
    Failure lastFailure = Failure::None;
    // While a validator is asked: the parsed value the bound content is built from.
    std::optional<QVariant> parsedOverride;
    bool IsCorrectValue_ConvertString(bool& outOfRange, int& convertedInt, double& convertedDouble,
                                      bool& converterAccepted, bool updateOriginal);
    bool CorrectDoubleValueAccordingToMinMax(double& value);
    bool IsValueInAllowedRange(double value);
    void Notification(bool outOfRange);
    bool HandleMessage(int textNumber, const QString& parameters);
    void ErrorMessage(const QString& what);
    QString LimitText(const ui::DependencyProperty& property, int rounding);
    void SetStatus(ControlContentStatusEnum status);
    int ExternalCheck(bool& converterAccepted);                  // -1 continue, 0 incorrect, 1 correct
    int ValidatorCheck(const QVariant& value, bool& outOfRange); // -1 continue, 0 rejected, 1 accepted

    // Input (korvane_edit_box_input.cpp).
    bool UpdateParentCombo();

    // Writes a property of the box with the callback switch off, as the box's own write.
    void SetQuietly(const ui::DependencyProperty& property, const QVariant& value);

    // Sets the callback switch off for a scope and puts the old state back.
    class SwitchOff {
    public:
        explicit SwitchOff(Private& d) : m_d(d), m_old(d.callbacksOn) { d.callbacksOn = false; }
        ~SwitchOff() { m_d.callbacksOn = m_old; }
        SwitchOff(const SwitchOff&) = delete;
        SwitchOff& operator=(const SwitchOff&) = delete;

    private:
        Private& m_d;
        bool m_old;
    };
};

} // namespace KorvaneWpfControls
