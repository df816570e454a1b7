#pragma once

#include "include/formloom/formloom_export.h"

#include "services/diagnostics/perf_count_section.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace WpfGuiHelpers {

// Named timing sections, usable from any thread. Start, StartDistributed and Stop do nothing unless timing
// is on (the registry flag "WPFWindowDebugMenu"); Duration, ExistingSections and ResetAll always work.
class FORMLOOM_EXPORT PerfCountHelper {
public:
    using SectionPtr = std::shared_ptr<PerfCountSection>;

    // The process's helper, switched by the registry flag (read once).
    static PerfCountHelper& instance();

    // A helper of its own: `timingRequired` says whether timing is on, `counter` reads the count and
    // `frequency` gives counts per second (defaults: the steady clock in nanoseconds).
    explicit PerfCountHelper(std::function<bool()> timingRequired, PerfCountSection::Counter counter = {},
                             double frequency = 0);
    ~PerfCountHelper();
    PerfCountHelper(const PerfCountHelper&) = delete;
    PerfCountHelper& operator=(const PerfCountHelper&) = delete;

    // Counts per second.
    double Frequency() const;
    // Starts a fresh single-interval section, replacing one of that name.
    void Start(const QString& name);
    // Starts (again) an accumulating section, created when missing.
    void StartDistributed(const QString& name);
    // Stops a section; null for an unknown name or with timing off.
    SectionPtr Stop(const QString& name);
    // The same as Stop.
    SectionPtr StopDistributed(const QString& name);
    // The section's duration in its unit; 0 for an unknown name.
    double Duration(const QString& name) const;
    // A snapshot of all sections.
    std::vector<SectionPtr> ExistingSections() const;
    // Forgets every section.
    void ResetAll();

private:
    bool TimingRequired() const;

    struct Private;
    std::unique_ptr<Private> d;
};

// Times a section of the process's helper for as long as it lives: one fresh interval, or with
// `accumulated` one more interval of an accumulating section.
class FORMLOOM_EXPORT PerfCountScope {
public:
    explicit PerfCountScope(QString name, bool accumulated = false);
    ~PerfCountScope();
    PerfCountScope(const PerfCountScope&) = delete;
    PerfCountScope& operator=(const PerfCountScope&) = delete;

private:
    QString m_name;
};

} // namespace WpfGuiHelpers
