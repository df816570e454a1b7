#include "engine/windows/hosted_keyboard_input_site.h"

namespace KorvaneWpfControls {

namespace {

bool TakesTabFocus(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && !w->focusProxy();
}

} // namespace

bool HostedKeyboardInputSite::OnNoMoreTabStops(TabOutDirection direction) {
    QWidget* element = m_element;
    if (!element)
        return false;
    const bool next = direction == TabOutDirection::Next;
    // The focus chain is a ring over the window's widgets; one full turn visits each once.
    for (QWidget* w = next ? element->nextInFocusChain() : element->previousInFocusChain(); w && w != element;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (element->isAncestorOf(w) || !TakesTabFocus(w) || w->window() != element->window())
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

} // namespace KorvaneWpfControls
