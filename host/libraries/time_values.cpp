#include "include/tevkor/general_utils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int MinutesPerHour = 60;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr double HoursPerDay = 24.0;
constexpr int LastMinuteOfDay = 24 * MinutesPerHour - 1;
constexpr double FootInMillimetres = 304.8;

void Store(int* target, int value) {
    if (target)
        *target = value;
}

} // namespace

double HoursMinutesToDoubleTime(int hours, int minutes) {
    return double(hours) + double(minutes) / MinutesPerHour;
}

void DoubleTimeToHoursAndMinutes(double time, int* hours, int* minutes) {
    if (!std::isfinite(time) || time < 0.0 || time > HoursPerDay) {
        Store(hours, 0);
        Store(minutes, 0);
        return;
    }
    // The last minute of the day at most: 24:00 is no time of day a text of hours and minutes can read.
    const int total = std::min(int(std::lround(time * MinutesPerHour)), LastMinuteOfDay);
    Store(hours, total / MinutesPerHour);
    Store(minutes, total % MinutesPerHour);
}

int HoursMinutesSecondsToSeconds(int hours, int minutes, int seconds) {
    const long long total =
        (long long)hours * SecondsPerHour + (long long)minutes * SecondsPerMinute + seconds;
    return int(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

void SecondsToHoursMinutesSeconds(int totalSeconds, int* hours, int* minutes, int* seconds) {
    const int total = totalSeconds > 0 ? totalSeconds : 0;
    Store(hours, total / SecondsPerHour);
    Store(minutes, total % SecondsPerHour / SecondsPerMinute);
    Store(seconds, total % SecondsPerMinute);
}

double Korvane::FeetManager::GetFeetUnits() {
    return FootInMillimetres;
}
