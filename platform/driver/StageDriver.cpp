/*
 * Turns paths and key names into input calls on the stage. tap() and swipe() both go through
 * pressPoint(), which finds the object, requires it to be shown and asks the stage what a press at
 * its centre would hit; no pointer event is sent unless that check passes. type() and key() skip
 * all this and hand their input straight to the stage.
 */
#include "platform/driver/StageDriver.h"

#include <algorithm>
#include <cctype>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

namespace qor {

std::shared_ptr<DisplayObject> StageDriver::find(const std::string& path) const {
    return stage_.findByPath(path);
}

bool StageDriver::isShown(const DisplayObject& object) {
    if (!object.onStage()) return false;
    // One hidden or fully transparent ancestor is enough to hide the object, whatever its own
    // flags say.
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible() || o->alpha() <= 0) return false;
    }
    return true;
}

bool StageDriver::shown(const std::string& path) const {
    auto object = find(path);
    return object && isShown(*object);
}

// x and y are in stage coordinates: bounds with x 100 and width 40 give 120. They are already
// filled in when the covered check fails, so use them only after true.
bool StageDriver::pressPoint(const std::string& path, double& x, double& y, std::string& error) const {
    auto object = find(path);
    if (!object) {
        error = "no object at '" + path + "'";
        return false;
    }
    if (!isShown(*object)) {
        error = "'" + path + "' is hidden";
        return false;
    }
    const Rectangle bounds = object->getBounds(&stage_);
    x = bounds.x + bounds.width / 2;
    y = bounds.y + bounds.height / 2;
    DisplayObject* target = stage_.hitTarget(x, y);
    bool inside = false;
    // Climbing from the hit target accepts the object itself and any descendant of it, such as a
    // label on a button.
    for (DisplayObject* o = target; o; o = o->parent()) {
        if (o == object.get()) inside = true;
    }
    // A target above the object (a non-interactive part's interactive ancestor, or a button that
    // keeps its children from the pointer) also counts; the stage itself does not.
    if (!inside && target && target != &stage_ && target->isContainer())
        inside = static_cast<DisplayObjectContainer*>(target)->contains(object.get());
    if (!inside) {
        error = "'" + path + "' is covered by " + (target ? target->describe() : std::string("nothing"));
        return false;
    }
    return true;
}

bool StageDriver::tap(const std::string& path, std::string& error) {
    double x = 0, y = 0;
    if (!pressPoint(path, x, y, error)) return false;
    stage_.pointerMove(x, y);
    stage_.pointerDown(x, y);
    stage_.pointerUp(x, y);
    return true;
}

bool StageDriver::swipe(const std::string& path, double dx, double dy, std::string& error) {
    double x = 0, y = 0;
    if (!pressPoint(path, x, y, error)) return false;
    constexpr int MOVES = 10;
    stage_.pointerMove(x, y);
    stage_.pointerDown(x, y);
    // With dx 100 the moves land at x + 10, x + 20 and so on up to x + 100, where the pointer is
    // then released. Only the starting point was checked by pressPoint().
    for (int i = 1; i <= MOVES; ++i) stage_.pointerMove(x + dx * i / MOVES, y + dy * i / MOVES);
    stage_.pointerUp(x + dx, y + dy);
    return true;
}

void StageDriver::type(const std::string& text) { stage_.textInput(text); }

std::optional<uint32_t> StageDriver::keyCode(const std::string& name) {
    std::string n = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    if (n == "enter" || n == "return") return Keyboard::ENTER;
    if (n == "tab") return Keyboard::TAB;
    if (n == "backspace") return Keyboard::BACKSPACE;
    if (n == "escape" || n == "esc") return Keyboard::ESCAPE;
    if (n == "space") return Keyboard::SPACE;
    if (n == "delete") return Keyboard::DELETE;
    if (n == "left") return Keyboard::LEFT;
    if (n == "right") return Keyboard::RIGHT;
    if (n == "up") return Keyboard::UP;
    if (n == "down") return Keyboard::DOWN;
    if (n == "home") return Keyboard::HOME;
    if (n == "end") return Keyboard::END;
    return std::nullopt;
}

bool StageDriver::key(const std::string& name, std::string& error) {
    auto code = keyCode(name);
    if (!code) {
        error = "unknown key '" + name + "'";
        return false;
    }
    // Enter and space carry their character codes, 13 and 32; the other named keys send 0.
    const uint32_t charCode = *code == Keyboard::ENTER ? 13 : (*code == Keyboard::SPACE ? 32 : 0);
    stage_.keyDown(*code, charCode);
    stage_.keyUp(*code, charCode);
    return true;
}

}  // namespace qor
