#pragma once

class QEvent;
class QObject;

namespace ui {

// Turns Qt's input on element widgets into our routed events, and Qt's focus changes into keyboard and
// logical focus. The element event filter calls it for every event of an element widget.
class InputRouter {
public:
    // Connects to Qt's focus changes once.
    static void Start();
    // Raises the routed events for `event` on `watched`; true when a handler handled a preview (or the
    // bubbling event) so that Qt must not deliver the event on.
    static bool Filter(QObject* watched, QEvent* event);
};

} // namespace ui
