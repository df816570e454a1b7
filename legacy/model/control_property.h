#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/button_text.h"
#include "legacy/model/additional_info.h"
#include "platform/ui/dependency_object.h"
#include "platform/ui/text_block.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>

namespace Korvane::Formatter {
struct DimensionSettings;
}

namespace KorvaneWpfControls {

class IControlPropertyServices;

// The model of one legacy item's format: how its value is typed, formatted, limited and labelled, the host
// attribute it is bound to, its bound methods and its button-property flags. The mask window attaches one
// to every control; exported XAML carries it. GUI thread only.
class FORMLOOM_EXPORT ControlProperty : public QObject, public ui::DependencyObject {
    Q_OBJECT
public:
    enum DimensionFactorTypeEnum {
        DimensionFactorType_Undefined = -1,
        DimensionFactorType_Length = 0,
        DimensionFactorType_Area = 1,
        DimensionFactorType_Volume = 2,
        DimensionFactorType_Angle = 4,
        DimensionFactorType_Currency = 5,
        DimensionFactorType_Weight = 6,
        DimensionFactorType_LengthArea = 7,
        DimensionFactorType_Load = 8,
        DimensionFactorType_Density = 9,
        DimensionFactorType_CountPerLength = 10,
    };
    Q_ENUM(DimensionFactorTypeEnum)

    enum FormatTypeEnum {
        FormatType_Undefined = -1,
        FormatType_Float = 0,
        FormatType_TevFloat = 1,
        FormatType_Exponent = 2,
        FormatType_Kote = 3,
        FormatType_Currency = 4,
        FormatType_Feet = 5,
        FormatType_Inch = 6,
        FormatType_Integer = 7,
        FormatType_Short = 8,
        FormatType_Text = 9,
        FormatType_Date = 10,
        FormatType_TevAngle = 11,
        FormatType_Weight = 12,
        FormatType_TevKote = 13,
    };
    Q_ENUM(FormatTypeEnum)

    enum DisplayedDimensionTypeEnum {
        DimType_No = -1,
        DimType_mm = 0,
        DimType_cm = 1,
        DimType_dm = 2,
        DimType_m = 3,
        DimType_Dm = 4,
        DimType_hm = 5,
        DimType_km = 6,
        DimType_mm2 = 7,
        DimType_cm2 = 8,
        DimType_dm2 = 9,
        DimType_m2 = 10,
        DimType_Dm2 = 11,
        DimType_hm2 = 12,
        DimType_km2 = 13,
        DimType_inch2 = 14,
        DimType_foot2 = 15,
        DimType_mm3 = 16,
        DimType_cm3 = 17,
        DimType_dm3 = 18,
        DimType_m3 = 19,
        DimType_Dm3 = 20,
        DimType_hm3 = 21,
        DimType_km3 = 22,
        DimType_inch3 = 23,
        DimType_foot3 = 24,
        DimType_Deg = 25,
        DimType_Rad = 26,
        DimType_Gon = 27,
        DimType_cm2m = 28,
        DimType_in2ft = 29,
        DimType_kNm2 = 30,
        DimType_lbft2 = 31,
        DimType_kgm3 = 32,
        DimType_lbft3 = 33,
        DimType_Stkm = 34,
        DimType_PcsFt = 35,
        UnitType_FromKorvane = 36,
        UnitType_Euro = 37,
        UnitType_Turkey_Lira = 38,
        UnitType_British_Pound = 39,
        UnitType_Swiss_Franc = 40,
        UnitType_US_Dollar = 41,
        UnitType_UserDefinedCurrency = 42,
        UnitType_UserDefined = 43,
        UnitSuffix_eNone = 44,
        UnitSuffix_eFromDimensionUnits = 45,
    };
    Q_ENUM(DisplayedDimensionTypeEnum)

    enum ButtonStyleEnum {
        BStyle_Undefined = 0,
        BStyle_19th = 1,
        BStyle_Method = 2,
        BStyle_Std = 3,
        BStyle_Text = 4
    };
    Q_ENUM(ButtonStyleEnum)

    enum DataTypeEnum {
        DType_Undefined = 0,
        DType_String = 1,
        DType_Int = 2,
        DType_Real = 3,
        DType_Date = 4,
        DType_WStrg = 5,
        DType_RPtr = 6,
        DType_IPtr = 7,
        DType_ByteVec = 8,
        DType_STRgVec = 9,
        DType_Enum = 10,
    };
    Q_ENUM(DataTypeEnum)

    // The host's attribute numbers by name (its attribute table), and the model's three own members.
    enum ButtonAttrEnum {
        ATTRNR_CUSTOM_NUMBER = -2, // the number is in ButtonAttributeCustomNumber
        ATTRNR_INCORRECT = -1,
        ATTRNR_DEFAULT = 0, // no attribute
        ATTRNR_HOEHE = 100,
        ATTRNR_BREITE = 101,
        ATTRNR_LAENGE = 102,
        ATTRNR_FLAECHE = 110,
        ATTRNR_MATERIAL = 120,
        ATTRNR_DICKE = 131,
        ATTRNR_TIEFE = 132,
        ATTRNR_ABSTAND = 167,
        ATTRNR_ANZAHL = 200,
        ATTRNR_LEERZEILE = 210,
        ATTRNR_BRUESTUNG = 221,
        ATTRNR_WINKEL = 230,
        ATTRNR_DATUM = 300,
        ATTRNR_BEZEICHNUNG = 400,
        ATTRNR_SICHTBAR = 500,
        ATTRNR_TRAGEND = 508,
        ATTRNR_PREIS = 600,
        ATTRNR_SOCKELHOEHE = 1035,
    };
    Q_ENUM(ButtonAttrEnum)

    enum TextFrameTypeEnum {
        TextFrameType_NoFrame = 0,
        TextFrameType_Underline = 1,
        TextFrameType_Rectangle = 2,
        TextFrameType_Rounded = 3,
    };
    Q_ENUM(TextFrameTypeEnum)

    enum BMK_DataTypeEnum {
        BMK_DataType_Undefined = -1,
        BMK_DataType_Empty = 0,
        BMK_DataType_Character = 1,
        BMK_DataType_Short = 2,
        BMK_DataType_Long = 3,
        BMK_DataType_Float = 4,
        BMK_DataType_Double = 5,
        BMK_DataType_TEV_REAL_t = 6,
        BMK_DataType_Allow_Animation = 7,
        BMK_DataType_User_Defined = 8,
        BMK_DataType_AnimationPreview = 9,
        BMK_DataType_23392 = 10,
    };
    Q_ENUM(BMK_DataTypeEnum)

    using TextAlignment = ui::TextBlock::TextAlignment;

    // The number of entries of the bound-method key.
    static constexpr int MethodKeyLength = 8;

    static const ui::Property<bool> IsInitializedProperty;
    static const ui::Property<int> NextControlANrProperty;
    static const ui::Property<int> NextControlBNrProperty;
    static const ui::Property<QString> TailTextProperty;
    static const ui::Property<QString> LabelProperty;
    static const ui::Property<QString> InvisibleText1Property;
    static const ui::Property<QString> InvisibleText2Property;
    static const ui::Property<QString> FrontTextSequenceProperty;
    static const ui::Property<QString> EndTextSequenceProperty;
    static const ui::Property<FormatTypeEnum> FormatTypeProperty;
    static const ui::Property<ButtonStyleEnum> ButtonStyleProperty;
    static const ui::Property<DataTypeEnum> DataTypeProperty;
    static const ui::Property<TextFrameTypeEnum> TextFrameTypeProperty;
    static const ui::Property<TextAlignment> TextAlignmentTypeProperty;
    static const ui::Property<QVariant> BoundedMethodsKeyProperty; // null or a QList<int>
    static const ui::Property<int> BMK_LengthProperty;
    static const ui::Property<BMK_DataTypeEnum> BMK_DataTypeProperty;
    static const ui::Property<int> BMK_DataLengthProperty;
    static const ui::Property<int> BMK_InitialisFunctionNrProperty;
    static const ui::Property<int> BMK_ActionFunctionNrProperty;
    static const ui::Property<int> BMK_ResponseFunctionNrProperty;
    static const ui::Property<int> BMK_TimeValidityIndexProperty;
    static const ui::Property<int> BMK_FunctionRunTypeNrProperty;
    static const ui::Property<int> BMK_DrawMethodNumberProperty;
    static const ui::Property<ButtonAttrEnum> ButtonAttributeProperty;
    static const ui::Property<int> ButtonAttributeCustomNumberProperty;
    static const ui::Property<DisplayedDimensionTypeEnum> DisplayedDimensionTypeProperty;
    static const ui::Property<QVariant> MinValueProperty;
    static const ui::Property<QVariant> MaxValueProperty;
    static const ui::Property<QVariant> DefaultValueProperty;
    static const ui::Property<bool> IsDimensionFactorOnProperty;
    static const ui::Property<bool> NullIsNotDisplayedOnProperty;
    static const ui::Property<bool> DimensionIsDisplayedOnProperty;
    static const ui::Property<bool> InvisibleText1IsDisplayedOnProperty;
    static const ui::Property<int> TextLengthProperty;
    static const ui::Property<int> PrecisionProperty;
    static const ui::Property<int> ImperialPrecisionProperty;
    static const ui::Property<QString> DisplayedSValProperty;
    static const ui::Property<QVariant> DisplayedDValProperty;
    static const ui::Property<QVariant> DisplayedIValProperty;
    static const ui::Property<DimensionFactorTypeEnum> DimensionFactorTypeProperty;
    static const ui::Property<bool> AlgebraicSignOnProperty;
    static const ui::Property<bool> SuperscriptSignOnProperty;
    static const ui::Property<bool> RemoveEndingZeroOnProperty;
    static const ui::Property<bool> FolgeIsOutOfRangeProperty;
    // Holds an AdditionalInfo (shared, as XAML hands objects over).
    static const ui::Property<std::shared_ptr<QObject>> BP_AdditionalInfoProperty;

    // The eight bound-method values, in key order (entry 0 is BMK_DataType).
    static const std::array<const ui::DependencyProperty*, MethodKeyLength>& MethodKeyProperties();

    Q_INVOKABLE explicit ControlProperty(QObject* parent = nullptr);
    ~ControlProperty() override;

    // Every property back to its initial value and fresh, uninitialised flags.
    void InitByDefault();

    // Builds the model from a legacy format text through the host's analysis; true when the text gave an
    // initialised model or flags (which are then copied in).
    bool Initialise(const wchar_t* formatText, int ablauf, int bereich, int buttonProperty);
    // Builds the model from a host record and copies it in; true when a model came back.
    bool UpdatePropertyOfControl(BUTTONTEXT* record, int ablauf, int bereich, int buttonProperty);
    // Writes this model into the host record. Always false: callers use the record.
    bool UpdateButtonTextStruct(BUTTONTEXT* record);
    // Has the host analyse a format text into the record. Always false: callers use the record.
    bool CreateButtonTextStruct(const QString& formatText, BUTTONTEXT* record);

    // The legacy format code of the model ("F10.3"); null when the digits do not fit. A Precision of -1
    // becomes 0 and a TextLength of -1 becomes 1023, in the model too. Throws NotSupportedException for
    // an undefined format.
    QString GetKorvaneTypeFormat();
    // The format and decimals to use at run time (imperial decimals when asked and set).
    QString GetPrecisionInRuntime(const QString& format, int& precision, bool imperial);
    // The value as text by the model's format. `settings` may be null.
    QString GetStringFromVariable(double value, bool unitConversion, int outputFormat,
                                  const Korvane::Formatter::DimensionSettings* settings);
    // The text as value by the model's format; `ok` tells whether an int or real item parsed.
    double GetVariableFromString(const QString& text, bool unitConversion, bool& ok);
    // The text without trailing '}' and, for string items, cut to TextLength and without trailing blanks.
    QString CorrectString(const QString& text) const;

    // Copies another model (see the model's documentation for what an uninitialised source copies).
    void SetControlProperty(const ControlProperty& source);
    // Whether exported XAML writes the property.
    bool ShouldSerializeProperty(const ui::DependencyProperty& property);

    // Conversions between host record values and the enumerations. Those from the host store the result
    // too; the character arguments point at one character of the host record.
    FormatTypeEnum ConvertFormatTypeFromKorvane(const wchar_t* character);
    wchar_t ConvertFormatTypeToKorvane() const;
    ButtonStyleEnum ConvertButtonStyleFromKorvane(const wchar_t* character);
    wchar_t ConvertButtonStyleToKorvane() const;
    ButtonAttrEnum ConvertButtonAttributeFromKorvane(int attributeNumber);
    // The host number as the record's 16 bits carry it (numbers run up to 36119, so unsigned).
    std::uint16_t ConvertButtonAttributeToKorvane() const;
    DisplayedDimensionTypeEnum ConvertDisplayedDimensionTypeFromKorvane(int hostCode);
    int ConvertDisplayedDimensionTypeToKorvane() const;
    DataTypeEnum ConvertDataTypeFromKorvane(const wchar_t* character);
    wchar_t ConvertDataTypeToKorvane() const;
    TextAlignment ConvertTextAlignmentFromKorvane(const wchar_t* code);
    wchar_t ConvertTextAlignmentToKorvane() const;
    TextFrameTypeEnum ConvertTextFrameTypeFromKorvane(const wchar_t* code);
    wchar_t ConvertTextFrameTypeToKorvane() const;
    BMK_DataTypeEnum ConvertBKMDataTypeFromKorvane(int hostCode);
    int ConvertBKMDataTypeToKorvane() const;

    // The host's current unit factors (1.0 when the host does not run).
    double GetActualUnitConverterForLength();
    double GetActualUnitConverterForAngle();
    double GetActualUnitConverterForCurrency();
    double GetActualUnitConverterForWeight();
    double GetActualUnitConverterForLengthArea();
    double GetActualUnitConverterForDensity();
    double GetActualUnitConverterForLoad();
    double GetActualUnitConverterForCountPerLength();

    void SetAblaufNum(int ablauf) { m_ablauf = ablauf; }
    int GetAblaufNum() const { return m_ablauf; }
    bool IsAblaufNumValid() const { return m_ablauf >= 0; }
    void SetBereichNum(int bereich) { m_bereich = bereich; }
    int GetBereichNum() const { return m_bereich; }
    bool IsBereichNumValid() const { return m_bereich >= 0; }

    // The packed button-property bits of the flags.
    int GetButtonProperty() const;
    // Sets the flags from packed bits; false for a value of 0 or less.
    bool SetAdditionalInfoOfControlFromButtonProperty(int buttonProperty);
    bool IsAdditionalInfoInitialized() const;
    // The flags; never null.
    AdditionalInfo* Flags() const;

    // The limits and default value as boxed doubles (0.0 when unset).
    QVariant MinValue() const;
    QVariant MaxValue() const;
    QVariant DefaultValue() const;

    bool IsNormalOn() const { return Flag(AdditionalInfo::Flag_NormalProperty); }
    bool IsCheckBoxOn() const { return Flag(AdditionalInfo::Flag_CheckBoxProperty); }
    bool IsRadio_1On() const { return Flag(AdditionalInfo::Flag_Radio_1Property); }
    bool IsTextRadioOn() const { return Flag(AdditionalInfo::Flag_TextRadioProperty); }
    bool IsInputBoxOn() const { return Flag(AdditionalInfo::Flag_InputBoxProperty); }
    bool IsListBoxOn() const { return Flag(AdditionalInfo::Flag_ListBoxProperty); }
    bool IsGroupBoxOn() const { return Flag(AdditionalInfo::Flag_GroupBoxProperty); }
    bool IsFormulaOn() const { return Flag(AdditionalInfo::Flag_FormulaProperty); }
    bool IsExternalResponseOn() const { return Flag(AdditionalInfo::Flag_ExternalResponseProperty); }
    bool IsActivePageOn() const { return Flag(AdditionalInfo::Flag_ActivePageProperty); }
    bool IsComboBoxOn() const { return Flag(AdditionalInfo::Flag_ComboBoxProperty); }
    bool IsExitButtonOn() const { return Flag(AdditionalInfo::Flag_ExitButtonProperty); }
    bool IsSheetOn() const { return Flag(AdditionalInfo::Flag_SheetProperty); }
    bool IsInvisibleOn() const { return Flag(AdditionalInfo::Flag_InvisibleProperty); }
    bool IsDisabledOn() const { return Flag(AdditionalInfo::Flag_DisabledProperty); }
    bool IsScrollBarOn() const { return Flag(AdditionalInfo::Flag_ScrollBarProperty); }
    bool IsNextControlOn() const { return Flag(AdditionalInfo::Flag_NextControlProperty); }
    bool IsRadio_2On() const { return Flag(AdditionalInfo::Flag_Radio_2Property); }
    bool IsPictureOn() const { return Flag(AdditionalInfo::Flag_PictureProperty); }
    bool IsNextDialogOn() const { return Flag(AdditionalInfo::Flag_NextDialogProperty); }
    bool IsCustomMethodOn() const { return Flag(AdditionalInfo::Flag_CustomMethodProperty); }
    bool IsWDrawstyleOn() const { return Flag(AdditionalInfo::Flag_WDrawstyleProperty); }
    bool IsInvisibleCellOn() const { return Flag(AdditionalInfo::Flag_InvisibleCellProperty); }
    bool IsAdditCellFlagOn() const { return Flag(AdditionalInfo::Flag_AdditCellFlagProperty); }
    bool IsPressedOn() const { return Flag(AdditionalInfo::Flag_PressedProperty); }

    // A new NUL-terminated copy; the caller frees it with delete[].
    static wchar_t* StringToChar(const QString& text);
    static std::wstring StringToStdWstring(const QString& text);
    // Null for a null pointer.
    static QString CharToString(const wchar_t* text);

private:
    bool Flag(const ui::Property<bool>& flag) const;
    void OnBoundedMethodsKeyChanged(const QVariant& oldValue, const QVariant& newValue);
    void SetMethodKeyFromInts(const QList<int>& key, int count);

    int m_ablauf = -1;
    int m_bereich = -1;
    std::unique_ptr<IControlPropertyServices> m_forwarder;
};

} // namespace KorvaneWpfControls
