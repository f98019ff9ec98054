#pragma once
// The union of many rectangles as one region. Adding rectangles one by one to a QRegion costs
// time in proportion to what the region already holds, for every rectangle; uniting them in
// pairs, then the pairs in pairs, gives the same region at a fraction of the cost once a tick has
// changed a few dozen places.

#include <QRect>
#include <QRegion>
#include <vector>

namespace kinemo::widget {

QRegion UniteAll(const std::vector<QRect>& rects);

}  // namespace kinemo::widget
