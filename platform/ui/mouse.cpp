#include "platform/ui/mouse.h"

namespace ui::Mouse {

const RoutedEvent PreviewMouseDownEvent{"PreviewMouseDown", RoutingStrategy::Tunnel};
const RoutedEvent MouseDownEvent{"MouseDown", RoutingStrategy::Bubble};
const RoutedEvent PreviewMouseUpEvent{"PreviewMouseUp", RoutingStrategy::Tunnel};
const RoutedEvent MouseUpEvent{"MouseUp", RoutingStrategy::Bubble};
const RoutedEvent MouseDoubleClickEvent{"MouseDoubleClick", RoutingStrategy::Bubble};
const RoutedEvent PreviewMouseWheelEvent{"PreviewMouseWheel", RoutingStrategy::Tunnel};
const RoutedEvent MouseWheelEvent{"MouseWheel", RoutingStrategy::Bubble};
const RoutedEvent MouseEnterEvent{"MouseEnter", RoutingStrategy::Direct};
const RoutedEvent MouseLeaveEvent{"MouseLeave", RoutingStrategy::Direct};

} // namespace ui::Mouse
