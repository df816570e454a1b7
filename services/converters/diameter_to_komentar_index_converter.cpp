/*
 * Maps a bar diameter to its index in the current catalogue and an index back to the diameter.
 * Each call builds its own catalogue object and must initialise the diameters before asking for
 * them.
 */
#include "services/converters/diameter_to_komentar_index_converter.h"
#include "include/tevkor/engineering_catalogue.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

namespace {

constexpr int NoIndex = -1;

std::vector<double> Diameters(EngCatalogInterpreter& catalogue) {
    catalogue.InitializeDiameters(EngCatalogInterpreter::CurrentCatalogue);
    return catalogue.GetBarDiameters(true);
}

} // namespace

QVariant DiameterToKomentarIndexConverter::Convert(const QVariant& value, QMetaType targetType,
                                                   const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)parameter, (void)culture;
    // Only an invalid variant gives -1 at this point; text that is no number is looked up as 0.
    if (!value.isValid())
        return NoIndex;
    EngCatalogInterpreter catalogue(true);
    catalogue.InitializeDiameters(EngCatalogInterpreter::CurrentCatalogue);
    return catalogue.GetIndexOfBarDiameter(ConverterValues::ToDouble(value), EngCatalogInterpreter::Nearest);
}

QVariant DiameterToKomentarIndexConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                                       const QVariant& parameter,
                                                       const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    EngCatalogInterpreter catalogue(true);
    const std::vector<double> diameters = Diameters(catalogue);
    const int index = ConverterValues::ToCount(value, NoIndex);
    // With three diameters the indices 0 to 2 are valid, while 3 gives null. NoIndex, which also
    // stands for unreadable input, is negative and ends here too.
    if (index < 0 || index >= int(diameters.size()))
        return {};
    return diameters[size_t(index)];
}

} // namespace WpfGuiHelpers
