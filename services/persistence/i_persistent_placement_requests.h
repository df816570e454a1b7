#pragma once

#include "include/formloom/formloom_export.h"

namespace ui {
class Window;
}

namespace WpfGuiPersistence {

// Where the window-state store hands a window's stored place and size. The window helper, in a higher
// room, implements it and installs itself; without it the store places nothing.
class FORMLOOM_EXPORT IPersistentPlacementRequests {
public:
    virtual ~IPersistentPlacementRequests();
    // Stores a request for the window (device-independent units), replacing an earlier one.
    virtual void AddDeferredPersistentPositioningAndSizingRequest(ui::Window* window, double left, double top,
                                                                  double width, double height) = 0;
    // Drops the window's request when there is one.
    virtual void RemoveDeferredPersistentPositioningAndSizingRequest(ui::Window* window) = 0;

    static IPersistentPlacementRequests* Current();
    static void Install(IPersistentPlacementRequests* requests);
};

} // namespace WpfGuiPersistence
