// StageDriver: drives a stage the way a player would, for scripts and end-to-end tests: finds a
// display object by a path of instance names from the stage ("a.b.c", "*" for any depth), taps
// it through the real pointer path (refusing when something else covers it), types into the
// focused field and presses named keys. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qor {

class DisplayObject;
class Stage;

class StageDriver {
  public:
    explicit StageDriver(Stage& stage) : stage_(stage) {}

    // The object at path, or null.
    std::shared_ptr<DisplayObject> find(const std::string& path) const;
    // Found, on the stage, and visible with every ancestor.
    bool shown(const std::string& path) const;
    static bool isShown(const DisplayObject& object);

    // Presses and releases the pointer at the centre of the object. False, with the reason, when
    // it is not shown or another object would take the press.
    bool tap(const std::string& path, std::string& error);
    // Presses at the centre of the object, drags the pointer by (dx, dy) in ten even moves and
    // releases it there: a finger's swipe. False, with the reason, as for tap.
    bool swipe(const std::string& path, double dx, double dy, std::string& error);
    // Types text into the focused field.
    void type(const std::string& text);
    // Presses and releases a named key (enter, tab, backspace, escape, space, delete, left, right,
    // up, down, home, end). False for an unknown name.
    bool key(const std::string& name, std::string& error);
    static std::optional<uint32_t> keyCode(const std::string& name);

    Stage& stage() { return stage_; }

  private:
    // The centre of the object at path when a press there reaches it; false with the reason.
    bool pressPoint(const std::string& path, double& x, double& y, std::string& error) const;

    Stage& stage_;
};

}  // namespace qor
