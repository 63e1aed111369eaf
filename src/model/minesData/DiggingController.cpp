/*
 * Turns a dig reply into one of three outcomes, success, failure or a monster fight, each
 * announced by raising on the model store. setDiggingData keeps the reply and reads its code;
 * keepFinds and meetMonster then work from the kept reply, not from the argument. A failure leaves
 * the finds of the last success untouched.
 */
#include "model/minesData/DiggingController.h"

#include <algorithm>
#include <cstdlib>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "event/MinesEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/CombatHost.h"
#include "model/home/HomeData.h"
#include "model/minesData/MinesConsts.h"
#include "platform/core/Log.h"
#include "view/screen/MinesScreenEvents.h"
#include "view/window/LevelUpScreen.h"
#include "view/window/WindowLayer.h"

namespace {

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A decimal text as a whole number, 0 for anything else.
int wholeNumber(const std::string& text) {
    const std::string t = QORLogic::removeWhiteSpace(text);
    // At most nine digits pass, so the result fits an int: "12" gives 12, while "1234567890" and
    // "x" give 0.
    return allDigits(t) && t.size() < 10 ? static_cast<int>(std::strtol(t.c_str(), nullptr, 10)) : 0;
}

void alert(const char* notice) {
    // Closing has to come first, or the notice would go with the other windows.
    WindowLayer::getInstance()->closeAllWindow();
    WindowLayer::getInstance()->openAlertWindow(notice, MinesConsts::TITLE);
}

}  // namespace

void DiggingController::setDiggingData(const FieldMap& reply) {
    // Must come first, because keepFinds and meetMonster read reply_.
    reply_ = reply;
    const std::string respond = reply.textOr("respond");
    const std::string code = QORLogic::removeWhiteSpace(respond);
    if (code.empty()) {
        qor::logWarn("DiggingController: the dig got no reply; check that the game server is up");
        fail(code);
        alert(MinesConsts::NO_REPLY);
        return;
    }
    // The code read as a number: "6" and "0" (with or without blanks) are the two kinds of outcome.
    const bool numeric = allDigits(code);
    // Texts that are not all digits, or have ten or more, become -1 and so end as failures; "06"
    // reads as 6.
    const long value = numeric && code.size() < 10 ? std::strtol(code.c_str(), nullptr, 10) : -1;
    if (value == 6) {
        meetMonster();
        return;
    }
    if (value != 0) {
        fail(respond);
        return;
    }
    // The finds are in place before DIGGING_COMPLETE goes out, so its listeners can read them.
    keepFinds();
    if (respond == SUCCESS_CODE && QORLogic::removeWhiteSpace(reply.textOr("hasLevel")) == "Y") {
        MainData& store = MainData::getInstance();
        const std::string classLetter = QORLogic::removeWhiteSpace(store.homeData()->className);
        WindowLayer::getInstance()->openWindow(
            std::make_shared<LevelUpScreen>(classLetter, wholeNumber(reply.textOr("level"))));
        MainCommand::getInstance().gameCommand->getHomeInfo();
    }
    MinesEvent done(MinesEvent::DIGGING_COMPLETE);
    MainData::getInstance().raise(done);
}

void DiggingController::keepFinds() {
    xpReward_ = reply_.textOr("xpReward");
    // Built anew on each success, so a reply without numItems leaves an empty list rather than the
    // previous finds.
    std::vector<std::shared_ptr<MinesItemFoundData>> found;
    std::unordered_map<std::string, std::shared_ptr<MinesItemFoundData>> byTemplate;
    if (const FieldList* rows = reply_.list("numItems")) {
        for (const FieldMap& row : *rows) {
            auto item = std::make_shared<MinesItemFoundData>();
            item->itemName = row.textOr("item_Name");
            item->itemID = row.textOr("itemID");
            item->itemTemplateID = row.textOr("itemTemplateID");
            found.push_back(item);
            byTemplate[item->itemTemplateID] = item;
        }
    }
    // Counted before the move, after which found can no longer be relied on.
    itemsLen_ = found.size();
    itemsFoundArray_ = std::move(found);
    dicItemTemplateId_ItemFoundData_ = std::move(byTemplate);
}

void DiggingController::meetMonster() {
    const std::optional<std::string> host =
        CombatHost::check(reply_.textOr("combatServerIP"), "diggingData.combatServerIP");
    if (!host) {
        // CombatHost has logged the value and the remedy; the dig window must not wait for a fight.
        fail(MONSTER_CODE);
        alert(MinesConsts::NO_COMBAT_SERVER);
        return;
    }
    MainData& store = MainData::getInstance();
    // Address and id are stored before the raise, so whoever handles the event finds them.
    store.setCombatServerIp(*host);
    store.combatID = reply_.textOr("combatID");
    store.raise(MinesScreenEvents::HUNT_MONSTER_FROM_MINING);
}

void DiggingController::fail(const std::string& code) {
    MinesEvent failed(MinesEvent::DIGGING_FAIL, code);
    MainData::getInstance().raise(failed);
}
