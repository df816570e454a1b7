#pragma once

#include "include/tevkor/tevkor_export.h"

#include <functional>
#include <vector>

namespace Korvane::IFW {

// The host's interactor framework: the interactive command running in the views hears input events.
class TEVKOR_EXPORT Framework {
public:
    using Handler = std::function<bool(int eventId, const std::vector<int>& data)>;

    // Hands an input event to the running interactor; false when none handled it (or none runs).
    static bool SendInteractorInputEvent(int eventId, const std::vector<int>& data);
    // Installs the running interactor's handler (empty: none runs); returns the one it replaces.
    static Handler SetInteractorInputHandler(Handler handler);
};

} // namespace Korvane::IFW
