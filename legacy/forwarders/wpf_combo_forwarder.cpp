#include "legacy/forwarders/wpf_combo_forwarder.h"

#include "engine/startup/korvane_process_state.h"

#include "include/tevkor/resource_drawing.h"

namespace NativeCallForwarders {

std::vector<int> WpfComboForwarder::GetComboListFromResourses(int resourceKind, int document) {
    if (!KorvaneProcessState::IsKorvaneRunning())
        return {};
    return KorvnDocumentResources_GetListOfResources(resourceKind, document);
}

} // namespace NativeCallForwarders
