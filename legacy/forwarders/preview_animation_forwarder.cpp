#include "legacy/forwarders/preview_animation_forwarder.h"

#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/pointer_pool.h"
#include "include/tevkor/unit_settings.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"

namespace NativeCallForwarders {

namespace {
constexpr int NoState = -1;
constexpr int AnimatedPreviewSetting = 3;
constexpr int AnimatedState = 10;
constexpr int StillState = 5;
constexpr int FirstStillState = 1;
constexpr int LastStillState = 9;
} // namespace

int PreviewAnimationForwarder::GetPreviewStateFromPointerPoolIndex(int dataSource, int poolIndex) {
    switch (dataSource) {
    case PointerPool: {
        if (poolIndex < 0)
            return NoState;
        const auto* state = static_cast<const int*>(get_pointer(poolIndex));
        return state ? *state : NoState;
    }
    case SelectedProjection:
        return KorvaneProcessState::IsKorvaneRunning()
                   ? CZuvaduVadovezerBinder::instance().Basis_getSelectedMOKProjektionNr()
                   : NoState;
    case PreviewSetting:
        return cgieiwc_C_(HostSetting::PreviewMode) == AnimatedPreviewSetting ? AnimatedState : StillState;
    default:
        return NoState;
    }
}

bool PreviewAnimationForwarder::IsAnimationState(int state) {
    return state < FirstStillState || state > LastStillState;
}

} // namespace NativeCallForwarders
