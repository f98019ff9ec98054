/*
 * Merges rectangles into one region through rounds of pairwise union, leaving out empty rectangles
 * first.
 */
#include "widget/RegionUnion.h"

namespace kinemo::widget {

QRegion UniteAll(const std::vector<QRect>& rects) {
    std::vector<QRegion> regions;
    regions.reserve(rects.size());
    for (const QRect& r : rects)
        if (!r.isEmpty()) regions.emplace_back(r);
    // front() below needs at least one region.
    if (regions.empty()) return {};
    while (regions.size() > 1) {
        std::vector<QRegion> united;
        united.reserve((regions.size() + 1) / 2);
        for (std::size_t i = 0; i + 1 < regions.size(); i += 2)
            united.push_back(regions[i].united(regions[i + 1]));
        // An odd region moves on unmerged: 5 become 3, then 2, then 1.
        if (regions.size() % 2 != 0) united.push_back(regions.back());
        regions = std::move(united);
    }
    return regions.front();
}

}  // namespace kinemo::widget
