/*
 * Assembles the chat panel's frame from its art and draws the body box in code. A new width is
 * drawn at once, while a new height runs through a tween that writes bodyHeight_ and redraws at
 * each step. Announcements are scrolled by a Ticker, which is stopped whenever the text is
 * replaced or the top view is shown or hidden.
 */
#include "view/homeComp/Tab.h"

#include <cmath>

#include "platform/display/DisplayEvent.h"
#include "platform/tween/TweenManager.h"
#include "view/ArtLibrary.h"
#include "view/chat/ToggleChatHistoryEvents.h"

Tab::Tab() : body_(std::make_shared<qor::Sprite>()) {
    content = ArtLibrary::create(ART_CLASS, kindName());
    addChild(content);
    title_ = ArtLibrary::part<qor::DisplayObject>(content, "lbTxt", ART_CLASS);
    titleBar_ = ArtLibrary::part<qor::DisplayObject>(content, "titleBar", ART_CLASS);
    background_ = ArtLibrary::part<qor::DisplayObject>(content, "background", ART_CLASS);
    mask_ = ArtLibrary::part<qor::DisplayObject>(content, "maskView", ART_CLASS);
    tickerText_ = ArtLibrary::part<qor::TextField>(content, "annoucementTxt", ART_CLASS);
    smallChatContainer = ArtLibrary::part<qor::DisplayObjectContainer>(content, "smallChatContainer", ART_CLASS);
    // The title may be missing or may not be a text field; the cast then gives null and the loop
    // skips it.
    for (const auto& field : {std::dynamic_pointer_cast<qor::TextField>(title_), tickerText_}) {
        if (!field) continue;
        field->setSelectable(false);
        field->setMouseEnabled(false);
        field->setWordWrap(false);
        field->setMultiline(false);
    }
    if (tickerText_) {
        tickerText_->setAutoSize(qor::TextFieldAutoSize::Left);
        tickerText_->setText("");
    }
    // The band shows only the part of the ticker inside it.
    ticker_ = std::make_unique<Ticker>(tickerText_, mask_);
    body_->setName("bodyBox");
    body_->setY(BODY_Y);
    body_->setMouseEnabled(false);
    // Behind everything the panel puts into the frame, above the art's background.
    addChild(body_);
    bodyWidth_ = content->width() - 2;
    bodyHeight_ = ToggleChatHistoryEvents::SMALL_HEIGHT;
    drawBody();
    ticker_->park();
}

Tab::~Tab() {
    // The tween's callbacks hold a raw pointer to this frame, so it must not run on after the
    // frame is gone.
    if (ease_) ease_->kill();
}

void Tab::setWPannel(double width) {
    // The present width includes the present scale, so it is divided out first: 400 wide at scale
    // 2 is 200 by nature, and asking for 300 then sets scale 1.5. A scale of 0 is read as 1 to
    // avoid dividing by zero.
    const double natural = content->width() / (content->scaleX() == 0 ? 1 : content->scaleX());
    if (natural > 0) content->setScaleX(width / natural);
    bodyWidth_ = width - 2;
    drawBody();
    // A moving ticker is left where it is; only a still one is parked again for the new width.
    if (!isRunning()) ticker_->park();
}

void Tab::setHPannel(double height) {
    const double target = std::trunc(height);
    // An earlier ease would go on writing bodyHeight_ against the new one. The new ease reads the
    // height reached so far, so a change halfway does not jump.
    if (ease_) ease_->kill();
    qor::TweenOptions options;
    options.durationMs = EASE_MS;
    // shared_from_this() throws unless a shared_ptr already owns the frame, so this method cannot
    // be called from the constructor.
    auto weak = std::weak_ptr<void>(shared_from_this());
    // Raw this: the tween has this frame as its owner and calls nothing once it is gone.
    ease_ = qor::TweenManager::main().start(
        weak,
        {qor::TweenTrack::toValue([this] { return bodyHeight_; },
                                  [this](double h) {
                                      bodyHeight_ = h;
                                      drawBody();
                                  },
                                  target, "hPannel")},
        options);
}

void Tab::drawBody() {
    auto& g = body_->graphics();
    g.clear();
    g.beginFill(BODY_COLOUR, 1);
    // Starting at x 1 with a width 2 less than the frame leaves one unit free on each side: a
    // frame of 300 has its body from 1 to 299. Widths or heights below 0 are drawn as 0.
    g.drawRect(1, 0, std::max(0.0, bodyWidth_), std::max(0.0, bodyHeight_));
    g.endFill();
}

void Tab::hideTopView() {
    topVisible_ = false;
    for (const auto& part : {title_, titleBar_, background_, std::static_pointer_cast<qor::DisplayObject>(tickerText_)}) {
        if (part) part->setVisible(false);
    }
    // The ticker stops but its text stays, so announcement() still returns it until showTopView
    // clears it or a new one is set.
    stopRunAnnouncement();
}

void Tab::showTopView() {
    topVisible_ = true;
    for (const auto& part : {title_, titleBar_, background_, std::static_pointer_cast<qor::DisplayObject>(tickerText_)}) {
        if (part) part->setVisible(true);
    }
    stopRunAnnouncement();
    if (tickerText_) tickerText_->setText("");
}

void Tab::stopRunAnnouncement() { ticker_->stop(); }

void Tab::setAnnoucement(const std::string& text) {
    // Stopped before the text changes, so a new announcement does not carry on the old one's run.
    // An empty text leaves the ticker stopped.
    stopRunAnnouncement();
    if (!tickerText_) return;
    // Plain text: the server's words are shown as written.
    tickerText_->setText(text);
    if (!text.empty()) ticker_->run();
}

std::string Tab::announcement() const { return tickerText_ ? tickerText_->text() : std::string(); }

double Tab::tickerX() const { return ticker_->textX(); }

double Tab::maskLeft() const { return ticker_->bandLeft(); }

double Tab::maskRight() const { return ticker_->bandRight(); }
