#pragma once

#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_line_type_combo_box.h"
#include "controls/edit/korvane_edit_box.h"
#include "include/formloom/formloom_export.h"

#include <QLabel>
#include <QPushButton>

namespace KorvaneWpfControls {

class KorvaneGridControl;
class KorvaneImage;

namespace KorvaneGridInternalControls {

// The edit box of a grid cell. A finished edit writes the value into the row and makes the grid report it.
class FORMLOOM_EXPORT KorvaneDataGridTextBox : public KorvaneEditBox {
    Q_OBJECT
public:
    explicit KorvaneDataGridTextBox(QWidget* parent = nullptr);
};

// Cell text cut with an ellipsis, never wrapped.
class FORMLOOM_EXPORT KorvaneDataGridTextBlock : public QLabel {
    Q_OBJECT
public:
    explicit KorvaneDataGridTextBlock(QWidget* parent = nullptr);
    // The whole text; what shows is cut to the width.
    void SetFullText(const QString& text);
    const QString& FullText() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();
    QString m_text;
};

// The button of an empty row's cell.
class FORMLOOM_EXPORT KorvaneDataGridEmptyCell : public QPushButton {
    Q_OBJECT
public:
    explicit KorvaneDataGridEmptyCell(QWidget* parent = nullptr);
};

} // namespace KorvaneGridInternalControls

// Read-only cell text, padded to the cell height of 22.
class KorvaneDataGridTextBlockSized : public KorvaneGridInternalControls::KorvaneDataGridTextBlock {
    Q_OBJECT
public:
    explicit KorvaneDataGridTextBlockSized(QWidget* parent = nullptr);
};

// A label holding a picture of the host's icons.
class FORMLOOM_EXPORT KorvaneDataGridImage : public QLabel {
    Q_OBJECT
public:
    explicit KorvaneDataGridImage(QWidget* parent = nullptr);
    // The host icon shown; 0 for none.
    void SetIcon(int icon);
    int Icon() const { return m_icon; }

private:
    int m_icon = -1;
};

// The grid's colour, line-type and pen cell combos: the by-layer combos with the grid's default-enabled
// and layer-check settings.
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
