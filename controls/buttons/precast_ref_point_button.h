/*
 * Declares the precast picker, whose choice lives in one property; the protected overrides
 * translate between its enumeration and the plain ints the base class works with.
 */
#pragma once

#include "controls/buttons/ref_point_button_base.h"

namespace KorvaneWpfControls {

// Picks one of 25 positions of a precast part, inside or around it, in a 5 x 5 grid over the button.
class FORMLOOM_EXPORT PrecastRefPointButton : public RefPointButtonBase {
    Q_OBJECT
public:
    // RefPointRules holds these numbers in its cell table and works out the picture numbers from
    // them, so reordering the entries would pick wrong places and show wrong pictures.
    enum class PrecastRefPoint_Position {
        // Belongs to no cell, so neither the mouse nor the arrow keys can pick it.
        Undefined = 0,
        // The inner nine start at the centre, then run clockwise from the right (2) to the top
        // right (9).
        Inside_MiddleMiddle,
        Inside_RightMiddle,
        Inside_RightBelow,
        Inside_MiddleBelow,
        Inside_LeftBelow,
        Inside_LeftMiddle,
        Inside_LeftTop,
        Inside_MiddleTop,
        Inside_RightTop,
        // The outer ring runs clockwise from the top right corner, 10 to 25.
        Outside_TopRight,
        Outside_RightHalfTop,
        Outside_RightMiddle,
        Outside_RightHalfBelow,
        Outside_RightBelow,
        Outside_BelowHalfRight,
        Outside_BelowMiddle,
        Outside_BelowHalfLeft,
        Outside_BelowLeft,
        Outside_LeftHalfBelow,
        Outside_LeftMiddle,
        Outside_LeftHalfTop,
        Outside_LeftTop,
        Outside_TopHalfLeft,
        Outside_TopMiddle,
        Outside_TopHalfRight
    };
    Q_ENUM(PrecastRefPoint_Position)

    // The chosen position; the middle of the part at first.
    static const ui::Property<PrecastRefPoint_Position> PrecastRefPointPositionProperty;

    explicit PrecastRefPointButton(QWidget* parent = nullptr);

    void accept(ITevMaskeWpfVisitor& visitor) override;

    // The chosen position.
    PrecastRefPoint_Position PrecastRefPointPosition() const {
        return GetValue(PrecastRefPointPositionProperty);
    }

protected:
    int Position() const override { return int(PrecastRefPointPosition()); }
    void SetPickedPosition(int position) override;
    std::optional<int> PickAt(QPointF at) const override;
    std::optional<int> Step(int dx, int dy) const override;
    int IconOf(int position) const override;

private:
    void OnPositionChanged(const PrecastRefPoint_Position& oldValue,
                           const PrecastRefPoint_Position& newValue);
};

} // namespace KorvaneWpfControls
