/*
 * Builds the progress chart of one child and the reach chart of the class, and paints a chart onto
 * any painter. Both builders start from plainChart and hand the finished chart to the caller, who
 * owns it along with the series and axes added to it. A chart can then go into a view or through
 * paintChart onto a page. Words and children share one colour; errors have their own, repeated on
 * the labels of their axis.
 */
#include "window/ClassCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "runtime/OleDate.h"

namespace lexova::classview {

namespace {
const QColor kWordsColour(0x2a, 0x7a, 0xc0);
const QColor kErrorsColour(0xd0, 0x5a, 0x20);

std::unique_ptr<QChart> plainChart(const QString& title) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // A chart may be painted right after it is built, when an animation would still be at its
    // beginning.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The series has no owner until the caller adds it to a chart.
QLineSeries* lineSeries(const QString& name, const QColor& colour, bool markers) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2);
    series->setPen(pen);
    series->setPointsVisible(markers);
    return series;
}
}  // namespace

std::unique_ptr<QChart> makeProgressChart(const PlayerGames& player) {
    auto chart = plainChart(QStringLiteral("Words made and errors per game"));
    // Few games read best with a dot on each; a thousand would be a smear of dots.
    const bool markers = player.games.size() <= 60;
    QLineSeries* words = lineSeries(QStringLiteral("Words made"), kWordsColour, markers);
    QLineSeries* errors = lineSeries(QStringLiteral("Errors"), kErrorsColour, markers);
    int mostErrors = 0;
    QList<QPointF> wordPoints;
    QList<QPointF> errorPoints;
    for (const GameRecord& game : player.games) {
        // QDateTimeAxis places points by milliseconds since the epoch, so the start times are
        // converted to that.
        const qreal when = static_cast<qreal>(rt::fromOleDate(game.started).toMSecsSinceEpoch());
        wordPoints.append(QPointF(when, static_cast<qreal>(wordsMade(game).size())));
        errorPoints.append(QPointF(when, game.errors));
        mostErrors = std::max<int>(mostErrors, game.errors);
    }
    // Setting all points at once spares the series an update for each point.
    words->replace(wordPoints);
    errors->replace(errorPoints);
    chart->addSeries(words);
    chart->addSeries(errors);

    auto* time = new QDateTimeAxis;
    // Without games the axis is laid around the present moment, so the chart still has a valid
    // range.
    QDateTime first = QDateTime::currentDateTime();
    QDateTime last = first;
    if (!player.games.empty()) {
        first = rt::fromOleDate(player.games.front().started);
        last = rt::fromOleDate(player.games.back().started);
        // Games come in the order they were recorded, which need not be the order of their dates;
        // the axis needs the earlier date first.
        if (last < first) std::swap(first, last);
    }
    // A day's margin on both sides keeps one day's games off the chart's edges.
    time->setRange(first.addDays(-1), last.addDays(1));
    // Over about ten months the day is dropped for the year. The span is measured without the
    // margin days: games 300 days apart still get "d MMM", 301 days apart "MMM yyyy".
    time->setFormat(first.daysTo(last) > 300 ? QStringLiteral("MMM yyyy")
                                             : QStringLiteral("d MMM"));
    time->setTickCount(first.daysTo(last) > 6 ? 6 : 4);
    chart->addAxis(time, Qt::AlignBottom);

    auto* wordAxis = new QValueAxis;
    // Five ticks from 0 to 4 put one on each whole number, which "%d" can label without rounding.
    wordAxis->setRange(0, 4);
    wordAxis->setTickCount(5);
    wordAxis->setLabelFormat(QStringLiteral("%d"));
    wordAxis->setTitleText(QStringLiteral("Words"));
    wordAxis->setLabelsColor(kWordsColour);
    wordAxis->setTitleBrush(kWordsColour);
    chart->addAxis(wordAxis, Qt::AlignLeft);

    auto* errorAxis = new QValueAxis;
    // The axis reaches at least 4, so a child without errors doesn't get a range of no height.
    // applyNiceNumbers works from the range already set, so it has to come after this line.
    errorAxis->setRange(0, std::max(4, mostErrors));
    errorAxis->setLabelFormat(QStringLiteral("%d"));
    errorAxis->applyNiceNumbers();
    errorAxis->setTitleText(QStringLiteral("Errors"));
    errorAxis->setLabelsColor(kErrorsColour);
    errorAxis->setTitleBrush(kErrorsColour);
    chart->addAxis(errorAxis, Qt::AlignRight);

    // A series can be attached to an axis only when both are in the chart. The two lines share the
    // time axis but keep their own scales, words on the left and errors on the right.
    words->attachAxis(time);
    words->attachAxis(wordAxis);
    errors->attachAxis(time);
    errors->attachAxis(errorAxis);
    return chart;
}

std::unique_ptr<QChart> makeReachChart(GameKind kind, const std::vector<GroupReach>& reach,
                                       int players) {
    auto chart =
        plainChart(kind == GameKind::Trekkan ? QStringLiteral("The class, per beginning")
                                             : QStringLiteral("The class, per letter pair"));
    auto* set = new QBarSet(QStringLiteral("Children"));
    set->setColor(kWordsColour);
    set->setBorderColor(kWordsColour.darker(130));
    QStringList groups;
    // Counts and names are added in the same pass, which keeps each bar above its own group; the
    // bar set and the category axis match by position alone.
    for (const GroupReach& group : reach) {
        *set << group.players;
        groups << QString::fromStdString(group.group);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    chart->legend()->hide();

    auto* groupAxis = new QBarCategoryAxis;
    groupAxis->append(groups);
    QFont groupFont = groupAxis->labelsFont();
    groupFont.setBold(true);
    groupAxis->setLabelsFont(groupFont);
    chart->addAxis(groupAxis, Qt::AlignBottom);
    series->attachAxis(groupAxis);

    auto* count = new QValueAxis;
    // Whole children on every tick: a step of a whole number, at most five steps.
    const int step = std::max(1, (players + 4) / 5);
    // The top is the first multiple of the step that covers all the children. For 23 children the
    // step is 5 and the top 25, with 6 ticks; for none it is still 1, so the axis keeps a height.
    const int top = std::max(1, (players + step - 1) / step) * step;
    count->setRange(0, top);
    count->setTickCount(top / step + 1);
    count->setLabelFormat(QStringLiteral("%d"));
    count->setTitleText(QStringLiteral("children (of %1)").arg(players));
    chart->addAxis(count, Qt::AlignLeft);
    series->attachAxis(count);
    return chart;
}

void paintChart(QPainter& painter, QChart& chart, const QRectF& target) {
    // A chart draws only inside a scene; lend it one for the moment and take it back.
    QGraphicsScene scene;
    scene.addItem(&chart);
    // Chart, scene and target get the same size, so render copies the chart one to one in the
    // painter's units.
    chart.resize(target.size());
    scene.setSceneRect(QRectF(QPointF(0, 0), target.size()));
    scene.render(&painter, target, scene.sceneRect());
    // A scene deletes the items it still holds when it goes, which would destroy the caller's
    // chart.
    scene.removeItem(&chart);
}

}  // namespace lexova::classview
