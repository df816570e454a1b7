#pragma once

#include "include/formloom/formloom_export.h"

namespace NativeCallForwarders {

// The front to the host's preview-animation state.
class FORMLOOM_EXPORT PreviewAnimationForwarder {
public:
    // Where a preview state is read from.
    enum DataSource { PointerPool = 1, SelectedProjection = 2, PreviewSetting = 3 };

    // The preview state of a source: the int a pool index points to, the selected projection, or 10 or 5
    // by the host's preview setting; -1 when there is none.
    int GetPreviewStateFromPointerPoolIndex(int dataSource, int poolIndex);
    // False for the still states 1 to 9, true for all others.
    static bool IsAnimationState(int state);
};

} // namespace NativeCallForwarders
