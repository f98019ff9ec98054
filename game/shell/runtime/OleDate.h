#pragma once
// Dates as the progress files store them: OLE Automation dates, days since 30 December 1899 in
// local time with the time as the fraction of a day, kept to whole seconds. The calendar
// arithmetic and the report's formats are runtime/OleCalendar.h's; these are the desktop's
// QDateTime and QLocale side of them.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "runtime/OleCalendar.h"

namespace lexova::rt {

double Now();
double toOleDate(const QDateTime& local);
QDateTime fromOleDate(double date);
// The day and the time of day a date stores, as they are written, without the time zone's rules
// (which make a QDateTime costly to build when thousands are read at once). The date is invalid
// for a number that names no day.
struct OleDay {
    QDate date;
    QTime time;
};
OleDay splitOleDate(double date);
// Whole seconds from a to b.
long long secondsBetween(double a, double b);

// The locale's long weekday and month names and its time separator.
plain::DateNames dateNames(const QLocale& locale);
// " h:mm am/pm dddd d-mmmm-yy", e.g. " 3:07 pm Monday 4-May-98", names from the locale.
QString formatTrekkanStart(double date, const QLocale& locale);
// " h:mm d-mm-yy" on the 24-hour clock, e.g. " 15:07 4-05-98".
QString formatDabbitStart(double date, const QLocale& locale);

}  // namespace lexova::rt
