// WallFixture: what the wall screen tests share: the shipped foundation, window and wall art, a
// stage under the window layer, a signed-in player (SG10000000001, "Elowen"), a recording
// WallRequests, a fixed device time, wall replies written straight into the wall store, and taps
// through the stage's pointer entry points.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "event/WallMessageEvent.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/ListOfBlacklistData.h"
#include "model/social/WallDataConsts.h"
#include "model/social/WallMessageControler.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/screen/WallRequests.h"
#include "view/screen/WallScreen.h"
#include "view/window/WindowLayer.h"

// Records every request as "name:arguments".
class RecordingWallRequests : public WallRequests {
public:
    // Kept in call order, so a test can compare the whole vector with what it expects. Tests clear
    // it after the opening reads to see just what a later step sends.
    std::vector<std::string> calls;
    void getAllMessageInWall(const std::string& ownerId) override { calls.push_back("read:" + ownerId); }
    void getListOfBlackList(const std::string& identity) override { calls.push_back("blacklist:" + identity); }
    // The entry puts the owner before the text, the reverse of the parameters: text "hi" for
    // SG10000000007 is recorded as "post:SG10000000007:hi".
    void postMessageOnWall(const std::string& text, const std::string& ownerId) override {
        calls.push_back("post:" + ownerId + ":" + text);
    }
    void deleteMessageOnWall(const std::string& messageId) override { calls.push_back("delete:" + messageId); }
    void addAnUserToBlackList(const std::string& identity) override { calls.push_back("block:" + identity); }
    void removeAnUserToBlackList(const std::string& identity) override { calls.push_back("unblock:" + identity); }
};

class WallFixture : public ArtFixture {
protected:
    // Must equal realmId followed by pCharId as SetUp writes them: "SG1" + "0000000001".
    static constexpr const char* OWN = "SG10000000001";
    static constexpr const char* OTHER = "SG10000000007";
    // In seconds. Tests write message dates relative to it, so NOW - 7200 is two hours old.
    static constexpr int64_t NOW = 1700000000;

    // The window layer is reset before it goes on the new stage, so no window of an earlier test
    // is on it. The recorder and the clock are in place before a test makes its screen, which
    // sends requests as soon as it opens.
    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "wall.xml"});
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
        auto login = store().loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
        login->pCharName = std::string("Elowen");
        requests = std::make_shared<RecordingWallRequests>();
        WallRequests::use(requests);
        WallScreen::setClockForTests([] { return NOW; });
    }
    // Undoes SetUp from the screen outwards. A test may have taken the screen off the stage
    // already or never opened one, hence both checks. The recorder and the clock were set through
    // static calls and would outlast the test if they were not put back to null.
    void TearDown() override {
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        stage->removeChildren();
        WindowLayer::resetForTests();
        WallRequests::use(nullptr);
        WallScreen::setClockForTests(nullptr);
        ArtFixture::TearDown();
    }

    MainData& store() { return MainData::getInstance(); }
    WallMessageControler& wall() { return *store().wallMessageController(); }

    // A wall screen on the stage, under the window layer.
    void openScreen() {
        // Replaces the pointer without taking an earlier screen off the stage, so a test that
        // opens several removes each one first.
        screen = std::make_shared<WallScreen>();
        stage->addChildAt(screen, 0);
    }
    // A wall reply for owner: the owner as the wall read sets it, then the document.
    void answerWall(const std::string& owner, const std::string& name, const std::string& messages) {
        // Owner and name go in before the document, because setting the document is what makes the
        // screen fill its rows; no event is raised here by hand.
        wall().userIDWall = owner;
        wall().userNameWall = name;
        // The messages go in as raw XML. The count stays "1" however many there are; rows come
        // from the msg elements.
        wall().setWallMessageXml("<wall count=\"1\">" + messages + "</wall>");
    }
    void answerBlacklist(const std::string& entries, const std::string& count) {
        // The list is stored before the event is raised, so a listener that reads the store sees
        // the new entries.
        store().listOfBlacklistData()->setListOfBlackListData("<b count=\"" + count + "\">" + entries + "</b>");
        store().raise(WallDataConsts::GET_LIST_OF_BLACK_LIST_COMPLETE);
    }
    // Nothing is escaped here: a value with quotes, "<" or "&" must come already escaped.
    static std::string msg(const std::string& id, const std::string& poster, const std::string& name,
                           const std::string& date, const std::string& value) {
        return "<msg mID=\"" + id + "\" pID=\"" + poster + "\" name=\"" + name + "\" date=\"" + date + "\" value=\"" +
               value + "\"/>";
    }
    // Taps the middle of the target in stage coordinates, so a window lying over that point gets
    // the tap instead.
    void tap(const qor::DisplayObject& target) {
        const auto b = target.getBounds(stage.get());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    // No move comes between down and up, which keeps this a tap and not a drag.
    void tapAt(double x, double y) {
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }
    // Gives the first open window of type W, or null, so it also serves as a test of whether one
    // is open.
    template <typename W>
    std::shared_ptr<W> window() const {
        for (const auto& w : WindowLayer::getInstance()->windows())
            if (auto typed = std::dynamic_pointer_cast<W>(w)) return typed;
        return nullptr;
    }
    bool has(const std::string& call) const {
        return std::find(requests->calls.begin(), requests->calls.end(), call) != requests->calls.end();
    }

    // Stepped by hand with advance(), as the drag test does between pointer moves.
    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<RecordingWallRequests> requests;
    std::shared_ptr<WallScreen> screen;
};
