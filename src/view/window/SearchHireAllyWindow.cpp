/*
 * Offers two searches: the cost search only raises an event, while the name search goes out
 * through requests_ and is answered by a store update. An outstanding name search is marked twice.
 * awaiting_ belongs to one window and decides whether it reacts to the update; the claim count is
 * shared by these windows and outlives them. The window only adds claims, and takeClaim() and
 * clearClaims() remove them. Leaving the stage ends the wait but keeps the claim.
 */
#include "view/window/SearchHireAllyWindow.h"

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HireRequests.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

// Gives a reference to the one shared count, so that callers can change it in place. There is no
// lock, which is why it belongs to the main thread.
int& claims() {
    static int count = 0;
    return count;
}

std::shared_ptr<qor::TextField> inputField(const std::shared_ptr<qor::DisplayObjectContainer>& content,
                                           const char* part, int maxChars) {
    auto field = ArtLibrary::part<qor::TextField>(content, part, SearchHireAllyWindow::ART_CLASS);
    // A missing part gives null, so users of the two fields check before reading them.
    if (!field) return nullptr;
    field->setType(qor::TextFieldType::Input);
    field->setMaxChars(maxChars);
    field->setText("");
    return field;
}

}  // namespace

int SearchHireAllyWindow::claimedSearches() { return claims(); }

bool SearchHireAllyWindow::takeClaim() {
    // Keeps the count from going below zero when a reply arrives that no window asked for.
    if (claims() <= 0) return false;
    --claims();
    return true;
}

void SearchHireAllyWindow::clearClaims() { claims() = 0; }

// A null argument is replaced here, so onSearchByName() can use requests_ without a check.
SearchHireAllyWindow::SearchHireAllyWindow(std::shared_ptr<HireRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<HireRequests>()) {
    setName("searchHireAllyWindow");
    addContent(ART_CLASS);
    dragonBallNumber = inputField(content, "dragonBallNumber", COST_MAX_CHARS);
    // The cost is a number of dragon balls: nothing else can be typed or pasted.
    if (dragonBallNumber) dragonBallNumber->setRestrict(std::string("0-9"));
    allyName = inputField(content, "allyName", NAME_MAX_CHARS);
    // Raw this: the subscriptions are members, ended when the window leaves the stage.
    auto onClick = [this](const char* part, void (SearchHireAllyWindow::*fn)()) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            // fn is captured by value because the parameters of onClick are gone by the time a
            // click arrives.
            subs_ += button->addEventListener(qor::MouseEvent::CLICK, [this, fn](qor::Event&) { (this->*fn)(); });
        }
    };
    onClick("searchByDragonBallButton", &SearchHireAllyWindow::onSearchByDragonBall);
    onClick("searchByNameButton", &SearchHireAllyWindow::onSearchByName);
    onClick("closeButton", &SearchHireAllyWindow::onClose);
    storeSub_ = mainData.subscribe(MainData::UPDATE_SEARCH_PLAYER_DATA, [this](qor::Event&) { onUpdateSearchPlayerData(); });
    subs_ += addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        // The removal of another object, such as a child, must not end this window's wait.
        if (!de || de->target() != this) return;
        storeSub_.reset();
        awaiting_ = false;
    });
}

SearchHireAllyWindow::~SearchHireAllyWindow() = default;

void SearchHireAllyWindow::onSearchByDragonBall() {
    if (isClosed()) return;
    // The opener closes the window; stay alive until the handler returns.
    auto self = shared_from_this();
    qor::DisplayEvent e(SEARCH_BY_DRAGON_BALL);
    dispatchEvent(e);
}

void SearchHireAllyWindow::onSearchByName() {
    // Once the store subscription has ended the window could not hear a reply, so it sends nothing
    // and takes no claim.
    if (isClosed() || !storeSub_.active()) return;
    // Sent as typed: an empty field searches for blanks, which the server answers "not found".
    const std::string name = allyName ? allyName->text() : std::string();
    // Both marks are set before the request goes out, so that a reply arriving during the call
    // already finds them.
    awaiting_ = true;
    ++claims();
    requests_->searchAllyByName(name);
}

void SearchHireAllyWindow::onClose() {
    auto self = shared_from_this();
    close(NO_EFFECT);
}

void SearchHireAllyWindow::onUpdateSearchPlayerData() {
    if (!awaiting_) return;
    // Cleared before the reply is handled: one search reacts to one update, and a listener may
    // start the next search from inside the event.
    awaiting_ = false;
    auto reply = mainData.searchPlayerData();
    // Without a reply the code stays empty and matches neither "0" nor "9". The "0" branch can
    // therefore use reply without a null check.
    const std::string respond = reply ? QORLogic::removeWhiteSpace(reply->textOr("respond")) : std::string();
    auto windows = WindowLayer::getInstance();
    if (respond == "0") {
        // Starts from an empty map so that nothing of an earlier result remains, and is filled
        // before the event so that listeners can read it.
        playerObject = FieldMap();
        playerObject.set("realmPlayerID", QORLogic::removeWhiteSpace(reply->textOr("opponentID")));
        auto self = shared_from_this();
        qor::DisplayEvent e(SEARCH_BY_NAME);
        dispatchEvent(e);
        return;
    }
    if (respond == "9") {
        windows->openAlertWindow(WindowText::get("alertWindow", PLAYER_NOT_FOUND_KEY, PLAYER_NOT_FOUND));
        return;
    }
    if (!HomeBattleLink::isCode(respond)) {
        // A lost or unreadable reply is no failed search: the connection notice says what happened.
        windows->openAlertWindow(
            WindowText::get("alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER));
        return;
    }
    windows->openAlertWindow(SEARCH_FAILED + respond);
}
