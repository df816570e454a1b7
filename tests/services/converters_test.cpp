/*
 * Checks the value converters that bindings use, mostly through tables of input, parameter and
 * expected result. Many converters are created by name through the type registry, so those rows
 * also prove that the class is registered and implements the converter interface. Others are built
 * directly because a test has to set a property or pass several values at once. The unit
 * converters read a length unit kept by the host, which one test changes and puts back. The last
 * test covers a property that may be set only on colour combo boxes, using small stand-alone combo
 * classes defined here.
 */
#include "include/tevkor/resource_store.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/framework_element.h"
#include "services/converters/arithmetic_helper_converter.h"
#include "services/converters/boolean_to_brush_converter.h"
#include "services/converters/combo_special_template_selector.h"
#include "services/converters/equals_boolean_converter.h"
#include "services/converters/equals_visibility_converter.h"
#include "tests/fixture/test_fixture.h"

#include <QBrush>
#include <QComboBox>
#include <QLocale>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using formloom::test::FormloomTest;
class ConvertersTest : public FormloomTest {};

// Returns null for an unknown name or a type without a factory. The caller owns the object. The
// dynamic_cast at the call sites turns a null object into a null converter, so a missing
// registration fails the ASSERT there.
std::unique_ptr<QObject> Create(const QString& name) {
    const runtime::TypeInfo* info = runtime::TypeRegistry::Find(QStringLiteral("WpfGuiHelpers"), name);
    return info && info->create ? std::unique_ptr<QObject>(info->create()) : nullptr;
}

TEST_F(ConvertersTest, SingleValueConvertersByName) {
    const QVariant none;
    const double nan = std::nan("");
    // Several rows come in pairs around a boundary or a switch. The conversion to int cuts towards
    // zero, so 3.9 gives 3 and -3.9 gives -3. Fillings 0 and 255 pass through, while their
    // neighbours -1 and 256 give the text. For the visibility converter, a parameter of 1, as text
    // or as a number, reverses the outcome.
    struct Case {
        const char* converter;
        QVariant value;
        QVariant parameter;
        QVariant expected;
    } cases[] = {
        {"BitmapIdConverter", 8500, none, QString("8500")},
        {"DoubleToIntConverter", 3.9, none, 3},
        {"DoubleToIntConverter", -3.9, none, -3},
        {"NullableBoolConverter", none, none, false},
        {"NullableBoolConverter", true, none, true},
        {"DebugConverter", QString("x"), none, QString("x")},
        {"NegationConverter", true, none, false},
        {"ExtendedNegationConverter", none, none, false},
        {"ExtendedNegationConverter", false, none, true},
        {"FillingTextConverter", 255, none, 255},
        {"FillingTextConverter", 0, none, 0},
        {"FillingTextConverter", 256, none, QString("No filling")},
        {"FillingTextConverter", -1, none, QString("No filling")},
        {"IsConvertedIDBitmapConverter", true, none, 8500},
        {"IsConvertedIDBitmapConverter", false, none, 0},
        {"IsConvertedIDVisibilityConverter", true, none, QVariant::fromValue(ui::Visibility::Visible)},
        {"IsConvertedIDVisibilityConverter", true, QString("1"),
         QVariant::fromValue(ui::Visibility::Collapsed)},
        {"IsConvertedIDVisibilityConverter", false, 1, QVariant::fromValue(ui::Visibility::Visible)},
        {"UnitKgToLbsConverter", true, none, QString("lbs")},
        {"UnitKgToLbsConverter", false, none, QString("kg")},
        {"AngleDegToRadConverter", 180.0, none, std::numbers::pi},
        {"ArithmeticHelperConverter", nan, QString("5"), nan}, // no operation: unchanged
        {"WeightKgToLbsConverter", 10.0, none, 10.0},          // metric: unchanged
        {"MillimeterToActualUnitStringConverter", 1250.0, none, QString("1250.0 mm")},
        {"DiameterToKomentarIndexConverter", 12.0, none, 3},
        {"DiameterToKomentarIndexConverter", 15.2, none, 5}, // the nearest: 16
        {"DiameterToKomentarIndexConverter", none, none, -1},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QObject> object = Create(c.converter);
        // The interface is not a base of QObject, so only a dynamic_cast can cross from one to the
        // other; it gives null when the class lacks the interface.
        auto* converter = dynamic_cast<ui::IValueConverter*>(object.get());
        ASSERT_TRUE(converter) << c.converter;
        const QVariant result = converter->Convert(c.value, QMetaType(), c.parameter, QLocale::c());
        // NaN is not equal to itself, so a row that expects NaN can't be compared with EXPECT_EQ.
        if (c.expected.typeId() == QMetaType::Double && std::isnan(c.expected.toDouble()))
            EXPECT_TRUE(std::isnan(result.toDouble())) << c.converter;
        else
            EXPECT_EQ(result, c.expected) << c.converter << " " << c.value.toString().toStdString();
    }
}

TEST_F(ConvertersTest, UnitsFollowTheHostsLengthUnit) {
    // The unit is host state, not an argument to Convert, so it has to be set before the first row
    // runs.
    ASSERT_TRUE(SetCurrentLengthUnit(int(KorvaneLengthUnit::Foot)));
    const QVariant none;
    // `back` picks ConvertBack instead of Convert. In feet, 0.453592 kg becomes 1 lb and 304.8 mm
    // becomes "1.000 ft". The diameter rows mark the ends of the list: index 0 is 6 and index 11
    // is 50, while -1 and 12 lie outside and give an empty value.
    struct Case {
        const char* converter;
        bool back;
        QVariant value;
        QVariant expected;
    } cases[] = {
        {"WeightKgToLbsConverter", false, 0.453592, 1.0},
        {"WeightKgToLbsConverter", true, 1.0, 0.453592},
        {"MillimeterToActualUnitStringConverter", false, 304.8, QString("1.000 ft")},
        {"MillimeterToActualUnitStringConverter", false, std::nan(""), QString()},
        {"MillimeterToActualUnitStringConverter", true, QString("1.000 ft"), 0.0},
        {"DiameterToKomentarIndexConverter", true, 0, 6.0},
        {"DiameterToKomentarIndexConverter", true, 11, 50.0},
        {"DiameterToKomentarIndexConverter", true, 12, none},
        {"DiameterToKomentarIndexConverter", true, -1, none},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QObject> object = Create(c.converter);
        auto* converter = dynamic_cast<ui::IValueConverter*>(object.get());
        ASSERT_TRUE(converter) << c.converter;
        const QVariant result = c.back ? converter->ConvertBack(c.value, QMetaType(), {}, QLocale::c())
                                       : converter->Convert(c.value, QMetaType(), {}, QLocale::c());
        // The unit conversions divide and multiply doubles, so these results get a small
        // tolerance; text and empty values must match exactly.
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_NEAR(result.toDouble(), c.expected.toDouble(), 1e-9) << c.converter;
        else
            EXPECT_EQ(result, c.expected) << c.converter << " " << c.value.toString().toStdString();
    }
    // Rows such as 1250.0 giving "1250.0 mm" in the table above depend on millimetres being
    // current.
    SetCurrentLengthUnit(int(KorvaneLengthUnit::Millimetre));
}

TEST_F(ConvertersTest, ArithmeticOperations) {
    WpfGuiHelpers::ArithmeticHelperConverter converter;
    using Op = WpfGuiHelpers::ArithmeticHelperConverter::OperationType;
    // SubtractNoNegative stops at zero: 3 - 5 gives 0 where Subtract gives -2, and 7.5 - 5 still
    // gives 2.5. It also turns NaN into 0. A parameter that is not a number, such as "abc", leaves
    // the value as it was.
    struct Case {
        Op operation;
        QVariant value;
        QVariant parameter;
        double expected;
    } cases[] = {
        {Op::Add, 3.0, QString("5"), 8.0},
        {Op::Subtract, 3.0, QString("5"), -2.0},
        {Op::SubtractNoNegative, 3.0, QString("5"), 0.0},
        {Op::SubtractNoNegative, 7.5, QString("5"), 2.5},
        {Op::SubtractNoNegative, std::nan(""), QString("5"), 0.0},
        {Op::Add, 3.0, QString("abc"), 3.0},
    };
    for (const Case& c : cases) {
        // One converter serves all rows and keeps its operation between calls, so the property
        // must be set before each Convert.
        converter.SetValue(WpfGuiHelpers::ArithmeticHelperConverter::OperationProperty, int(c.operation));
        EXPECT_EQ(converter.Convert(c.value, QMetaType(), c.parameter, QLocale::c()).toDouble(), c.expected);
    }
    EXPECT_THROW(converter.ConvertBack(1.0, QMetaType(), {}, QLocale::c()), runtime::NotImplementedException);
}

TEST_F(ConvertersTest, BrushesAndOneWayConverters) {
    WpfGuiHelpers::BooleanToBrushConverter brushes;
    // The parameter holds two colours split by a bar: the first is for true, the second for false.
    const QVariant red = brushes.Convert(true, QMetaType(), QString("Red|#FFAABBCC"), QLocale::c());
    EXPECT_EQ(red.value<QBrush>().color(), QColor(Qt::red));
    const QVariant other = brushes.Convert(false, QMetaType(), QString("Red|#80AABBCC"), QLocale::c());
    // The text puts alpha first, as #AARRGGBB, while QColor takes it last, so the 80 moves to the
    // end.
    EXPECT_EQ(other.value<QBrush>().color(), QColor(0xAA, 0xBB, 0xCC, 0x80));
    // True selects "Red", yet the result is still invalid: a bad colour in the half that is not
    // selected spoils the whole parameter.
    EXPECT_FALSE(brushes.Convert(true, QMetaType(), QString("Red|nocolour"), QLocale::c()).isValid());
    EXPECT_FALSE(brushes.Convert(true, QMetaType(), {}, QLocale::c()).isValid());
    // A parameter without the bar is a format error and throws, while a missing parameter only
    // gives an invalid value.
    EXPECT_THROW(brushes.Convert(true, QMetaType(), QString("Red"), QLocale::c()), runtime::FormatException);

    // These one-way converters refuse with InvalidOperationException, whereas the arithmetic
    // converter throws NotImplementedException. The two types are not interchangeable for a caller
    // that catches one of them.
    for (const char* name : {"TextLengthConverter", "FillingTextConverter", "IsConvertedIDBitmapConverter",
                             "IsConvertedIDVisibilityConverter"}) {
        const std::unique_ptr<QObject> object = Create(name);
        auto* converter = dynamic_cast<ui::IValueConverter*>(object.get());
        ASSERT_TRUE(converter);
        EXPECT_THROW(converter->ConvertBack(1, QMetaType(), {}, QLocale::c()),
                     runtime::InvalidOperationException)
            << name;
    }
}

TEST_F(ConvertersTest, PairwiseEquality) {
    WpfGuiHelpers::EqualsBooleanConverter equals;
    const QVariant none;
    // The values are taken two by two, here 1 with 1 and an unset value with false. The same four
    // values give false with the parameter false and true without a parameter.
    EXPECT_EQ(equals.Convert({1, 1, none, false}, QMetaType(), false, QLocale::c()), false);
    EXPECT_EQ(equals.Convert({1, 1, none, false}, QMetaType(), {}, QLocale::c()), true);
    // The first pair, 1 and 2, already differs, so the unpaired 3 plays no part.
    EXPECT_EQ(equals.Convert({1, 2, 3}, QMetaType(), true, QLocale::c()), false);
    EXPECT_EQ(equals.Convert({1, 1, 3}, QMetaType(), true, QLocale::c()), true); // odd last value ignored
    WpfGuiHelpers::EqualsVisibilityConverter visibility;
    EXPECT_EQ(visibility.Convert({none, none}, QMetaType(), {}, QLocale::c()),
              QVariant::fromValue(ui::Visibility::Visible));
    // An unset value and 0 count as different here, so unset is not read as zero; two unset values
    // are equal and give Visible.
    EXPECT_EQ(visibility.Convert({none, 0}, QMetaType(), {}, QLocale::c()),
              QVariant::fromValue(ui::Visibility::Collapsed));
}

} // namespace

namespace KorvaneWpfControls {

// The colour combo of the control library, as far as the selector needs it.
class KorvaneColorComboBox : public QComboBox, public ui::FrameworkElement {
    Q_OBJECT
public:
    // The FrameworkElement base gives the combo its property store, and it needs the object it
    // belongs to.
    KorvaneColorComboBox() : FrameworkElement(this) {}
};

class PenColorComboBox : public KorvaneColorComboBox {
    Q_OBJECT
};

} // namespace KorvaneWpfControls

namespace {

TEST_F(ConvertersTest, SpecialTemplateOnlyForColourCombos) {
    using WpfGuiHelpers::ComboSpecialTemplateSelector;
    KorvaneWpfControls::KorvaneColorComboBox colours;
    // Nothing has been set on this combo yet, so the property's default is returned.
    EXPECT_EQ(ComboSpecialTemplateSelector::GetSpecialTemplateType(colours),
              ComboSpecialTemplateSelector::eDefault);
    ComboSpecialTemplateSelector::SetSpecialTemplateType(colours, ComboSpecialTemplateSelector::eOnlyImage);
    EXPECT_EQ(ComboSpecialTemplateSelector::GetSpecialTemplateType(colours),
              ComboSpecialTemplateSelector::eOnlyImage);
    KorvaneWpfControls::PenColorComboBox pens; // derived from the colour combo
    EXPECT_NO_THROW(
        ComboSpecialTemplateSelector::SetSpecialTemplateType(pens, ComboSpecialTemplateSelector::eOnlyImage));

    // An object that has properties but is no colour combo, so a refusal can only come from the
    // type check.
    WpfGuiHelpers::ArithmeticHelperConverter other;
    // Caught by hand because the message is compared as well as the type; FAIL runs only if the
    // setter returns without throwing.
    try {
        ComboSpecialTemplateSelector::SetSpecialTemplateType(other, ComboSpecialTemplateSelector::eOnlyImage);
        FAIL();
    } catch (const runtime::ArgumentException& e) {
        EXPECT_EQ(e.Message(),
                  "ComboSpecialTemplateSelector.SpecialTemplateType supports KorvaneColorComboBox "
                  "controls only");
    }
    // Reading from an unsupported object does not throw, and the refused value was not stored.
    EXPECT_EQ(ComboSpecialTemplateSelector::GetSpecialTemplateType(other),
              ComboSpecialTemplateSelector::eDefault);
    // Setting the property directly, without the static setter, is refused too, so the check can't
    // be bypassed through SetValue.
    EXPECT_THROW(other.SetValue(ComboSpecialTemplateSelector::SpecialTemplateTypeProperty,
                                ComboSpecialTemplateSelector::eOnlyImage),
                 runtime::ArgumentException);
}

} // namespace

#include "converters_test.moc"
