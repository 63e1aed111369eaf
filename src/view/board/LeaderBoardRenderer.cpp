/*
 * Draws one ranking row, for a player or a guild, and turns a tap on it into a model store event.
 * setData() stores the record and redraws the row through textsOf(), which works on the fields
 * alone and touches no display object. What the row shows depends on guildPoint, while what a tap
 * does depends on whether realmPlayerID is present. A player tap is answered by LeaderBoard, which
 * picks the own or another profile.
 */
#include "view/board/LeaderBoardRenderer.h"

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

namespace {

int64_t numberOf(const FieldMap& row, const char* field) {
    // removeZeroNumber always writes a decimal number back ("0" for none).
    return std::stoll(QORLogic::removeZeroNumber(row.textOr(field)));
}

// Passing through a number gives the text one plain decimal form without separators; attack values
// go through thousandSeperator instead.
std::string plainNumber(const FieldMap& row, const char* field) { return std::to_string(numberOf(row, field)); }

}  // namespace

// A guildPoint that is missing or empty makes this a player row, while "0" still counts as a
// guild.
bool LeaderBoardRenderer::isGuildRow(const FieldMap& row) {
    const std::string* points = row.text("guildPoint");
    return points && !points->empty();
}

LeaderBoardRenderer::Texts LeaderBoardRenderer::textsOf(const FieldMap& row) {
    Texts out;
    out.orderNumber = plainNumber(row, "ranking");
    if (isGuildRow(row)) {
        out.levelTxt = WAR_POINTS_PREFIX + plainNumber(row, "guildPoint");
        out.nameTxt = QORLogic::removeWhiteSpace(row.textOr("guildName"));
        out.attackTxt = ATTACK_PREFIX + QORLogic::thousandSeperator(numberOf(row, "attackPower"));
    } else {
        out.levelTxt = LEVEL_PREFIX + plainNumber(row, "playerLevel");
        out.nameTxt = QORLogic::removeWhiteSpace(row.textOr("playerName"));
        out.attackTxt = ATTACK_PREFIX + QORLogic::thousandSeperator(numberOf(row, "attackValue"));
    }
    // Backgrounds alternate by rank, not by position in the list: ranking 3 leaves remainder 1 and
    // takes frame 2, ranking 4 takes frame 1. A row without a ranking counts as 0 and takes frame
    // 1.
    out.backgroundFrame = numberOf(row, "ranking") % 2 != 0 ? 2 : 1;
    return out;
}

LeaderBoardRenderer::LeaderBoardRenderer() {
    setName("leaderBoardRow");
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    orderNumber_ = ArtLibrary::part<qor::TextField>(art_, "orderNumber", ART_CLASS);
    levelTxt_ = ArtLibrary::part<qor::TextField>(art_, "levelTxt", ART_CLASS);
    nameTxt_ = ArtLibrary::part<qor::TextField>(art_, "nameTxt", ART_CLASS);
    attackTxt_ = ArtLibrary::part<qor::TextField>(art_, "attackTxt", ART_CLASS);
    linkBtn_ = ArtLibrary::part<qor::MovieClip>(art_, "linkBtn", ART_CLASS);
    leaderBoardBG_ = ArtLibrary::part<qor::MovieClip>(art_, "leaderBoardBG", ART_CLASS);
    // The loop takes pointers to the members, so it works on the fields themselves without copying
    // the shared pointers; a field the art lacks is skipped here and in render().
    for (auto* field : {&orderNumber_, &levelTxt_, &nameTxt_, &attackTxt_}) {
        if (*field) {
            (*field)->setText("");
            (*field)->setMouseEnabled(false);
        }
    }
    if (linkBtn_) linkBtn_->gotoAndStop(1);
    if (leaderBoardBG_) leaderBoardBG_->gotoAndStop(1);
    setButtonMode(true);
    // The row itself is the target of the pointer events, so the handlers below work wherever on
    // it the pointer is.
    setMouseChildren(false);
    // Raw this: the subscriptions are members and end with the row.
    pointerSubs_ += addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onRelease(); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OVER, [this](qor::Event&) { setHover(true); });
    pointerSubs_ += addEventListener(qor::MouseEvent::ROLL_OUT, [this](qor::Event&) { setHover(false); });
}

LeaderBoardRenderer::~LeaderBoardRenderer() = default;

std::shared_ptr<const FieldMap> LeaderBoardRenderer::row() const {
    // The pointer form of any_cast returns null instead of throwing when the row holds no data or
    // data of another type.
    const auto* held = std::any_cast<std::shared_ptr<const FieldMap>>(&data());
    return held ? *held : nullptr;
}

void LeaderBoardRenderer::setData(std::any data) {
    // The base must store the data first, since render() reads it back through row().
    ItemRendererVosk::setData(std::move(data));
    render();
}

void LeaderBoardRenderer::render() {
    const auto record = row();
    // Without a record the default texts are written, so a row given empty data does not keep the
    // previous record's texts.
    const Texts texts = record ? textsOf(*record) : Texts{};
    // Plain text: a name is shown as it came, never read as markup.
    if (orderNumber_) orderNumber_->setText(texts.orderNumber);
    if (levelTxt_) levelTxt_->setText(texts.levelTxt);
    if (nameTxt_) nameTxt_->setText(texts.nameTxt);
    if (attackTxt_) attackTxt_->setText(texts.attackTxt);
    if (leaderBoardBG_) leaderBoardBG_->gotoAndStop(texts.backgroundFrame);
}

void LeaderBoardRenderer::setHover(bool over) {
    if (linkBtn_) linkBtn_->gotoAndStop(over ? 2 : 1);
}

void LeaderBoardRenderer::onRelease() {
    const auto record = row();
    if (!record) return;
    MainData& store = MainData::getInstance();
    // A listener may take the list (and this row) down inside the raise.
    auto keep = weak_from_this().lock();
    // Presence decides here, not content: a row whose realmPlayerID is empty still counts as a
    // player's, and LeaderBoard then logs it and opens nothing.
    if (!record->contains("realmPlayerID")) {
        const std::string guildId = QORLogic::removeWhiteSpace(record->textOr("realmGuildID"));
        if (guildId.empty()) {
            qor::logWarn("LeaderBoardRenderer: a guild row without a guild identity was tapped; nothing opens "
                         "(check the server's guild ranking)");
            return;
        }
        // Set before the raise, so listeners can already read the guild id. While it is not empty,
        // LeaderBoard ignores profile requests.
        store.guildSelectedFromLeaderBoard = guildId;
        ObjectDataEvent open(OPEN_GUILD_BOARD_SCREEN, false, false, *record);
        store.raise(open);
        return;
    }
    ObjectDataEvent show(SHOW_OTHER_PROFILE_ON_LEADER_BOARD, false, false, *record);
    store.raise(show);
}
