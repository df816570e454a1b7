/*
 * Translates command event ids to window ids and back, from a fixed table with changes laid over
 * it at run time. Both directions look at the overrides first. The mutex guards only those, since
 * the table is constant.
 */
#include "include/tevkor/ui_config.h"

#include <array>
#include <map>
#include <mutex>
#include <utility>

namespace {

// The host's command events of the model views and the window ids their WM_COMMAND carries.
constexpr std::array<std::pair<int, int>, 35> WindowIds{{
    {25, 0x9C19},    {30, 0x9C1E},    {31, 0x9C1F},    {32, 0x9C20},    {33, 0x9C21},    {34, 0x9C22},
    {38, 0x9C26},    {39, 0x9C27},    {40, 0x9C28},    {43, 0x9C2B},    {44, 0x9C2C},    {49, 0x9C31},
    {50, 0x9C32},    {51, 0x9C33},    {53, 0x9C35},    {54, 0x9C36},    {57, 0x9C39},    {77, 0x9C4D},
    {90, 0x9C5A},    {91, 0x9C5B},    {100, 0x9C64},   {115, 0x9C73},   {139, 0x9C8B},   {158, 0x9C9E},
    {177, 0x9CB1},   {191, 0x9CBF},   {269, 0x9D0D},   {30073, 0xA179}, {30472, 0xA308}, {30473, 0xA309},
    {30492, 0xA31C}, {30493, 0xA31D}, {30494, 0xA31E}, {30495, 0xA31F}, {30496, 0xA320},
}};

// The user's changes over the table.
struct Overrides {
    std::mutex lock;
    std::map<int, int> windows;
};

Overrides& TheOverrides() {
    static Overrides overrides;
    return overrides;
}

int TableWindow(int eventId) {
    for (const auto& [event, window] : WindowIds)
        if (event == eventId)
            return window;
    return -1;
}

} // namespace

int GetWinIDFromEventID(int eventId) {
    Overrides& o = TheOverrides();
    std::lock_guard guard(o.lock);
    const auto it = o.windows.find(eventId);
    return it != o.windows.end() ? it->second : TableWindow(eventId);
}

int GetEventIDFromWinID(int winId) {
    // An override may hold -1, so without this test the search could return such an event as a
    // match.
    if (winId == -1)
        return -1;
    Overrides& o = TheOverrides();
    std::lock_guard guard(o.lock);
    // The map is ordered by event, so when several overrides share a window id the lowest event
    // wins.
    for (const auto& [event, window] : o.windows)
        if (window == winId)
            return event;
    // A table row counts only while its event has no override. Once event 44 is moved elsewhere,
    // 0x9C2C no longer leads to it.
    for (const auto& [event, window] : WindowIds)
        if (window == winId && !o.windows.count(event))
            return event;
    return -1;
}

int SetWinIDForEventID(int eventId, int winId) {
    // Read before the lock is taken, because the getter locks the same mutex and a second lock
    // from this thread would be undefined. The caller gets the earlier id and can put it back.
    const int before = GetWinIDFromEventID(eventId);
    Overrides& o = TheOverrides();
    std::lock_guard guard(o.lock);
    o.windows[eventId] = winId;
    return before;
}
