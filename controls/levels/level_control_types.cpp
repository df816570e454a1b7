#include "controls/buttons/document_filter_button.h"
#include "controls/buttons/drawing_file_dialog_button.h"
#include "controls/buttons/layer_filter_button.h"
#include "controls/buttons/plan_layer_button.h"
#include "controls/levels/color_picker_control.h"
#include "controls/levels/height_level_control.h"
#include "controls/levels/height_level_top_bottom_control.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

namespace {

template <class T> void Register(const char* name) {
    runtime::TypeRegistry::Register<T>(QStringLiteral("KorvaneWpfControls"), QString::fromLatin1(name));
}

// The level, height and colour controls and the filter buttons that dialogs name in XAML, registered when the
// library loads.
const bool g_registered = [] {
    Register<HeightLevelControl>("HeightLevelControl");
    Register<HeightLevelTopBottomControl>("HeightLevelTopBottomControl");
    Register<ColorPickerControl>("ColorPickerControl");
    Register<LayerFilterButton>("LayerFilterButton");
    Register<PlanLayerButton>("PlanLayerButton");
    Register<DocumentFilterButton>("DocumentFilterButton");
    Register<DrawingFileDialogButton>("DrawingFileDialogButton");
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
