#include "runtime/OleDate.h"

#include <cmath>

namespace lexova::rt {

namespace {
// A function, not a static object: dates are formed during other files' static set-up too.
QDate epoch() { return QDate(1899, 12, 30); }
constexpr double kSecondsPerDay = 86400.0;

// The locale's time separator: the first character after the hours in its short time format.
QString timeSeparator(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    qsizetype i = 0;
    while (i < format.size() && format[i] != u'h' && format[i] != u'H') ++i;
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H')) ++i;
    if (i < format.size() && !format[i].isLetter() && format[i] != u'\'') return format.mid(i, 1);
    return QStringLiteral(":");
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

double toOleDate(const QDateTime& local) {
    const QDateTime t = local.toLocalTime();
    const long long days = epoch().daysTo(t.date());
    const int seconds = t.time().msecsSinceStartOfDay() / 1000;
    return static_cast<double>(days) + seconds / kSecondsPerDay;
}

OleDay splitOleDate(double date) {
    const long long totalSeconds = std::llround(date * kSecondsPerDay);
    long long days = totalSeconds / 86400;
    long long seconds = totalSeconds % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    return {epoch().addDays(days), QTime(0, 0).addSecs(static_cast<int>(seconds))};
}

QDateTime fromOleDate(double date) {
    const OleDay day = splitOleDate(date);
    return QDateTime(day.date, day.time, Qt::LocalTime);
}

double Now() { return toOleDate(QDateTime::currentDateTime()); }

long long secondsBetween(double a, double b) {
    // Dates read from a damaged file can be anything: the difference is formed in floating point
    // and converted only when it is a span that dates can have.
    constexpr double kLongestSpan = 1e15;
    const double seconds = std::round(b * kSecondsPerDay) - std::round(a * kSecondsPerDay);
    return std::isfinite(seconds) && std::fabs(seconds) < kLongestSpan
               ? static_cast<long long>(seconds)
               : 0;
}

QString formatTrekkanStart(double date, const QLocale& locale) {
    const QDateTime t = fromOleDate(date);
    const int hour24 = t.time().hour();
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    return QStringLiteral(" ") + QString::number(hour12) + timeSeparator(locale) +
           twoDigits(t.time().minute()) +
           (hour24 < 12 ? QStringLiteral(" am ") : QStringLiteral(" pm ")) +
           locale.dayName(t.date().dayOfWeek(), QLocale::LongFormat) + QStringLiteral(" ") +
           QString::number(t.date().day()) + QStringLiteral("-") +
           locale.monthName(t.date().month(), QLocale::LongFormat) + QStringLiteral("-") +
           twoDigits(t.date().year() % 100);
}

QString formatDabbitStart(double date, const QLocale& locale) {
    const QDateTime t = fromOleDate(date);
    return QStringLiteral(" ") + QString::number(t.time().hour()) + timeSeparator(locale) +
           twoDigits(t.time().minute()) + QStringLiteral(" ") + QString::number(t.date().day()) +
           QStringLiteral("-") + twoDigits(t.date().month()) + QStringLiteral("-") +
           twoDigits(t.date().year() % 100);
}

}  // namespace lexova::rt
