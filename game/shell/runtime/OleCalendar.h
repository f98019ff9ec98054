#pragma once
// Dates as the progress files store them: OLE Automation dates, days since 30 December 1899 in
// local time with the time as the fraction of a day, kept to whole seconds. Pure calendar
// arithmetic on the stored value, without the time zone's rules, so that the desktop and the
// browser build show a stored date alike; runtime/OleDate.h gives the desktop's QDateTime side.

#include <array>
#include <string>

namespace lexova::plain {

// A day and a time of day on the Gregorian calendar, counted back before 1582 as well. Years run
// as the desktop's dates count them: the year before 1 is -1. A date that names no day (not a
// number, infinite, or a year beyond an int) splits into all zeros: month 0 tells it.
struct CivilTime {
    int year, month, day, hour, minute, second;
    int weekday;  // 1 Monday .. 7 Sunday
};

// The day and time a date stores, rounded to the nearest whole second.
CivilTime splitOleDate(double date);
// Whole seconds from a to b; 0 for dates no clock could have written, far apart or not numbers.
long long secondsBetween(double a, double b);
// The date of a day and time to the whole second (the weekday is not read).
double oleDate(const CivilTime& t);

// The words a report writes its dates with.
struct DateNames {
    std::array<std::string, 7> days;     // Monday first
    std::array<std::string, 12> months;  // January first
    std::string timeSeparator = ":";
    static DateNames english();
};

// " h:mm am/pm dddd d-mmmm-yy", e.g. " 3:07 pm Monday 4-May-98".
std::string formatTrekkanStart(double date, const DateNames& names);
// " h:mm d-mm-yy" on the 24-hour clock, e.g. " 15:07 4-05-98".
std::string formatDabbitStart(double date, const DateNames& names);

}  // namespace lexova::plain
