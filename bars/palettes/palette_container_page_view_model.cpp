/*
 * Holds the state the palette's container page displays and announces each change by property
 * name. Setters store first and notify afterwards, so a listener that reads the property back gets
 * the new value. The search string is the exception in timing: its notification waits in a list
 * shared by all view models until a flush. Navigation edits the breadcrumbs, rebuilds their
 * tooltip and closes an open search through the same toggle the search command uses.
 */
#include "bars/palettes/palette_container_page_view_model.h"

#include "bars/palettes/korvane_palette_content_base.h"
#include "bars/palettes/palette_rules.h"
#include "services/utilities/relay_command.h"

#include <QWidget>

namespace WpfGuiHelpers {

namespace {

// The guarded pointer turns null when its view model is destroyed, so a notification may outlive
// the model it was meant for.
struct Deferred {
    QPointer<PaletteContainerPageViewModel> model;
    QString name;
};

// One list for the whole process, without a lock; this is why deferring and flushing belong on the
// GUI thread.
std::vector<Deferred>& DeferredNotifications() {
    static std::vector<Deferred> pending;
    return pending;
}

} // namespace

// The command captures this and is handed out as a shared pointer, so a holder must not execute it
// after the view model is gone.
PaletteContainerPageViewModel::PaletteContainerPageViewModel()
    : m_showSearchFilter(
          std::make_shared<RelayCommand<QVariant>>([this](const QVariant&) { onShowSearchFilter(); })) {}

PaletteContainerPageViewModel::~PaletteContainerPageViewModel() = default;

void PaletteContainerPageViewModel::NotifyPropertyChanged(const QString& name) {
    Q_EMIT PropertyChanged(name);
}

// Repeated names are not merged: two changes of the search string before a flush give two
// notifications.
void PaletteContainerPageViewModel::NotifyPropertyChangedDeferred(const QString& name) {
    DeferredNotifications().push_back({this, name});
}

// The list is swapped out before the loop, so a listener that defers another notification adds to
// the fresh list, not to the one being walked. That new entry waits for the next flush.
void PaletteContainerPageViewModel::FlushDeferredNotifications() {
    std::vector<Deferred> pending;
    pending.swap(DeferredNotifications());
    for (const Deferred& d : pending) {
        if (d.model)
            d.model->NotifyPropertyChanged(d.name);
    }
}

// Both contents are told before m_content changes, so their handlers still see the old
// CurrentWpfContent. Null and widgets of another class are skipped.
void PaletteContainerPageViewModel::SetCurrentWpfContent(QWidget* content) {
    if (auto* old = qobject_cast<KorvanePaletteContentBase*>(m_content.data()))
        old->OnPaletteNavigation(false);
    if (auto* now = qobject_cast<KorvanePaletteContentBase*>(content))
        now->OnPaletteNavigation(true);
    m_content = content;
    NotifyPropertyChanged(QStringLiteral("CurrentWpfContent"));
}

void PaletteContainerPageViewModel::SetTransitionDirection(int direction) {
    m_direction = direction;
    NotifyPropertyChanged(QStringLiteral("TransitionDirection"));
}

void PaletteContainerPageViewModel::SetHasSearchSupport(bool value) {
    m_hasSearchSupport = value;
    NotifyPropertyChanged(QStringLiteral("HasSearchSupport"));
}

void PaletteContainerPageViewModel::SetHasStandardDialogBar(bool value) {
    m_hasDialogBar = value;
    NotifyPropertyChanged(QStringLiteral("HasStandardDialogBar"));
}

void PaletteContainerPageViewModel::SetStepBackButtonVisible(bool value) {
    m_stepBackVisible = value;
    NotifyPropertyChanged(QStringLiteral("StepBackButtonVisible"));
}

void PaletteContainerPageViewModel::SetSearchString(const QString& text) {
    m_searchString = text;
    NotifyPropertyChangedDeferred(QStringLiteral("SearchString"));
}

void PaletteContainerPageViewModel::SetIsSearchInputVisible(bool value) {
    m_searchVisible = value;
    NotifyPropertyChanged(QStringLiteral("IsSearchInputVisible"));
}

void PaletteContainerPageViewModel::SetBreadcrumbTooltip(const QString& text) {
    m_breadcrumbTooltip = text;
    NotifyPropertyChanged(QStringLiteral("BreadcrumbTooltip"));
}

void PaletteContainerPageViewModel::SetIsBreadcrumbForbidden(bool value) {
    m_breadcrumbForbidden = value;
    NotifyPropertyChanged(QStringLiteral("IsBreadcrumbForbidden"));
}

void PaletteContainerPageViewModel::SetDialogBarAdapter(KorvaneStandardDialogBarAdapter* adapter) {
    m_adapter = adapter;
    NotifyPropertyChanged(QStringLiteral("DialogBarAdapter"));
}

void PaletteContainerPageViewModel::SetPaletteContentScrollVerticalOffset(double offset) {
    m_scrollOffset = offset;
    NotifyPropertyChanged(QStringLiteral("PaletteContentScrollVerticalOffset"));
}

// The index is the count before the push: with two breadcrumbs present, the new one gets index 2.
void PaletteContainerPageViewModel::NavigateForward(const QString& title, bool keepSearchOpen) {
    m_breadcrumbs.push_back({title, int(m_breadcrumbs.size())});
    NotifyPropertyChanged(QStringLiteral("NavigationHistory"));
    UpdateBreadcrumbTooltip();
    // onShowSearchFilter toggles, so the visibility check is what makes this a close and not an
    // open.
    if (m_searchVisible && !keepSearchOpen)
        onShowSearchFilter();
}

void PaletteContainerPageViewModel::NavigateBackward() {
    if (!m_breadcrumbs.empty())
        m_breadcrumbs.pop_back();
    NotifyPropertyChanged(QStringLiteral("NavigationHistory"));
    UpdateBreadcrumbTooltip();
    if (m_searchVisible)
        onShowSearchFilter();
}

// Renumbering keeps Index equal to the position: removing index 1 of three turns the former 2 into
// 1.
void PaletteContainerPageViewModel::RemoveBreadcrumbAt(int index) {
    if (index < 0 || index >= int(m_breadcrumbs.size()))
        return;
    m_breadcrumbs.erase(m_breadcrumbs.begin() + index);
    for (size_t i = 0; i < m_breadcrumbs.size(); ++i)
        m_breadcrumbs[i].Index = int(i);
    NotifyPropertyChanged(QStringLiteral("NavigationHistory"));
    UpdateBreadcrumbTooltip();
}

void PaletteContainerPageViewModel::UpdateBreadcrumbTooltip() {
    QStringList titles;
    for (const BreadcrumbItem& item : m_breadcrumbs)
        titles.append(item.ToString());
    SetBreadcrumbTooltip(PaletteRules::BreadcrumbTooltip(titles));
}

// On closing, the string is reset and flushed at once, so listeners do not go on filtering by the
// old text. The flush also sends what other view models have waiting.
void PaletteContainerPageViewModel::onShowSearchFilter() {
    SetIsSearchInputVisible(!m_searchVisible);
    if (!m_searchVisible) {
        SetSearchString(QStringLiteral(""));
        FlushDeferredNotifications();
    }
}

} // namespace WpfGuiHelpers
