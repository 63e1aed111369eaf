// BaseScreen: the base of every full screen and board: its art created by class name (`content`),
// the model store, and a uniform teardown (`destroy`, `kill`). When the screen leaves the displayed
// tree, onScreenRemovedFromStage runs once; subclasses release their subscriptions and timers
// there. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"

class MainData;

class BaseScreen : public qor::Sprite {
public:
    static constexpr const char* ON_MIDDLE_SCREEN_CLOSE = "onMiddleScreenClose";

    BaseScreen();
    ~BaseScreen() override;

    // The screen's art instance (null until addContent); its parts are reached by instance name.
    std::shared_ptr<qor::DisplayObjectContainer> content;

    // Takes the screen down: for a screen, kill.
    virtual void destroy();
    // Removes content from the screen, then the screen from its parent.
    virtual void kill();
    virtual bool screenDataLoaded() const { return screenDataLoaded_; }
    virtual void setScreenDataLoaded(bool loaded) { screenDataLoaded_ = loaded; }
    // A plain reference to a view; not owned.
    virtual std::shared_ptr<qor::DisplayObject> screenParent() const { return screenParent_.lock(); }
    virtual void setScreenParent(const std::shared_ptr<qor::DisplayObject>& view) { screenParent_ = view; }

    const char* kindName() const override { return "BaseScreen"; }

protected:
    // Runs once, when the screen first leaves the displayed tree. The base stops listening for that
    // notice; overrides call the base first and then release what they hold.
    virtual void onScreenRemovedFromStage();
    // Creates the art class by name, keeps it as content and adds it as a child. Called once, from
    // the subclass's constructor. A missing class gives an empty container (logged).
    virtual void addContent(const std::string& className);
    // Asks the home screen to close every open feature screen.
    void close();

    MainData& mainData;

private:
    qor::Subscription removedSub_;
    std::weak_ptr<qor::DisplayObject> screenParent_;
    bool screenDataLoaded_ = false;
};
