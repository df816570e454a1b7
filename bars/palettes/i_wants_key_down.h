#pragma once

#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// A control that says for itself which keys it keeps when the host routes keys in a palette.
class FORMLOOM_EXPORT IWantsKeyDown {
public:
    virtual ~IWantsKeyDown() = default;
    // Whether the control takes the key (a Windows virtual-key code) itself.
    virtual bool WantsKeyDown(unsigned keyId) const = 0;
};

} // namespace WpfGuiHelpers
