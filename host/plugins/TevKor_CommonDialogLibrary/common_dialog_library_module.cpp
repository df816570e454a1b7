/*
 * Registers the palette container page under a namespace and a class name, so that it can be found
 * by them.
 */
#include "host/plugins/TevKor_CommonDialogLibrary/wpf_palette_container_page.h"
#include "platform/runtime/module_registrar.h"

RUNTIME_PLUGIN_MODULE(registrar) {
    registrar.AddType<KorvaneWpfControls::WpfPaletteContainerPage>(QStringLiteral("KorvaneWpfControls"),
                                                                   QStringLiteral("WpfPaletteContainerPage"));
}
