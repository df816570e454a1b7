#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/framework_element.h"

#include <QListView>

namespace KorvaneWpfControls {

// The items presenter of the adaptive list's template: a view of the list's item model that the one item
// delegate paints. Rows are of uniform height, so only the visible rows are measured and drawn.
class FORMLOOM_EXPORT AdaptiveListItemsView : public QListView, public ui::FrameworkElement {
    Q_OBJECT
public:
    explicit AdaptiveListItemsView(QWidget* parent = nullptr);

    // Whether the selection keeps its active colours while the view has no focus.
    void SetSelectionAlwaysActive(bool on);

protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override;

private:
    bool m_alwaysActive = true;
};

} // namespace KorvaneWpfControls
