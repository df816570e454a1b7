#pragma once

#include "bars/palettes/breadcrumb_item.h"
#include "include/formloom/formloom_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace ui {
class ICommand;
}

namespace WpfGuiHelpers {

class KorvaneStandardDialogBarAdapter;

// What the palette's container page shows: the current content, the breadcrumbs, the search state and the
// direction of the page transition. Every setter stores and notifies PropertyChanged with the property's
// name; these names are what the container page binds to. GUI thread.
class FORMLOOM_EXPORT PaletteContainerPageViewModel : public QObject {
    Q_OBJECT
public:
    // The transition of the content area.
    enum Direction { Forward = 0, Backward = 1, NoAnimation = 2 };

    PaletteContainerPageViewModel();
    ~PaletteContainerPageViewModel() override;

    QWidget* CurrentWpfContent() const { return m_content; }
    // Tells the old content it went to the background and the new one it came to the foreground.
    void SetCurrentWpfContent(QWidget* content);
    int TransitionDirection() const { return m_direction; }
    void SetTransitionDirection(int direction);
    bool HasSearchSupport() const { return m_hasSearchSupport; }
    void SetHasSearchSupport(bool value);
    bool HasStandardDialogBar() const { return m_hasDialogBar; }
    void SetHasStandardDialogBar(bool value);
    bool StepBackButtonVisible() const { return m_stepBackVisible; }
    void SetStepBackButtonVisible(bool value);
    // Toggles the search input.
    const std::shared_ptr<ui::ICommand>& ShowSearchFilterCommand() const { return m_showSearchFilter; }
    // Null until the user types; its notification is deferred until FlushDeferredNotifications.
    const QString& SearchString() const { return m_searchString; }
    void SetSearchString(const QString& text);
    bool IsSearchInputVisible() const { return m_searchVisible; }
    void SetIsSearchInputVisible(bool value);
    const std::vector<BreadcrumbItem>& BreadcrumbItems() const { return m_breadcrumbs; }
    const QString& BreadcrumbTooltip() const { return m_breadcrumbTooltip; }
    void SetBreadcrumbTooltip(const QString& text);
    bool IsBreadcrumbForbidden() const { return m_breadcrumbForbidden; }
    void SetIsBreadcrumbForbidden(bool value);
    // The adapter of the page's dialog bar; set by the container page.
    KorvaneStandardDialogBarAdapter* DialogBarAdapter() const { return m_adapter; }
    void SetDialogBarAdapter(KorvaneStandardDialogBarAdapter* adapter);
    double PaletteContentScrollVerticalOffset() const { return m_scrollOffset; }
    void SetPaletteContentScrollVerticalOffset(double offset);

    // Set by the palette's glue; null until then.
    std::shared_ptr<ui::ICommand> BreadcrumbNavigationCommand, StepBackCommand,
        PaletteTransitionCompleteCommand, ContentVisibilityChangedCommand, HandleKeyDownRequestCommand;

    // Adds a breadcrumb; the search closes unless `keepSearchOpen`.
    void NavigateForward(const QString& title, bool keepSearchOpen = false);
    // Removes the last breadcrumb (nothing when none) and closes the search.
    void NavigateBackward();
    // Removes the breadcrumb at `index` (a content that left from below the top) and renumbers the rest;
    // nothing for an index outside the list.
    void RemoveBreadcrumbAt(int index);
    void UpdateBreadcrumbTooltip();

    // Notifies at once, or when the deferred notifications are flushed.
    void NotifyPropertyChanged(const QString& name);
    void NotifyPropertyChangedDeferred(const QString& name);
    // Sends every deferred notification of every view model.
    static void FlushDeferredNotifications();

Q_SIGNALS:
    void PropertyChanged(const QString& name);

private:
    void onShowSearchFilter();

    QPointer<QWidget> m_content;
    int m_direction = Forward;
    bool m_hasSearchSupport = false;
    bool m_hasDialogBar = true;
    bool m_stepBackVisible = false;
    std::shared_ptr<ui::ICommand> m_showSearchFilter;
    QString m_searchString;
    bool m_searchVisible = false;
    std::vector<BreadcrumbItem> m_breadcrumbs;
    QString m_breadcrumbTooltip;
    bool m_breadcrumbForbidden = false;
    KorvaneStandardDialogBarAdapter* m_adapter = nullptr;
    double m_scrollOffset = 0.0;
};

} // namespace WpfGuiHelpers
