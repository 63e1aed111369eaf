// DamageTracker: remembers where each object of a stage drew in the last frame (its placement,
// colour transform, revisions and a device-space box that holds every pixel it painted) and, from
// the objects whose revision changed since, finds the rectangles of the target whose pixels may
// differ in the next frame: the old and the new box of whatever changed. Subtrees whose revision
// did not change are not walked. Changes it cannot bound (the first frame, another stage, a new
// stage size, a change of the stage itself) ask for a full redraw. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace qor {

class DisplayObject;
class DisplayObjectContainer;
class Stage;

class DamageTracker {
  public:
    struct Damage {
        // Everything is to be drawn (rects then holds the whole target).
        bool full = true;
        // Whole-pixel rectangles of the target, clipped to it; empty when nothing visible changed.
        std::vector<Rectangle> rects;
    };
    // At most this many rectangles come out of update(); more are merged.
    static constexpr size_t MAX_RECTS = 8;
    // A damage covering more than this share of the target is drawn as a full frame.
    static constexpr double FULL_SHARE = 0.6;

    // Brings the record up to date with the stage drawn onto a target of width x height and
    // tells what changed since the last call.
    Damage update(const Stage& stage, int width, int height);
    // Forgets everything: the next update asks for a full redraw.
    void reset();

    // The box the object painted in the last update, or null when it has no record (it is not
    // drawn, or lies inside an object drawn as one layer).
    const Rectangle* paintedBox(uint64_t uid) const;

    // A box in the space of m holding every pixel the subtree paints when drawn under m: its
    // bounds with the spread of its filters and those of the filtered objects below it, limited
    // by its clip rectangles. Not rounded.
    static Rectangle paintedBounds(const DisplayObject& object, const Matrix& m);

  private:
    struct Record {
        uint64_t parent = 0;
        uint64_t revision = 0;
        uint64_t ownRevision = 0;
        Matrix matrix;
        ColorTransform ct;
        Rectangle clip;  // the clip of its ancestors it was drawn under
        Rectangle box;   // every pixel it painted, whole pixels, within clip
        bool drawn = false;
        bool whole = false;  // drawn as one layer: its children have no records
        std::vector<uint64_t> children;
    };
    // How the mask of a masked object stood when the object was last drawn.
    struct MaskWatch {
        std::weak_ptr<const DisplayObject> mask;
        uint64_t revision = 0;
        Matrix placed;
    };
    struct Placement {
        bool drawn = false;
        Matrix matrix;
        ColorTransform ct;
    };
    static Placement placementOf(const DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCT);

    void rebuild(const Stage& stage, int width, int height);
    void visit(const DisplayObject& o, uint64_t parent, const Matrix& parentM, const ColorTransform& parentCT,
               const Rectangle& clip, std::vector<Rectangle>& damage);
    // Compares the children with the record's; false when their order changed (the caller then
    // takes the container as changed as a whole).
    bool visitChildren(Record& record, uint64_t uid, const DisplayObjectContainer& c, const Rectangle& clip,
                       std::vector<Rectangle>& damage);
    Rectangle build(const DisplayObject& o, uint64_t parent, const Placement& p, const Rectangle& clip);
    void forget(uint64_t uid, uint64_t parent);
    void checkMasks(std::vector<Rectangle>& damage);
    void watchMasks(const DisplayObject& o, std::vector<MaskWatch>& out) const;
    Rectangle childClip(const DisplayObject& o, const Matrix& m, const Rectangle& clip) const;
    Rectangle boxOfChildren(const DisplayObject& o, const Record& r) const;
    Damage finish(std::vector<Rectangle> damage) const;

    std::unordered_map<uint64_t, Record> records_;
    // The masks that decide what an object drawn as one layer shows (its own and those of the
    // masked objects inside it), by the object's id.
    std::unordered_map<uint64_t, std::vector<MaskWatch>> masked_;
    uint64_t stageUid_ = 0;
    Rectangle target_;
};

}  // namespace qor
