/*
 * Static initialisation enters the scroll bar and slider classes in the runtime's type registry,
 * each under the KorvaneWpfControls namespace and its class name.
 */
#include "controls/sliders/korvane_edit_f_stop_slider.h"
#include "controls/sliders/korvane_edit_over_range_slider.h"
#include "controls/sliders/korvane_edit_slider.h"
#include "controls/sliders/korvane_edit_temperature_slider.h"
#include "controls/sliders/korvane_range_slider.h"
#include "controls/sliders/korvane_scroll_bar.h"
#include "controls/sliders/korvane_slider.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The name is passed apart from T, so the compiler does not check that the two agree; renaming a
// class means changing its string too.
template <class T> void Register(const char* name) {
    runtime::TypeRegistry::Register<T>(QStringLiteral("KorvaneWpfControls"), QString::fromLatin1(name));
}

// The sliders that XAML of converted masks and dialogs names, registered when the library loads.
const bool g_registered = [] {
    Register<KorvaneScrollBar>("KorvaneScrollBar");
    Register<KorvaneSlider>("KorvaneSlider");
    Register<KorvaneRangeSlider>("KorvaneRangeSlider");
    Register<KorvaneEditSlider>("KorvaneEditSlider");
    Register<KorvaneEditOverRangeSlider>("KorvaneEditOverRangeSlider");
    Register<KorvaneEditTemperatureSlider>("KorvaneEditTemperatureSlider");
    Register<KorvaneEditFStopSlider>("KorvaneEditFStopSlider");
    // The value only gives the constant an initialiser; the registrations are the side effect.
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
