/*
 * Fills the type registry with the controls of this library as a side effect of static
 * initialisation: the initialiser of one namespace-scope constant runs a lambda that calls
 * Register once per type. Nothing has to call into this code, but the registrations exist only
 * once its static initialisers have run, so other static initialisers must not count on them.
 */
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_font_attribs_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_resource_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/buttons/position_number_ref_point_button.h"
#include "controls/buttons/precast_ref_point_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The type and its name are given separately, so renaming a class leaves the name in the registry
// as it was until the string is changed too. The name passes through fromLatin1 and must stay
// within Latin-1.
template <class T> void Register(const char* name) {
    runtime::TypeRegistry::Register<T>(QStringLiteral("KorvaneWpfControls"), QString::fromLatin1(name));
}

// The controls that XAML of converted masks names, registered when the library loads.
const bool g_registered = [] {
    Register<KorvaneImage>("KorvaneImage");
    Register<KorvaneButton>("KorvaneButton");
    Register<KorvaneToggleButton>("KorvaneToggleButton");
    Register<KorvaneResourceButton>("KorvaneResourceButton");
    Register<KorvaneRefPointButton>("KorvaneRefPointButton");
    Register<PrecastRefPointButton>("PrecastRefPointButton");
    Register<PositionNumberRefPointButton>("PositionNumberRefPointButton");
    Register<KorvaneFontAttribsButton>("KorvaneFontAttribsButton");
    Register<KorvaneCheckBox>("KorvaneCheckBox");
    Register<KorvaneRadioButton>("KorvaneRadioButton");
    Register<KorvaneRadioPushButton>("KorvaneRadioPushButton");
    Register<KorvaneLabel>("KorvaneLabel");
    Register<KorvaneGroupBox>("KorvaneGroupBox");
    Register<KorvaneListBox>("KorvaneListBox");
    Register<KorvaneTabControl>("KorvaneTabControl");
    Register<KorvaneComboBox>("KorvaneComboBox");
    // The value only gives the constant something to hold; the calls above are the purpose.
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
