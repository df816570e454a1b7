#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/event.h"

namespace KorvaneWpfControls {

// A control hosting a native window, which asks its mask window for the document context once its native
// part exists. The hosting room implements it; the mask window answers through the post-init visitor.
class FORMLOOM_EXPORT IRequiresCommonControlInit {
public:
    virtual ~IRequiresCommonControlInit();
    // Raised when the native part wants its context.
    virtual ui::Event<>& RequireCommonControlInit() = 0;
};

} // namespace KorvaneWpfControls
