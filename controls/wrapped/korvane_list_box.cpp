/*
 * Turns a left-button release on the list into a click report, with the row number when an entry
 * lies under the pointer.
 */
#include "controls/wrapped/korvane_list_box.h"

#include "engine/windows/cwpf_window_helper.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/click_routing.h"
#include "controls/wrapped/item_source_event.h"

#include <QMouseEvent>

namespace KorvaneWpfControls {

KorvaneListBox::KorvaneListBox(QWidget* parent) : QListWidget(parent), FrameworkElement(this) {}

void KorvaneListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base class handles the release first, so the list's own state is up to date when the
    // click is reported.
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A click on an entry names it, so that the action carries the entry clicked.
    if (const QModelIndex index = indexAt(event->position().toPoint()); index.isValid()) {
        ItemSourceEvent args(index.row());
        CWPFWindowHelper::instance().OnBtnClick(this, &args);
    } else {
        // Empty space has no row, so this click goes out without one.
        ReportClick(this);
    }
}

void KorvaneListBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
