// MyButton: a labelled button drawn from a three-frame art class (frame 1 normal, 2 pointer over,
// 3 pressed; "_BackgroundButtonForm_1" unless replaced), with a white label centred on the
// button's origin. The whole button reacts to the pointer as one; callers listen for its click.
// addContent replaces the whole look by an art that handles the pointer itself. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

class MyButton : public qor::Sprite {
public:
    static constexpr const char* DEFAULT_BACKGROUND = "_BackgroundButtonForm_1";
    static constexpr const char* LABEL_FONT = "Arial";
    static constexpr double LABEL_SIZE = 11;
    static constexpr uint32_t LABEL_COLOR = 0xFFFFFF;

    // The default background and an empty label.
    MyButton();

    // Creates the background art stopped at frame 1 under the label (the label is made once).
    void setBackground(const std::string& className);
    // Shows the text, centred on the button's origin.
    void setLabel(const std::string& text);
    // Size the background alone.
    void setWidth(double w) override;
    void setHeight(double h) override;
    // Scales the whole button, label included, to this size.
    void setSize(double w, double h);
    // Replaces background and label by this art, which then takes the pointer itself.
    void addContent(const std::string& className);

    std::shared_ptr<qor::DisplayObjectContainer> content;
    const std::shared_ptr<qor::DisplayObjectContainer>& background() const { return background_; }
    const std::shared_ptr<qor::TextField>& label() const { return label_; }

    const char* kindName() const override { return "MyButton"; }

private:
    void showFrame(int frame);

    std::shared_ptr<qor::DisplayObjectContainer> background_;
    std::string backgroundClass_;
    std::shared_ptr<qor::TextField> label_;
    qor::SubscriptionBag pointerSubs_;
};
