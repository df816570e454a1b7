#pragma once

#include <QMenu>

namespace host {

// The main window's "Units" menu: the document's length unit (mm, cm, m, ft-in, in) and angle unit
// (degree, radian, gon), one checked entry each. Choosing an entry switches the host settings that the
// formatter and the framework's unit factors read; the menu reflects the settings it finds when built.
class UnitMenu : public QMenu {
    Q_OBJECT
public:
    explicit UnitMenu(QWidget* parent = nullptr);

    // The action that selects a length unit (Korvane::Formatter::LengthUnits); null for one not offered.
    QAction* LengthAction(int lengthUnits) const;
    // The action that selects an angle unit (AngleUnit); null for one not offered.
    QAction* AngleAction(int angleUnit) const;

Q_SIGNALS:
    // After a unit was switched.
    void UnitsChanged();
};

} // namespace host
