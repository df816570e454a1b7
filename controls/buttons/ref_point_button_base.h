#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/button.h"

#include <optional>

namespace KorvaneWpfControls {

class KorvaneImage;

// What the three reference-point pickers share: a picture of the chosen point, picking by mouse (press,
// then release over a cell) and by the arrow keys, and the click report after a pick, so that the legacy
// code sees the new position.
class FORMLOOM_EXPORT RefPointButtonBase : public ui::Button, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    // Raised on every change of the position.
    ui::Event<> PositionChanged;

    // The picture of the current position.
    KorvaneImage* Picture() const { return m_image; }

    // Legacy-control answers: type 1 (Button), no text.
    QString GetText() const override { return {}; }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Button; }

    QSize sizeHint() const override;

protected:
    explicit RefPointButtonBase(QWidget* parent);

    // The position as an int of the picker's enumeration.
    virtual int Position() const = 0;
    // Stores a picked position as the control's current value, so a binding keeps it.
    virtual void SetPickedPosition(int position) = 0;
    // The position a release at `at` picks; nullopt outside the grid.
    virtual std::optional<int> PickAt(QPointF at) const = 0;
    // Whether a picked position may be taken; a refused one changes nothing.
    virtual bool Accepts(int) const { return true; }
    // The position an arrow key moves to; nullopt at the edge.
    virtual std::optional<int> Step(int dx, int dy) const = 0;
    virtual int IconOf(int position) const = 0;

    // Shows the picture of `position` and raises PositionChanged.
    void ShowPosition(int position, bool showPicture = true);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    KorvaneImage* m_image = nullptr;
    bool m_armed = false;
};

} // namespace KorvaneWpfControls
