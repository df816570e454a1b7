#include "services/utilities/animation_helpers.h"
#include "platform/ui/framework_element.h"
#include "services/utilities/my_double_animation.h"

#include <QWidget>

namespace WpfGuiHelpers {

void AnimationHelpers::AnimateObject1ToObject2(ui::FrameworkElement& objectTop,
                                               ui::FrameworkElement& objectBottom, bool animFromLeft) {
    if (!objectTop.Widget() || !objectBottom.Widget())
        return;
    MyDoubleAnimation* animation = nullptr;
    if (animFromLeft) {
        animation = new MyDoubleAnimation(objectTop, &objectBottom, 0.0, objectBottom.Widget()->width());
    } else {
        const double width = objectTop.Widget()->width();
        objectTop.SetValue(ui::FrameworkElement::WidthProperty, width);
        objectTop.SetValue(ui::FrameworkElement::HorizontalAlignmentProperty, ui::HorizontalAlignment::Left);
        animation = new MyDoubleAnimation(objectTop, nullptr, width, 0.0);
    }
    animation->Begin();
}

} // namespace WpfGuiHelpers
