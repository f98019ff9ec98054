/*
 * Joins the plain calendar arithmetic to Qt's date and locale types. A QDateTime is taken apart in
 * local time and handed to plain::oleDate; a stored number goes back through splitOleDate, and
 * fromOleDate alone then applies the time zone. The two report formats fetch their words from the
 * locale through dateNames.
 */
#include "runtime/OleDate.h"

#include "runtime/Text.h"

namespace lexova::rt {

namespace {
// The locale's time separator: the first character after the hours in its short time format.
QString timeSeparator(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    qsizetype i = 0;
    while (i < format.size() && format[i] != u'h' && format[i] != u'H') ++i;
    while (i < format.size() && (format[i] == u'h' || format[i] == u'H')) ++i;
    // "HH.mm" gives "."; a letter or quoted text after the hours, or no hours at all, gives ":".
    if (i < format.size() && !format[i].isLetter() && format[i] != u'\'') return format.mid(i, 1);
    return QStringLiteral(":");
}
}  // namespace

double toOleDate(const QDateTime& local) {
    const QDateTime t = local.toLocalTime();
    // An invalid input becomes 0, which reads back as midnight on 30 December 1899.
    if (!t.date().isValid()) return 0;
    const QTime time = t.time();
    return plain::oleDate({t.date().year(), t.date().month(), t.date().day(), time.hour(),
                           time.minute(), time.second(), t.date().dayOfWeek()});
}

OleDay splitOleDate(double date) {
    const plain::CivilTime t = plain::splitOleDate(date);
    // Without this test the time would come back as a valid midnight beside an invalid date.
    if (t.month == 0) return {};
    return {QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)};
}

QDateTime fromOleDate(double date) {
    const OleDay day = splitOleDate(date);
    return QDateTime(day.date, day.time, Qt::LocalTime);
}

double Now() { return toOleDate(QDateTime::currentDateTime()); }

long long secondsBetween(double a, double b) { return plain::secondsBetween(a, b); }

plain::DateNames dateNames(const QLocale& locale) {
    plain::DateNames names;
    // Qt numbers weekdays from 1 for Monday, the array from 0.
    for (int i = 0; i < 7; ++i)
        names.days[static_cast<size_t>(i)] =
            locale.dayName(i + 1, QLocale::LongFormat).toStdString();
    for (int i = 0; i < 12; ++i)
        names.months[static_cast<size_t>(i)] =
            locale.monthName(i + 1, QLocale::LongFormat).toStdString();
    names.timeSeparator = timeSeparator(locale).toStdString();
    return names;
}

QString formatTrekkanStart(double date, const QLocale& locale) {
    return fromUtf8(plain::formatTrekkanStart(date, dateNames(locale)));
}

QString formatDabbitStart(double date, const QLocale& locale) {
    return fromUtf8(plain::formatDabbitStart(date, dateNames(locale)));
}

}  // namespace lexova::rt
