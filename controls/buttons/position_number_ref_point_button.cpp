/*
 * Connects the shared picker button to the 3 x 3 position-number rules. The base class turns a
 * release or an arrow key into a cell number through PickAt or Step, and SetPickedPosition writes
 * it to the property. The property's change handler then shows the matching picture and raises
 * PositionChanged.
 */
#include "controls/buttons/position_number_ref_point_button.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/ref_point_rules.h"

namespace KorvaneWpfControls {

const ui::Property<PositionNumberRefPointButton::PositionNumberRefPoint_Position>
    PositionNumberRefPointButton::PositionNumberRefPointPositionProperty{
        "PositionNumberRefPointPosition", PositionNumberRefPoint_Position::MiddleCenter,
        &PositionNumberRefPointButton::OnPositionChanged};

PositionNumberRefPointButton::PositionNumberRefPointButton(QWidget* parent) : RefPointButtonBase(parent) {
    // Done here and not in the base constructor, where IconOf is still pure virtual.
    ShowPosition(Position());
}

void PositionNumberRefPointButton::SetPickedPosition(int position) {
    SetCurrentValue(PositionNumberRefPointPositionProperty, PositionNumberRefPoint_Position(position));
}

std::optional<int> PositionNumberRefPointButton::PickAt(QPointF at) const {
    return RefPointRules::PositionNumberAt(at.x(), at.y(), width(), height());
}

std::optional<int> PositionNumberRefPointButton::Step(int dx, int dy) const {
    // With no filter an arrow moves exactly one cell: right from 5 gives 6, right from 6 gives
    // nullopt.
    return RefPointRules::Step3x3(Position(), dx, dy, nullptr, 0);
}

int PositionNumberRefPointButton::IconOf(int position) const {
    return RefPointRules::PositionNumberIcon(position);
}

void PositionNumberRefPointButton::OnPositionChanged(const PositionNumberRefPoint_Position&,
                                                     const PositionNumberRefPoint_Position& newValue) {
    ShowPosition(int(newValue));
}

void PositionNumberRefPointButton::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
