#pragma once

#include "include/formloom/formloom_export.h"

namespace ui {
class FrameworkElement;
}

namespace WpfGuiHelpers {

// Slides one element over another by animating its width.
class FORMLOOM_EXPORT AnimationHelpers {
public:
    // With `animFromLeft` the top element grows from 0 to the bottom element's actual width and keeps it;
    // otherwise it is held at its actual width, aligned left, and shrinks to 0.
    static void AnimateObject1ToObject2(ui::FrameworkElement& objectTop, ui::FrameworkElement& objectBottom,
                                        bool animFromLeft);
};

} // namespace WpfGuiHelpers
