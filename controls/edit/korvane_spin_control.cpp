/*
 * Draws a spin button as a plain push button bevel with an arrow on top, using the current widget
 * style for both.
 */
#include "controls/edit/korvane_spin_control.h"

#include "include/tevkor/korvane_styles.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace KorvaneWpfControls {

KorvaneSpinControl::KorvaneSpinControl(QWidget* parent) : ui::RepeatButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setFlat(false);
}

void KorvaneSpinControl::accept(ITevMaskeWpfVisitor&) {}

void KorvaneSpinControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton button;
    initStyleOption(&button);
    // The bevel is drawn without a caption, so the arrow has the face to itself.
    button.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, button);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = rect().adjusted(2, 1, -2, -1);
    // Any direction other than down paints the up arrow.
    const bool down = KorvaneStyles::GetSpinArrowDirection(*this) == KorvaneStyles::SpinArrowDown;
    painter.drawPrimitive(down ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp, arrow);
}

} // namespace KorvaneWpfControls
