#pragma once

#include "include/formloom/formloom_export.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QHBoxLayout;

namespace KorvaneWpfControls {

class KorvaneDataGridColumn;
class KorvaneGridControlDataItem;

// The panel of one grid cell: an optional check box and the cell's control, for one row item and one
// column. It lives only while its row is visible.
class FORMLOOM_EXPORT GridCellPanel : public QWidget {
    Q_OBJECT
public:
    GridCellPanel(KorvaneDataGridColumn& column, std::shared_ptr<KorvaneGridControlDataItem> item,
                  QWidget* parent = nullptr);
    ~GridCellPanel() override;

    KorvaneDataGridColumn& Column() const { return *m_column; }
    const std::shared_ptr<KorvaneGridControlDataItem>& Item() const { return m_item; }
    QHBoxLayout& Layout() const { return *m_layout; }
    // Removes every control and its handlers.
    void Clear();
    // Whether the panel holds nothing, or only the empty-cell button.
    bool NeedsBuilding() const;

    // What the panel holds, once built.
    QPointer<QCheckBox> check;
    QPointer<QWidget> control;
    QPointer<QWidget> moreButton;
    bool emptyCell = false;
    // True while values are written into the controls, so that nothing counts as a user change.
    bool refreshing = false;

private:
    KorvaneDataGridColumn* m_column;
    std::shared_ptr<KorvaneGridControlDataItem> m_item;
    QHBoxLayout* m_layout;
};

} // namespace KorvaneWpfControls
