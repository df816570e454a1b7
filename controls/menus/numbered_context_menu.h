#pragma once

#include "controls/menus/numbered_context_menu_item.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/event.h"

#include <QMenu>
#include <QPointer>

class QEventLoop;
struct ContextMenu_t;

namespace KorvaneWpfControls {

// A context menu of numbered host commands, shown modally: ShowMenu blocks in a nested loop until the
// menu's owner ends it (QuitModalLoop, usually on MenuDone), and SelectedNumber then tells what was chosen.
class FORMLOOM_EXPORT NumberedContextMenu : public QMenu {
    Q_OBJECT
public:
    explicit NumberedContextMenu(QWidget* parent = nullptr);
    ~NumberedContextMenu() override;

    // Appends an entry; a null text appends a separator and returns null. "_" marks the access key.
    NumberedContextMenuItem* AddNumberedItem(const QString& text, int number);
    // The entry clicked in the last showing; null when none.
    QAction* SelectedItem() const { return m_selected; }
    // The clicked entry's number; -1 when nothing or an entry without a number was clicked.
    int SelectedNumber() const;

    // Opens the menu at the pointer (or at `parent` when the pointer is elsewhere) and waits until the
    // loop is ended. Returns at once when the menu does not open (no entries, or the platform refused).
    void ShowMenu(QWidget* parent);
    // Ends the waiting of ShowMenu; nothing when it is not waiting.
    void QuitModalLoop();
    bool IsWaiting() const { return m_loop != nullptr; }

    // Shows the host's menu record modally at `parent` and writes the chosen number (0 for none) into the
    // record's result slot. False when the menu was gone once the wait ended. Host texts mark access keys
    // with "&".
    static bool ShowHostMenu(QWidget* parent, ContextMenu_t* menuRecord);

    // Raised once per showing, after the menu closed (and after a click was stored).
    ui::Event<> MenuDone;

private:
    void RaiseDone();

    QPointer<QAction> m_selected;
    bool m_done = true;
    QEventLoop* m_loop = nullptr;
};

} // namespace KorvaneWpfControls
