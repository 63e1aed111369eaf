// HomeScreenFixture: a home screen on a stage, on the manual main loop, with the shipped home,
// window and foundation art, a small start-up document, and a recording HomeRequests whose poll
// replies arrive at once unless a test holds them (a chat read answered that way succeeds, with no
// lines); the chat panel's own requests are recorded in chatRequests.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "unit/src/view/ShippedArt.h"
#include "model/MainData.h"
#include "model/character/EquipmentData.h"
#include "model/home/HomeData.h"
#include "model/home/RecoveryData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/homeComp/RecordingChatRequests.h"
#include "view/character/Character.h"
#include "view/screen/HomeRequests.h"
#include "view/screen/HomeScreen.h"
#include "view/window/WindowLayer.h"

// Records every request by name ("getWorldChat:" + since, "slot:3:" + id ...). Poll requests are
// answered at once by assigning their reply record, unless holdReplies is set.
class RecordingHomeRequests : public HomeRequests {
public:
    // Kept in call order with the arguments joined in, so a test can check both the sequence and
    // the values.
    std::vector<std::string> calls;
    // Stops only the poll replies; calls are still recorded. Set it before showHome() to hold back
    // replies to requests made while the screen is being built.
    bool holdReplies = false;

    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // test, and each match adds 1. "slot:3:" counts the requests for slot 3, while "getMessage"
    // would count both getMessageStatus and getMessageList.
    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

    // Recorded but never answered here, whatever holdReplies says. Tests supply the home data
    // themselves with setHome().
    void getHomeInfo() override { calls.push_back("getHomeInfo"); }
    void getSlotPicture(int slot, const std::string& itemId) override {
        calls.push_back("slot:" + std::to_string(slot) + ":" + itemId);
    }
    void getProfileAndInventory() override { calls.push_back("getProfileAndInventory"); }
    void getDownloadInventoryItem() override { calls.push_back("getDownloadInventoryItem"); }
    void getRecoveryInfo() override {
        calls.push_back("getRecoveryInfo");
        // The store's own record is assigned back unchanged, because the assignment is what
        // announces a reply. Values a test put in the record beforehand are therefore what the
        // screen receives.
        if (!holdReplies) store().setRecoveryData(store().recoveryData());
    }
    void getMessageStatus() override {
        calls.push_back("getMessageStatus");
        if (!holdReplies) store().setMessageStatusData(store().messageStatusData());
    }
    void getWorldChat(const std::string& since) override {
        calls.push_back("getWorldChat:" + since);
        if (!holdReplies) answerChat(store().worldChatData(), &MainData::setWorldChatData);
    }
    // The guild comes before the time mark, so a read for guild "SG1001200" is recorded as
    // "getGuildChat:SG1001200:" followed by the mark.
    void getGuildChat(const std::string& guild, const std::string& since) override {
        calls.push_back("getGuildChat:" + guild + ":" + since);
        if (!holdReplies) answerChat(store().guildChatData(), &MainData::setGuildChatData);
    }
    void getPartyChat(const std::string& since) override {
        calls.push_back("getPartyChat:" + since);
        if (!holdReplies) answerChat(store().partyChatData(), &MainData::setPartyChatData);
    }
    // Unlike the chat and status polls, this gets no reply, so a test that needs party data must
    // assign it.
    void getPartyInformationData() override { calls.push_back("getPartyInformationData"); }
    // The password between brackets, so its blanks show.
    void createParty(const std::string& password) override { calls.push_back("createParty:[" + password + "]"); }
    void joinParty(const std::string& password) override { calls.push_back("joinParty:[" + password + "]"); }
    void playBackgroundSound() override { calls.push_back("playBackgroundSound"); }
    void openDatabase(const std::string& file) override { calls.push_back("openDatabase:" + file); }
    void getMessageList() override { calls.push_back("getMessageList"); }
    void deleteEventMessage(const std::string& id) override { calls.push_back("deleteEventMessage:" + id); }
    void getForumInfo() override { calls.push_back("getForumInfo"); }
    void searchAllyByName(const std::string& name) override { calls.push_back("searchAllyByName:" + name); }

private:
    static MainData& store() { return MainData::getInstance(); }
    // A healthy chat server's answer: the code "0" (unless a test set another) and the record
    // assigned again.
    template <typename R>
    static void answerChat(std::shared_ptr<R> record, void (MainData::*set)(std::shared_ptr<R>)) {
        // Fills in the code only when there is none, so a failure code set by a test goes out as
        // it is. The record lives in the store, so a code once set stays for later polls too.
        if (!record->respond()) record->setRespond("0");
        (store().*set)(record);
    }
};

// SetUp prepares the stage, store and recorders but no home screen. Tests call showHome() or
// passGate() when their data is ready, and TearDown copes with a home screen that was never shown
// or has already been released.
class HomeScreenFixture : public ArtFixture {
protected:
    // Written by setHome() into each slot for which the test gave no id.
    static constexpr const char* NO_ITEM = "000000000";

    void SetUp() override {
        ArtFixture::SetUp();
        // Reset before the layer is fetched and put on the stage below, so each test begins with a
        // fresh window layer.
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml", "chat.xml", "lists.xml"});
        chatRequests = std::make_shared<RecordingChatRequests>();
        // The chat panel takes its requests from this shared setting, not from the home screen's
        // constructor, so it is swapped before any home screen is built. The previous one is kept
        // for TearDown to put back.
        previousChatRequests_ = ChatRequests::use(chatRequests);
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(
            "<data><dbfile>home_test.db</dbfile><gameNumberInfo><weaponTotalNumber>10</weaponTotalNumber>"
            "</gameNumberInfo><gameDescription><filterWord>ogre,troll</filterWord></gameDescription></data>");
        store().setInit(doc);
        stage = std::make_shared<qor::Stage>();
        stage->addChild(WindowLayer::getInstance());
        requests = std::make_shared<RecordingHomeRequests>();
    }
    // The home screen leaves the stage and is released first, while the window layer, recorders
    // and art are still in place. The shared chat requests are restored before the base fixture is
    // torn down.
    void TearDown() override {
        if (home && home->parent()) home->removeFromParent();
        home.reset();
        stage->removeChildren();
        WindowLayer::resetForTests();
        ChatRequests::use(previousChatRequests_);
        ArtFixture::TearDown();
    }

    MainData& store() { return MainData::getInstance(); }

    // A home screen on the stage, under the window layer.
    void showHome() {
        home = std::make_shared<HomeScreen>(requests);
        // Index 0 pushes the window layer up to index 1, so windows stay above the home screen.
        stage->addChildAt(home, 0);
    }
    // Takes the screen off the stage but keeps the fixture's reference. A test that wants it
    // destroyed must also reset home.
    void leaveHome() {
        if (home && home->parent()) home->removeFromParent();
    }

    // Home data of a living character with the given ten ids (helm first).
    void setHome(const std::vector<std::string>& ids, const std::string& className = "W",
                 const std::string& gender = "M", const std::string& status = "A",
                 const std::string& tomb = "N", const std::string& combatStatus = "N") {
        // Changes the store's existing record in place, then assigns it again at the end so that
        // listeners see all the fields at once.
        auto data = store().homeData();
        data->pCharName = "Brannoc";
        data->className = className;
        data->gender = gender;
        data->status = status;
        data->tombIndicator = tomb;
        data->killedByName = "Grumbar";
        data->combatStatus = combatStatus;
        data->level = "7";
        data->xp = "50";
        data->requiredXp = "100";
        data->gold = "12500";
        data->realmGuildId = guildId;
        Text HomeData::*fields[10] = {&HomeData::helmId,    &HomeData::bodyAmourId, &HomeData::gaunttletsId,
                                      &HomeData::leggingsId, &HomeData::BootsId,    &HomeData::lRingId,
                                      &HomeData::rRingId,    &HomeData::neckLaceId, &HomeData::lWeaponId,
                                      &HomeData::rWeaponId};
        // The table above fixes the slot order, helm at 0 to right weapon at 9, which matches the
        // cases in finishSlot(). Two ids fill helm and body armour and leave the other eight as
        // NO_ITEM; ids past the tenth are ignored.
        for (size_t i = 0; i < 10; ++i) data.get()->*fields[i] = i < ids.size() ? ids[i] : NO_ITEM;
        store().setHomeData(data);
    }
    static std::vector<std::string> tenItems() {
        std::vector<std::string> ids;
        // Runs from "100000001" to "100000009" and ends with "100000000", since 10 % 10 is 0. All
        // ten differ and have nine characters like NO_ITEM, without being equal to it.
        for (int i = 1; i <= 10; ++i) ids.push_back("10000000" + std::to_string(i % 10));
        return ids;
    }
    // One slot's chain done: its picture (none when failed) and one count on each counter.
    void finishSlot(int slot, bool withPicture = true) {
        auto equipment = store().equipmentData();
        // A failed slot sets a null picture but is still counted below, so one missing picture
        // does not keep the counters from reaching their total.
        auto picture = withPicture ? std::make_shared<qor::Sprite>() : nullptr;
        switch (slot) {
            case 0: equipment->setHelmImage(picture); break;
            case 1: equipment->setBodyAmourImage(picture); break;
            case 2: equipment->setGauntletImage(picture); break;
            case 3: equipment->setLeggingImage(picture); break;
            case 4: equipment->setBootsImage(picture); break;
            case 5: equipment->setLeftRingImage(picture); break;
            case 6: equipment->setRightRingImage(picture); break;
            case 7: equipment->setNeckLaceImage(picture); break;
            case 8: equipment->setLeftWeaponImage(picture); break;
            // Slot 9 lands here, and so would any number outside 0 to 8.
            default: equipment->setRightWeaponImage(picture); break;
        }
        count();
    }
    void count() {
        // Each counter is read and written back one higher through its setter. The picture is set
        // before this, so it is already in the store when the count changes.
        store().setCountLoadWeaponThumbnailComplete(store().countLoadWeaponThumbnailComplete() + 1);
        store().setCountLoadWeaponComplete(store().countLoadWeaponComplete() + 1);
    }
    // Signs in a character with ten items and lets every slot finish: the gate passes.
    void passGate() {
        // The order matters: the screen must exist before the data and counts arrive, and the ids
        // must be set before their slots finish. Afterwards both counters are ten higher.
        showHome();
        setHome(tenItems());
        for (int i = 0; i < 10; ++i) finishSlot(i);
    }
    int windowsOpen() { return int(WindowLayer::getInstance()->windows().size()); }

    // Copied into the home data by setHome(), so a test that wants another guild, or none, must
    // change it before that call.
    std::string guildId = "SG1001200";
    // Declared before the stage and the home screen, so it is destroyed after them and outlives
    // whatever they have running on it.
    ManualMainLoop loop;
    std::shared_ptr<qor::Stage> stage;
    // Shared with the home screen, so tests can read calls and switch holdReplies while it is
    // running.
    std::shared_ptr<RecordingHomeRequests> requests;
    std::shared_ptr<RecordingChatRequests> chatRequests;
    // Null until showHome() is called.
    std::shared_ptr<HomeScreen> home;

private:
    std::shared_ptr<ChatRequests> previousChatRequests_;
};
