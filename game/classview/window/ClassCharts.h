#pragma once
// The charts of the teachers' window, built the same way for the screen and the printed page:
// a child's or the whole class's figures week by week, over real dates.

#include <QChart>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <vector>

#include "ClassData.h"

namespace lexova::classview {

// How well, week by week: the share right first time (left scale, percent), words per game and
// the skill level (right scale, 0 to 5). A week without recorded choices has no accuracy point.
std::unique_ptr<QChart> makeSkillTrendChart(const std::vector<figures::WeekFigures>& weeks,
                                            const QString& title);

// How much, week by week: games (left scale) and minutes played (right scale).
std::unique_ptr<QChart> makePlayTrendChart(const std::vector<figures::WeekFigures>& weeks,
                                           const QString& title);

// Draws the chart into target, on any paint device (a printer, a PDF, an image).
void paintChart(QPainter& painter, QChart& chart, const QRectF& target);

}  // namespace lexova::classview
