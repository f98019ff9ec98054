/*
 * Builds two week-by-week line charts and paints a chart onto any paint device. Both builders
 * follow the same path: an empty chart from plainChart, series filled from the weeks, a shared
 * time axis, a value axis at each side, and attach to tie each series to its two axes. The charts
 * are returned to the caller, who may give them to a view or pass them to paintChart. The weeks
 * must come in date order, because the time axis takes its range from the first and the last.
 */
#include "window/ClassCharts.h"

#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "runtime/OleDate.h"

namespace lexova::classview {

namespace {
const QColor kAccuracyColour(0x2a, 0x7a, 0xc0);
const QColor kWordsColour(0x30, 0xa0, 0x50);
const QColor kSkillColour(0x80, 0x50, 0xb0);
const QColor kGamesColour(0x2a, 0x7a, 0xc0);
const QColor kMinutesColour(0xd0, 0x5a, 0x20);

// Animation is off because a printed chart is painted once, straight after it is built, and must
// already show its final lines.
std::unique_ptr<QChart> plainChart(const QString& title) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The series has no owner until attach adds it to a chart.
QLineSeries* lineSeries(const QString& name, const QColor& colour, bool markers) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2.5);
    series->setPen(pen);
    series->setPointsVisible(markers);
    return series;
}

// A week's point sits on its Wednesday, the middle of the school week.
qreal weekTime(long long monday) {
    // Day numbers count whole days, so adding 2 to a Monday gives Wednesday at midnight. The date
    // axis measures in milliseconds since the epoch, hence the conversion.
    return static_cast<qreal>(rt::fromOleDate(double(monday + 2)).toMSecsSinceEpoch());
}

// The range runs from the first Monday to the Monday after the last week, so even a single week is
// 7 days wide with its Wednesday point inside. Without weeks both ends are the present moment.
QDateTimeAxis* weeksAxis(const std::vector<figures::WeekFigures>& weeks) {
    auto* time = new QDateTimeAxis;
    QDateTime first = QDateTime::currentDateTime();
    QDateTime last = first;
    if (!weeks.empty()) {
        first = rt::fromOleDate(double(weeks.front().monday));
        last = rt::fromOleDate(double(weeks.back().monday + 7));
    }
    time->setRange(first, last);
    // By whole weeks: 28 weeks are 196 days and keep day and month, 29 weeks are 203 and show
    // month and year. Likewise 5 weeks, 35 days, get three ticks and 6 weeks get five.
    time->setFormat(first.daysTo(last) > 200 ? QStringLiteral("MMM yy") : QStringLiteral("d MMM"));
    time->setTickCount(first.daysTo(last) > 35 ? 5 : 3);
    return time;
}

// A scale in its series' colour; the legend names what it measures, so that a small chart keeps
// its room for readable numbers.
QValueAxis* valueAxis(const QColor& colour, qreal top) {
    auto* axis = new QValueAxis;
    axis->setRange(0, top);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsColor(colour);
    return axis;
}

// Rounds up to an even number: 5 gives 6, and 7.5 gives 8. Three ticks then fall on 0, 3, 6 or 0,
// 4, 8, which the "%d" labels can show exactly.
qreal evenTop(double most) { return 2 * std::ceil(most / 2); }

// The series must join the chart before attachAxis, which fails for a series outside a chart; the
// axes must have been added to the chart by then too. The order of the calls is also the order in
// the legend.
void attach(QChart& chart, QLineSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}
}  // namespace

std::unique_ptr<QChart> makeSkillTrendChart(const std::vector<figures::WeekFigures>& weeks,
                                            const QString& title) {
    auto chart = plainChart(title);
    const bool markers = weeks.size() <= 60;
    QLineSeries* accuracy =
        lineSeries(QStringLiteral("% right first time"), kAccuracyColour, markers);
    QLineSeries* words = lineSeries(QStringLiteral("Words a game"), kWordsColour, markers);
    QLineSeries* skill = lineSeries(QStringLiteral("Skill level"), kSkillColour, markers);
    for (const figures::WeekFigures& w : weeks) {
        const qreal when = weekTime(w.monday);
        // The accuracy is a share from 0 to 1, so 0.75 is drawn at 75. A week without one adds no
        // point, and the line runs straight on to the next week that has one.
        if (w.firstTryAccuracy) accuracy->append(when, *w.firstTryAccuracy * 100);
        words->append(when, w.wordsPerGame);
        if (w.averageSkill) skill->append(when, *w.averageSkill);
    }
    QDateTimeAxis* time = weeksAxis(weeks);
    chart->addAxis(time, Qt::AlignBottom);
    // Few ticks: a child's chart on a small screen is short, and a crowded scale elides its numbers.
    QValueAxis* percent = valueAxis(kAccuracyColour, 100);
    percent->setTickCount(3);
    chart->addAxis(percent, Qt::AlignLeft);
    // Words and skill share this scale. Six is one more than the highest skill level, and with
    // three ticks gives 0, 3 and 6, where a top of 5 would put the middle tick at 2.5.
    QValueAxis* levels = valueAxis(kSkillColour, 6);
    levels->setTickCount(3);
    chart->addAxis(levels, Qt::AlignRight);
    attach(*chart, accuracy, time, percent);
    attach(*chart, words, time, levels);
    attach(*chart, skill, time, levels);
    return chart;
}

std::unique_ptr<QChart> makePlayTrendChart(const std::vector<figures::WeekFigures>& weeks,
                                           const QString& title) {
    auto chart = plainChart(title);
    const bool markers = weeks.size() <= 60;
    QLineSeries* games = lineSeries(QStringLiteral("Games a week"), kGamesColour, markers);
    QLineSeries* minutes = lineSeries(QStringLiteral("Minutes a week"), kMinutesColour, markers);
    // Starting both at 1 keeps the scales from shrinking to nothing without weeks or minutes:
    // evenTop(1) gives a range of 0 to 2.
    int mostGames = 1;
    double mostMinutes = 1;
    for (const figures::WeekFigures& w : weeks) {
        const qreal when = weekTime(w.monday);
        games->append(when, w.games);
        minutes->append(when, w.minutes);
        mostGames = std::max(mostGames, w.games);
        mostMinutes = std::max(mostMinutes, w.minutes);
    }
    QDateTimeAxis* time = weeksAxis(weeks);
    chart->addAxis(time, Qt::AlignBottom);
    // Even tops: the middle tick is a whole number too.
    QValueAxis* gameAxis = valueAxis(kGamesColour, evenTop(mostGames));
    gameAxis->setTickCount(3);
    chart->addAxis(gameAxis, Qt::AlignLeft);
    QValueAxis* minuteAxis = valueAxis(kMinutesColour, evenTop(mostMinutes));
    minuteAxis->setTickCount(3);
    chart->addAxis(minuteAxis, Qt::AlignRight);
    attach(*chart, games, time, gameAxis);
    attach(*chart, minutes, time, minuteAxis);
    return chart;
}

void paintChart(QPainter& painter, QChart& chart, const QRectF& target) {
    // A chart draws only inside a scene; lend it one for the moment and take it back.
    QGraphicsScene scene;
    // The scene owns the chart from here until removeItem. A chart already shown in a view would
    // be taken out of that view's scene, so this is meant for charts built for painting.
    scene.addItem(&chart);
    // The chart gets the target's size in the painter's own units, so the scene is rendered one to
    // one and the text is not stretched.
    chart.resize(target.size());
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    scene.render(&painter, target, scene.sceneRect());
    // Without this the scene would delete the chart at the end of the function, and the caller's
    // unique_ptr would delete it a second time.
    scene.removeItem(&chart);
}

}  // namespace lexova::classview
