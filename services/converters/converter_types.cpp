/*
 * Makes the converters known to the type registry under one namespace, so that they can be created
 * by name. A static initialiser calls the registration function while the library loads, and no
 * caller has to do it first. The function is also public and may be called again.
 */
#include "services/converters/converter_types.h"
#include "platform/runtime/type_registry.h"
#include "services/converters/angle_deg_to_rad_converter.h"
#include "services/converters/arithmetic_helper_converter.h"
#include "services/converters/bitmap_id_converter.h"
#include "services/converters/boolean_to_brush_converter.h"
#include "services/converters/debug_converter.h"
#include "services/converters/diameter_to_komentar_index_converter.h"
#include "services/converters/double_to_int_converter.h"
#include "services/converters/equals_boolean_converter.h"
#include "services/converters/equals_visibility_converter.h"
#include "services/converters/extended_negation_converter.h"
#include "services/converters/filling_text_converter.h"
#include "services/converters/is_converted_id_bitmap_converter.h"
#include "services/converters/is_converted_id_visibility_converter.h"
#include "services/converters/millimeter_to_actual_unit_string_converter.h"
#include "services/converters/negation_converter.h"
#include "services/converters/nullable_bool_converter.h"
#include "services/converters/text_length_converter.h"
#include "services/converters/unit_kg_to_lbs_converter.h"
#include "services/converters/weight_kg_to_lbs_converter.h"

namespace WpfGuiHelpers {

namespace {

// Keeps the namespace in one place, so an entry below consists of a type and its name. T must be a
// complete type, which is why the converter headers are included above.
template <class T> void Register(const QString& name) {
    runtime::TypeRegistry::Register<T>(QString::fromLatin1(ConverterNamespace), name);
}

// Registration at load time: the table of types is the platform's and exists before this library.
const bool g_registered = [] {
    // The bool exists only to have an initialiser that runs at load time. The order in which
    // source files are initialised is not fixed, so statics of other files, such as
    // ArithmeticHelperConverter::OperationProperty, may not be constructed yet; registration must
    // not depend on them.
    RegisterConverterTypes();
    return true;
}();

} // namespace

// A new converter needs its include above and a line here, or it cannot be found by name. The
// compiler does not compare the text with the type, so renaming a class means changing both, along
// with the XAML that uses the name.
void RegisterConverterTypes() {
    Register<AngleDegToRadConverter>(QStringLiteral("AngleDegToRadConverter"));
    Register<ArithmeticHelperConverter>(QStringLiteral("ArithmeticHelperConverter"));
    Register<BitmapIdConverter>(QStringLiteral("BitmapIdConverter"));
    Register<BooleanToBrushConverter>(QStringLiteral("BooleanToBrushConverter"));
    Register<DebugConverter>(QStringLiteral("DebugConverter"));
    Register<DiameterToKomentarIndexConverter>(QStringLiteral("DiameterToKomentarIndexConverter"));
    Register<DoubleToIntConverter>(QStringLiteral("DoubleToIntConverter"));
    // This converter and the next take a list of values instead of one, but they are registered
    // the same way.
    Register<EqualsBooleanConverter>(QStringLiteral("EqualsBooleanConverter"));
    Register<EqualsVisibilityConverter>(QStringLiteral("EqualsVisibilityConverter"));
    Register<ExtendedNegationConverter>(QStringLiteral("ExtendedNegationConverter"));
    Register<FillingTextConverter>(QStringLiteral("FillingTextConverter"));
    // The class is spelled with a capital "ID", unlike BitmapIdConverter above, and the text
    // follows it.
    Register<IsConvertedIDBitmapConverter>(QStringLiteral("IsConvertedIDBitmapConverter"));
    Register<IsConvertedIDVisibilityConverter>(QStringLiteral("IsConvertedIDVisibilityConverter"));
    Register<MillimeterToActualUnitStringConverter>(QStringLiteral("MillimeterToActualUnitStringConverter"));
    Register<NegationConverter>(QStringLiteral("NegationConverter"));
    Register<NullableBoolConverter>(QStringLiteral("NullableBoolConverter"));
    Register<TextLengthConverter>(QStringLiteral("TextLengthConverter"));
    Register<UnitKgToLbsConverter>(QStringLiteral("UnitKgToLbsConverter"));
    Register<WeightKgToLbsConverter>(QStringLiteral("WeightKgToLbsConverter"));
}

} // namespace WpfGuiHelpers
