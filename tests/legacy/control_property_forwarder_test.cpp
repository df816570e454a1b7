/*
 * Checks the forwarder that carries a control's data between the host's BUTTONTEXT records, the
 * ControlProperty model, the attribute sets and the widgets. Several tests go there and back,
 * reading a record or attribute into the model and writing it out again, to show what survives and
 * what is cut or refused. Scope objects put the host into its running or stopped state for the
 * calls inside them. Mask access, message sink and unit settings are installed through global
 * functions, so the tests that change them put the previous ones back at the end.
 */
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/attributes.h"
#include "include/tevkor/unit_settings.h"
#include "include/tevkor/user_messages.h"
#include "legacy/forwarders/control_property_forwarder.h"
#include "legacy/forwarders/mask_item_access.h"
#include "legacy/model/control_property.h"
#include "platform/runtime/exceptions.h"

#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"

#include <QWidget>

#include <cstring>
#include <random>

namespace {

using KorvaneWpfControls::ControlProperty;
using NativeCallForwarders::ControlPropertyForwarder;
using CP = ControlProperty;

// Gives a record with the host's defaults plus a real-number format, so a test sets only the
// fields it is about.
BUTTONTEXT Record() {
    BUTTONTEXT record;
    initButtonText(&record);
    // Later checks depend on this text: the width 10 and the 3 decimals come back as the model's
    // text length and precision.
    const std::u16string format = u"F10.3";
    // The range goes one past the end to take the terminating null along; without it the field
    // would run on into whatever followed.
    std::copy(format.begin(), format.end() + 1, record.format);
    record.dataType = u'R';
    return record;
}

// A set holding one attribute of the number; the set owns a copy.
void Put(CQ_AttribSet& set, int number, const std::function<void(Attrib19er_t*)>& fill) {
    // This attribute is only a work area, freed again below, so the fill callback must not keep
    // the pointer.
    Attrib19er_t* attribute = _initAttrStrukt(number);
    fill(attribute);
    set.insertAttrib(attribute);
    _freeAttrStrukt(attribute);
}

class ControlPropertyForwarderTest : public formloom::test::FormloomTest {
protected:
    // GoogleTest builds the fixture anew for each test, so no forwarder is carried over from one
    // test to the next.
    ControlPropertyForwarder forwarder;
};

TEST_F(ControlPropertyForwarderTest, NextControlLayoutsRoundTrip) {
    // The record has two layouts for the next control. With both bytes at -1 the word holds the
    // control number, here 300, which is too large for a signed byte. Otherwise the bytes hold the
    // two numbers, here 5 and 2, and the word holds sign flags such as RemoveTrailingZeros.
    const struct {
        std::int8_t a;
        std::int8_t b;
        std::uint16_t word;
        int expectedA;
        int expectedB;
        bool outOfRange;
        bool removeZeros;
    } cases[] = {
        {-1, -1, 300, 300, 0, true, false},
        {5, 2, ButtonTextSign::RemoveTrailingZeros, 5, 2, false, true},
    };
    for (const auto& c : cases) {
        BUTTONTEXT record = Record();
        record.nextControlA = c.a;
        record.nextControlB = c.b;
        record.signFlagsOrNextControl = c.word;
        ControlProperty model;
        ASSERT_TRUE(forwarder.SetPropertyOfControlFromButtonText(&record, 1, 2, model));
        EXPECT_EQ(model.GetValue(CP::NextControlANrProperty), c.expectedA);
        EXPECT_EQ(model.GetValue(CP::NextControlBNrProperty), c.expectedB);
        EXPECT_EQ(model.GetValue(CP::FolgeIsOutOfRangeProperty), c.outOfRange);
        EXPECT_EQ(model.GetValue(CP::RemoveEndingZeroOnProperty), c.removeZeros);
        // In the first layout the word is a control number, so the bits of 300 must not turn up as
        // sign flags.
        EXPECT_FALSE(model.GetValue(CP::AlgebraicSignOnProperty));

        // Through a copy of the model, as the mask window keeps it.
        ControlProperty copy;
        copy.SetControlProperty(model);
        // The target is a fresh record, so the three fields checked below can only have come from
        // the copied model.
        BUTTONTEXT back = Record();
        ASSERT_TRUE(forwarder.SetButtonTextFromPropertyOfControl(copy, &back));
        EXPECT_EQ(back.nextControlA, c.a);
        EXPECT_EQ(back.nextControlB, c.b);
        EXPECT_EQ(back.signFlagsOrNextControl, c.word);
    }

    // Reading an in-range record into a model that was out of range switches the layout back.
    BUTTONTEXT outOfRange = Record();
    outOfRange.nextControlA = -1;
    outOfRange.nextControlB = -1;
    outOfRange.signFlagsOrNextControl = 300;
    BUTTONTEXT inRange = Record();
    inRange.nextControlA = 4;
    inRange.nextControlB = 1;
    ControlProperty model;
    forwarder.SetPropertyOfControlFromButtonText(&outOfRange, 1, 2, model);
    forwarder.SetPropertyOfControlFromButtonText(&inRange, 1, 2, model);
    // If the flag stayed set, the write below would use the out-of-range layout and the numbers 4
    // and 1 would be lost.
    EXPECT_FALSE(model.GetValue(CP::FolgeIsOutOfRangeProperty));
    BUTTONTEXT back = Record();
    forwarder.SetButtonTextFromPropertyOfControl(model, &back);
    EXPECT_EQ(back.nextControlA, 4);
    EXPECT_EQ(back.nextControlB, 1);
}

TEST_F(ControlPropertyForwarderTest, RecordToModelKeepsTextsLimitsAndAtMostEightKeyEntries) {
    BUTTONTEXT record = Record();
    record.minimum = 5;
    record.maximum = 1;
    record.defaultValue = 2;
    record.methodKeyCount = 12; // more than the record holds
    // The keys run from 1 to 8, so the last entry that fits can be recognised by its value 8 when
    // the model is written back.
    for (int i = 0; i < 8; ++i)
        record.methodKey[i] = std::uint16_t(i + 1);
    const std::u16string label = u"Height";
    std::copy(label.begin(), label.end() + 1, record.label);
    record.attributeNumber = 100;
    record.unitDisplayed = 1;
    ControlProperty model;
    ASSERT_TRUE(forwarder.SetPropertyOfControlFromButtonText(&record, 3, 4, model));
    EXPECT_FALSE(model.GetValue(CP::MinValueProperty).isValid()); // minimum above maximum: no limits
    EXPECT_EQ(model.DefaultValue(), QVariant(2.0));
    EXPECT_EQ(model.GetValue(CP::BMK_LengthProperty), 8);
    EXPECT_EQ(model.GetValue(CP::BMK_DrawMethodNumberProperty), 8);
    EXPECT_EQ(model.GetValue(CP::LabelProperty), QStringLiteral("Height"));
    // Width and decimals are both taken from the record's format text: F10.3 gives 10 and 3.
    EXPECT_EQ(model.GetValue(CP::TextLengthProperty), 10);
    EXPECT_EQ(model.GetValue(CP::PrecisionProperty), 3);
    EXPECT_TRUE(model.GetValue(CP::DimensionIsDisplayedOnProperty));
    EXPECT_FALSE(model.GetValue(CP::IsDimensionFactorOnProperty));

    // The model claims more entries than the record has room for: eight are written, nothing after them.
    model.SetValue(CP::BMK_LengthProperty, 12);
    BUTTONTEXT back = Record();
    back.signFlagsOrNextControl = 0;
    ASSERT_TRUE(forwarder.SetButtonTextFromPropertyOfControl(model, &back));
    EXPECT_EQ(back.methodKeyCount, 8);
    EXPECT_EQ(back.methodKey[7], 8);
    EXPECT_EQ(back.attributeNumber, 100);
    EXPECT_EQ(back.textAttributes, 3 | ButtonTextAttributes::UnitDisplayed);
    EXPECT_EQ(std::u16string(back.format), u"F10.3");

    // A null record does not leave the model as it was: the model filled above loses its
    // initialized mark.
    forwarder.SetPropertyOfControlFromButtonText(nullptr, 1, 1, model);
    EXPECT_FALSE(model.GetValue(CP::IsInitializedProperty));
}

TEST_F(ControlPropertyForwarderTest, TextsTooLongForTheirFieldAreNotWritten) {
    ControlProperty model;
    BUTTONTEXT record = Record();
    ASSERT_TRUE(forwarder.SetPropertyOfControlFromButtonText(&record, 1, 1, model));
    // The three texts show three outcomes: a label of 256 characters is skipped whole, a short
    // tail text is written, and a displayed string of 300 characters is cut to 255.
    model.SetValue(CP::LabelProperty, QString(256, QLatin1Char('x')));
    model.SetValue(CP::TailTextProperty, QStringLiteral("mm"));
    model.SetValue(CP::DisplayedSValProperty, QString(300, QLatin1Char('v')));
    const std::u16string before = u"previous";
    // The label gets a text of its own after the model was read, so the check can tell a skipped
    // write from a cleared field.
    std::copy(before.begin(), before.end() + 1, record.label);
    ASSERT_TRUE(forwarder.SetButtonTextFromPropertyOfControl(model, &record));
    EXPECT_EQ(std::u16string(record.label), u"previous");
    EXPECT_EQ(std::u16string(record.tailText), u"mm");
    EXPECT_EQ(std::u16string(record.displayedString).size(), 255u);

    // An untouched model is refused, but the record does not stay as it was: the label kept by the
    // previous call is reset as well.
    ControlProperty empty;
    EXPECT_FALSE(forwarder.SetButtonTextFromPropertyOfControl(empty, &record));
    EXPECT_EQ(std::u16string(record.label), u""); // the host's default record
}

TEST_F(ControlPropertyForwarderTest, UnitsAreNeutralUntilTheHostRuns) {
    HostUnitSettings units;
    // The length unit 100 and the dollar's factor both differ from the neutral 1.0, so settings
    // that leak through while the host is stopped would be noticed.
    units.lengthUnit = 100.0;
    units.currentCurrency = CurrencyNumber::UsDollar;
    const HostUnitSettings saved = GetHostUnitSettings();
    SetHostUnitSettings(units);
    {
        ScopedKorvaneStopped stopped;
        // The scope object may be unable to stop the host. The neutral answers cannot be checked
        // then, so this part is skipped rather than failed.
        if (stopped.Stopped()) {
            EXPECT_EQ(forwarder.GetActualUnitConverterForLength(), 1.0);
            EXPECT_EQ(forwarder.GetUnitConverterForCurrency(CurrencyNumber::UsDollar), 1.0);
            EXPECT_EQ(forwarder.GetCurrencyCode(CurrencyNumber::UsDollar), QString::fromLatin1(""));
            EXPECT_EQ(forwarder.GetActualAngleType(), 1);
            int precision = -1;
            EXPECT_EQ(forwarder.SetTevFormat(QStringLiteral("G8.0"), 100, precision),
                      QString::fromLatin1(""));
        }
    }
    {
        ScopedKorvaneRunning running;
        EXPECT_EQ(forwarder.GetActualUnitConverterForLength(), 100.0);
        EXPECT_DOUBLE_EQ(forwarder.GetUnitConverterForCurrency(CurrencyNumber::UsDollar), 1.0 / 1.08);
        EXPECT_EQ(forwarder.GetCurrencyCode(CurrencyNumber::UsDollar), QStringLiteral("USD"));
        EXPECT_EQ(forwarder.GetActualCurrencyCode(), QStringLiteral("USD"));
        // A full turn of 2π divided by 360 is the number of radians in one degree.
        EXPECT_DOUBLE_EQ(forwarder.GetActualUnitConverterForAngle(), 6.283185307179586 / 360.0);
        // Starts at -1, which is no valid number of decimals, so the 2 has to come from the call.
        // The same 2 replaces the 0 in the returned format, turning G8.0 into G8.2.
        int precision = -1;
        EXPECT_EQ(forwarder.SetTevFormat(QStringLiteral("G8.0"), 110, precision), QStringLiteral("G8.2"));
        EXPECT_EQ(precision, 2);
    }
    SetHostUnitSettings(saved);
}

// Stands for the mask window: applies set-state records by keeping the last value and text.
class FakeMaskAccess : public NativeCallForwarders::IMaskItemAccess {
public:
    bool UpdateControl(QWidget&, KORWEN_DlgItemTemplate& record) override {
        // Only the parts named by the State bits are taken over, so a record that sets just a text
        // leaves the last value in place.
        if (record.State & KorWenState::Value)
            value = record.Value;
        if (record.State & KorWenState::Text)
            text = QString::fromStdWString(record.Text);
        return true;
    }
    // The widget is ignored: whichever control asks gets what was written last, so use one fake
    // for one item at a time.
    double GetItemValue(QWidget&) override { return value; }
    QString GetItemText(QWidget&) override { return text; }
    double value = 0;
    QString text;
};

TEST_F(ControlPropertyForwarderTest, AttributeBoundLabelShowsAndWritesBackTheStoredValue) {
    ScopedKorvaneRunning running;
    // The test keeps its own share of the fake, so it can read the value that the forwarder wrote
    // through it.
    auto access = std::make_shared<FakeMaskAccess>();
    const auto previous = NativeCallForwarders::SetMaskItemAccess(access);
    QWidget label;
    ControlProperty model;
    model.SetValue(CP::IsInitializedProperty, true);
    model.SetValue(CP::DataTypeProperty, CP::DType_Real);
    model.SetValue(CP::FormatTypeProperty, CP::FormatType_Float);
    model.ConvertButtonAttributeFromKorvane(100);
    model.SetValue(CP::DisplayedDimensionTypeProperty, CP::DimType_cm); // host code 1: tenths
    CQ_AttribSet set;
    Put(set, 100, [](Attrib19er_t* a) { _setRealAttrib(a, 100, 2.5); });

    bool updateNecessary = false;
    EXPECT_TRUE(forwarder.UpdateControlFromAttributes(label, model, &set, updateNecessary));
    EXPECT_TRUE(updateNecessary);
    // The stored 2.5 is shown in tenths as 2.5 × 0.1 = 0.25, in the model and in the mask alike.
    // Writing back has to undo the factor, 0.25 / 0.1 = 2.5, or the attribute would shrink with
    // each exchange.
    EXPECT_DOUBLE_EQ(model.GetValue(CP::DisplayedDValProperty).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(access->value, 0.25);

    const int resources = 0;
    EXPECT_TRUE(forwarder.UpdateAttributesFromControl(label, model, &set, &resources));
    ASSERT_NE(set.getAttribValue(100), nullptr);
    EXPECT_DOUBLE_EQ(set.getAttribValue(100)->value.real, 2.5);
    NativeCallForwarders::SetMaskItemAccess(previous);
}

TEST_F(ControlPropertyForwarderTest, AttributeExchangeRefusesMissingSetsAndWrongControls) {
    // A plain QWidget stands where the model asks for a check box, so the control is wrong even
    // when the attribute set is valid.
    QWidget plain;
    ControlProperty model;
    model.ConvertButtonAttributeFromKorvane(500);
    model.SetAdditionalInfoOfControlFromButtonProperty(0x2); // a check box
    CQ_AttribSet set;
    Put(set, 500, [](Attrib19er_t* a) { _setIntAttrib(a, 500, 1); });
    bool updateNecessary = true;
    {
        ScopedKorvaneStopped stopped;
        if (stopped.Stopped()) {
            // While the host is stopped a missing set is no error: the same arguments give true
            // here and throw once the host runs.
            EXPECT_TRUE(forwarder.UpdateControlFromAttributes(plain, model, nullptr, updateNecessary));
        }
    }
    ScopedKorvaneRunning running;
    EXPECT_THROW(forwarder.UpdateControlFromAttributes(plain, model, nullptr, updateNecessary),
                 runtime::ArgumentException);
    EXPECT_THROW(forwarder.UpdateControlFromAttributes(plain, model, &set, updateNecessary),
                 runtime::ArgumentException);
    const int resources = 0;
    EXPECT_THROW(forwarder.UpdateAttributesFromControl(plain, model, &set, nullptr),
                 runtime::ArgumentException);
    EXPECT_THROW(forwarder.UpdateAttributesFromControl(plain, model, &set, &resources),
                 runtime::ArgumentException);
}

TEST_F(ControlPropertyForwarderTest, MismatchedAttributeTypeShowsHostMessages) {
    ScopedKorvaneRunning running;
    std::vector<int> messages;
    const auto previous = SetGuiMessageSink([&](const GuiMessage& m) { messages.push_back(m.number); });
    QWidget field;
    ControlProperty model;
    model.SetValue(CP::DataTypeProperty, CP::DType_Int);
    model.ConvertButtonAttributeFromKorvane(200);
    CQ_AttribSet set;
    // The model expects an integer but the set holds a date under the same number. The update
    // fails and reports two host messages, whose order is checked too.
    Put(set, 200, [](Attrib19er_t* a) { _setDatumAttrib(a, 200, 20240102); });
    // Starts true, so the false below shows that a failed update clears the flag.
    bool updateNecessary = true;
    EXPECT_FALSE(forwarder.UpdateControlFromAttributes(field, model, &set, updateNecessary));
    EXPECT_FALSE(updateNecessary);
    EXPECT_EQ(messages, (std::vector<int>{1400065, 1400001}));
    SetGuiMessageSink(previous);
}

TEST_F(ControlPropertyForwarderTest, ItemMethodsKeepValuesInTheHostBetweenOpenings) {
    ScopedKorvaneRunning running;
    ControlProperty closing;
    // DV=7.25 gives this model the value that closing stores under 812 and 3. The opening model's
    // text has no DV part, so the 7.25 it shows can only come from the host.
    ASSERT_TRUE(closing.Initialise(L"F8.2;DV=7.25", 812, 3, 0x10));
    // Starts at 0, so the 1 is the call's own answer. The later close passes null here, so a
    // caller may do without it.
    int result = 0;
    EXPECT_TRUE(forwarder.CloseMethodsOfInternalRespons(closing, nullptr, 812, 3, &result, false, false));
    EXPECT_EQ(result, 1);

    ControlProperty opening;
    ASSERT_TRUE(opening.Initialise(L"F8.2", 812, 3, 0x10));
    EXPECT_TRUE(forwarder.StartMethodsOfInternalRespons(opening, nullptr, 812, 3, true));
    EXPECT_EQ(opening.GetValue(CP::DisplayedDValProperty), QVariant(7.25));
    EXPECT_EQ(opening.GetAblaufNum(), 812);

    // Removing the item's internal database forgets the value.
    EXPECT_TRUE(forwarder.CloseMethodsOfInternalRespons(closing, nullptr, 812, 3, nullptr, false, true));
    // A third model goes through the same steps that gave 7.25 before the removal and now shows
    // 0.0, so nothing was left behind.
    ControlProperty again;
    ASSERT_TRUE(again.Initialise(L"F8.2", 812, 3, 0x10));
    forwarder.StartMethodsOfInternalRespons(again, nullptr, 812, 3, true);
    EXPECT_EQ(again.GetValue(CP::DisplayedDValProperty), QVariant(0.0));
    EXPECT_EQ(forwarder.StartMethodsOfArrayDatatestForXaml(&result, 812, 3, 0, 0), 1);
}

TEST_F(ControlPropertyForwarderTest, CheckBoxesAndRadiosFollowTheirAttributes) {
    ScopedKorvaneRunning running;
    // The text "1" checks the box, but "1 " with a trailing blank does not. Numbers need not be
    // exactly 1: the integer 2 checks it, and of the reals 0.4 does not while 0.6 does, as
    // rounding to the nearest integer would give.
    const struct {
        std::function<void(Attrib19er_t*)> fill;
        bool checked;
    } checkBoxCases[] = {
        {[](Attrib19er_t* a) { _setStringAttrib(a, 500, L"1"); }, true},
        {[](Attrib19er_t* a) { _setStringAttrib(a, 500, L"1 "); }, false},
        {[](Attrib19er_t* a) { _setIntAttrib(a, 500, 2); }, true},
        {[](Attrib19er_t* a) { _setRealAttrib(a, 500, 0.4); }, false},
        {[](Attrib19er_t* a) { _setRealAttrib(a, 500, 0.6); }, true},
    };
    for (const auto& c : checkBoxCases) {
        KorvaneWpfControls::KorvaneCheckBox box;
        // The box starts in the opposite state, so an update that did nothing would fail each
        // case.
        box.SetValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(!c.checked));
        ControlProperty model;
        model.ConvertButtonAttributeFromKorvane(500);
        model.SetAdditionalInfoOfControlFromButtonProperty(0x2);
        CQ_AttribSet set;
        Put(set, 500, c.fill);
        bool updateNecessary = true;
        EXPECT_TRUE(forwarder.UpdateControlFromAttributes(box, model, &set, updateNecessary));
        // The forwarder sets the box itself and clears the flag, unlike the label test, where the
        // flag is raised.
        EXPECT_FALSE(updateNecessary);
        EXPECT_EQ(box.GetValue(ui::ButtonBase::IsCheckedProperty), std::optional<bool>(c.checked));
    }

    // A radio writes its own value when it is the checked one, nothing otherwise.
    KorvaneWpfControls::KorvaneRadioButton radio;
    ControlProperty model;
    model.ConvertButtonAttributeFromKorvane(200);
    // The bit 0x4 makes this model a radio button, as 0x2 makes the one above a check box.
    model.SetAdditionalInfoOfControlFromButtonProperty(0x4);
    const wchar_t intType = L'I';
    model.ConvertDataTypeFromKorvane(&intType);
    // This is the radio's own value; it becomes checked below because attribute 200 holds the same
    // 3.
    model.SetValue(CP::DisplayedIValProperty, QVariant(3));
    CQ_AttribSet set;
    Put(set, 200, [](Attrib19er_t* a) { _setIntAttrib(a, 200, 3); });
    bool updateNecessary = false;
    EXPECT_TRUE(forwarder.UpdateControlFromAttributes(radio, model, &set, updateNecessary));
    EXPECT_EQ(radio.GetValue(ui::ButtonBase::IsCheckedProperty), std::optional<bool>(true));
    // The attribute is changed to 9 first, so the 3 found afterwards must have been written by the
    // checked radio.
    Put(set, 200, [](Attrib19er_t* a) { _setIntAttrib(a, 200, 9); });
    const int resources = 0;
    EXPECT_TRUE(forwarder.UpdateAttributesFromControl(radio, model, &set, &resources));
    EXPECT_EQ(set.getAttribValue(200)->value.integer, 3);
    radio.SetValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(false));
    Put(set, 200, [](Attrib19er_t* a) { _setIntAttrib(a, 200, 9); });
    EXPECT_FALSE(forwarder.UpdateAttributesFromControl(radio, model, &set, &resources));
    EXPECT_EQ(set.getAttribValue(200)->value.integer, 9);
}

TEST_F(ControlPropertyForwarderTest, GarbageRecordsStayInsideTheirFields) {
    // Host records of random bytes: texts without their NUL, key counts far beyond eight, numbers that are
    // not finite. Reading and writing them back must stay within the record.
    std::mt19937 random(6816);
    // The seed is fixed, so a failing round can be repeated with the same library. The
    // distribution works on int because the standard does not allow it for character types, hence
    // the cast when a byte is stored.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 50; ++round) {
        BUTTONTEXT record;
        auto* bytes = reinterpret_cast<unsigned char*>(&record);
        for (std::size_t i = 0; i < sizeof record; ++i)
            bytes[i] = static_cast<unsigned char>(byte(random));
        ControlProperty model;
        ASSERT_TRUE(forwarder.SetPropertyOfControlFromButtonText(&record, 1, 1, model));
        // The random key count is limited to eight, the number of entries the record has room for.
        EXPECT_LE(model.GetValue(CP::BMK_LengthProperty), 8);
        // A label without a null ends with its field, so no more than 256 characters may arrive in
        // the model.
        EXPECT_LE(model.GetValue(CP::LabelProperty).size(), 256);
        BUTTONTEXT back;
        forwarder.UpdateButtonTextStruct(model, &back);
        EXPECT_LE(back.methodKeyCount, 8);
    }
}

} // namespace
