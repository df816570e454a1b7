#include "services/focus/keyboard_focus_tracker.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace WpfGuiHelpers {

void KeyboardFocusTracker::Initialize() {}

bool KeyboardFocusTracker::AnyWpfControlWantsKeyMsgs() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QComboBox*>(focus))
        return true;
    // A list takes keys when one of its items holds the focus, as an item of a list box would.
    if (auto* list = qobject_cast<QListView*>(focus))
        return list->currentIndex().isValid();
    return false;
}

} // namespace WpfGuiHelpers
