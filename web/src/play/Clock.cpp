/*
 * Gives local time as an OLE date, or the fixed date while one is set; 0 means none is.
 */
#include "play/Clock.h"

#include <ctime>

#include "runtime/OleCalendar.h"

namespace lexova::web {

namespace {
double g_fixed = 0;
}

double now() {
    if (g_fixed != 0) return g_fixed;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    plain::CivilTime t{};
    // tm counts years from 1900 and months from 0: March 2024 is 124 and 2.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return plain::oleDate(t);
}

void fixClock(double oleDate) { g_fixed = oleDate; }

}  // namespace lexova::web
