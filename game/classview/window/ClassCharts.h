#pragma once
// The two charts of the teachers' window, built the same way for the screen and the printed page:
// one child's words made and errors per game over time, and the whole class per sound.

#include <QChart>
#include <QPainter>
#include <QRectF>
#include <memory>
#include <vector>

#include "ClassData.h"

namespace lexova::classview {

// Words made (0 to 4) and errors of every game, at the game's start time. Empty series when the
// player has no games.
std::unique_ptr<QChart> makeProgressChart(const PlayerGames& player);

// For each letter group of the game, how many of the roster's `players` children made at least
// one word with it.
std::unique_ptr<QChart> makeReachChart(GameKind kind, const std::vector<GroupReach>& reach,
                                       int players);

// Draws the chart into target, on any paint device (a printer, a PDF, an image).
void paintChart(QPainter& painter, QChart& chart, const QRectF& target);

}  // namespace lexova::classview
