#include "runtime/OleCalendar.h"

#include <cmath>
#include <limits>

namespace lexova::plain {

namespace {
constexpr double kSecondsPerDay = 86400.0;

// Days from 1 March of year 0 to a day, and back, on the Gregorian calendar run without end in
// both directions (years here count 0 as the year before 1). The algorithm works on 400-year
// eras, which repeat exactly.
constexpr long long daysFromCivil(long long y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

struct Civil {
    long long year;
    int month;
    int day;
};

Civil civilFromDays(long long z) {
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2), month, day};
}

// 30 December 1899, the day OLE dates count from. A constant, not a static object: dates are
// formed during other files' static set-up too.
constexpr long long kEpoch = daysFromCivil(1899, 12, 30);

std::string twoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

// The name of day or month n (from 1); empty for a date that names no day.
template <size_t N>
const std::string& nameOf(const std::array<std::string, N>& names, int n) {
    static const std::string none;
    return n >= 1 && n <= static_cast<int>(N) ? names[static_cast<size_t>(n - 1)] : none;
}
}  // namespace

CivilTime splitOleDate(double date) {
    // Beyond this a date is no number of seconds a long long holds (nor is NaN).
    constexpr double kLongestSeconds = 9.2e18;
    const double seconds = date * kSecondsPerDay;
    if (!(std::fabs(seconds) < kLongestSeconds)) return {};
    const long long total = std::llround(seconds);
    long long days = total / 86400;
    long long time = total % 86400;
    if (time < 0) {
        time += 86400;
        --days;
    }
    const Civil civil = civilFromDays(kEpoch + days);
    const long long year = civil.year <= 0 ? civil.year - 1 : civil.year;
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max()) return {};
    // 30 December 1899 was a Saturday.
    const auto weekday = static_cast<int>(((days % 7 + 7) % 7 + 5) % 7 + 1);
    return {static_cast<int>(year),
            civil.month,
            civil.day,
            static_cast<int>(time / 3600),
            static_cast<int>(time / 60 % 60),
            static_cast<int>(time % 60),
            weekday};
}

long long secondsBetween(double a, double b) {
    // Dates read from a damaged file can be anything: the difference is formed in floating point
    // and converted only when it is a span that dates can have.
    constexpr double kLongestSpan = 1e15;
    const double seconds = std::round(b * kSecondsPerDay) - std::round(a * kSecondsPerDay);
    return std::isfinite(seconds) && std::fabs(seconds) < kLongestSpan
               ? static_cast<long long>(seconds)
               : 0;
}

double oleDate(const CivilTime& t) {
    const long long year = t.year < 0 ? t.year + 1LL : t.year;
    const long long days = daysFromCivil(year, t.month, t.day) - kEpoch;
    const int seconds = t.hour * 3600 + t.minute * 60 + t.second;
    return static_cast<double>(days) + seconds / kSecondsPerDay;
}

DateNames DateNames::english() {
    return {{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
            {"January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"},
            ":"};
}

std::string formatTrekkanStart(double date, const DateNames& names) {
    const CivilTime t = splitOleDate(date);
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return " " + std::to_string(hour12) + names.timeSeparator + twoDigits(t.minute) +
           (t.hour < 12 ? " am " : " pm ") + nameOf(names.days, t.weekday) + " " +
           std::to_string(t.day) + "-" + nameOf(names.months, t.month) + "-" +
           twoDigits(t.year % 100);
}

std::string formatDabbitStart(double date, const DateNames& names) {
    const CivilTime t = splitOleDate(date);
    return " " + std::to_string(t.hour) + names.timeSeparator + twoDigits(t.minute) + " " +
           std::to_string(t.day) + "-" + twoDigits(t.month) + "-" + twoDigits(t.year % 100);
}

}  // namespace lexova::plain
