// WindowButton: builds the labelled buttons of the standard windows: a MyButton scaled whole to
// its size, labelled, and put where the art's "<name>Position" marker stands (the marker is then
// hidden). Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"

class MyButton;

class WindowButton {
public:
    WindowButton() = delete;

    static std::shared_ptr<MyButton> place(const std::shared_ptr<qor::DisplayObjectContainer>& art,
                                           const std::string& artClass, const std::string& name, double width,
                                           double height, const std::string& label);
};
