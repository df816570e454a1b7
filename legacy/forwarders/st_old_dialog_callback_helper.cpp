#include "legacy/forwarders/st_old_dialog_callback_helper.h"

#include "include/tevkor/layer_dialog.h"

namespace NativeCallForwarders {

void StOldDialogCallbackHelper::OnCallback(std::wstring /*hint*/) {
    switch (action) {
    case ActionOnCallback::LayerEdit:
        result = CallLayerEdit(arrayData, static_cast<ALC_LayerValues_t*>(values));
        break;
    default:
        result = false;
        break;
    }
}

} // namespace NativeCallForwarders
