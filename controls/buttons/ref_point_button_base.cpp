/*
 * Runs the pick sequence that the concrete pickers share. A left press arms the button; the
 * release asks PickAt for a position, checks it with Accepts, stores it with SetPickedPosition and
 * only then lets the click go out. Arrow keys take the same path through Step. The derived class
 * reports a stored position back through ShowPosition.
 */
#include "controls/buttons/ref_point_button_base.h"

#include "controls/buttons/button_content.h"
#include "controls/buttons/click_routing.h"
#include "controls/pictures/korvane_image.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace KorvaneWpfControls {

namespace {
constexpr int PicturePadding = 2;
constexpr int PreferredPictureSize = 48;
} // namespace

RefPointButtonBase::RefPointButtonBase(QWidget* parent) : ui::Button(parent) {
    auto image = std::make_unique<KorvaneImage>();
    // The plain pointer must be taken before the move below empties the unique_ptr; ShowPosition
    // uses it without a null check.
    m_image = image.get();
    SetButtonContentWidget(*this, std::move(image), PicturePadding);
    Click.Subscribe([this] { ReportClick(this); });
}

QSize RefPointButtonBase::sizeHint() const {
    // 48 for the picture plus 2 on either side gives 52.
    const int side = PreferredPictureSize + 2 * PicturePadding;
    return {side, side};
}

void RefPointButtonBase::ShowPosition(int position, bool showPicture) {
    // Without the picture update the event is still raised.
    if (showPicture)
        m_image->SetValue(KorvaneImage::TevBitmapIdProperty, IconOf(position));
    PositionChanged.Raise();
}

void RefPointButtonBase::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_armed = true;
    ui::Button::mousePressEvent(event);
}

void RefPointButtonBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_armed) {
        ui::Button::mouseReleaseEvent(event);
        return;
    }
    const std::optional<int> picked = PickAt(event->position());
    // The base release handler is skipped on the early returns below, so setDown has to raise the
    // button.
    if (!picked) {
        // Outside the grid: no pick, no click; the picker stays armed.
        setDown(false);
        event->accept();
        return;
    }
    // Cleared before Accepts is asked, so a refused pick also ends this press.
    m_armed = false;
    if (!Accepts(*picked)) {
        // A position the picker does not allow changes nothing and reports nothing.
        setDown(false);
        event->accept();
        return;
    }
    SetPickedPosition(*picked);
    ui::Button::mouseReleaseEvent(event); // the click reaches the handler after the pick
}

void RefPointButtonBase::keyPressEvent(QKeyEvent* event) {
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        ui::Button::keyPressEvent(event);
        return;
    }
    // Accepted even when Step finds no cell, so an arrow at the edge does not travel on to the
    // parent widget.
    event->accept();
    // Accepts is not asked on this path, so Step itself must return only allowed positions.
    if (const std::optional<int> next = Step(dx, dy)) {
        SetPickedPosition(*next);
        click();
    }
}

} // namespace KorvaneWpfControls
