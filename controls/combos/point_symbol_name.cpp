/*
 * Looks up a point symbol's name in the current language; without a definition the result is
 * empty.
 */
#include "controls/combos/point_symbol_name.h"

#include "include/tevkor/resource_objects.h"

namespace KorvaneWpfControls {

QString PointSymbolName(int id) {
    const auto definition = CRUX_Service_PointSymbolResources::GetPointSymbolDefinition(
        id, int(PointSymbolDefinitionKind::Description));
    if (!definition)
        return QString();
    const auto found = definition->Names().find(CRUX_Service_KorvaneLocalisation::GetLanguage());
    // No other language is tried when this one has no name.
    return found == definition->Names().end() ? QString() : QString::fromStdWString(found->second);
}

} // namespace KorvaneWpfControls
