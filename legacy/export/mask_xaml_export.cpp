#include "legacy/export/mask_xaml_export.h"

namespace KorvaneWpfControls {

MaskXamlExport::Result MaskXamlExport::Export(CTevMaskeWpfWindow* window, const Mapping& mapping,
                                              const QString& privateFolder) {
    (void)window;
    (void)mapping;
    (void)privateFolder;
    return {};
}

} // namespace KorvaneWpfControls
