/*
 * Runs the hunt tab as a small switch between the three choice buttons and one board opened from
 * them. A tap on a choice goes through clear(), which takes down what is showing, then adds the
 * new board and arms its back button. The back button and OPEN_HUNT_SELECTION_BOARD both end in
 * showChoices(), but only the event clears first. The party-list factory is shared by all hunt
 * boards.
 */
#include "view/board/HuntBoard.h"

#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/board/ListMonsterBoard.h"
#include "view/board/partyListBoard/PartyListBoard.h"

namespace {

std::shared_ptr<BaseBoard> partyListBoard(const std::string& scope) { return std::make_shared<PartyListBoard>(scope); }

// A function-local static is built on first use, so the default is in place however early a caller
// installs another factory.
HuntBoard::PartyListFactory& installedFactory() {
    static HuntBoard::PartyListFactory factory = partyListBoard;
    return factory;
}

}  // namespace

HuntBoard::PartyListFactory HuntBoard::setPartyListFactory(PartyListFactory factory) {
    PartyListFactory previous = std::move(installedFactory());
    // The move above leaves the stored function in an unspecified state, so it is assigned again
    // at once, with the default standing in for an empty argument.
    installedFactory() = factory ? std::move(factory) : PartyListFactory(partyListBoard);
    return previous;
}

HuntBoard::HuntBoard() {
    setName("huntBoard");
    addContent(ART_CLASS);
    armChoices();
    // Raw this: the subscription is a member and ends when the board leaves the stage.
    openSub_ = mainData.subscribe(OPEN_HUNT_SELECTION_BOARD, [this](qor::Event&) {
        clear();
        showChoices();
    });
}

HuntBoard::~HuntBoard() = default;

bool HuntBoard::choicesShown() const { return content && content->parent() == this; }

void HuntBoard::armChoices() {
    // The old subscriptions go first, so arming twice still gives one call per tap.
    choiceSubs_.clear();
    auto arm = [this](const char* part, std::function<void()> choose) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            choiceSubs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                                    [choose = std::move(choose)](qor::Event&) { choose(); });
        }
    };
    arm("huntMonsterBtn", [this] { onHuntMonster(); });
    arm("privatePartyBtn", [this] { onPartyList(PRIVATE_SCOPE); });
    arm("publicPartyBtn", [this] { onPartyList(PUBLIC_SCOPE); });
}

void HuntBoard::showChoices() {
    if (!content) return;
    addChild(content);  // on top of a board left underneath
    armChoices();
}

void HuntBoard::clear() {
    // After a choice the art is off this board, though content still holds it for the next
    // showChoices(); removeChild runs only while it is a child here.
    if (choicesShown()) {
        choiceSubs_.clear();
        removeChild(content);
    }
    backSub_.reset();
    if (partyList_) {
        partyList_->removeFromParent();
        partyList_.reset();
    }
    if (monsterList_) {
        monsterList_->removeFromParent();
        monsterList_.reset();
    }
}

void HuntBoard::armBack(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* part,
                        const char* className) {
    if (auto back = ArtLibrary::part<qor::DisplayObject>(art, part, className)) {
        backSub_ = back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { showChoices(); });
    }
}

void HuntBoard::onHuntMonster() {
    clear();
    monsterList_ = std::make_shared<ListMonsterBoard>();
    addChild(monsterList_);
    armBack(monsterList_->content, "joinHuntingPartyBtn", ListMonsterBoard::ART_CLASS);
}

void HuntBoard::onPartyList(const std::string& scope) {
    const PartyListFactory& factory = installedFactory();
    if (!factory) {
        qor::logWarn(
            "HuntBoard: no party-list board is installed in this build; the hunt choices stay "
            "(install one with HuntBoard::setPartyListFactory)");
        return;
    }
    // Clearing waits until a factory is known to exist, so the early return above leaves the
    // choices on screen and armed.
    clear();
    partyList_ = factory(scope);
    if (!partyList_) return;
    addChild(partyList_);
    armBack(partyList_->content, PARTY_LIST_BACK, "_PartyListBoard");
}

void HuntBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    // openSub_ is made only in the constructor, so a board that has left the stage no longer
    // answers OPEN_HUNT_SELECTION_BOARD, even if it is added again.
    openSub_.reset();
    choiceSubs_.clear();
    backSub_.reset();
}
