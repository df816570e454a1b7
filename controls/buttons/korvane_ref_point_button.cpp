/*
 * Connects the reference-point rules to two properties, the position and the type that restricts
 * it. Picks, steps and icons are answered by RefPointRules. Position changes reach the picture
 * through OnPositionChanged, and a type change can force a new position that takes the same path.
 */
#include "controls/buttons/korvane_ref_point_button.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/ref_point_rules.h"

namespace KorvaneWpfControls {

const ui::Property<KorvaneRefPointButton::RefPoint_Position> KorvaneRefPointButton::RefPointPositionProperty{
    "RefPointPosition", RefPoint_Position::CenterCenter, &KorvaneRefPointButton::OnPositionChanged};
const ui::Property<KorvaneRefPointButton::RefPoint_Type> KorvaneRefPointButton::RefPointTypeProperty{
    "RefPointType", RefPoint_Type::AllTenPositions, &KorvaneRefPointButton::OnTypeChanged};

KorvaneRefPointButton::KorvaneRefPointButton(QWidget* parent) : RefPointButtonBase(parent) {
    // Draws the starting position, since OnPositionChanged is there for later changes.
    ShowPosition(Position());
}

void KorvaneRefPointButton::SetPickedPosition(int position) {
    SetCurrentValue(RefPointPositionProperty, RefPoint_Position(position));
}

std::optional<int> KorvaneRefPointButton::PickAt(QPointF at) const {
    return RefPointRules::RefPointAt(at.x(), at.y(), width(), height());
}

bool KorvaneRefPointButton::Accepts(int position) const {
    return RefPointRules::IsAllowed(int(GetValue(RefPointTypeProperty)), position);
}

std::optional<int> KorvaneRefPointButton::Step(int dx, int dy) const {
    // The lambda swaps the arguments: it receives position then type, but IsAllowed takes type
    // first. Both are int, so a mix-up would still compile.
    return RefPointRules::Step3x3(
        Position(), dx, dy, [](int p, int type) { return RefPointRules::IsAllowed(type, p); },
        int(GetValue(RefPointTypeProperty)));
}

int KorvaneRefPointButton::IconOf(int position) const {
    return RefPointRules::RefPointIcon(position);
}

void KorvaneRefPointButton::OnPositionChanged(const RefPoint_Position&, const RefPoint_Position& newValue) {
    // The picture follows only positions the type allows.
    ShowPosition(int(newValue), Accepts(int(newValue)));
}

void KorvaneRefPointButton::OnTypeChanged(const RefPoint_Type&, const RefPoint_Type& newValue) {
    const int forced = RefPointRules::Forced(int(newValue), Position());
    // A position the rules leave as it is gets no new assignment; a forced one updates the picture
    // through OnPositionChanged.
    if (forced != Position())
        SetCurrentValue(RefPointPositionProperty, RefPoint_Position(forced));
}

void KorvaneRefPointButton::accept(ITevMaskeWpfVisitor& visitor) {
    // Overload choice needs the concrete type of `*this`, so this body belongs in this class.
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
