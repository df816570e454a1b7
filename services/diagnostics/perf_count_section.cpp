/*
 * Records counter readings at the start and stop of an interval and turns their difference, or the
 * sum of several differences, into a time in the chosen unit.
 */
#include "services/diagnostics/perf_count_section.h"

#include <array>

namespace WpfGuiHelpers {

namespace {

// By TimeUnit.
constexpr std::array<double, 4> UnitFactors{1.0, 1e3, 1e6, 1e9};

} // namespace

PerfCountSection::PerfCountSection(QString name, bool accumulated, Counter counter, double frequency)
    : m_name(std::move(name)), m_accumulated(accumulated), m_counter(std::move(counter)),
      m_frequency(frequency) {}

void PerfCountSection::Start() {
    m_start = m_counter();
}

void PerfCountSection::Stop() {
    m_stop = m_counter();
    if (m_accumulated)
        m_accumulatedCounts += m_stop - m_start;
    ++m_accumulationCount;
}

double PerfCountSection::UnitFactor(TimeUnit unit) {
    const auto index = size_t(unit);
    // A negative unit wraps to a huge index, so it too falls back to 1.0.
    return index < UnitFactors.size() ? UnitFactors[index] : 1.0;
}

double PerfCountSection::Duration() const {
    if (m_frequency <= 0)
        return 0;
    const double counts = m_accumulated ? m_accumulatedCounts : m_stop - m_start;
    // At 1e9 counts per second, 2,500,000 counts in milliseconds give 2,500,000 * 1000 / 1e9 =
    // 2.5.
    return counts * UnitFactor(m_unitToUse) / m_frequency;
}

} // namespace WpfGuiHelpers
