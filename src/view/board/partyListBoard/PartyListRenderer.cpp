/*
 * Fills a party row in two steps. setData() shows the leader's name at once and asks for the
 * monster's record by id; onMonsterInfo() draws the picture, name, level, hit points and player
 * count when a record is announced on the model store. That announcement is shared by the rows, so
 * each compares the id with its own monsterTmpID_ and ignores the others. A click on the join
 * button raises an event with the row's item, which the party board turns into a public or private
 * join.
 */
#include "view/board/partyListBoard/PartyListRenderer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "control/MainCommand.h"
#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"
#include "engine/outer/ImageProvider.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/MonsterInfoData.h"
#include "model/login/LoginData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"

namespace {

// The whole number a decimal text holds ("012" gives 12); 0 when it holds none.
int64_t numericValue(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    char* end = nullptr;
    // Reads fractions and exponents too, and the cast below cuts towards zero: "12.7" gives 12 and
    // "1e3" gives 1000.
    const double n = t.empty() ? 0 : std::strtod(t.c_str(), &end);
    // The end pointer must have reached the terminator, so "12x" is refused as a whole. strtod()
    // also accepts "inf" and "nan", which the finite test turns away before the cast to an
    // integer.
    const bool readable = !t.empty() && end && *end == '\0' && std::isfinite(n);
    return readable ? int64_t(n) : 0;
}

// An absent field and a blank one both become "", so callers need no separate test for a missing
// value.
std::string trimmed(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or(std::string())); }

std::string upper(std::string text) {
    // Works byte by byte; the cast is there because toupper() is undefined for negative char
    // values.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

PartyListRenderer::PartyListRenderer() : images_(std::make_unique<ImageProvider>()) {
    art_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(art_);
    partyLeader_ = ArtLibrary::part<qor::TextField>(art_, "partyLeader", ART_CLASS);
    monsterNameTxt_ = ArtLibrary::part<qor::TextField>(art_, "monsterNameTxt", ART_CLASS);
    levelTxt_ = ArtLibrary::part<qor::TextField>(art_, "levelTxt", ART_CLASS);
    permanentHPTxt_ = ArtLibrary::part<qor::TextField>(art_, "permanentHPTxt", ART_CLASS);
    totalPlayersTxt_ = ArtLibrary::part<qor::TextField>(art_, "totalPlayersTxt", ART_CLASS);
    joinBtn_ = ArtLibrary::part<qor::DisplayObject>(art_, "joinBtn", ART_CLASS);
    pictureArea_ =
        ArtLibrary::part<qor::DisplayObjectContainer>(art_, "monsterContainer1.msterContainer2", ART_CLASS);
    for (auto* field : {&partyLeader_, &monsterNameTxt_, &levelTxt_, &permanentHPTxt_, &totalPlayersTxt_}) {
        if (*field) (*field)->setText("");
    }
    // Raw this: both subscriptions are members and end with the row (or when it leaves the stage).
    infoSub_ = MainData::getInstance().subscribe(MonsterInfoData::GET_MONSTER_INFO_COMPLETE, [this](qor::Event& e) {
        const auto* event = dynamic_cast<ObjectDataEvent*>(&e);
        const auto* info = event ? event->dataAs<std::shared_ptr<MonsterInfoData>>() : nullptr;
        if (info && *info) onMonsterInfo(**info);
    });
    if (joinBtn_) {
        subs_ += joinBtn_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onJoinClick(); });
    }
}

PartyListRenderer::~PartyListRenderer() = default;

std::shared_ptr<FieldMap> PartyListRenderer::party() const {
    // Gives null instead of throwing when the payload is empty or of another type; setData() and
    // onJoinClick() then do nothing with the row.
    const auto* held = std::any_cast<std::shared_ptr<FieldMap>>(&data());
    return held ? *held : nullptr;
}

void PartyListRenderer::setData(std::any data) {
    ItemRendererVosk::setData(std::move(data));
    const auto row = party();
    if (!row) return;
    if (partyLeader_) partyLeader_->setText(row->textOr("partyLeaderName"));
    // Stored before the request goes out, because onMonsterInfo() matches the reply against it.
    monsterTmpID_ = row->textOr("monsterTmpID");
    // Without the command the row keeps its leader's name, and the remaining fields wait for a
    // record that another request brings.
    if (auto& command = MainCommand::getInstance().downLoadMonsterInfoCommand) {
        command->getMonsterInfoByID(monsterTmpID_);
    }
}

void PartyListRenderer::onMonsterInfo(const MonsterInfoData& info) {
    const std::string templateId = QORLogic::removeWhiteSpace(monsterTmpID_);
    // The empty test comes first: otherwise a row without an id would match a record without one.
    // Both sides are stripped of white space, so " 7" and "7" are the same monster.
    if (templateId.empty() || trimmed(info.monsterTmpID) != templateId) return;
    const auto login = MainData::getInstance().loginData();
    // The slash after the server address is added here; for id 7 the path that follows the address
    // is "/monster/7/image2.jpg".
    pictureAddress_ = QORLogic::removeWhiteSpace(login->downloadServerAddress.value_or(std::string())) +
                      "/monster/" + templateId + "/image2.jpg";
    if (pictureArea_) images_->startget(nullptr, pictureAddress_, pictureArea_);
    if (monsterNameTxt_) monsterNameTxt_->setText(upper(trimmed(info.monsterName)));
    // A missing or unreadable level shows as "Level 0", and "007" as "Level 7".
    if (levelTxt_) levelTxt_->setText("Level " + std::to_string(numericValue(trimmed(info.level))));
    if (permanentHPTxt_) {
        permanentHPTxt_->setText("HP: " + QORLogic::thousandSeperator(numericValue(trimmed(info.permanentHP))));
        permanentHPTxt_->setVisible(true);
    }
    const auto row = party();
    // The count comes from the party item, not from the monster record, yet it is written only
    // once that record has arrived.
    if (totalPlayersTxt_ && row) {
        totalPlayersTxt_->setText(QORLogic::thousandSeperator(numericValue(row->textOr("numParty"))) + " / " +
                                  std::to_string(PARTY_SIZE));
    }
}

void PartyListRenderer::onJoinClick() {
    const auto row = party();
    if (!row) return;
    // A join may take the whole list down inside the raise; the row stays alive until it returns.
    auto keep = weak_from_this().lock();
    ObjectDataEvent event(JOIN_PARTY_CLICK, false, false, row);
    MainData::getInstance().raise(event);
}

void PartyListRenderer::onStageLeft() {
    ItemRendererVosk::onStageLeft();
    // A record announced after the row has left the stage no longer starts a picture download or
    // rewrites its texts.
    infoSub_.reset();
}
