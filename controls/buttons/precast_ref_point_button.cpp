/*
 * Answers the base picker's questions for the 5 x 5 precast grid. Picks and arrow moves arrive as
 * ints, are stored in the property as enumeration values, and come back through the change
 * handler, which updates the picture.
 */
#include "controls/buttons/precast_ref_point_button.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/ref_point_rules.h"

namespace KorvaneWpfControls {

const ui::Property<PrecastRefPointButton::PrecastRefPoint_Position>
    PrecastRefPointButton::PrecastRefPointPositionProperty{"PrecastRefPointPosition",
                                                           PrecastRefPoint_Position::Inside_MiddleMiddle,
                                                           &PrecastRefPointButton::OnPositionChanged};

PrecastRefPointButton::PrecastRefPointButton(QWidget* parent) : RefPointButtonBase(parent) {
    ShowPosition(Position());
}

void PrecastRefPointButton::SetPickedPosition(int position) {
    // The cast checks nothing, so it relies on PickAt and Step yielding only 1 to 25.
    SetCurrentValue(PrecastRefPointPositionProperty, PrecastRefPoint_Position(position));
}

std::optional<int> PrecastRefPointButton::PickAt(QPointF at) const {
    return RefPointRules::PrecastAt(at.x(), at.y(), width(), height());
}

std::optional<int> PrecastRefPointButton::Step(int dx, int dy) const {
    // From Undefined the move starts at Inside_MiddleMiddle, so the right arrow gives
    // Inside_RightMiddle.
    return RefPointRules::StepPrecast(Position(), dx, dy);
}

int PrecastRefPointButton::IconOf(int position) const {
    return RefPointRules::PrecastIcon(position);
}

void PrecastRefPointButton::OnPositionChanged(const PrecastRefPoint_Position&,
                                              const PrecastRefPoint_Position& newValue) {
    ShowPosition(int(newValue));
}

void PrecastRefPointButton::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
