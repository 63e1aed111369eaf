// ArenaFixture: the arena views with their shipped art on the manual main clock: a stage under the
// window layer, a recording ArenaRequests, the sign-in identity "SG1" + "000042", the alert texts
// the views read, lobby and list replies built in code, and a pointer tap.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/arena/GetArenaListData.h"
#include "model/arena/GetLobbyArenaInfoData.h"
#include "model/login/LoginData.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/screen/ArenaRequests.h"
#include "view/window/AlertWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

namespace arena {

// The realm and character ids that SetUp signs in with, joined: "SG1" and "000042".
inline constexpr const char* OWN_ID = "SG1000042";
inline constexpr const char* OTHER_ID = "SG1000077";
inline constexpr const char* THIRD_ID = "SG1000099";

// Writes down each request as one line of text and answers nothing; a test supplies the reply
// itself through the store. Arguments follow the verb, separated by single spaces, so joining
// gives "join SG10000A2 C0000000A2". The order of calls is the order in which the view made them.
struct RecordingArenaRequests : ArenaRequests {
    std::vector<std::string> calls;
    void getLobbyArenaInfo() override { calls.push_back("lobby"); }
    void readyUncheckArena(const std::string& flag) override { calls.push_back("ready " + flag); }
    void startArena(const std::string& combatId) override { calls.push_back("start " + combatId); }
    void kickFromArena(const std::string& id) override { calls.push_back("kick " + id); }
    void abadonArena() override { calls.push_back("abandon"); }
    void getArenaList() override { calls.push_back("list"); }
    void joinArena(const std::string& leader, const std::string& combat) override {
        calls.push_back("join " + leader + " " + combat);
    }
    // Amounts are written as plain decimals, so a default stake for one class reads "create 0 0
    // 1000 W".
    void createArena(int64_t db, int64_t cr, int64_t gold, const std::string& letter) override {
        calls.push_back("create " + std::to_string(db) + " " + std::to_string(cr) + " " + std::to_string(gold) + " " +
                        letter);
    }
    // Compares whole lines: "ready" does not count "ready Y".
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// One roster row of a lobby reply.
inline FieldMap member(const std::string& id, const std::string& name, const std::string& ready = "N",
                       const std::string& classLetter = "W") {
    FieldMap m;
    m.set("realmId", id);
    m.set("pCharName", name);
    m.set("classAllowed", classLetter);
    // Padded with a zero, as numbers in replies may be. Health at 100 of 400 and energy at 50 of
    // 200 both come to a quarter.
    m.set("level", std::string("012"));
    m.set("hpDerived", std::string("400"));
    m.set("hpCurrent", std::string("100"));
    m.set("energyDerived", std::string("200"));
    m.set("energyCurrent", std::string("50"));
    m.set("readyIndicator", ready);
    return m;
}

}  // namespace arena

// Each test gets a fresh window layer, stage and request recorder. Views are given the recorder,
// and replies reach them through the shared MainData, so a test acts on both ends of the exchange
// without a server.
class ArenaFixture : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        // The layer is shared by the whole process, so it is reset before a test as well as after
        // it; windows of another test would otherwise be counted.
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "arena.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        // Each text differs from the others, so an alert's wording tells which entry was looked
        // up.
        doc->load_string(
            "<data><gameDescription><window><alertWindow>"
            "<playerNotReady>Not all ready.</playerNotReady><insufficientPlayer>Too few.</insufficientPlayer>"
            "<notEnoughDragonBall>Few dragon balls.</notEnoughDragonBall><notEnoughCrystal>Few crystals."
            "</notEnoughCrystal><notEnoughGold>Little gold.</notEnoughGold><fullSlots>Full.</fullSlots>"
            "<sessionNoAvai>Gone.</sessionNoAvai><playerWrongClass>Wrong class.</playerWrongClass>"
            "<currentlyInGuildWar>At war.</currentlyInGuildWar><notEnoughLevel>Too low.</notEnoughLevel>"
            "<tooLitteResource>Stake too small.</tooLitteResource><wrongPartyClass>Bad class.</wrongPartyClass>"
            "<playerInGuildWar>In a war.</playerInGuildWar>"
            "</alertWindow></window></gameDescription></data>");
        store().setInit(doc);
        store().loginData()->realmId = std::string("SG1");
        store().loginData()->pCharId = std::string("000042");
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        // The layer is the first child. A screen has to be inserted at index 0 to lie beneath it;
        // a plain addChild would cover the windows.
        stage->addChild(WindowLayer::getInstance());
        requests = std::make_shared<arena::RecordingArenaRequests>();
    }
    void TearDown() override {
        // Takes the layer off the stage before it is reset, and leaves the base class's own
        // clean-up to the end.
        stage->removeChildren();
        WindowLayer::resetForTests();
        ArtFixture::TearDown();
    }

    MainData& store() { return MainData::getInstance(); }

    // A lobby reply: code, status, leader and roster, with the given wagers and count-down.
    void lobbyReply(const std::string& code, const std::string& status, const std::string& leader,
                    std::vector<FieldMap> roster, const std::string& serverIp = "127.0.0.1:9001") {
        // Refills the object the store already holds. Each field is written on every call, so
        // nothing of an earlier reply remains; what the parameters do not cover gets a fixed
        // value, such as 75 seconds and 1200 crystals.
        auto info = store().getLobbyArenaInfoData();
        info->leaderId = leader;
        info->combatId = std::string("C000000042");
        info->FFAArenaStatus = status;
        info->secondToCountDown = std::string("75");
        info->serverIp = serverIp;
        info->wagerDB = std::string("0");
        info->wagerCrystal = std::string("1200");
        info->wagerGold = std::string("1000000");
        info->numPlayer = std::move(roster);
        info->setRespond(code);
        store().setGetLobbyArenaInfoData(info);
    }
    // Takes the setter as a member pointer, so one helper serves every reply that arrives as a
    // FieldMap. The map is new each time and holds nothing but the code.
    void mapReply(void (MainData::*set)(FieldMapPtr), const std::string& code) {
        auto map = std::make_shared<FieldMap>();
        map->set("respond", code);
        (store().*set)(map);
    }

    // Presses and releases at the middle of the object in stage coordinates: with x 100 and width
    // 40 the tap lands at 120. The object must be on this stage, and whatever lies on top at that
    // point gets the tap.
    void tap(const qor::DisplayObject& obj) {
        auto b = obj.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::string lastAlert() const {
        // Kept in a local so that both iterators belong to the same list.
        const auto windows = WindowLayer::getInstance()->windows();
        // Runs from the back, so the alert opened last is found first, even below a window of
        // another kind. Without an alert the result is an empty string, the same as for an alert
        // without text.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (auto alert = std::dynamic_pointer_cast<AlertWindow>(*it)) return alert->notice()->text();
        }
        return "";
    }
    int alerts() const {
        int n = 0;
        // The comparison adds 1 for an alert and 0 for any other window.
        for (const auto& w : WindowLayer::getInstance()->windows()) n += std::dynamic_pointer_cast<AlertWindow>(w) != nullptr;
        return n;
    }
    bool loading() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (std::dynamic_pointer_cast<LoadingWindow>(w)) return true;
        }
        return false;
    }

    // Declared first, so it is made before the stage that runs on its clock and destroyed after
    // it.
    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<arena::RecordingArenaRequests> requests;
};
