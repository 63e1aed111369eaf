/*
 * Builds the fight summary in one pass inside the constructor: it finds the art's parts, opens the
 * windows the summary data asks for, then makes one row for each summary entry that has a matching
 * character card. The cards come from a list in the model store that is dropped at the end of
 * construction, so the rows cannot be built again from it later. After that the screen only waits
 * for its close button, which works once.
 */
#include "view/screen/SummaryScreen.h"

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/ItemNotice.h"
#include "model/combat/CombatStatusPayload.h"
#include "model/home/HomeData.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/characterInfo/SummaryCharacterInfo.h"
#include "view/window/LevelUpWindow.h"
#include "view/window/WindowLayer.h"

namespace {

double numberOf(const FieldMap& map, const char* key) { return CombatStatusPayload::number(map.textOr(key)); }

}  // namespace

SummaryScreen::SummaryScreen() {
    setName("summaryScreen");
    addContent(ART_CLASS);
    totalPlayer_ = ArtLibrary::part<qor::TextField>(content, "totalPlayer", ART_CLASS);
    // Clears whatever text the art carries; fillRows puts the count in.
    if (totalPlayer_) totalPlayer_->setText("");
    closeButton_ = ArtLibrary::part<qor::DisplayObject>(content, "closeButton", ART_CLASS);
    auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "characterInfoContainer", ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("summaryList");
    if (area) {
        list_->setData(area, 0);
        content->addChild(list_);
    }
    if (closeButton_) {
        // Raw this: the subscription is a member and ends when the screen leaves the stage.
        closeSub_ = closeButton_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCloseClick(); });
    }
    openNotices();
    fillRows();
    // Must stay after fillRows, because cardOf searches this list; reset any earlier, it would
    // leave the screen without rows.
    mainData.otherPlayerInfoArrayInLobby.reset();
}

SummaryScreen::~SummaryScreen() = default;

void SummaryScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    closeSub_.reset();
}

std::string SummaryScreen::totalPlayerText() const { return totalPlayer_ ? totalPlayer_->text() : std::string(); }

void SummaryScreen::openNotices() {
    const auto summary = mainData.fightMonsterSummaryData();
    // The flags arrive as text and count as set only when they read as the number 1.
    if (numberOf(*summary, "levelUp") == 1) {
        const auto home = mainData.homeData();
        const std::string cls = QORLogic::removeWhiteSpace(home->className);
        const int level = static_cast<int>(CombatStatusPayload::number(QORLogic::removeWhiteSpace(home->level)));
        // The window is given the level after the rise, worked out from the home data: a level
        // text of "4" opens it with 5.
        WindowLayer::getInstance()->openWindow(std::make_shared<LevelUpWindow>(cls, level + 1));
    }
    if (numberOf(*summary, "pending") == 1) {
        WindowLayer::getInstance()->openAlertWindow(ItemNotice::alertText(FULL_INVENTORY_KEY));
    }
}

// Returns the first card whose pId, stripped of white space, equals playerId, which the caller has
// already stripped. Held objects that are not a CharacterInfo are passed over, and null means no
// card was found or the list is gone.
std::shared_ptr<CharacterInfo> SummaryScreen::cardOf(const std::string& playerId) {
    const auto& cards = MainData::getInstance().otherPlayerInfoArrayInLobby;
    if (!cards) return nullptr;
    for (const auto& held : *cards) {
        auto card = std::dynamic_pointer_cast<CharacterInfo>(held);
        if (card && QORLogic::removeWhiteSpace(card->pId) == playerId) return card;
    }
    return nullptr;
}

void SummaryScreen::fillRows() {
    const auto summary = mainData.fightMonsterSummaryData();
    const FieldList* entries = summary->list("summary");
    const size_t count = entries ? entries->size() : 0;
    // Counts the entries, not the rows: with four entries and cards for three of them the text
    // shows 4 above three rows. Without a "summary" list it shows 0.
    if (totalPlayer_) totalPlayer_->setText(std::to_string(count));
    if (!entries) return;
    const std::string killer = QORLogic::removeWhiteSpace(mainData.monsterKillerId);
    for (const FieldMap& entry : *entries) {
        const std::string playerId = QORLogic::removeWhiteSpace(entry.textOr("pID"));
        // An empty id never counts as the killer; without that test an entry lacking its pID would
        // match an empty monsterKillerId.
        if (auto card = cardOf(playerId)) addRow(entry, *card, !playerId.empty() && playerId == killer);
        if (list_->container()) list_->updateScroll();
    }
}

void SummaryScreen::addRow(const FieldMap& entry, const CharacterInfo& card, bool killedTheMonster) {
    auto row = std::make_shared<SummaryCharacterInfo>();
    row->setType(card.type());
    row->setCharacterName(card.characterName());
    row->setHelmLoader(card.helmLoader());
    row->setBodyAmourLoader(card.bodyAmourLoader());
    row->setDamageInflict(numberOf(entry, "dI"));
    row->setDamageSustained(numberOf(entry, "dS"));
    row->setAttackNumber(numberOf(entry, "att"));
    row->setCastNumber(numberOf(entry, "cast"));
    row->setSpecialNumber(numberOf(entry, CombatStatusPayload::SPECIALS_ATTRIBUTE));
    // The mark needs a won fight as well as the matching id, so after a lost fight it is hidden on
    // every row.
    if (row->winIcon) row->winIcon->setVisible(mainData.isWinCombat && killedTheMonster);
    // Kept even when the list has no container to show it in, so rows() still reports every row
    // made.
    rows_.push_back(row);
    if (list_->container()) list_->addRow(row);
}

void SummaryScreen::onCloseClick() {
    // A second click, or one arriving while the event is being handled, ends here, so the event is
    // raised at most once.
    if (closed_) return;
    closed_ = true;
    // The listener of the event may drop the last other reference to this screen.
    auto self = weak_from_this().lock();
    closeSub_.reset();
    dispatchEvent(OPEN_COMBAT_STATUS_SCREEN);
    removeFromParent();
}
