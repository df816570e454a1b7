#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <functional>

namespace WpfGuiHelpers {

// The unit a section's duration is given in.
enum class TimeUnit : int { Seconds = 0, MilliSeconds = 1, MicroSeconds = 2, NanoSeconds = 3 };

// One named timing section: a single interval, or the sum of several (accumulated).
class FORMLOOM_EXPORT PerfCountSection {
public:
    using Counter = std::function<double()>;

    // `counter` reads the current count; `frequency` is counts per second.
    PerfCountSection(QString name, bool accumulated, Counter counter, double frequency);

    // Reads the counter into the start count.
    void Start();
    // Reads the counter into the stop count; an accumulated section adds the interval. Either way the
    // accumulation count rises by one.
    void Stop();

    // The measured time in UnitToUse: the sum of intervals when accumulated, else stop minus start.
    double Duration() const;
    const QString& Name() const { return m_name; }
    TimeUnit UnitToUse() const { return m_unitToUse; }
    void SetUnitToUse(TimeUnit unit) { m_unitToUse = unit; }
    bool IsAccumulatedTime() const { return m_accumulated; }
    void SetAccumulatedTime(bool accumulated) { m_accumulated = accumulated; }
    int AccumulationsCount() const { return m_accumulationCount; }

    // Counts per unit second for `unit`: 1, 1000, 1000000, 1000000000.
    static double UnitFactor(TimeUnit unit);

private:
    double m_start = 0;
    double m_stop = 0;
    double m_accumulatedCounts = 0;
    QString m_name;
    int m_accumulationCount = 0;
    TimeUnit m_unitToUse = TimeUnit::MilliSeconds;
    bool m_accumulated = false;
    Counter m_counter;
    double m_frequency;
};

} // namespace WpfGuiHelpers
