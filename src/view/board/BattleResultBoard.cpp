/*
 * Presents the outcome of an attack, cast, steal or special. Each completion handler leads to
 * show(), which reads that action's record from the model store, picks the win or lose frame,
 * fills its figures and then opens the level-up window or a notice if one applies. The response
 * code drives both the frame and the notice, but separately, so a win can carry a notice too.
 * Numbers arrive as text and pass through strict parsing before they are displayed or copied to
 * the home data.
 */
#include "view/board/BattleResultBoard.h"

#include <cctype>
#include <map>
#include <optional>

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "model/home/HomeData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/window/LevelUpWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Gives 0 for text that is empty, holds a non-digit or is longer than 18 digits; that length
// always fits in int64_t. Leading zeros vanish: "0450" gives 450, while "-450" gives 0.
int64_t wholeNumber(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    if (t.empty() || t.size() > 18) return 0;
    int64_t value = 0;
    for (char c : t) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Used for attack, cast and special alike. "1" is listed although it counts as a win, so a killing
// blow shows the win frame and a notice. "0", the plain win, has no entry and opens no alert.
const std::map<std::string, std::string>& attackNotices() {
    static const std::map<std::string, std::string> table = {
        {"1", "Player attack successful & Opponent Dead"},
        {"2", "Player not logged in. "},
        {"3", "Hash does not tally. "},
        {"4", "IP address does not tally. "},
        {"5", "Player attack failed. Insufficient energy. "},
        {"6", "Player attack failed. Opponent too strong. "},
        {"7", "Player attack failed. Opponent too weak. "},
        {"9", "Player attack failed. Opponent Spirit mode. "},
        {"A", "Failed. Opponent not found "},
        {"B", "Player not allowed this type of attack. "},
        {"C", "Failed. Opponent in combat session "},
        {"D", "Player not allowed this type of attack. "},
        {"F", "Failed. Error Encountered. "},
    };
    return table;
}

// Steal has its own wording and fewer codes. "1" has no entry here, so a steal answered with it
// shows the win frame without a notice.
const std::map<std::string, std::string>& stealNotices() {
    static const std::map<std::string, std::string> table = {
        {"2", "Player not logged in. "},
        {"3", "Hash does not tally. "},
        {"4", "IP address does not tally. "},
        {"5", "Player steal failed. Insufficient energy. "},
        {"6", "Player steal failed. Opponent too strong. "},
        {"7", "Player steal failed. Opponent too weak. "},
        {"9", "Player steal failed. Opponent Spirit mode. "},
        {"C", "Failed. Opponent in combat session "},
    };
    return table;
}

}  // namespace

BattleResultBoard::BattleResultBoard() {
    setName("battleResultBoard");
    addContent(ART_CLASS);
    // If the art is not a MovieClip, clip_ stays null; frame changes are then skipped, and the
    // texts are still filled from whatever parts the content has.
    clip_ = std::dynamic_pointer_cast<qor::MovieClip>(content);
    if (clip_) clip_->gotoAndStop(WIN_FRAME);
}

BattleResultBoard::~BattleResultBoard() = default;

// Copies the player's new totals into the home data. Unlike wholeNumber, a value that can't be
// read is skipped and not turned into 0, so a missing or malformed field leaves the earlier gold
// or xp standing. The two are handled separately: gold "00120" is stored as "120" even when xp is
// absent.
void BattleResultBoard::copyGoldAndXp(const PlayerActionData& record) {
    auto home = MainData::getInstance().homeData();
    auto decimal = [](const std::optional<std::string>& wire) -> std::optional<std::string> {
        const std::string t = QORLogic::removeWhiteSpace(wire.value_or(""));
        if (t.empty() || t.size() > 18) return std::nullopt;
        for (char c : t) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        }
        // Going through a number strips leading zeros. The checks above leave 1 to 18 digits, so
        // std::stoll can neither fail to parse nor go out of range.
        return std::to_string(std::stoll(t));
    };
    if (auto gold = decimal(record.goldCurrent)) home->gold = *gold;
    if (auto xp = decimal(record.xpCurrent)) home->xp = *xp;
}

// Text that is not a number is shown as zero, since wholeNumber gives 0 for it; "0012500" becomes
// 12500 before the separators go in.
std::string BattleResultBoard::amount(const std::string& wire) { return QORLogic::thousandSeperator(wholeNumber(wire)); }

// A code missing from the table gives an empty string, which show() takes to mean that no alert is
// wanted.
std::string BattleResultBoard::noticeFor(Kind kind, const std::string& respond) {
    const auto& table = kind == Kind::Steal ? stealNotices() : attackNotices();
    auto it = table.find(respond);
    return it == table.end() ? std::string() : it->second;
}

// Returns the shared base type, which has gold, xp, level and response but no damage figures. The
// null at the end is reached only by a value outside the four kinds.
std::shared_ptr<PlayerActionData> BattleResultBoard::recordOf(Kind kind) {
    MainData& store = MainData::getInstance();
    switch (kind) {
        case Kind::Attack: return store.attackPlayerData();
        case Kind::Cast: return store.castPlayerData();
        case Kind::Steal: return store.stealPlayerData();
        case Kind::Special: return store.specialAttackPlayerData();
    }
    return nullptr;
}

// None of these handlers receives the result; show() reads it from the store, so the record must
// be in place before they are called.
void BattleResultBoard::onAttackPlayerComplete() { show(Kind::Attack); }
void BattleResultBoard::onCastPlayerComplete() { show(Kind::Cast); }
void BattleResultBoard::onStealPlayerComplete() { show(Kind::Steal); }
void BattleResultBoard::onSpecialAttackPlayerComplete() { show(Kind::Special); }

// Fills the board for one finished action and can run repeatedly on the same board. The order
// matters: frame, texts, market button, then windows.
void BattleResultBoard::show(Kind kind) {
    auto record = recordOf(kind);
    const std::string respond = QORLogic::removeWhiteSpace(record->respond().value_or(""));
    // Only "0" and "1" count as wins. A missing response becomes an empty string, which gives the
    // lose frame and no notice.
    const bool win = respond == "0" || respond == "1";
    // The frame first: the parts of the frame shown are the ones filled.
    if (clip_) clip_->gotoAndStop(win ? WIN_FRAME : LOSE_FRAME);
    // The steal branch uses only the base record and passes "0" for both damage figures, which
    // therefore read "-0".
    if (kind == Kind::Steal) {
        fill(record->goldReward.value_or(""), "0", "0", record->xpReward.value_or(""));
    } else {
        // This cast is not checked at run time. It relies on recordOf returning a PlayerAttackData
        // for attack, cast and special, so a new kind without damage fields needs a branch of its
        // own.
        auto attack = std::static_pointer_cast<PlayerAttackData>(record);
        fill(record->goldReward.value_or(""), attack->damgeInflicted.value_or(""),
             attack->damageSustained.value_or(""), record->xpReward.value_or(""));
    }
    // Drops the listener from an earlier result, so one click never raises MARKET_CLICK twice. The
    // button is looked up again because the frame may have changed.
    subs_.clear();
    if (auto market = ArtLibrary::part<qor::DisplayObject>(content, "btnMarket", ART_CLASS)) {
        // Raw this: the bag is a member and ends with the board.
        subs_ += market->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            // Listeners may let go of the board during the dispatch; this reference keeps it alive
            // until the handler ends.
            auto self = shared_from_this();
            qor::DisplayEvent event(MARKET_CLICK, true);
            dispatchEvent(event);
        });
    }
    auto windows = WindowLayer::getInstance();
    // Must come before the level-up window and the alert are opened, or it would close them as
    // well. It also ends the loading window that the battle page row opened when it sent the
    // action.
    windows->closeAllWindow();
    // Needs both a win and "Y" in the record, so a lost fight opens no level-up window whatever
    // that field says.
    if (win && QORLogic::removeWhiteSpace(record->hasLevel.value_or("")) == "Y") {
        const std::string ownClass = QORLogic::removeWhiteSpace(mainData.homeData()->className.value_or(""));
        windows->openWindow(std::make_shared<LevelUpWindow>(ownClass, static_cast<int>(wholeNumber(record->level.value_or("")))));
    }
    const std::string notice = noticeFor(kind, respond);
    if (!notice.empty()) windows->openAlertWindow(notice);
}

// Writes the four figures into the frame on show, skipping parts it lacks. The signs are fixed
// text and not taken from the data: dealt "35" reads "-35", xp "20" reads "+20", and an empty gold
// value reads as a space and zero.
void BattleResultBoard::fill(const std::string& gold, const std::string& dealt, const std::string& taken,
                             const std::string& xp) {
    auto set = [this](const char* part, const std::string& text) {
        if (auto field = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS)) field->setText(text);
    };
    set("goldRewardTxt", " " + amount(gold));
    set("damgeInflictTxt", "-" + amount(dealt));
    set("damageSustainTxt", "-" + amount(taken));
    set("xpRewardTxt", "+" + amount(xp));
}

// Gives 0, which is no frame number since frames count from 1, when the art is not a MovieClip.
int BattleResultBoard::shownFrame() const { return clip_ ? clip_->currentFrame() : 0; }

// Reads the text from the content as it stands; an empty result can mean an empty field or a part
// that is not there.
std::string BattleResultBoard::partText(const char* part) const {
    auto field = ArtLibrary::part<qor::TextField>(content, part, ART_CLASS);
    return field ? field->text() : std::string();
}
