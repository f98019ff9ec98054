#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace picgen {

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }

// One pose of a rig: where its root stands and how each joint is turned. Angles are degrees
// relative to the parent part, clockwise on screen; 0 leaves a part as it was drawn.
struct Pose {
    Vec origin;  // where the root's joint lands in the frame
    double scale = 1.0;
    bool mirrored = false;  // flip left-right about the origin
    std::map<std::string, double> angles;
    std::map<std::string, Vec> shifts;    // extra joint offsets, in the parent's units
    std::map<std::string, int> variants;  // which drawing of a part (mouth open, ...)
    std::map<std::string, bool> hidden;
};

// A cut-out character: parts drawn once in their own coordinates (origin at the joint that
// attaches them to their parent), posed frame by frame. A 16-frame row is 16 poses.
class Rig {
  public:
    using PartPainter = std::function<void(cairo_t* cr, int variant)>;

    // Adds a part joined to `parent` (empty for the root) at `joint`, given in the parent's
    // coordinates. Larger depth draws later (on top).
    void add(const std::string& name, const std::string& parent, Vec joint, int depth,
             PartPainter paint);
    void draw(cairo_t* cr, const Pose& pose) const;
    // Where a point given in a part's own coordinates lands in the frame.
    Vec locate(const Pose& pose, const std::string& part, Vec local = {}) const;
    // The absolute (frame) angle of a part, before mirroring.
    double worldAngle(const Pose& pose, const std::string& part) const;

    // Turns a two-part limb (upper joined to its parent, lower joined to upper at `lowerJoint`,
    // both drawn hanging straight down) so that `reach` on the lower part (in its own
    // coordinates) lands on `target`. bendSign +1 or -1 picks the side the middle joint bends.
    void reach(Pose& pose, const std::string& upper, const std::string& lower, Vec reach,
               Vec target, double bendSign) const;

  private:
    struct Part {
        std::string name;
        int parent;
        Vec joint;
        int depth;
        PartPainter paint;
    };
    int find(const std::string& name) const;
    void transform(const Pose& pose, int part, cairo_matrix_t& m) const;

    std::vector<Part> parts_;
};

}  // namespace picgen
