#pragma once

#include "engine/windows/wpf_control_init_object.h"
#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

// Implemented by every control that accepts a document context. The class also states what it needs with
// requires-resources class attributes (see requires_resources_attribute.h).
class FORMLOOM_EXPORT IWpfControlInitObjectConsumer {
public:
    virtual ~IWpfControlInitObjectConsumer();
    // A context that passed the checks was attached; `oldValue` may be null.
    virtual void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                                     const WpfControlInitObjectPtr& newValue) = 0;
};

} // namespace KorvaneWpfControls
