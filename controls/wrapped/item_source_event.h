#pragma once

#include "include/formloom/formloom_export.h"

#include <QEvent>

namespace KorvaneWpfControls {

// The arguments of an action raised by one entry of a list or combo box (a click on it), handed with the
// action to the mask window so that the action names that entry even before the selection follows.
class FORMLOOM_EXPORT ItemSourceEvent : public QEvent {
public:
    // The event type, registered once.
    static QEvent::Type EventType();

    explicit ItemSourceEvent(int itemIndex) : QEvent(EventType()), m_itemIndex(itemIndex) {}

    // The position of the entry among the control's items, separators counted.
    int ItemIndex() const { return m_itemIndex; }

private:
    int m_itemIndex;
};

} // namespace KorvaneWpfControls
