/*
 * Keeps named timing sections in a table and starts, stops and reads them by name. Starting and
 * stopping do nothing unless the timing condition holds at that moment, and a monitor guards each
 * use of the table. PerfCountScope ties a start and its stop to a C++ scope on the shared
 * instance.
 */
#include "services/diagnostics/perf_count_helper.h"
#include "services/diagnostics/auto_exit_monitor.h"
#include "services/diagnostics/window_debug_menu_flag.h"

#include <QHash>

#include <chrono>
#include <mutex>

namespace WpfGuiHelpers {

namespace {

constexpr double NanosecondsPerSecond = 1e9;

// Counts nanoseconds, which is why it belongs with the default frequency of 1e9 counts a second.
double SteadyCount() {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

} // namespace

struct PerfCountHelper::Private {
    std::function<bool()> timingRequired;
    PerfCountSection::Counter counter;
    double frequency = NanosecondsPerSecond;
    // Mutable so that the const readers can lock it too.
    mutable std::recursive_mutex monitor;
    QHash<QString, SectionPtr> sections;
};

PerfCountHelper& PerfCountHelper::instance() {
    // The flag is asked on every call, so timing can be switched on or off while the program runs.
    static PerfCountHelper helper([] { return WindowDebugMenuFlag::IsOn(); });
    return helper;
}

PerfCountHelper::PerfCountHelper(std::function<bool()> timingRequired, PerfCountSection::Counter counter,
                                 double frequency)
    : d(std::make_unique<Private>()) {
    d->timingRequired = std::move(timingRequired);
    // An empty counter falls back to the steady clock. A custom counter needs its own counts per
    // second as `frequency`, since 0 or less leaves 1e9 in place.
    d->counter = counter ? std::move(counter) : PerfCountSection::Counter(&SteadyCount);
    if (frequency > 0)
        d->frequency = frequency;
}

PerfCountHelper::~PerfCountHelper() = default;

double PerfCountHelper::Frequency() const {
    return d->frequency;
}

bool PerfCountHelper::TimingRequired() const {
    // An empty condition counts as timing switched off.
    return d->timingRequired && d->timingRequired();
}

void PerfCountHelper::Start(const QString& name) {
    if (!TimingRequired())
        return;
    AutoExitMonitor lock(d->monitor);
    auto section = std::make_shared<PerfCountSection>(name, false, d->counter, d->frequency);
    // Replaces any section of that name, so its earlier time is no longer found here; a caller
    // still holding the old pointer keeps that section alive.
    d->sections.insert(name, section);
    section->Start();
}

void PerfCountHelper::StartDistributed(const QString& name) {
    if (!TimingRequired())
        return;
    AutoExitMonitor lock(d->monitor);
    // operator[] adds a null pointer for a new name, which is filled below; an existing section is
    // kept and started again.
    SectionPtr& section = d->sections[name];
    if (!section)
        section = std::make_shared<PerfCountSection>(name, true, d->counter, d->frequency);
    section->SetAccumulatedTime(true);
    section->Start();
}

PerfCountHelper::SectionPtr PerfCountHelper::Stop(const QString& name) {
    // Null means either that timing is off, in which case the section is left as it is, or that
    // the name is unknown.
    if (!TimingRequired())
        return nullptr;
    AutoExitMonitor lock(d->monitor);
    SectionPtr section = d->sections.value(name);
    if (section)
        section->Stop();
    return section;
}

PerfCountHelper::SectionPtr PerfCountHelper::StopDistributed(const QString& name) {
    return Stop(name);
}

double PerfCountHelper::Duration(const QString& name) const {
    // Does not ask for the timing condition, so results remain readable after timing is switched
    // off.
    AutoExitMonitor lock(d->monitor);
    const SectionPtr section = d->sections.value(name);
    return section ? section->Duration() : 0.0;
}

std::vector<PerfCountHelper::SectionPtr> PerfCountHelper::ExistingSections() const {
    AutoExitMonitor lock(d->monitor);
    // The list is a copy in no particular order, but its pointers share the live sections.
    return {d->sections.cbegin(), d->sections.cend()};
}

void PerfCountHelper::ResetAll() {
    AutoExitMonitor lock(d->monitor);
    // A Stop that follows finds no section and returns null.
    d->sections.clear();
}

// The name is stored because the destructor needs it to find the section again.
PerfCountScope::PerfCountScope(QString name, bool accumulated) : m_name(std::move(name)) {
    if (accumulated)
        PerfCountHelper::instance().StartDistributed(m_name);
    else
        PerfCountHelper::instance().Start(m_name);
}

PerfCountScope::~PerfCountScope() {
    // Stopping is the same for both kinds.
    PerfCountHelper::instance().Stop(m_name);
}

} // namespace WpfGuiHelpers
