#pragma once

#include "engine/windows/hosted_key_rules.h"
#include "include/formloom/formloom_export.h"

#include <QPointer>
#include <QWidget>

namespace KorvaneWpfControls {

// The keyboard site of an element that hosts a native window: where the focus goes when it leaves the
// hosted child by keyboard. The element and everything inside it are skipped.
class FORMLOOM_EXPORT HostedKeyboardInputSite {
public:
    explicit HostedKeyboardInputSite(QWidget* element) : m_element(element) {}
    // Moves the focus to the next or previous widget of the window's tab order outside the element that
    // takes the focus by Tab; false when there is none or the element is gone.
    bool OnNoMoreTabStops(TabOutDirection direction);

private:
    QPointer<QWidget> m_element;
};

} // namespace KorvaneWpfControls
