#include "controls/preview/uni_data_view_control.h"
#include "controls/preview/wpf_uni_data_view_control.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The preview and its hosted view, as converted mask XAML names them; registered when the library loads.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<UniDataViewControl>(QStringLiteral("KorvaneWpfControls"),
                                                        QStringLiteral("UniDataViewControl"));
    runtime::TypeRegistry::Register<KorvaneWpfHostedControls::WpfUniDataViewControl>(
        QStringLiteral("KorvaneWpfHostedControls"), QStringLiteral("WpfUniDataViewControl"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
