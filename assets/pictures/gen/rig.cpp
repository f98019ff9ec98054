/*
 * Poses a tree of jointed parts and draws it with cairo. Parts are stored in a flat list with the
 * index of their parent, and transform() climbs that chain to build a part's matrix; draw() and
 * locate() both rely on it, so located points match the drawing. reach() works the other way,
 * solving the two joint angles of a limb from a target and storing them in the pose, so call it
 * after the pose's placement and the angles further up are set.
 */
#include "rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace picgen {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A missing entry means the neutral value, so a pose names only what it changes.
template <typename T>
T lookup(const std::map<std::string, T>& map, const std::string& key, T fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

double length(Vec v) { return std::hypot(v.x, v.y); }

}  // namespace

void Rig::add(const std::string& name, const std::string& parent, Vec joint, int depth,
              PartPainter paint) {
    // The parent is looked up now, so it must have been added before its children; this also rules
    // out cycles.
    parts_.push_back({name, parent.empty() ? -1 : find(parent), joint, depth, std::move(paint)});
}

int Rig::find(const std::string& name) const {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == name) return static_cast<int>(i);
    throw std::invalid_argument("rig has no part " + name);
}

// Cairo applies the latest operation to a point first, so the calls run from the frame inwards:
// parent, joint offset, then the part's own turn. The root is placed by pose.origin alone.
void Rig::transform(const Pose& pose, int part, cairo_matrix_t& m) const {
    const Part& p = parts_[part];
    if (p.parent < 0) {
        cairo_matrix_init_translate(&m, pose.origin.x, pose.origin.y);
        cairo_matrix_scale(&m, pose.mirrored ? -pose.scale : pose.scale, pose.scale);
    } else {
        transform(pose, p.parent, m);
        const Vec shift = lookup(pose.shifts, p.name, Vec{});
        cairo_matrix_translate(&m, p.joint.x + shift.x, p.joint.y + shift.y);
    }
    cairo_matrix_rotate(&m, lookup(pose.angles, p.name, 0.0) * kDegree);
}

void Rig::draw(cairo_t* cr, const Pose& pose) const {
    std::vector<int> order(parts_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Stable, so parts of equal depth keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return parts_[a].depth < parts_[b].depth; });
    for (int i : order) {
        // Hides this part alone; its children are checked under their own names.
        if (lookup(pose.hidden, parts_[i].name, false)) continue;
        cairo_matrix_t m;
        transform(pose, i, m);
        cairo_save(cr);
        cairo_transform(cr, &m);
        // Cairo's save and restore do not cover the path, so leftovers must be cleared here.
        cairo_new_path(cr);
        parts_[i].paint(cr, lookup(pose.variants, parts_[i].name, 0));
        cairo_restore(cr);
    }
}

Vec Rig::locate(const Pose& pose, const std::string& part, Vec local) const {
    cairo_matrix_t m;
    transform(pose, find(part), m);
    cairo_matrix_transform_point(&m, &local.x, &local.y);
    return local;
}

double Rig::worldAngle(const Pose& pose, const std::string& part) const {
    double angle = 0;
    for (int i = find(part); i >= 0; i = parts_[i].parent)
        angle += lookup(pose.angles, parts_[i].name, 0.0);
    return angle;
}

void Rig::reach(Pose& pose, const std::string& upper, const std::string& lower, Vec reach,
                Vec target, double bendSign) const {
    // Work in the rig's unmirrored, unscaled coordinates.
    const double sx = pose.mirrored ? -pose.scale : pose.scale;
    // Undoes the placement: mirrored at scale 0.5 with origin x 40, a target x of 35 becomes (35 -
    // 40) / -0.5 = 10.
    const Vec goal{(target.x - pose.origin.x) / sx, (target.y - pose.origin.y) / pose.scale};
    // The copy keeps the turns and shifts of the parts above, so the points below show the limb at
    // rest on the posed body.
    Pose plain = pose;
    plain.origin = {};
    plain.scale = 1;
    plain.mirrored = false;
    plain.angles[upper] = plain.angles[lower] = 0;
    const Vec root = locate(plain, upper);
    const Vec middle = locate(plain, lower);
    const Vec end = locate(plain, lower, reach);
    const double l1 = length(middle - root), l2 = length(end - middle);
    // Keeps the triangle solvable: lengths 20 and 18 allow distances from 2 to 38, and a target
    // further off leaves the limb stretched towards it. Both lengths must be above zero.
    const double d = std::clamp(length(goal - root), std::abs(l1 - l2) + 1e-6, l1 + l2 - 1e-6);
    const double toGoal = std::atan2(goal.y - root.y, goal.x - root.x);
    // Law of cosines for the angle at the root: lengths 20 and 18 with d = 30 give about 35.6
    // degrees.
    const double inner =
        std::acos(std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0, 1.0));
    const double upperDir = toGoal + bendSign * inner;
    const Vec elbow = root + Vec{std::cos(upperDir), std::sin(upperDir)} * l1;
    const double lowerDir = std::atan2(goal.y - elbow.y, goal.x - elbow.x);
    // The rest directions of the drawn parts (root to middle, middle to reach point).
    const double upperRest = std::atan2(middle.y - root.y, middle.x - root.x);
    const double lowerRest = std::atan2(end.y - middle.y, end.x - middle.x);
    pose.angles[upper] = (upperDir - upperRest) / kDegree;
    // The lower part already turns with the upper one, so that turn is taken off.
    pose.angles[lower] = (lowerDir - lowerRest) / kDegree - (upperDir - upperRest) / kDegree;
}

}  // namespace picgen
