#include "legacy/forwarders/wpf_combo_forwarder.h"

#include "engine/startup/korvane_process_state.h"

#include "include/tevkor/layer_table.h"
#include "include/tevkor/layer_values.h"
#include "include/tevkor/resource_drawing.h"
#include "include/tevkor/scales.h"

namespace NativeCallForwarders {

std::vector<int> WpfComboForwarder::GetComboListFromResourses(int resourceKind, int document) {
    if (!KorvaneProcessState::IsKorvaneRunning())
        return {};
    return KorvnDocumentResources_GetListOfResources(resourceKind, document);
}

int WpfComboForwarder::GetScaleComboItemAt(int index) {
    constexpr int NoScale = -1;
    const int value = int(CTevMasstabComboBox::GetMasstabValue(index));
    return value > 0 ? value : NoScale;
}

int WpfComboForwarder::GetActiveLayerNumber() {
    constexpr int NoLayerFunctions = -2;
    return KorvaneProcessState::IsKorvaneRunning() ? klgaln() : NoLayerFunctions;
}

int WpfComboForwarder::GetLayerCount(int document) {
    return KorvaneProcessState::IsKorvaneRunning() ? HostLayers_Count(document) : 0;
}

std::vector<int> WpfComboForwarder::GetLayerList(int document) {
    if (!KorvaneProcessState::IsKorvaneRunning())
        return {};
    return HostLayers_List(document);
}

} // namespace NativeCallForwarders
