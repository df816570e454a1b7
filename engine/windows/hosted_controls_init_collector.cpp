#include "engine/windows/hosted_controls_init_collector.h"

#include "engine/windows/win32_basic_hosted_window.h"

#include <algorithm>

namespace KorvaneWpfControls {

const ui::Property<HostedControlsInitCollector*> HostedControlsInitCollector::CollectorProperty{
    "Collector", &staticMetaObject, nullptr, ui::PropertyOption::Attached};

HostedControlsInitCollector::HostedControlsInitCollector() : DependencyObject(this) {}

HostedControlsInitCollector::HostedControlsInitCollector(const std::vector<Win32BasicHostedWindow*>& windows)
    : HostedControlsInitCollector() {
    for (Win32BasicHostedWindow* window : windows)
        Add(window);
}

HostedControlsInitCollector::~HostedControlsInitCollector() = default;

void HostedControlsInitCollector::Add(Win32BasicHostedWindow* window) {
    if (!window || std::any_of(m_monitored.begin(), m_monitored.end(),
                               [window](const QPointer<Win32BasicHostedWindow>& w) { return w == window; }))
        return;
    ++m_notReady;
    m_monitored.emplace_back(window);
    QPointer<HostedControlsInitCollector> self = this;
    window->RequireCommonControlInit().Subscribe([self] {
        if (!self)
            return;
        if (--self->m_notReady == 0)
            self->RequireCommonControlGroupInit.Raise(CollectedInitEventArgs{self->m_monitored});
    });
}

HostedControlsInitCollector* HostedControlsInitCollector::GetCollector(const ui::DependencyObject& window) {
    return window.GetValue(CollectorProperty);
}

void HostedControlsInitCollector::SetCollector(ui::DependencyObject& window,
                                               HostedControlsInitCollector* collector) {
    window.SetValue(CollectorProperty, collector);
}

void HostedControlsInitCollector::OnHostedControlInitialized(Win32BasicHostedWindow* window) {
    if (!window)
        return;
    if (HostedControlsInitCollector* collector = GetCollector(*window))
        collector->Add(window);
}

} // namespace KorvaneWpfControls
