/*
 * Enters the combo classes and the face style tree control in the runtime type registry, so that
 * they can be found by library and class name. The work is done by the initialiser of one
 * constant, which runs during static initialisation; no function here has to be called. Each class
 * is paired with its name as text through one small template.
 */
#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_face_style_tree_control.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_font_combo_box.h"
#include "controls/combos/korvane_hatching_combo_box.h"
#include "controls/combos/korvane_layer_combo_box.h"
#include "controls/combos/korvane_line_color_by_layer_combo_box.h"
#include "controls/combos/korvane_line_thickness_by_layer_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_line_type_by_layer_combo_box.h"
#include "controls/combos/korvane_line_type_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "controls/combos/korvane_scale_combo_box.h"
#include "controls/combos/korvane_string_combo_box.h"
#include "controls/combos/korvane_symbol_combo_box.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

// The library name is the same for every entry. The class name arrives as a pointer, so it is
// converted at run time and must be plain Latin-1 text.
template <class T> void Register(const char* name) {
    runtime::TypeRegistry::Register<T>(QStringLiteral("KorvaneWpfControls"), QString::fromLatin1(name));
}

// The attribute combos that XAML dialogs and converted masks name, registered when the library loads.
const bool g_registered = [] {
    // The compiler does not compare the text with the type, so a renamed class needs its string
    // checked by hand. A new combo that masks should keep by its own kind needs a line in this
    // list.
    Register<KorvaneColorComboBox>("KorvaneColorComboBox");
    Register<KorvaneLineTypeComboBox>("KorvaneLineTypeComboBox");
    Register<KorvaneLineThicknessComboBox>("KorvaneLineThicknessComboBox");
    Register<KorvanePatternComboBox>("KorvanePatternComboBox");
    Register<KorvaneHatchingComboBox>("KorvaneHatchingComboBox");
    Register<KorvaneFillingComboBox>("KorvaneFillingComboBox");
    Register<KorvaneStringComboBox>("KorvaneStringComboBox");
    Register<KorvaneFontComboBox>("KorvaneFontComboBox");
    Register<KorvaneLineColorByLayerComboBox>("KorvaneLineColorByLayerComboBox");
    Register<KorvaneLineTypeByLayerComboBox>("KorvaneLineTypeByLayerComboBox");
    Register<KorvaneLineThicknessByLayerComboBox>("KorvaneLineThicknessByLayerComboBox");
    // Without their own names a mask's export would write these as their base class, and the mask read
    // back from it would lose their kind.
    Register<KorvaneSymbolComboBox>("KorvaneSymbolComboBox");
    Register<KorvaneLayerComboBox>("KorvaneLayerComboBox");
    Register<KorvaneScaleComboBox>("KorvaneScaleComboBox");
    Register<KorvaneFaceStyleTreeControl>("KorvaneFaceStyleTreeControl");
    // The value only gives the constant something to hold; the registrations above are the
    // purpose.
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
