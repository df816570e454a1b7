#include "controls/wrapped/korvane_list_box.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/click_routing.h"

#include <QMouseEvent>

namespace KorvaneWpfControls {

KorvaneListBox::KorvaneListBox(QWidget* parent) : QListWidget(parent), FrameworkElement(this) {}

void KorvaneListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        ReportClick(this);
}

void KorvaneListBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
