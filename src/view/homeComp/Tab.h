// Tab: the frame of the chat panel: the top view of its art "_Tab" (title "lbTxt", "titleBar",
// "background" and the one-line announcement ticker "annoucementTxt" seen through the band
// "maskView"), and the opaque body box below it whose height eases to the panel's. The ticker
// (Ticker) moves TICKER_STEP units left on every displayed frame and starts again at the band's
// right edge once the whole text has left the band. The art's "smallChatContainer" is the viewport
// the panel's 2-line view uses. Owns its art, the body box, the ticker and the height tween. Main
// thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/Ticker.h"

namespace qor {
class Tween;
}

class Tab : public qor::Sprite {
public:
    static constexpr const char* ART_CLASS = "_Tab";
    static constexpr double BODY_Y = 25;
    static constexpr double TICKER_STEP = Ticker::STEP;
    static constexpr int64_t EASE_MS = 500;
    static constexpr uint32_t BODY_COLOUR = 0x333333;

    Tab();
    ~Tab() override;

    // Stretches the art to width; the body box is 2 units narrower.
    void setWPannel(double width);
    // Eases the body box to the height (cut to a whole number) over EASE_MS.
    void setHPannel(double height);
    double bodyHeight() const { return bodyHeight_; }
    double bodyWidth() const { return bodyWidth_; }

    void hideTopView();
    // Shows the top view with an empty, still ticker at the band's right edge.
    void showTopView();
    void setAnnoucement(const std::string& text);
    void stopRunAnnouncement();

    bool isRunning() const { return ticker_ && ticker_->isRunning(); }
    std::string announcement() const;
    // The ticker's left edge, in the frame's units.
    double tickerX() const;
    // The band's left and right edges.
    double maskLeft() const;
    double maskRight() const;
    bool topViewVisible() const { return topVisible_; }

    std::shared_ptr<qor::DisplayObjectContainer> content;
    std::shared_ptr<qor::DisplayObjectContainer> smallChatContainer;
    const std::shared_ptr<qor::Sprite>& body() const { return body_; }

    const char* kindName() const override { return "Tab"; }

private:
    void drawBody();

    std::shared_ptr<qor::DisplayObject> title_;
    std::shared_ptr<qor::DisplayObject> titleBar_;
    std::shared_ptr<qor::DisplayObject> background_;
    std::shared_ptr<qor::DisplayObject> mask_;
    std::shared_ptr<qor::TextField> tickerText_;
    std::unique_ptr<Ticker> ticker_;
    std::shared_ptr<qor::Sprite> body_;
    std::shared_ptr<qor::Tween> ease_;
    double bodyHeight_ = 0;
    double bodyWidth_ = 0;
    bool topVisible_ = true;
};
