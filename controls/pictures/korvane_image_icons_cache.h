#pragma once

#include "include/formloom/formloom_export.h"

#include <QImage>

namespace KorvaneWpfControls {

// Icons of the host icon store by number, size and enabled state, for the whole process. A number the
// store has no icon for is remembered as a null image, so the store is asked once per key. GUI thread.
class KorvaneImageIconsCache {
public:
    static KorvaneImageIconsCache& Instance();

    // The icon of `bitmapId` drawn in `width` x `height` device-independent pixels (cut to whole numbers)
    // for the device pixel ratio `dpiScale`, greyed when not `enabled`; null when the store has none.
    QImage GetBitmapSource(int bitmapId, double width, double height, bool enabled, double dpiScale = 1.0);
    // How many keys were asked of the store so far.
    int StoreRequests() const { return m_storeRequests; }

private:
    KorvaneImageIconsCache() = default;
    int m_storeRequests = 0;
};

} // namespace KorvaneWpfControls
