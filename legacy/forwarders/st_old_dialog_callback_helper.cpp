#include "legacy/forwarders/st_old_dialog_callback_helper.h"

#include "legacy/forwarders/grid_forwarder.h"

namespace NativeCallForwarders {

void StOldDialogCallbackHelper::OnCallback(const std::wstring& /*hint*/) {
    switch (action) {
    case ActionOnCallback::LayerEdit:
        result = GridForwarder::CallLayerEdit(arrayData, values);
        break;
    case ActionOnCallback::BitmapPathEdit:
        result = GridForwarder::CallBitmapPathEdit(arrayData, values);
        break;
    case ActionOnCallback::SurfacePathEdit:
        result = GridForwarder::CallSurfacePathEdit(arrayData, values);
        break;
    default:
        result = false;
        break;
    }
}

} // namespace NativeCallForwarders
