// BaseWindow: the base of every pop-up. Invisible from creation until the window layer opens it;
// opens and closes with one of three effects, and raises "closeComplete" once it has left the
// layer. A closed window is not opened again. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace qor {
class Tween;
}
class MainData;

class BaseWindow : public qor::Sprite {
public:
    static constexpr const char* NO_EFFECT = "noEffect";
    static constexpr const char* MIDDLE_EFFECT = "middleEffect";
    static constexpr const char* LEFT_EFFECT = "leftEffect";
    static constexpr const char* CLOSE_COMPLETE = "closeComplete";
    static constexpr double OPENING_TIME = 0.5;  // seconds
    static constexpr double CLOSING_TIME = 0.2;

    BaseWindow();
    ~BaseWindow() override;

    // The window's art, drawn around the window's origin (null until addContent).
    std::shared_ptr<qor::DisplayObjectContainer> content;

    // Creates the art class by name and shows it as content; a missing class gives an empty
    // container (logged).
    virtual void addContent(const std::string& className);
    // Takes the window down with the effect (called by the window itself or by the layer).
    // A second close does nothing, except that "noEffect" ends a shrinking close at once.
    virtual void close(const std::string& effect = NO_EFFECT);
    // The end of an animated close: drops content and tweens, takes the window out of its parent
    // and raises "closeComplete".
    virtual void closeComplete();
    // Shows the window with the effect (called by the layer).
    virtual void open(const std::string& effect = NO_EFFECT);

    bool isClosed() const { return closed_; }
    double openingTime() const { return openingTime_; }
    double closingTime() const { return closingTime_; }

    const char* kindName() const override { return "BaseWindow"; }

protected:
    MainData& mainData;

private:
    void leaveAndAnnounce();

    std::shared_ptr<qor::Tween> tween_;
    double openingTime_ = OPENING_TIME;
    double closingTime_ = CLOSING_TIME;
    bool closed_ = false;
};
