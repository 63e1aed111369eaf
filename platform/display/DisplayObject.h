// DisplayObject: the base of everything in the display tree: transform, alpha, visibility, instance
// name, colour transform, filters, clip rectangle, mask, bounds, hit testing, and events that travel
// capture -> target -> bubble. Objects are always held by std::shared_ptr (create them with
// std::make_shared); a container owns its children and the parent link is a plain back-pointer.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace qor {

class DisplayObjectContainer;
class Stage;
class Graphics;

// Result of a pointer hit search: whether anything was hit and which interactive object takes it.
struct HitResult {
    bool hit = false;
    DisplayObject* target = nullptr;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // --- placement ---
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    // Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Width and height of the bounds in the parent's space; setting them changes the scale.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // The instance name by which a container finds this object.
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // --- appearance ---
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct);
    const std::vector<BitmapFilter>& filters() const { return filters_; }
    void setFilters(std::vector<BitmapFilter> f);
    // Clips the object to this rectangle of its own space and shows the rectangle's top-left at the
    // object's origin (scrolling by moving the rectangle).
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r);
    // Only the parts of this object covered by the mask's shape show; the mask itself is not drawn.
    std::shared_ptr<DisplayObject> mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMask() const { return maskUsers_ > 0; }
    // Accepted and ignored: every frame is drawn from the tree.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    // --- pointer ---
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    // Sprites, clips, buttons, text fields and the stage take pointer events; shapes and bitmaps
    // pass their hits to the nearest interactive ancestor.
    virtual bool isInteractive() const { return false; }

    // --- tree ---
    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is shown on, or null when it is not on a stage.
    Stage* stage() const;
    // The topmost ancestor (the stage when on stage).
    DisplayObject* root();
    bool onStage() const { return stage() != nullptr; }
    // Removes this object from its parent, if any.
    void removeFromParent();
    // "name" or the class kind, with the chain of ancestor names, for log lines.
    std::string describe() const;
    virtual const char* kindName() const { return "DisplayObject"; }
    virtual bool isContainer() const { return false; }

    // --- geometry ---
    // Local (content) space to the parent's space, including the clip rectangle's offset.
    Matrix localMatrix() const;
    // Local space to the root's space (the stage's, when on stage).
    Matrix concatenatedMatrix() const;
    // Bounds of this object and its children in targetSpace (null = this object's own space).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    // Whether the stage point (x, y) lies in the bounds, or with shapeFlag on drawn content.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // --- events ---
    // Listens for `type` on this object: in the target and bubbling phases, or with useCapture in
    // the capture phase as the event travels down from the stage. Ends when the handle is destroyed.
    Subscription addEventListener(std::string type, std::function<void(Event&)> fn, bool useCapture = false);
    template <typename E>
    Subscription addEventListenerAs(std::string type, std::function<void(E&)> fn, bool useCapture = false) {
        return addEventListener(
            std::move(type),
            [fn = std::move(fn)](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) fn(*typed);
            },
            useCapture);
    }
    bool hasEventListener(const std::string& type) const;
    // Sends the event through the tree. A DisplayEvent gets capture, target and (when it bubbles)
    // bubbling phases over the path computed once at the start; each object on the path is skipped
    // when it died or (for an event sent to an object on stage) left the stage meanwhile. Other
    // events are raised on this object only.
    void dispatchEvent(Event& event);
    void dispatchEvent(const std::string& type, bool bubbles = false);

    // --- for the renderer, hit testing and subclasses ---
    // Bounds of what this object itself draws (not its children), in its own space.
    virtual Rectangle contentBounds() const { return {}; }
    // Whether this object's own drawing covers the local point.
    virtual bool hitTestContent(const Point& local) const { return contentBounds().containsPoint(local); }
    virtual const Graphics* drawnGraphics() const { return nullptr; }
    // Bounds of the subtree under the transform m (content space to some target space).
    virtual Rectangle boundsUnder(const Matrix& m) const;
    // Searches for the pointer target at the point given in the parent's space.
    virtual HitResult hitSearch(const Point& parentPoint, const Point& stagePoint);
    // Tells the stage (if any) that the picture changed, and counts a change of this object's
    // subtree here and in every ancestor (the renderer keeps filtered layers while it holds).
    void invalidate();
    // A number no other object of this run has; with revision(), the key of cached drawings.
    uint64_t uid() const { return uid_; }
    // Changes whenever this object or anything below it changes how it draws.
    uint64_t revision() const { return revision_; }
    // Changes whenever this object itself changes how it draws: its placement, appearance or own
    // content, not a change below it nor a child added, removed or reordered (the renderer then
    // redraws only where the children changed).
    uint64_t ownRevision() const { return ownRevision_; }
    // Called on a stage frame, before "enterFrame" is raised, on each object on stage that asked
    // for it (setWantsFrameTicks).
    virtual void frameTick() {}
    // Whether the stage has to tick for this object: it wants frameTick or listens for "enterFrame".
    bool needsFrameTicks() const;

  protected:
    // Subclasses that animate on frames (a playing clip) say when they need frameTick calls; the
    // stage only ticks while some object on it needs them.
    void setWantsFrameTicks(bool on);
    // Called by the containers as the object joins or leaves a stage (before listeners hear it).
    virtual void onStageEntered() {}
    virtual void onStageLeft() {}
    HitResult interactiveHit();

  private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend void notifyAddedToStage(DisplayObject& root);
    friend void notifyRemovedFromStage(DisplayObject& root);
    // Counts a change of the list of children: the revision of this object and its ancestors.
    void childrenChanged();
    EventSource& listeners(bool capture);
    bool listensFor(const std::string& type, bool capture) const;
    // Puts this object on its stage's list of objects to tick when it needs ticks.
    void updateFrameTicks();
    void stageFlagChanged(bool on);

    // Set while the object counts as on stage (added/removed raised once); setting it tells the
    // object, so that it joins or leaves the stage's frame ticks as it joins or leaves the stage.
    class StageFlag {
      public:
        explicit StageFlag(DisplayObject& owner) : owner_(owner) {}
        StageFlag& operator=(bool on) {
            if (on != on_) {
                on_ = on;
                owner_.stageFlagChanged(on);
            }
            return *this;
        }
        operator bool() const { return on_; }

      private:
        DisplayObject& owner_;
        bool on_ = false;
    };

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    bool wantsFrameTicks_ = false;
    StageFlag stageFlag_{*this};
    Stage* tickStage_ = nullptr;  // the stage whose tick list holds this object
    int maskUsers_ = 0;
    std::string name_;
    ColorTransform colorTransform_;
    std::vector<BitmapFilter> filters_;
    std::optional<Rectangle> scrollRect_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObjectContainer* parent_ = nullptr;
    uint64_t uid_ = nextUid();
    uint64_t revision_ = 0;
    uint64_t ownRevision_ = 0;
    static uint64_t nextUid();
    std::unique_ptr<EventSource> bubbleListeners_;
    std::unique_ptr<EventSource> captureListeners_;

  protected:
    bool isStageObject_ = false;
};

// Counts the render and hit-test walks in progress; a tree change during one is a debug assertion.
namespace detail {
extern int treeWalks;
struct TreeWalkGuard {
    TreeWalkGuard() { ++treeWalks; }
    ~TreeWalkGuard() { --treeWalks; }
    TreeWalkGuard(const TreeWalkGuard&) = delete;
    TreeWalkGuard& operator=(const TreeWalkGuard&) = delete;
};
}  // namespace detail

}  // namespace qor
