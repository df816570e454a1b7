#pragma once

#include "platform/ui/framework_element.h"

#include <QTabWidget>

namespace ui {

class TabItem;

// Pages with tabs. It takes TabItems; SelectedIndex and each item's IsSelected follow the shown page.
class PLATFORM_EXPORT TabControl : public QTabWidget, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    static const Property<int> SelectedIndexProperty; // -1: none

    explicit TabControl(QWidget* parent = nullptr);

    // Appends a page; the control takes ownership.
    void AddItem(TabItem* item);
    std::vector<TabItem*> Items() const;
    void AddChild(QObject* child) override;
    void AddText(const QString& text) override;

    // Shows a changed header of `item`.
    void UpdateHeader(TabItem* item);

protected:
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    void SyncSelection();
};

} // namespace ui
