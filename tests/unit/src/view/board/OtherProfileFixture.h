// OtherProfileFixture: what the tests of another player's profile board share: the picture world
// (the shipped start-up document, a signed-in player, fake game and download servers for the item
// pictures), the shipped foundation, window, home and profile-board art, a stage under the window
// layer, a recording request seam, profile replies written straight into the model store's record,
// and taps through the stage's pointer entry points.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "model/battle/OtherPlayerProfileData.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "unit/src/control/downloadItem/PictureWorld.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/OtherProfileRequests.h"
#include "view/window/WindowLayer.h"

// Records every request as "name:identity".
class RecordingProfileRequests : public OtherProfileRequests {
public:
    std::vector<std::string> calls;
    void getOtherPlayerInfo(const std::string& id) override { calls.push_back("profile:" + id); }
    void attackOtherPlayer(const std::string& id) override { calls.push_back("attack:" + id); }
    void castOtherPlayer(const std::string& id) override { calls.push_back("cast:" + id); }
    void stealOtherPlayer(const std::string& id) override { calls.push_back("steal:" + id); }
};

class OtherProfileFixture : public PictureWorld {
protected:
    static constexpr const char* PLAYER = "SG10000000002";

    void SetUp() override {
        PictureWorld::SetUp();
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "otherProfile.xml"});
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
        requests = std::make_shared<RecordingProfileRequests>();
    }
    void TearDown() override {
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        stage->removeChildren();
        WindowLayer::resetForTests();
        PictureWorld::TearDown();
    }

    MainData& store() { return MainData::getInstance(); }

    // A board for PLAYER on the stage, under the window layer.
    void openBoard(const std::string& id = PLAYER) {
        FieldMap player;
        player.set("realmPlayerID", id);
        board = std::make_shared<BattleOtherPlayerProfile>(player, requests);
        stage->addChildAt(board, 0);
    }

    // A profile record with every slot empty, changed by the test, then announced.
    std::shared_ptr<OtherPlayerProfileData> profile() {
        auto record = std::make_shared<OtherPlayerProfileData>();
        record->setRespond("0");
        record->opponentID = std::string(PLAYER);
        record->opponentName = std::string("Ysolde");
        record->gender = std::string("F");
        record->className = std::string("R");
        record->level = std::string("006");
        record->realmGuildID = std::string("SG100120");
        record->guildName = std::string("Silver Oaks");
        for (Text OtherPlayerProfileData::*slot : slots()) (*record).*slot = std::string("0");
        return record;
    }
    void announce(const std::shared_ptr<OtherPlayerProfileData>& record) {
        store().setOtherPlayerProfileData(record);
        store().raise(OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE);
        settle();
    }
    static std::vector<Text OtherPlayerProfileData::*> slots() {
        using P = OtherPlayerProfileData;
        return {&P::helmTmpID,      &P::bodyAmourTmpID, &P::gauntletsTmpID, &P::leggingsTmpID,  &P::bootsTmpID,
                &P::leftRingTmpID, &P::rightRingTmpID, &P::necklaceTmpID,  &P::leftWeaponTmpID, &P::rightWeaponTmpID};
    }

    std::string text(const std::string& part) {
        auto field = board->textPart(part);
        return field ? field->text() : "<missing " + part + ">";
    }
    std::shared_ptr<qor::DisplayObject> part(const std::string& path) {
        return ArtLibrary::part<qor::DisplayObject>(board->content, path, BattleOtherPlayerProfile::ART_CLASS);
    }
    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tap(const std::string& path) {
        auto target = part(path);
        ASSERT_TRUE(target) << path;
        tap(*target);
    }
    // Counts the raises of an event on the model store from now on.
    std::shared_ptr<int> counter(const std::string& name) {
        auto n = std::make_shared<int>(0);
        subs += store().subscribe(name, [n](qor::Event&) { ++*n; });
        return n;
    }
    int windowsOpen() { return int(WindowLayer::getInstance()->windows().size()); }

    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<RecordingProfileRequests> requests;
    std::shared_ptr<BattleOtherPlayerProfile> board;
    qor::SubscriptionBag subs;
};
