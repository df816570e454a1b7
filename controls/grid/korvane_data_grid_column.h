#pragma once

#include "controls/grid/grid_column_rules.h"
#include "include/formloom/formloom_export.h"

#include "include/tevkor/dialog_draw.h"

#include <QString>

#include <memory>

class QWidget;

namespace KorvaneWpfControls {

class GridCellPanel;
class KorvaneGridControl;
class KorvaneGridControlDataItem;

// One attribute column of the grid: its settings from the host's column record, and how its cells are
// built and filled from their row.
class FORMLOOM_EXPORT KorvaneDataGridColumn {
public:
    KorvaneDataGridColumn(int attribute, const CGridControlColumnFlags& flags);

    // The attribute number.
    int Type() const { return m_attr; }
    const GridColumnKind& Kind() const { return m_kind; }
    // The header text; empty for none.
    QString GetHeaderText() const { return m_headerText; }
    void SetHeaderText(const QString& text) { m_headerText = text; }
    int HeaderIcon() const { return m_kind.headerIcon; }

    double m_InitialWidth = 0;
    bool m_bDisabled = false;
    bool m_bWithCheck = false;
    // The row the user started editing while it was empty; -1 for none.
    int SimulatedNotEmptyRow = -1;
    std::wstring m_format;
    eColumnContentAlignment m_ContentHorizontalAlignment = eColumnContentAlignment::NotSpecified;
    bool m_bWithMoreButton = false;

    // A new cell panel for the row, built without simulation.
    GridCellPanel* GenerateElement(KorvaneGridControl& grid,
                                   const std::shared_ptr<KorvaneGridControlDataItem>& item, QWidget* parent);
    // (Re)builds the panel's controls when it needs it, then fills them from the row.
    void UpdateElement(KorvaneGridControl& grid, GridCellPanel& panel, bool simulateNotEmpty);
    // Fills the built controls from the row; nothing counts as a user change.
    void Refresh(KorvaneGridControl& grid, GridCellPanel& panel);

private:
    void BuildEmpty(KorvaneGridControl& grid, GridCellPanel& panel, bool disabled);
    void Build(KorvaneGridControl& grid, GridCellPanel& panel, bool disabled);
    QWidget* MakeControl(KorvaneGridControl& grid, GridCellPanel& panel, bool readOnly);
    void ConfigureEditBox(KorvaneGridControl& grid, GridCellPanel& panel);

    int m_attr;
    GridColumnKind m_kind;
    QString m_headerText;
};

} // namespace KorvaneWpfControls
