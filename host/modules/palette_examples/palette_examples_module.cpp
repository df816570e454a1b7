/*
 * Registers both palette widgets under the module and class names that the palette command passes,
 * joined by a dot, when it asks the factory for a palette.
 */
#include "host/modules/palette_examples/wall_material_palette.h"
#include "host/modules/palette_examples/wall_properties_palette.h"
#include "platform/runtime/module_registrar.h"

RUNTIME_PLUGIN_MODULE(registrar) {
    registrar.AddType<Korvane::PaletteExamples::WallPropertiesPalette>(
        QStringLiteral("Korvane.PaletteExamples"), QStringLiteral("WallPropertiesPalette"));
    registrar.AddType<Korvane::PaletteExamples::WallMaterialPalette>(
        QStringLiteral("Korvane.PaletteExamples"), QStringLiteral("WallMaterialPalette"));
}
