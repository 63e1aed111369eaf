/*
 * Turns one hunt row into a list entry in two steps: setData() keeps the ids and asks for the
 * template's details, and onMonsterInfo() fills in texts and picture when they arrive. Details
 * come as a store event that several rows can hear, so a row compares template ids before taking
 * them. A fight runs from onFight() through engage() to onEngageReply(), and engageSub_ is held
 * only while that answer is awaited. The template id serves the details and the picture, the
 * combat id the fight and party requests.
 */
#include "view/board/MonsterListBoardRender.h"

#include <cctype>
#include <cstdlib>

#include "control/MainCommand.h"
#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"
#include "control/game/GameCommand.h"
#include "engine/outer/ImageProvider.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/ItemNotice.h"
#include "model/combat/EngageMonsterData.h"
#include "model/combat/MonsterInfoData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char may hold for non-ASCII text.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The whole number a field of digits stands for ("007" is 7); 0 for anything else.
int64_t numberOf(const Text& field) {
    const std::string t = QORLogic::removeWhiteSpace(field);
    // Up to 18 digits always fit in int64_t, whose maximum has 19, so strtoll cannot overflow.
    // "-5", "12a" and a 19-digit number all give 0.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 18) return 0;
    return std::strtoll(t.c_str(), nullptr, 10);
}

}  // namespace

MonsterListBoardRender::MonsterListBoardRender() : mainData(MainData::getInstance()) {
    setName("monsterRow");
    content_ = ArtLibrary::create(ART_CLASS, kindName());
    addChild(content_);
    picture_ = ArtLibrary::part<qor::DisplayObjectContainer>(content_, "monsterContainer1.msterContainer2",
                                                             ART_CLASS);
    // Tappable, though a tap opens nothing.
    if (picture_) picture_->setMouseEnabled(true);
    images_ = std::make_unique<ImageProvider>();
    // Raw this: every subscription is a member and ends when the row leaves the stage.
    infoSub_ = mainData.subscribe(MonsterInfoData::GET_MONSTER_INFO_COMPLETE, [this](qor::Event& e) {
        // An event of another class, or one without a details record, is ignored.
        auto* event = dynamic_cast<ObjectDataEvent*>(&e);
        const auto* info = event ? event->dataAs<std::shared_ptr<MonsterInfoData>>() : nullptr;
        if (info && *info) onMonsterInfo(**info);
    });
    if (auto fight = ArtLibrary::part<qor::DisplayObject>(content_, "fightBtn", ART_CLASS)) {
        fightSub_ = fight->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onFight(); });
    }
    if (auto party = ArtLibrary::part<qor::DisplayObject>(content_, "partyBtn", ART_CLASS)) {
        partySub_ = party->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onParty(); });
    }
}

MonsterListBoardRender::~MonsterListBoardRender() = default;

// The row's buttons and details subscription are set up only in the constructor, so a row that has
// left the stage does not come back to life when it is added again.
void MonsterListBoardRender::onStageLeft() {
    ItemRendererVosk::onStageLeft();
    infoSub_.reset();
    fightSub_.reset();
    partySub_.reset();
    confirmSub_.reset();
    engageSub_.reset();
}

void MonsterListBoardRender::setData(std::any data) {
    ItemRendererVosk::setData(data);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs a
    // FieldMap held by value; a shared_ptr to one does not match. this-> is required because the
    // parameter hides the data() method.
    const auto* row = std::any_cast<FieldMap>(&this->data());
    if (!row) {
        qor::logWarn(
            "MonsterListBoardRender: a row was given something other than a hunt-list row; it stays empty");
        return;
    }
    templateId_ = row->textOr("MonsterTemplateId");
    combatId_ = row->textOr("combatId");
    // The ids are stored first because the reply is matched against templateId_.
    MainCommand::getInstance().downLoadMonsterInfoCommand->getMonsterInfoByID(templateId_);
}

// Quiet lookup: a part that is missing or is not a text field gives null.
std::shared_ptr<qor::TextField> MonsterListBoardRender::text(const std::string& part) const {
    return content_ ? std::dynamic_pointer_cast<qor::TextField>(content_->findByPath(part)) : nullptr;
}

void MonsterListBoardRender::setText(const char* part, const std::string& value, bool visible) {
    if (auto field = ArtLibrary::part<qor::TextField>(content_, part, ART_CLASS)) {
        field->setText(value);
        field->setVisible(visible);
    }
}

void MonsterListBoardRender::onMonsterInfo(const MonsterInfoData& info) {
    // The empty test keeps a row without a template from matching a reply whose id is blank too.
    // Two rows of template "12" both accept a reply for "12".
    const std::string own = QORLogic::removeWhiteSpace(templateId_);
    if (own.empty() || QORLogic::removeWhiteSpace(info.monsterTmpID) != own)
        return;  // another row's template
    // With no address or no picture area the picture is skipped and pictureAddress_ keeps its
    // value, while the texts are still filled.
    if (const auto address = DownLoadMonsterInfoCommand::pictureAddress(own); address && picture_) {
        pictureAddress_ = *address;
        images_->startget(nullptr, *address, picture_);
    }
    setText("monsterNameTxt", upper(QORLogic::removeWhiteSpace(info.monsterName)));
    // A level of "007" shows as "Level 7", and a blank or malformed one as "Level 0".
    setText("levelTxt", "Level " + std::to_string(numberOf(info.level)));
    setText("permanentHPTxt", "HP: " + QORLogic::thousandSeperator(numberOf(info.permanentHP)), false);
}

void MonsterListBoardRender::onParty() {
    FieldMap party;
    party.set(MONSTER_COMBAT_ID, combatId_);
    // The event lives on this stack frame, so a listener that needs the map later has to copy it.
    ObjectDataEvent event(CREATE_PARTY, false, false, party);
    mainData.raise(event);
}

void MonsterListBoardRender::onFight() {
    if (!mainData.isUsingPickAxe) {
        engage();
        return;
    }
    auto confirm = std::make_shared<ConfirmWindow>();
    // Held as a member, so asking again replaces the listener of an earlier confirmation.
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { engage(); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(ItemNotice::confirmText("confirmUsePickAxe"));
}

void MonsterListBoardRender::engage() {
    // One confirmation starts one fight: a further CONFIRM from the same window no longer reaches
    // this row.
    confirmSub_.reset();
    WindowLayer::getInstance()->openLoadingWindow();
    MainCommand::getInstance().gameCommand->getEngageMonsterDataByID(combatId_);
    engageSub_ =
        mainData.subscribe(EngageMonsterData::GET_DATA_COMPLETE, [this](qor::Event&) { onEngageReply(); });
}

void MonsterListBoardRender::onEngageReply() {
    // Dropped first, so one engage takes one reply and isEngaging() is false from here on.
    engageSub_.reset();
    const std::string code = QORLogic::removeWhiteSpace(mainData.engageMonsterData()->respond());
    // "0" opens the fight and "1" and "2" have their notices on the home screen; "L" and "H" log out.
    if (code == "0" || code == "1" || code == "2" || code == "L" || code == "H") return;
    qor::logWarn("MonsterListBoardRender: the engage reply for fight ", QORLogic::removeWhiteSpace(combatId_),
                 code.empty() ? std::string(" was lost") : " has the unknown code " + code,
                 "; the fight is not opened (choose the monster again)");
    // The order matters: closing all windows after opening the alert would take the alert down
    // too.
    WindowLayer::getInstance()->closeAllWindow();
    WindowLayer::getInstance()->openAlertWindow(ENGAGE_FAILED_NOTICE);
}
