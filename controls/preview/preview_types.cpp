#include "controls/preview/uni_data_view_control.h"
#include "controls/preview/wpf_uni_data_view_control.h"
#include "include/tevkor/popup_toolbar.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The preview and its hosted view, as converted mask XAML names them; registered when the library loads.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<UniDataViewControl>(QStringLiteral("KorvaneWpfControls"),
                                                        QStringLiteral("UniDataViewControl"));
    runtime::TypeRegistry::Register<KorvaneWpfHostedControls::WpfUniDataViewControl>(
        QStringLiteral("KorvaneWpfHostedControls"), QStringLiteral("WpfUniDataViewControl"));
    // The host control kit's toolbar, which the preview's template names.
    runtime::TypeRegistry::Register<ControlKit::WpfPopupWnd>(QStringLiteral("ControlKit"),
                                                             QStringLiteral("WpfPopupWnd"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
