#pragma once

#include "include/formloom/formloom_export.h"

#include <string>

class ArrayData;

namespace NativeCallForwarders {

// What a legacy callback edits.
enum class ActionOnCallback : int { LayerEdit = 1, BitmapPathEdit = 2, SurfacePathEdit = 3 };

// The callback object of the controls that open a legacy edit dialog on a worker thread (the layer combo,
// the attribute grid). The control reads `result` after the worker has finished.
struct StOldDialogCallbackHelper {
    StOldDialogCallbackHelper(ActionOnCallback action, ArrayData* arrayData, void* values)
        : action(action), arrayData(arrayData), values(values) {}

    // Runs the editor of the action with the array data and the values; the hint is not used.
    void OnCallback(const std::wstring& hint);

    bool result = false;
    ActionOnCallback action;
    ArrayData* arrayData;
    void* values;
};

} // namespace NativeCallForwarders
