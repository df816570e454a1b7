#include "controls/wrapped/korvane_list_box.h"

#include "controls/buttons/click_routing.h"

#include <QMouseEvent>

namespace KorvaneWpfControls {

KorvaneListBox::KorvaneListBox(QWidget* parent) : QListWidget(parent), FrameworkElement(this) {}

void KorvaneListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        ReportClick(this);
}

} // namespace KorvaneWpfControls
