// DisplayObjectContainer: ordered children held strongly, found by index, instance name or a
// path of names ("a.b.c", "*" for any depth). Raises "added" and, once per object, "addedToStage"
// and "removedFromStage" as subtrees join or leave a stage. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qor {

class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Adds child on top (moving it from any other parent first). Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // Adds at index (clamped to 0..numChildren).
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removes child if it is one of ours; returns it (null when it was not a child).
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) {
        return removeChild(child.get());
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children in [begin, end] (end -1 = the last one).
    void removeChildren(int begin = 0, int end = -1);
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for this object itself and for every descendant.
    bool contains(const DisplayObject* obj) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // First child with this instance name, or null.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // Follows names joined by "."; "*" matches any depth of descendants. Null when missing.
    std::shared_ptr<DisplayObject> findByPath(std::string_view path) const;
    // Like findByPath, but logs the missing path and this object when nothing is found.
    std::shared_ptr<DisplayObject> requireByPath(std::string_view path) const;
    template <typename T>
    std::shared_ptr<T> findAs(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(findByPath(path));
    }
    // Checked typed lookup: logs when the path is missing or the object is not a T.
    template <typename T>
    std::shared_ptr<T> requireAs(std::string_view path) const {
        auto found = requireByPath(path);
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (found && !typed) logWrongKind(path, found.get());
        return typed;
    }

    // Whether children can be pointer targets; when false this container takes their hits.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    const char* kindName() const override { return "DisplayObjectContainer"; }
    bool isContainer() const override { return true; }
    Rectangle boundsUnder(const Matrix& m) const override;
    HitResult hitSearch(const Point& parentPoint, const Point& stagePoint) override;

  protected:
    // Hit search over the children and own content at a point in this object's content space.
    HitResult hitSearchLocal(const Point& local, const Point& stagePoint);

  private:
    void logWrongKind(std::string_view path, const DisplayObject* found) const;
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

// Raises "addedToStage" once on each object of the subtree that is now on stage, top down.
void notifyAddedToStage(DisplayObject& root);
// Raises "removedFromStage" once on each object of the subtree that counted as on stage.
void notifyRemovedFromStage(DisplayObject& root);

}  // namespace qor
