/*
 * Keeps a Qt tab widget and the selection properties of the control and its items in step. The
 * widget's current page is the reference: a change of SelectedIndex or a true IsSelected moves the
 * widget, its currentChanged signal calls SyncSelection, and that writes the result back to all
 * the properties. Header changes travel from the item to its logical parent, which updates the
 * tab.
 */
#include "platform/ui/tab_control.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/button_base.h"
#include "platform/ui/tab_item.h"

namespace ui {

const Property<int> TabControl::SelectedIndexProperty{"SelectedIndex", &TabControl::staticMetaObject, -1,
                                                      PropertyOption::BindsTwoWayByDefault};
const Property<QString> TabItem::HeaderProperty{"Header", &TabItem::staticMetaObject, QString()};
const Property<bool> TabItem::IsSelectedProperty{"IsSelected", &TabItem::staticMetaObject, false,
                                                 PropertyOption::BindsTwoWayByDefault};

TabControl::TabControl(QWidget* parent) : QTabWidget(parent), FrameworkElement(this) {
    connect(this, &QTabWidget::currentChanged, this, [this] { SyncSelection(); });
}

void TabControl::AddItem(TabItem* item) {
    // Read before addTab, because adding the first page makes it current and SyncSelection then
    // rewrites IsSelected.
    const bool wanted = item->GetValue(TabItem::IsSelectedProperty);
    addTab(item, ButtonBase::ToQtMnemonic(item->GetValue(TabItem::HeaderProperty)));
    AddLogicalChild(*item);
    if (wanted)
        setCurrentWidget(item);
    // Adding a page need not change the current one, in which case no signal has brought the
    // properties up to date.
    SyncSelection();
}

std::vector<TabItem*> TabControl::Items() const {
    std::vector<TabItem*> items;
    for (int i = 0; i < count(); ++i) {
        if (auto* item = qobject_cast<TabItem*>(widget(i)))
            items.push_back(item);
    }
    return items;
}

void TabControl::AddChild(QObject* child) {
    auto* item = qobject_cast<TabItem*>(child);
    // A null child fails the cast too and is refused.
    if (!item)
        throw runtime::InvalidOperationException(QStringLiteral("A tab control takes tab items only."));
    AddItem(item);
}

void TabControl::AddText(const QString& text) {
    throw runtime::InvalidOperationException(
        QStringLiteral("A tab control cannot take the text '%1'.").arg(text));
}

void TabControl::UpdateHeader(TabItem* item) {
    const int index = indexOf(item);
    if (index >= 0)
        setTabText(index, ButtonBase::ToQtMnemonic(item->GetValue(TabItem::HeaderProperty)));
}

// Writes only values that differ, which ends the circle of notifications. Moving from page 0 to
// page 2 sets SelectedIndex to 2, IsSelected of item 0 to false and that of item 2 to true.
void TabControl::SyncSelection() {
    const int current = currentIndex();
    if (GetValue(SelectedIndexProperty) != current)
        SetCurrentValue(SelectedIndexProperty, current);
    for (int i = 0; i < count(); ++i) {
        if (auto* item = qobject_cast<TabItem*>(widget(i));
            item && item->GetValue(TabItem::IsSelectedProperty) != (i == current))
            item->SetCurrentValue(TabItem::IsSelectedProperty, i == current);
    }
}

void TabControl::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    if (&change.property == &SelectedIndexProperty) {
        const int index = change.newValue.toInt();
        // An index outside the pages, -1 included, leaves the shown page alone.
        if (index >= 0 && index < count() && index != currentIndex())
            setCurrentIndex(index);
    }
}

void TabItem::OnPropertyChanged(const PropertyChange& change) {
    ContentControl::OnPropertyChanged(change);
    auto* tabs = dynamic_cast<TabControl*>(LogicalParent());
    if (!tabs)
        return;
    // Only a true IsSelected moves the selection; SyncSelection sets the former item to false, and
    // that must not switch pages again.
    if (&change.property == &HeaderProperty)
        tabs->UpdateHeader(this);
    else if (&change.property == &IsSelectedProperty && change.newValue.toBool())
        tabs->setCurrentWidget(this);
}

} // namespace ui
