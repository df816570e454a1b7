#pragma once

#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_line_type_combo_box.h"
#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

// What the grid tells an attribute combo of a cell: whether it is enabled by default and whether the layer
// column beside it has a check box.
class FORMLOOM_EXPORT GridCellComboSettings {
public:
    GridCellComboSettings(bool enabledByDefault, bool layerColumnHasCheckBox)
        : m_enabledByDefault(enabledByDefault), m_layerCheck(layerColumnHasCheckBox) {}
    bool EnabledByDefault() const { return m_enabledByDefault; }
    bool LayerColumnHasCheckBox() const { return m_layerCheck; }

private:
    bool m_enabledByDefault;
    bool m_layerCheck;
};

// The grid's colour, line-type and pen cell combos: the by-layer combos with the grid's default-enabled
// and layer-check settings.
class FORMLOOM_EXPORT KorvaneDataGridColorComboBox : public KorvaneColorComboBox,
                                                     public GridCellComboSettings {
    Q_OBJECT
public:
    KorvaneDataGridColorComboBox(bool enabledByDefault, bool layerColumnHasCheckBox,
                                 QWidget* parent = nullptr);
    // The colour combo keeps the context the grid gave it.
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
};

class FORMLOOM_EXPORT KorvaneDataGridLineTypeComboBox : public KorvaneLineTypeComboBox,
                                                        public GridCellComboSettings {
    Q_OBJECT
public:
    KorvaneDataGridLineTypeComboBox(bool enabledByDefault, bool layerColumnHasCheckBox,
                                    QWidget* parent = nullptr);
};

class FORMLOOM_EXPORT KorvaneDataGridLineThicknessComboBox : public KorvaneLineThicknessComboBox,
                                                             public GridCellComboSettings {
    Q_OBJECT
public:
    KorvaneDataGridLineThicknessComboBox(bool enabledByDefault, bool layerColumnHasCheckBox,
                                         QWidget* parent = nullptr);
};

} // namespace KorvaneWpfControls
