#pragma once

#include "controls/buttons/ref_point_button_base.h"

namespace KorvaneWpfControls {

// Picks one of nine reference points (or none) in a 3 x 3 grid over the whole button; its type limits
// which points may be chosen.
class FORMLOOM_EXPORT KorvaneRefPointButton : public RefPointButtonBase {
    Q_OBJECT
public:
    enum class RefPoint_Position {
        None = 0,
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        CenterCenter,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    Q_ENUM(RefPoint_Position)
    enum class RefPoint_Type {
        AllNinePositions = 0,
        NoCorners,
        Corners,
        CornersCenter,
        LeftRightCenter,
        TopBottomCenter,
        AllTenPositions
    };
    Q_ENUM(RefPoint_Type)

    // The chosen point; the centre at first.
    static const ui::Property<RefPoint_Position> RefPointPositionProperty;
    // Which points may be chosen; a change moves a point it forbids to the type's default.
    static const ui::Property<RefPoint_Type> RefPointTypeProperty;

    explicit KorvaneRefPointButton(QWidget* parent = nullptr);

    void accept(ITevMaskeWpfVisitor& visitor) override;

    // The chosen point.
    RefPoint_Position RefPointPosition() const { return GetValue(RefPointPositionProperty); }

protected:
    int Position() const override { return int(RefPointPosition()); }
    void SetPickedPosition(int position) override;
    std::optional<int> PickAt(QPointF at) const override;
    bool Accepts(int position) const override;
    std::optional<int> Step(int dx, int dy) const override;
    int IconOf(int position) const override;

private:
    void OnPositionChanged(const RefPoint_Position& oldValue, const RefPoint_Position& newValue);
    void OnTypeChanged(const RefPoint_Type& oldValue, const RefPoint_Type& newValue);
};

} // namespace KorvaneWpfControls
