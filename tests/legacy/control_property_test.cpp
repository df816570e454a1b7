/*
 * Checks how the ControlProperty model turns button bits, format texts, attribute numbers and
 * character codes from the host into property values, and how it turns them back. Most conversions
 * to the host take no argument and read what the model holds, so the tests set a property or run
 * the opposite conversion first. The bits live in an AdditionalInfo that adds flags up over
 * several calls. Later tests run whole format texts through Initialise, read a model from XAML and
 * compare the attribute enum with the definition table.
 */
#include "include/tevkor/attributes.h"
#include "legacy/model/additional_info.h"
#include "legacy/model/control_property.h"
#include "platform/markup/xaml_reader.h"
#include "platform/runtime/exceptions.h"

#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"

#include <QMetaEnum>

namespace {

using KorvaneWpfControls::AdditionalInfo;
using KorvaneWpfControls::ControlProperty;
using CP = ControlProperty;

class ControlPropertyTest : public formloom::test::FormloomTest {};

// Each row goes in as bits and must come back from GenerateButtonProperty as the same number,
// except that a negative input counts as no input and packs to 0. Going from 0x2000 to 0x2080 adds
// one bit but two flags, Formula and AdditCellFlag, and still packs to 0x2080.
TEST_F(ControlPropertyTest, ButtonPropertyBitsSetFlagsAndPackBack) {
    const struct {
        int bits;
        bool initialized;
        std::vector<const ui::Property<bool>*> set;
        int packed;
    } cases[] = {
        {0, false, {}, 0},
        {-5, false, {}, 0},
        {0x2000, true, {&AdditionalInfo::Flag_SheetProperty}, 0x2000},
        {0x2080,
         true,
         {&AdditionalInfo::Flag_SheetProperty, &AdditionalInfo::Flag_FormulaProperty,
          &AdditionalInfo::Flag_AdditCellFlagProperty},
         0x2080},
        {0x2 | 0x8000 | 0x2000000,
         true,
         {&AdditionalInfo::Flag_CheckBoxProperty, &AdditionalInfo::Flag_DisabledProperty,
          &AdditionalInfo::Flag_VariablePreviewScaleProperty},
         0x2 | 0x8000 | 0x2000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        AdditionalInfo info;
        EXPECT_EQ(info.GetAnalysedAdditionalInfo(c.bits), c.initialized);
        EXPECT_EQ(info.IsInitialized(), c.initialized);
        // Walking the full flag list also catches flags that were set without being expected, not
        // just missing ones.
        for (const auto& flag : AdditionalInfo::Flags()) {
            // Properties are compared by address, so the table rows point at the static property
            // objects themselves.
            const bool expected = std::find(c.set.begin(), c.set.end(), flag.property) != c.set.end();
            EXPECT_EQ(info.Flag(*flag.property), expected) << flag.property->Name().toStdString();
        }
        EXPECT_EQ(info.GenerateButtonProperty(), c.packed);
    }
}

TEST_F(ControlPropertyTest, LaterAnalysesOnlyAddFlagsAndZeroKeepsThem) {
    ControlProperty model;
    EXPECT_TRUE(model.SetAdditionalInfoOfControlFromButtonProperty(0x2));
    // The second call leaves the check box flag from 0x2 in place and adds the exit button flag
    // from 0x400.
    EXPECT_TRUE(model.SetAdditionalInfoOfControlFromButtonProperty(0x400));
    EXPECT_TRUE(model.IsCheckBoxOn());
    EXPECT_TRUE(model.IsExitButtonOn());
    // Zero returns false and resets only the initialised state, which is why the packed value
    // below is 0 although the check box flag is still on.
    EXPECT_FALSE(model.SetAdditionalInfoOfControlFromButtonProperty(0));
    EXPECT_TRUE(model.IsCheckBoxOn()); // flags stay, but read as uninitialised
    EXPECT_EQ(model.GetButtonProperty(), 0);
}

TEST_F(ControlPropertyTest, CopyKeepsOutOfRangeNextControlAndUninitialisedSourceCopiesOnlyFlags) {
    ControlProperty source;
    source.SetValue(CP::IsInitializedProperty, true);
    // The number 300 goes along with the out-of-range mark, and the copy has to carry both
    // unchanged.
    source.SetValue(CP::FolgeIsOutOfRangeProperty, true);
    source.SetValue(CP::NextControlANrProperty, 300);
    source.SetValue(CP::LabelProperty, QStringLiteral("Width"));
    source.SetAdditionalInfoOfControlFromButtonProperty(0x10);
    ControlProperty copy;
    copy.SetControlProperty(source);
    EXPECT_TRUE(copy.GetValue(CP::FolgeIsOutOfRangeProperty));
    EXPECT_EQ(copy.GetValue(CP::NextControlANrProperty), 300);
    EXPECT_EQ(copy.GetValue(CP::LabelProperty), QStringLiteral("Width"));
    EXPECT_TRUE(copy.IsInputBoxOn());

    // This source has flags but was never marked initialised. Copying it clears IsInitialized in
    // the target and brings over the radio flag, while the label "Width" from the first copy
    // stays.
    ControlProperty empty;
    empty.SetAdditionalInfoOfControlFromButtonProperty(0x4);
    copy.SetControlProperty(empty);
    EXPECT_FALSE(copy.GetValue(CP::IsInitializedProperty));
    EXPECT_EQ(copy.GetValue(CP::LabelProperty), QStringLiteral("Width"));
    EXPECT_TRUE(copy.IsRadio_1On());
}

TEST_F(ControlPropertyTest, MethodKeyNeverHoldsMoreThanEightEntries) {
    // Setting the array spreads it over the single BMK properties. Index 0 holds the data type,
    // here 5 for Double, and index 7 the draw method number, here 7. Of the twelve entries only
    // eight count, so the length reads 8.
    const QList<int> twelve{5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    ControlProperty model;
    model.SetValue(CP::BoundedMethodsKeyProperty, QVariant::fromValue(twelve));
    EXPECT_EQ(model.GetValue(CP::BMK_LengthProperty), 8);
    EXPECT_EQ(model.GetValue(CP::BMK_DataTypeProperty), CP::BMK_DataType_Double);
    EXPECT_EQ(model.GetValue(CP::BMK_DrawMethodNumberProperty), 7);

    // A source that holds only the array: its first eight ints are copied.
    ControlProperty source;
    source.SetValue(CP::IsInitializedProperty, true);
    source.SetValue(CP::BMK_LengthProperty, 1); // blocks the change callback, then cleared below
    source.SetValue(CP::BoundedMethodsKeyProperty, QVariant::fromValue(QList<int>{15, 9, 8}));
    // With the length back at 0 the source has an array but no spread values, so the copy has to
    // work from the array itself. 15 becomes the data type and 9 the data length; the list ends
    // after three entries, so the draw method number is 0 while the length still reads 8.
    source.SetValue(CP::BMK_LengthProperty, 0);
    ControlProperty copy;
    copy.SetControlProperty(source);
    EXPECT_EQ(copy.GetValue(CP::BMK_LengthProperty), 8);
    EXPECT_EQ(copy.GetValue(CP::BMK_DataTypeProperty), CP::BMK_DataType_AnimationPreview);
    EXPECT_EQ(copy.GetValue(CP::BMK_DataLengthProperty), 9);
    EXPECT_EQ(copy.GetValue(CP::BMK_DrawMethodNumberProperty), 0);

    ControlProperty wrong;
    // A text is refused with an exception instead of being parsed into a list.
    EXPECT_THROW(wrong.SetValue(CP::BoundedMethodsKeyProperty, QVariant(QStringLiteral("1,2"))),
                 runtime::ArgumentException);
}

TEST_F(ControlPropertyTest, HostAttributeNumbersConvertBothWays) {
    // A positive number without a name of its own, such as 4711, maps to ATTRNR_CUSTOM_NUMBER and
    // is remembered, so it comes back as 4711. A negative one maps to ATTRNR_INCORRECT and comes
    // back as 0.
    const struct {
        int host;
        CP::ButtonAttrEnum attribute;
        int back;
    } cases[] = {
        {0, CP::ATTRNR_DEFAULT, 0},
        {100, CP::ATTRNR_HOEHE, 100},
        {4711, CP::ATTRNR_CUSTOM_NUMBER, 4711},
        {-7, CP::ATTRNR_INCORRECT, 0},
        {36119, CP::ATTRNR_CUSTOM_NUMBER, 36119},
    };
    for (const auto& c : cases) {
        // The way back reads what the first conversion stored, so each case needs a fresh model.
        ControlProperty model;
        EXPECT_EQ(model.ConvertButtonAttributeFromKorvane(c.host), c.attribute) << c.host;
        EXPECT_EQ(model.ConvertButtonAttributeToKorvane(), c.back) << c.host;
    }
}

TEST_F(ControlPropertyTest, CharacterCodesFallBackOutsideTheirTables) {
    ControlProperty model;
    // The same letter serves two tables: as a format type 'B' is unknown and falls back to text,
    // as a data type it means a byte vector.
    const wchar_t b = L'B';
    EXPECT_EQ(model.ConvertFormatTypeFromKorvane(&b), CP::FormatType_Text);
    model.SetValue(CP::FormatTypeProperty, CP::FormatType_Undefined);
    EXPECT_EQ(model.ConvertFormatTypeToKorvane(), L' ');
    EXPECT_EQ(model.ConvertDataTypeFromKorvane(&b), CP::DType_ByteVec);
    // Not every data type survives the round trip. DType_WStrg is written as 'C', and 'C' is read
    // as DType_String.
    model.SetValue(CP::DataTypeProperty, CP::DType_WStrg);
    EXPECT_EQ(model.ConvertDataTypeToKorvane(), L'C');
    const wchar_t c = L'C';
    EXPECT_EQ(model.ConvertDataTypeFromKorvane(&c), CP::DType_String);
    const wchar_t alignment = 7;
    EXPECT_EQ(model.ConvertTextAlignmentFromKorvane(&alignment), CP::TextAlignment::Center);
    EXPECT_EQ(model.ConvertBKMDataTypeFromKorvane(23392), CP::BMK_DataType_23392);
    EXPECT_EQ(model.ConvertBKMDataTypeFromKorvane(12), CP::BMK_DataType_Undefined);
    // The conversion just before ended in BMK_DataType_Undefined, and that state is written to the
    // host as 1.
    EXPECT_EQ(model.ConvertBKMDataTypeToKorvane(), 1);
    EXPECT_EQ(model.ConvertDisplayedDimensionTypeFromKorvane(5), CP::DimType_No);
    model.SetValue(CP::DisplayedDimensionTypeProperty, CP::DimType_dm3);
    EXPECT_EQ(model.ConvertDisplayedDimensionTypeToKorvane(), 6);
}

TEST_F(ControlPropertyTest, FormatCodeFromTheModel) {
    ControlProperty model;
    // A new model has no usable format type yet, so asking for its code throws instead of
    // returning an empty text.
    EXPECT_THROW(model.GetKorvaneTypeFormat(), runtime::NotSupportedException);
    model.SetValue(CP::FormatTypeProperty, CP::FormatType_Float);
    model.SetValue(CP::TextLengthProperty, 10);
    model.SetValue(CP::PrecisionProperty, 3);
    EXPECT_EQ(model.GetKorvaneTypeFormat(), QStringLiteral("F10.3"));
    // Negative values are replaced, not printed: the length becomes 1023 and the precision 0. The
    // getter also writes both back into the model, so calling it changes state.
    model.SetValue(CP::TextLengthProperty, -1);
    model.SetValue(CP::PrecisionProperty, -1);
    EXPECT_EQ(model.GetKorvaneTypeFormat(), QStringLiteral("F1023.0"));
    EXPECT_EQ(model.GetValue(CP::TextLengthProperty), 1023);
    EXPECT_EQ(model.GetValue(CP::PrecisionProperty), 0);
    model.SetValue(CP::TextLengthProperty, 1234567);
    model.SetValue(CP::PrecisionProperty, 12);
    // Values too long for a code give a null string, not a shortened code.
    EXPECT_TRUE(model.GetKorvaneTypeFormat().isNull());
    model.SetValue(CP::FormatTypeProperty, CP::FormatType_Integer);
    model.SetValue(CP::TextLengthProperty, 5);
    // Integer codes leave out the precision, although 12 was set for it above.
    EXPECT_EQ(model.GetKorvaneTypeFormat(), QStringLiteral("I5"));
}

TEST_F(ControlPropertyTest, CorrectStringTrimsBracesLengthAndBlanks) {
    ControlProperty model;
    model.SetValue(CP::DataTypeProperty, CP::DType_String);
    model.SetValue(CP::TextLengthProperty, 5);
    // Order matters here. Without the closing brace the text is five blanks and "xyz", the length
    // limit of 5 keeps only the blanks, and trimming those leaves nothing.
    EXPECT_EQ(model.CorrectString(QStringLiteral("     xyz}")), QString());
    EXPECT_EQ(model.CorrectString(QStringLiteral("ab}}")), QStringLiteral("ab"));
    EXPECT_EQ(model.CorrectString(QStringLiteral("abcdefg")), QStringLiteral("abcde"));
    model.SetValue(CP::DataTypeProperty, CP::DType_Int);
    // Blanks at the end are trimmed for strings only; an integer text loses its brace and keeps
    // both blanks.
    EXPECT_EQ(model.CorrectString(QStringLiteral("12  }")), QStringLiteral("12  "));
}

TEST_F(ControlPropertyTest, LimitsReadAsDoublesAndAreAlwaysExported) {
    ControlProperty model;
    EXPECT_EQ(model.MinValue(), QVariant(0.0));
    // A limit may be stored as text, and MaxValue still hands it out as a double.
    model.SetValue(CP::MaxValueProperty, QVariant(QStringLiteral("2.5")));
    EXPECT_EQ(model.MaxValue(), QVariant(2.5));
    // Limits are left out as long as the model is not initialised. Afterwards they are written
    // even if they were never set, unlike the label.
    EXPECT_FALSE(model.ShouldSerializeProperty(CP::MinValueProperty));
    model.SetAdditionalInfoOfControlFromButtonProperty(0x1);
    // The flags are exported on their own account, before IsInitialized is set on the model.
    EXPECT_TRUE(model.ShouldSerializeProperty(CP::BP_AdditionalInfoProperty));
    model.SetValue(CP::IsInitializedProperty, true);
    EXPECT_TRUE(model.ShouldSerializeProperty(CP::MinValueProperty));
    EXPECT_TRUE(model.ShouldSerializeProperty(CP::TextAlignmentTypeProperty));
    EXPECT_FALSE(model.ShouldSerializeProperty(CP::FolgeIsOutOfRangeProperty));
    EXPECT_FALSE(model.ShouldSerializeProperty(CP::LabelProperty));
    model.SetValue(CP::IsDimensionFactorOnProperty, true);
    // Switching the dimension factor on is enough to export its type, even though the type was not
    // set here and reads as Length.
    EXPECT_TRUE(model.ShouldSerializeProperty(CP::DimensionFactorTypeProperty));
    EXPECT_EQ(model.GetValue(CP::DimensionFactorTypeProperty), CP::DimensionFactorType_Length);
}

TEST_F(ControlPropertyTest, InitialiseAnalysesAFormatTextThroughTheHost) {
    ControlProperty model;
    // The F code yields both the format type and the data type Real, and AT=101 yields
    // ATTRNR_BREITE. The two numbers after the text are kept as given, and 0x10 switches the input
    // box on.
    EXPECT_TRUE(model.Initialise(L"F10.3;L=Width;MIN=0;MAX=12;AT=101", 7, 2, 0x10));
    EXPECT_TRUE(model.GetValue(CP::IsInitializedProperty));
    EXPECT_EQ(model.GetAblaufNum(), 7);
    EXPECT_EQ(model.GetBereichNum(), 2);
    EXPECT_EQ(model.GetValue(CP::FormatTypeProperty), CP::FormatType_Float);
    EXPECT_EQ(model.GetValue(CP::DataTypeProperty), CP::DType_Real);
    EXPECT_EQ(model.GetValue(CP::LabelProperty), QStringLiteral("Width"));
    EXPECT_EQ(model.GetValue(CP::ButtonAttributeProperty), CP::ATTRNR_BREITE);
    EXPECT_EQ(model.MaxValue(), QVariant(12.0));
    EXPECT_TRUE(model.IsInputBoxOn());

    ControlProperty bad;
    // One unknown part makes the whole text fail, even behind a valid format code.
    EXPECT_FALSE(bad.Initialise(L"F10.3;NOPE", 1, 1, 0));
    EXPECT_FALSE(bad.Initialise(nullptr, 1, 1, 0));
    EXPECT_FALSE(bad.GetValue(CP::IsInitializedProperty));
    // The failing call also passes 0x10, and the check below shows that its bits are not applied.
    EXPECT_FALSE(bad.UpdatePropertyOfControl(nullptr, 1, 1, 0x10));
    EXPECT_FALSE(bad.IsInputBoxOn());
}

} // namespace

namespace {

class ControlPropertyValueTest : public formloom::test::FormloomTest {};

TEST_F(ControlPropertyValueTest, ValuesAndTextsFollowTheModelsFormat) {
    // Declared first, so it is destroyed after the models that follow.
    ScopedKorvaneRunning running;
    ControlProperty model;
    ASSERT_TRUE(model.Initialise(L"F10.3", 1, 1, 0x10));
    bool ok = false;
    EXPECT_EQ(model.GetStringFromVariable(2.5, true, 0, nullptr), QStringLiteral("2.500"));
    // Input is evaluated as an expression, so "4*2.5" gives 10. A word gives 0.0, which only the
    // ok flag tells apart from a real zero.
    EXPECT_EQ(model.GetVariableFromString(QStringLiteral("4*2.5"), true, ok), 10.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(model.GetVariableFromString(QStringLiteral("wall"), true, ok), 0.0);
    EXPECT_FALSE(ok);

    ControlProperty area;
    ASSERT_TRUE(area.Initialise(L"G8.0;AT=110", 1, 1, 0));
    int precision = -1;
    // For attribute 110 the precision 0 in the code is raised to 2, both in the returned text and
    // in the output argument.
    EXPECT_EQ(area.GetPrecisionInRuntime(QStringLiteral("G8.0"), precision, false), QStringLiteral("G8.2"));
    EXPECT_EQ(precision, 2);
    area.SetValue(CP::ImperialPrecisionProperty, 1);
    // With the last argument true the imperial precision 1 goes to the output argument only, and
    // the code stays "G8.0".
    EXPECT_EQ(area.GetPrecisionInRuntime(QStringLiteral("G8.0"), precision, true), QStringLiteral("G8.0"));
    EXPECT_EQ(precision, 1);

    ControlProperty undefined;
    EXPECT_THROW(undefined.GetStringFromVariable(1.0, false, 0, nullptr), runtime::NotSupportedException);
}

} // namespace

namespace {

TEST_F(ControlPropertyValueTest, ModelReadsBackFromXaml) {
    // Enum values are written by their key names, prefix included where the key has one, and
    // numbers as plain text.
    const QByteArray xaml =
        "<ControlProperty xmlns=\"http://schemas.formloom.org/controls\" IsInitialized=\"True\" "
        "FormatType=\"FormatType_Float\" TextLength=\"10\" Precision=\"3\" Label=\"Width\" "
        "ButtonAttribute=\"ATTRNR_BREITE\" TextAlignmentType=\"Left\" MinValue=\"0\"/>";
    std::unique_ptr<QObject> object(markup::XamlReader::Load(xaml));
    auto* model = qobject_cast<ControlProperty*>(object.get());
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->GetValue(CP::IsInitializedProperty));
    EXPECT_EQ(model->GetKorvaneTypeFormat(), QStringLiteral("F10.3"));
    EXPECT_EQ(model->GetValue(CP::LabelProperty), QStringLiteral("Width"));
    EXPECT_EQ(model->ConvertButtonAttributeToKorvane(), 101);
    EXPECT_EQ(model->GetValue(CP::TextAlignmentTypeProperty), CP::TextAlignment::Left);
    EXPECT_EQ(model->MinValue(), QVariant(0.0));

    // The flags sit in a nested AdditionalInfo element with its own IsInitialized, since flags
    // that read as uninitialised pack to 0.
    const QByteArray withFlags =
        "<ControlProperty xmlns=\"http://schemas.formloom.org/controls\" IsInitialized=\"True\">"
        "<ControlProperty.BP_AdditionalInfo><AdditionalInfo IsInitialized=\"True\" Flag_CheckBox=\"True\"/>"
        "</ControlProperty.BP_AdditionalInfo></ControlProperty>";
    std::unique_ptr<QObject> flagged(markup::XamlReader::Load(withFlags));
    auto* checkBox = qobject_cast<ControlProperty*>(flagged.get());
    ASSERT_NE(checkBox, nullptr);
    EXPECT_TRUE(checkBox->IsCheckBoxOn());
    EXPECT_EQ(checkBox->GetButtonProperty(), 0x2);
}

TEST_F(ControlPropertyValueTest, AttributeNamesAreTheHostsTable) {
    const QMetaEnum names = QMetaEnum::fromType<CP::ButtonAttrEnum>();
    int named = 0;
    for (int i = 0; i < names.keyCount(); ++i) {
        // Keys of zero or below are not looked up in the definition table.
        if (names.value(i) <= 0)
            continue;
        ++named;
        const AttributeDefinition* definition = FindAttributeDefinition(names.value(i));
        ASSERT_NE(definition, nullptr) << names.key(i);
        EXPECT_EQ(QStringLiteral("ATTRNR_") + QString::fromWCharArray(definition->name),
                  QLatin1String(names.key(i)));
    }
    // The loop proves that every positive key has a definition of the same name. The count covers
    // the other direction: a table row without a key makes the totals differ.
    EXPECT_EQ(named, int(AttributeDefinitions().size()));
}

} // namespace
