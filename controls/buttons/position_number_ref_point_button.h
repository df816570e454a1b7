#pragma once

#include "controls/buttons/ref_point_button_base.h"

namespace KorvaneWpfControls {

// Picks where a position number sits: a 3 x 3 grid inside a margin of one sixth of the button's width.
class FORMLOOM_EXPORT PositionNumberRefPointButton : public RefPointButtonBase {
    Q_OBJECT
public:
    enum class PositionNumberRefPoint_Position {
        None = 0,
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    Q_ENUM(PositionNumberRefPoint_Position)

    // The chosen place; the middle at first.
    static const ui::Property<PositionNumberRefPoint_Position> PositionNumberRefPointPositionProperty;

    explicit PositionNumberRefPointButton(QWidget* parent = nullptr);

    void accept(ITevMaskeWpfVisitor& visitor) override;

    // The chosen place.
    PositionNumberRefPoint_Position PositionNumberRefPointPosition() const {
        return GetValue(PositionNumberRefPointPositionProperty);
    }

protected:
    int Position() const override { return int(PositionNumberRefPointPosition()); }
    void SetPickedPosition(int position) override;
    std::optional<int> PickAt(QPointF at) const override;
    std::optional<int> Step(int dx, int dy) const override;
    int IconOf(int position) const override;

private:
    void OnPositionChanged(const PositionNumberRefPoint_Position& oldValue,
                           const PositionNumberRefPoint_Position& newValue);
};

} // namespace KorvaneWpfControls
