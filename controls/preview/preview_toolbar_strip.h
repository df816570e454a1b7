#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/event.h"

#include <QStringList>
#include <QWidget>

#include <map>

class QComboBox;
class QToolButton;

namespace KorvaneWpfControls {

// The hover toolbar of the data preview: one button a view direction, the zoom-all button (2) and the
// view-type drop-down (10). It reports the user's choices as host button statuses: the direction's own
// number, 12 with type 2 for zoom all, 14 carrying the view type, 10 and 11 while the drop-down is open.
class FORMLOOM_EXPORT PreviewToolbarStrip : public QWidget {
    Q_OBJECT
public:
    // The host's numbers of the strip's controls.
    static constexpr int ZoomAllButton = 2;
    static constexpr int ViewTypeCombo = 10;

    explicit PreviewToolbarStrip(QWidget* parent = nullptr);

    // Marks the button of a direction as the current one.
    void SetProjection(int direction);
    int Projection() const { return m_projection; }
    // Selects the view type in the drop-down without reporting it.
    void SetRenderType(unsigned long long renderType);
    void SetToggleButtonVisible(int button, bool visible);
    bool IsToggleButtonVisible(int button) const;
    // The entries of the drop-down with this number.
    void SetComboTexts(int combo, const QStringList& texts);
    QStringList ComboTexts(int combo) const;
    // The button of a direction; null when none.
    QToolButton* DirectionButton(int direction) const;
    // The button of one of the strip's numbered controls; null when the strip has no such button.
    QToolButton* ToggleButton(int button) const;
    QComboBox* ViewTypeBox() const { return m_viewType; }

    // (status, type, value): a choice of the user.
    ui::Event<int, int, long long> StatusChanged;

private:
    std::map<int, QToolButton*> m_directions;
    QToolButton* m_zoomAll = nullptr;
    QComboBox* m_viewType = nullptr;
    int m_projection = 1;
    bool m_reporting = true;
};

} // namespace KorvaneWpfControls
