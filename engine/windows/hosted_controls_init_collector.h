#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/dependency_object.h"
#include "platform/ui/dependency_property.h"
#include "platform/ui/event.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace KorvaneWpfControls {

class Win32BasicHostedWindow;

// What a collector hands on when every window it monitors has its native child.
struct CollectedInitEventArgs {
    std::vector<QPointer<Win32BasicHostedWindow>> commonControlsToInitialize;
};

// Tells a window once all the hosted windows it monitors have built their native windows, so that they
// can be initialised as a group. A hosted window joins the collector set on it through the attached
// property Collector when it is initialised. GUI thread only.
class FORMLOOM_EXPORT HostedControlsInitCollector : public QObject, public ui::DependencyObject {
    Q_OBJECT
public:
    // Attached to hosted windows: the collector they report to.
    static const ui::Property<HostedControlsInitCollector*> CollectorProperty;

    HostedControlsInitCollector();
    // Monitors each of the windows.
    explicit HostedControlsInitCollector(const std::vector<Win32BasicHostedWindow*>& windows);
    ~HostedControlsInitCollector() override;

    // Monitors one more window; null and windows already monitored are ignored.
    void Add(Win32BasicHostedWindow* window);
    // Windows whose native window is still missing. A window built twice counts twice, so the count may go
    // below zero; the group event is raised only when it reaches zero.
    int NotReadyCount() const { return m_notReady; }

    static HostedControlsInitCollector* GetCollector(const ui::DependencyObject& window);
    static void SetCollector(ui::DependencyObject& window, HostedControlsInitCollector* collector);
    // Adds the window to the collector set on it, when there is one.
    static void OnHostedControlInitialized(Win32BasicHostedWindow* window);

    // Raised once all monitored windows have their native windows.
    ui::Event<const CollectedInitEventArgs&> RequireCommonControlGroupInit;

private:
    std::vector<QPointer<Win32BasicHostedWindow>> m_monitored;
    int m_notReady = 0;
};

} // namespace KorvaneWpfControls
