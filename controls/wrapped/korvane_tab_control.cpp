/*
 * Reports page changes as clicks unless m_applying marks them as made by native code.
 */
#include "controls/wrapped/korvane_tab_control.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/click_routing.h"

namespace KorvaneWpfControls {

KorvaneTabControl::KorvaneTabControl(QWidget* parent) : ui::TabControl(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!m_applying)
            ReportClick(this);
    });
}

int KorvaneTabControl::ForwardSelectedTabIndexToKorvane() const {
    const int selected = currentIndex();
    // Qt gives -1 for no selection; with three pages that becomes 3, one past the last index.
    return selected < 0 ? count() : selected;
}

void KorvaneTabControl::ApplySelectedTabIndexFromKorvane(int index) {
    m_applying = true;
    // Passing through another page first makes the selection change even when `index` is selected.
    if (index + 1 < count())
        setCurrentIndex(index + 1);
    // With three pages and page 1 selected, asking for 1 goes to 2 and back, and both changes stay
    // unreported.
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    m_applying = false;
}

void KorvaneTabControl::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
