// BaseView: the base of a few widgets that are not screens (the list view's scroll bar): art by
// class name and the model store. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class MainData;

class BaseView : public qor::Sprite {
public:
    BaseView();

    const char* kindName() const override { return "BaseView"; }

protected:
    // Creates the art class by name, keeps it as content and adds it as a child. A missing class
    // gives an empty container (logged).
    virtual void addContent(const std::string& className);

    std::shared_ptr<qor::DisplayObjectContainer> content;
    MainData& mainData;
};
