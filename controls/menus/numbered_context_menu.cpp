#include "controls/menus/numbered_context_menu.h"

#include "legacy/forwarders/context_menu_forwarder.h"
#include "services/localization/localize_extension.h"

#include "platform/ui/button_base.h"

#include <QCursor>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace KorvaneWpfControls {

namespace {
constexpr int NoNumber = -1;
} // namespace

NumberedContextMenu::NumberedContextMenu(QWidget* parent) : QMenu(parent) {
    // Actions of sub-menus arrive here too.
    connect(this, &QMenu::triggered, this, [this](QAction* action) { m_selected = action; });
    // The menu hides before it reports the click, so the end is told once the click was stored.
    connect(this, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { RaiseDone(); }); });
}

NumberedContextMenu::~NumberedContextMenu() {
    QuitModalLoop();
}

NumberedContextMenuItem* NumberedContextMenu::AddNumberedItem(const QString& text, int number) {
    if (text.isNull()) {
        addSeparator();
        return nullptr;
    }
    auto* item = new NumberedContextMenuItem(ui::ButtonBase::ToQtMnemonic(text), number, this);
    addAction(item);
    return item;
}

int NumberedContextMenu::SelectedNumber() const {
    const auto* item = qobject_cast<const NumberedContextMenuItem*>(m_selected.data());
    return item ? item->Number : NoNumber;
}

void NumberedContextMenu::RaiseDone() {
    if (m_done)
        return;
    m_done = true;
    MenuDone.Raise();
}

void NumberedContextMenu::ShowMenu(QWidget* parent) {
    // Each showing starts without a choice.
    m_selected = nullptr;
    const bool hasEntry = std::any_of(actions().cbegin(), actions().cend(),
                                      [](const QAction* a) { return !a->isSeparator() && a->isVisible(); });
    if (!hasEntry || m_loop)
        return;
    QPoint at = QCursor::pos();
    if (parent && !parent->rect().contains(parent->mapFromGlobal(at)))
        at = parent->mapToGlobal(QPoint(0, parent->height()));
    m_done = false;
    popup(at);
    if (!isVisible()) {
        // It did not open: no one would end the wait.
        m_done = true;
        return;
    }
    QEventLoop loop;
    m_loop = &loop;
    QPointer<NumberedContextMenu> self(this);
    loop.exec();
    if (self)
        m_loop = nullptr;
}

bool NumberedContextMenu::ShowHostMenu(QWidget* parent, ContextMenu_t* menuRecord) {
    NativeCallForwarders::ContextMenuForwarder forwarder(menuRecord);
    QPointer<NumberedContextMenu> menu = new NumberedContextMenu(parent);
    for (const NativeCallForwarders::NumberedMenuEntry& entry : forwarder.CreateContextMenu())
        menu->AddNumberedItem(entry.IsSeparator()
                                  ? QString()
                                  : WpfGuiHelpers::LocalizeExtension::CheckAndPreserveUnderscores(entry.text),
                              entry.number);
    menu->MenuDone.Subscribe([&forwarder, menu] {
        forwarder.OnMenuClose(menu->SelectedNumber());
        menu->QuitModalLoop();
    });
    menu->ShowMenu(parent);
    if (!menu)
        return false;
    // The wait can also end with the application; a later close must not reach the gone forwarder.
    menu->MenuDone.Clear();
    menu->deleteLater();
    return true;
}

void NumberedContextMenu::QuitModalLoop() {
    if (m_loop)
        m_loop->quit();
}

} // namespace KorvaneWpfControls
