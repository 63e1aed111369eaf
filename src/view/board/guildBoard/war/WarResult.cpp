/*
 * Sorts a war record into a winning and a losing side once, in the constructor, and keeps only the
 * two side letters for later clicks. The buttons then act on those letters: openDetails packs the
 * war's id and a side into an event for the model store. Closing runs through destroy, whether
 * asked by the back button or by a found guild, and leaving the stage ends the listeners.
 */
#include "view/board/guildBoard/war/WarResult.h"

#include <memory>
#include <utility>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/GetWarHistoryDetails.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/FoundGuildWatch.h"
#include "view/board/guildBoard/war/WarResultLetter.h"
#include "view/board/guildBoard/war/WarTexts.h"

WarResult::WarResult(FieldMap row) : row_(std::move(row)) {
    setName("warResult");
    addContent(ART_CLASS);
    // Each Side groups the record's field names for one guild with the letter that asks for its
    // players, so choosing a side picks all four together.
    const Side attacker{"attackerGuildName", "attackerKill", "attackerGold",
                        GetWarHistoryDetails::GET_WAR_PLAYER_DATA_ATTACKER};
    const Side defender{"opponentGuildName", "defenderKill", "defenderGold",
                        GetWarHistoryDetails::GET_WAR_PLAYER_DATA_DEFENDER};
    const WarResultLetter::Winner winner = WarResultLetter::winnerOf(row_.textOr("warStatus"));
    if (winner != WarResultLetter::Winner::None) {
        // With "M" the defender is the winner: opponentGuildName fills guildWinner and
        // attackerGuildName fills guildLoser.
        const Side& won = winner == WarResultLetter::Winner::Attacker ? attacker : defender;
        const Side& lost = winner == WarResultLetter::Winner::Attacker ? defender : attacker;
        fill("guildWinner", "totalKillWinner", "goldEarnWinner", won);
        fill("guildLoser", "totalKillLoser", "goldEarnLoser", lost);
        winnerSide_ = won.letter;
        loserSide_ = lost.letter;
    }
    // Raw this: every subscription lives in subs_, cleared when the screen leaves the stage.
    auto wire = [this](const char* part, std::function<void()> action) {
        // A part the art lacks is skipped, and the other buttons still get their listeners.
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            subs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                              [action = std::move(action)](qor::Event&) { action(); });
        }
    };
    // The side letter is read at the click, not copied here. It stays empty when no winner was
    // named, which openDetails checks.
    wire("guildStatusWinner", [this] { openDetails(winnerSide_); });
    wire("guildStatusLoser", [this] { openDetails(loserSide_); });
    wire("backToGuild", [this] { destroy(); });
    subs_ += FoundGuildWatch::closeOnFound([this] { destroy(); });
}

WarResult::~WarResult() = default;

// Kills and gold pass through WarTexts::number, so blank or unreadable amounts show as zero and
// not as the raw text.
void WarResult::fill(const char* nameField, const char* killField, const char* goldField,
                     const Side& side) const {
    auto set = [this](const char* part, const std::string& text) {
        if (auto f = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS)) f->setText(text);
    };
    set(nameField, QORLogic::removeWhiteSpace(row_.textOr(side.name)));
    set(killField, std::to_string(WarTexts::number(row_.textOr(side.kill))));
    set(goldField, QORLogic::thousandSeperator(WarTexts::number(row_.textOr(side.gold))));
}

std::string WarResult::shown(const char* part) const {
    auto f = std::dynamic_pointer_cast<qor::TextField>(content ? content->findByPath(part) : nullptr);
    return f ? f->text() : std::string();
}

void WarResult::openDetails(const std::string& side) {
    if (side.empty()) return;
    FieldMap open;
    open.set(GuildBoardEvents::WAR_ID, QORLogic::removeWhiteSpace(row_.textOr("warID")));
    open.set(GuildBoardEvents::WAR_DETAILS_PARAM, side);
    ObjectDataEvent event(GuildBoardEvents::OPEN_WAR_DETAILS, false, false, std::move(open));
    // Keeps the screen alive until the raise returns, since a listener may close it.
    auto self = weak_from_this().lock();
    mainData.raise(event);
}

void WarResult::destroy() {
    auto self = weak_from_this().lock();  // the parent may hold the last reference
    kill();
}

void WarResult::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // The listeners hold a raw this, so they must not outlast the screen's time on the stage.
    subs_.clear();
}
