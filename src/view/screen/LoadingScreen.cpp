/*
 * Runs a loading bar with a splash and then a sign-in form on one piece of art. The bar follows
 * the store's UPDATE_LOADING events. Reaching the stage either plays the splash, whose end raises
 * SHOW_SPLASHING_COMPLETE, or brings in the form at once, depending on a flag set beforehand. The
 * form's inputs and buttons are wired only after the art has played to its last frame. Waits are
 * subscriptions held as members, and leaving the stage ends the loading, splash, form and button
 * ones.
 */
#include "view/screen/LoadingScreen.h"

#include <cmath>
#include <string_view>
#include <pugixml.hpp>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "event/LoadingEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/init/LoadingData.h"
#include "platform/data/Xml.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/window/WindowLayer.h"

namespace {

// Without a start-up document this gives a null node, on which pugixml lookups yield empty
// results, so callers need no check of their own. The node does not own the document; use it only
// while the store keeps the document.
pugi::xml_node initRoot() {
    auto doc = MainData::getInstance().init();
    return doc ? doc->document_element() : pugi::xml_node();
}

// std::stod reads a leading number and ignores what follows, so "12 kb" gives 12. Empty or
// non-numeric text and values out of range throw, and count as 0.
double numberOf(const std::string& text) {
    try {
        return std::stod(text);
    } catch (...) {
        return 0;
    }
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiAlnum(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9'); }

// The characters a mailbox name may hold without quoting.
bool isLocalChar(char c) {
    static constexpr std::string_view extra = "!#$%&'*+/=?^_`{|}~-.";
    return isAsciiAlnum(c) || extra.find(c) != std::string_view::npos;
}

// Dot-separated words without an empty one, and not starting or ending with a dot.
bool isLocalPart(std::string_view local) {
    constexpr size_t kLongest = 64;
    if (local.empty() || local.size() > kLongest || local.front() == '.' || local.back() == '.') return false;
    if (local.find("..") != std::string_view::npos) return false;
    for (char c : local)
        if (!isLocalChar(c)) return false;
    return true;
}

// A host label: letters, digits and inner hyphens.
bool isLabel(std::string_view label) {
    constexpr size_t kLongest = 63;
    if (label.empty() || label.size() > kLongest || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!isAsciiAlnum(c) && c != '-') return false;
    return true;
}

// A top-level name: two or more letters, or an encoded international name ("xn--...").
bool isTopLevel(std::string_view label) {
    // The encoded form may hold digits and hyphens, so it is checked as a plain label. A bare
    // "xn--" is too short for this branch and fails the letters-only loop below.
    if (label.size() > 4 && label.substr(0, 4) == "xn--") return isLabel(label);
    if (label.size() < 2) return false;
    for (char c : label)
        if (!isAsciiLetter(c)) return false;
    return true;
}

// A host of at least two labels, the last one a top-level name.
bool isDomain(std::string_view domain) {
    constexpr size_t kLongest = 253;
    if (domain.empty() || domain.size() > kLongest) return false;
    size_t labels = 0;
    size_t pos = 0;
    // Walks the labels from left to right. For "a.b.com", "a" and "b" go through isLabel and "com"
    // ends the loop as label 3, checked by isTopLevel. "com" alone fails with one label, and
    // "a..com" fails on its empty label.
    while (true) {
        const size_t dot = domain.find('.', pos);
        const std::string_view label = domain.substr(pos, dot == std::string_view::npos ? domain.npos : dot - pos);
        ++labels;
        if (dot == std::string_view::npos) return labels >= 2 && isTopLevel(label);
        if (!isLabel(label)) return false;
        pos = dot + 1;
    }
}

}  // namespace

LoadingScreen::LoadingScreen() {
    addContent(ART_CLASS);
    clip_ = std::dynamic_pointer_cast<qor::MovieClip>(content);
    if (clip_) clip_->gotoAndStop(1);
    auto bar = ArtLibrary::part<qor::DisplayObjectContainer>(content, "loadingBar", ART_CLASS);
    if (bar) fill_ = ArtLibrary::part<qor::DisplayObject>(bar, "child", ART_CLASS);
    // The full width is kept because showPercent works out each position from it.
    if (fill_) fillWidth_ = fill_->width();
    if (bar) {
        // The bar shows its fill only inside itself: a fill moved left for a low percentage is cut off.
        const qor::Rectangle bounds = bar->getBounds(bar.get());
        bar->setScrollRect(bounds);
        // The scroll rectangle starts at the bounds' corner, so the bar is moved by the same
        // offset to keep the art where it was drawn.
        bar->setPosition(bar->x() + bounds.x, bar->y() + bounds.y);
    }
    percent_ = ArtLibrary::part<qor::TextField>(content, "percent", ART_CLASS);
    splashing_ = ArtLibrary::part<qor::MovieClip>(content, "splashing", ART_CLASS);
    if (splashing_) {
        splashing_->stop();
        splashing_->setVisible(false);
    }

    // Raw this: the subscriptions are members and end with the screen.
    loadingSub_ = mainData.loadingData()->subscribeAs<LoadingEvent>(LoadingData::UPDATE_LOADING,
                                                                    [this](LoadingEvent& e) {
                                                                        if (const int* p = e.dataAs<int>())
                                                                            showPercent(*p);
                                                                    });
    // Shows a first value right away; later ones come from the subscription above.
    showPercent(startingPercent());
    addedSub_ = addEventListener(qor::DisplayEvent::ADDED_TO_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // Only the screen's own arrival counts; the same event with another object as its target
        // is ignored.
        if (de && de->target() == this) onAddedToStage();
    });
}

LoadingScreen::~LoadingScreen() = default;

int LoadingScreen::startingPercent() {
    const pugi::xml_node root = initRoot();
    const double phom = numberOf(qor::Xml::childText(root, "phomSize", "0"));
    const double size = numberOf(qor::Xml::child(root, "swfList").attribute("size").value());
    // Written as a negated comparison so that a NaN sum also gives 0, as does a sum of 0, which
    // would otherwise be a division by zero. With phomSize 30 and size 90 the result is 100 * 30 /
    // 120 = 25.
    if (!(phom + size > 0)) return 0;
    return static_cast<int>(std::lround(100 * phom / (phom + size)));
}

void LoadingScreen::showPercent(int percent) {
    const int p = percent > 100 ? 100 : percent;
    // The fill slides instead of being scaled. With a width of 200, 25 percent puts it at 50 - 200
    // = -150, leaving 50 visible inside the bar, and 100 percent puts it at 0.
    if (fill_) fill_->setX(fillWidth_ * p / 100 - fillWidth_);
    if (percent_) percent_->setText(std::to_string(p) + "%");
}

void LoadingScreen::onAddedToStage() {
    // One-shot: a later return to the stage starts neither the splash nor the form. The login-box
    // flag must therefore be set before the screen is first added.
    addedSub_.reset();
    if (isShowLoginBox_) {
        onChangeToLoginScreen();
    } else {
        showSplashing();
    }
}

void LoadingScreen::showSplashing() {
    if (!splashing_) {
        // Without a splash clip there is nothing to wait for.
        mainData.raise(SHOW_SPLASHING_COMPLETE);
        return;
    }
    splashing_->setVisible(true);
    splashing_->gotoAndPlay(1);
    splashSub_ = splashing_->addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) {
        if (splashing_->currentFrame() >= splashing_->totalFrames()) removeSplashing();
    });
}

void LoadingScreen::removeSplashing() {
    // An active subscription means that the splash is running. Dropping it before the raise makes
    // a second call, even one from a listener of the event, return here, so one splash reports its
    // end once.
    if (!splashSub_.active()) return;
    splashSub_.reset();
    if (splashing_) {
        splashing_->stop();
        splashing_->setVisible(false);
    }
    mainData.raise(SHOW_SPLASHING_COMPLETE);
}

void LoadingScreen::onChangeToLoginScreen() {
    // The form is brought in once; further calls do nothing, also while the art is still playing.
    if (formRequested_) return;
    formRequested_ = true;
    // Art with a single frame has no transition to wait for, so the form is set up immediately.
    if (!clip_ || clip_->totalFrames() < 2) {
        onFormIn();
        return;
    }
    clip_->gotoAndPlay(2);
    formSub_ = clip_->addEventListener(qor::DisplayEvent::ENTER_FRAME, [this](qor::Event&) {
        if (clip_->currentFrame() < clip_->totalFrames()) return;
        clip_->stop();
        formSub_.reset();
        onFormIn();
    });
}

// Looks up the parts and wires them up once the transition is over. Parts that the art lacks are
// skipped for the buttons, and onSignInClick checks the input fields again.
void LoadingScreen::onFormIn() {
    auto signIn = ArtLibrary::part<qor::DisplayObject>(content, "signinBtn", ART_CLASS);
    auto createNew = ArtLibrary::part<qor::DisplayObject>(content, "createNewBtn", ART_CLASS);
    if (signIn)
        buttonSubs_ +=
            signIn->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onSignInClick(); });
    if (createNew) {
        buttonSubs_ +=
            createNew->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCreateNewClick(); });
    }

    const std::string cookieName = QORLogic::removeWhiteSpace(qor::Xml::childText(initRoot(), "cookieName"));
    const QORLogic::SavedInformation saved = QORLogic::getSavedInformation(cookieName);
    const Text fbEmail = mainData.fbEmail();

    emailInput_ = std::make_shared<TextFocusInput>();
    // An fbEmail held by the store takes precedence over the address saved in the cookie.
    emailInput_->setEmptyText(fbEmail ? *fbEmail : QORLogic::removeWhiteSpace(saved.emailAddress));
    emailInput_->addInputTarget(
        ArtLibrary::part<qor::DisplayObjectContainer>(content, "userEmailInput", ART_CLASS));

    passwordInput_ = std::make_shared<TextFocusInput>();
    passwordInput_->setEmptyText(saved.password);
    passwordInput_->addInputTarget(
        ArtLibrary::part<qor::DisplayObjectContainer>(content, "passwordInput", ART_CLASS));
    if (passwordInput_->inputTxt()) passwordInput_->inputTxt()->setDisplayAsPassword(true);

    emailInput_->reset();
    passwordInput_->reset();
    formShown_ = true;
}

bool LoadingScreen::checkEmailAddInput(const std::string& text) {
    // One "@" between a mailbox name and a host; no blanks, no quoting, plain ASCII.
    const size_t at = text.find('@');
    // Exactly one "@" is accepted. If it stands at index 4, the first 4 characters are the mailbox
    // name and the host begins at index 5. An "@" at either end leaves an empty part, which the
    // helpers refuse.
    if (at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
    const std::string_view whole(text);
    return isLocalPart(whole.substr(0, at)) && isDomain(whole.substr(at + 1));
}

void LoadingScreen::onSignInClick() {
    // The inputs are null until onFormIn has run, and their text fields can be missing.
    if (!emailInput_ || !passwordInput_ || !emailInput_->inputTxt() || !passwordInput_->inputTxt()) return;
    const std::string email = emailInput_->inputTxt()->text();
    if (!checkEmailAddInput(email)) {
        WindowLayer::getInstance()->openAlertWindow(EMAIL_INVALID);
        return;
    }
    SignInInput input{QORLogic::addString(email, EMAIL_WIDTH), passwordInput_->inputTxt()->text()};
    // A missing isFacebook element reads as "0" and so takes the onSignInWeb path; any other value
    // goes to onSignIn.
    const std::string isFacebook =
        QORLogic::removeWhiteSpace(qor::Xml::childText(initRoot(), "isFacebook", "0"));
    // Holds the screen until the command returns, in case the sign-in removes it from the display.
    auto self = weak_from_this().lock();
    GameCommand& command = *MainCommand::getInstance().gameCommand;
    if (isFacebook == "0") {
        command.onSignInWeb(input);
    } else {
        command.onSignIn(input);
    }
}

void LoadingScreen::onCreateNewClick() {
    // The shell removes this screen inside the raise; stay alive until it returns.
    auto self = weak_from_this().lock();
    mainData.raise(ON_CREATE_NEW_CHARACTER);
}

// The handlers capture a raw this, so they end here and a late frame, click or loading event no
// longer reaches a screen that has left the stage.
void LoadingScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    splashSub_.reset();
    formSub_.reset();
    buttonSubs_.clear();
    loadingSub_.reset();
}
