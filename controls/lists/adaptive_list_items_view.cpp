/*
 * Sets up the list view that shows the entries and registers it by name with the type registry
 * during static initialisation.
 */
#include "controls/lists/adaptive_list_items_view.h"

#include "platform/runtime/type_registry.h"

namespace KorvaneWpfControls {

AdaptiveListItemsView::AdaptiveListItemsView(QWidget* parent) : QListView(parent), FrameworkElement(this) {
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
}

void AdaptiveListItemsView::SetSelectionAlwaysActive(bool on) {
    m_alwaysActive = on;
    // The flag is read while painting, so the viewport needs a repaint for rows already on screen
    // to change.
    viewport()->update();
}

void AdaptiveListItemsView::initViewItemOption(QStyleOptionViewItem* option) const {
    QListView::initViewItemOption(option);
    // Added after the base class has filled in the option, which would otherwise overwrite it.
    // Styles choose the active or inactive selection colours by this state bit.
    if (m_alwaysActive)
        option->state |= QStyle::State_Active;
}

namespace {

// Named by the list's control template.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<AdaptiveListItemsView>(QStringLiteral("KorvaneWpfControls"),
                                                           QStringLiteral("AdaptiveListItemsView"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
