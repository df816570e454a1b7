#include "legacy/forwarders/image_control_forwarder.h"

#include "engine/startup/korvane_process_state.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"

namespace NativeCallForwarders {

bool ImageControlForwarder::LoadImageForNativeWPFDialogFromXMLFile(void* arrayData, KORWEN_RawData* image,
                                                                   const QString& path, double& width,
                                                                   double& height) {
    if (!image || !KorvaneProcessState::IsKorvaneRunning())
        return false;
    return CZuvaduVadovezerBinder::instance().Hostcore_LoadImageForNativeWPFDialogFromXMLFile(
               arrayData, image, path, width, height) != 0;
}

bool ImageControlForwarder::GenerateImageForNativeWPFDialogUpToId(void* arrayData, KORWEN_RawData* image,
                                                                  GeneratedImageIdEnum id, double& width,
                                                                  double& height) {
    if (id != NorthArrow && id != ScaleBar)
        return false;
    if (!image || !KorvaneProcessState::IsKorvaneRunning())
        return false;
    return CZuvaduVadovezerBinder::instance().Hostcore_GenerateImageForNativeWPFDialogUpToId(
               arrayData, image, int(id), width, height) != 0;
}

} // namespace NativeCallForwarders
