// InventoryFixture: the inventory screen on a stage under the window layer, on the manual main loop,
// with the shipped content modules and start-up document, a signed-in player, and a recording
// InventoryRequests: the item actions go on to the real ItemCommand (whose frames a recording
// transport keeps), every other request is only recorded.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "control/MainCommand.h"
#include "engine/outer/ImageLoader.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/login/LoginData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "scrollControl/ItemContainerVosk.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/screen/InventoryRequests.h"
#include "view/screen/InventoryScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/InventoryItemWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/WindowLayer.h"

class RecordingInventoryRequests : public InventoryRequests {
public:
    std::vector<std::string> calls;

    void useItem(const std::string& p) override { calls.push_back("use:" + p), InventoryRequests::useItem(p); }
    void equipItem(const std::string& p) override { calls.push_back("equip:" + p), InventoryRequests::equipItem(p); }
    void sellItem(const std::string& p) override { calls.push_back("sell:" + p), InventoryRequests::sellItem(p); }
    void discardAllItem() override { calls.push_back("discard"), InventoryRequests::discardAllItem(); }
    void getProfileAndInventory() override {
        calls.push_back("profile");
        // What the command does at once: the profile record and the bag are emptied.
        auto& store = MainData::getInstance();
        store.setCountLoadInventoryComplete(0);
        store.setProfileAndInventoryData(nullptr);
        store.setInventoryItems(nullptr);
    }
    void getHomeInfo() override { calls.push_back("home"); }
    void startSlotChain(EquipmentSlot slot, const std::string& id) override {
        calls.push_back("chain:" + std::to_string(static_cast<int>(slot)) + ":" + id);
    }
    void buyItem(const std::string& p) override { calls.push_back("buy:" + p); }

    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
};

class InventoryFixture : public ArtFixture {
protected:
    struct Posted {
        std::string address;
        std::string body;
        CommandSender::Handler handler;
    };

    void SetUp() override {
        ArtFixture::SetUp();
        WindowLayer::resetForTests();
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "items.xml", "inventory.xml", "hud.xml", "home.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file((std::string(QOR_SOURCE_DIR) + "/assets/init.xml").c_str()));
        store().setInit(doc);
        auto login = store().loginData();
        login->realmId = "001";
        login->pCharId = "000000042";
        login->hashKey = "k3y";
        login->gameServerAddress = "http://game.test";
        MainCommand::getInstance().itemCommand->setPost(
            [this](const std::string& address, const std::string& body, CommandSender::Handler handler) {
                posted.push_back({address, body, std::move(handler)});
            });
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        stage->addChild(WindowLayer::getInstance());
        requests = std::make_shared<RecordingInventoryRequests>();
    }
    void TearDown() override {
        // Every part and class the code reaches is in the shipped art.
        EXPECT_EQ(logCount("no part named"), 0);
        EXPECT_EQ(logCount("defined by no loaded content module"), 0);
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        stage->removeChildren();
        WindowLayer::resetForTests();
        MainCommand::getInstance().itemCommand->setPost({});
        ArtFixture::TearDown();
    }

    static MainData& store() { return MainData::getInstance(); }

    // Where the picture tests write their PNG files: $QOR_PICTURE_DIR, else qor_inventory_pictures
    // in the system's temporary folder.
    static std::string pictureFolder() {
        const char* chosen = std::getenv("QOR_PICTURE_DIR");
        std::filesystem::path folder = chosen && *chosen ? std::filesystem::path(chosen)
                                                         : std::filesystem::temp_directory_path() / "qor_inventory_pictures";
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    static std::string trim(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

    static std::string idOf(int i) {
        std::string n = std::to_string(100000000 + i);
        return n;
    }

    // A record as the bag loader leaves it.
    static std::shared_ptr<InventoryItem> record(int i, const std::string& type, const std::string& quantity = "1",
                                                 const std::string& name = "") {
        auto item = std::make_shared<InventoryItem>();
        item->itemId = idOf(i);
        item->itemTempId = type == "2" ? "FF201" : "T" + std::to_string(1000 + i);
        item->itemType = type;
        item->quantity = quantity;
        item->itemName = name.empty() ? "Item " + std::to_string(i) : name;
        item->quality = "U";
        item->classAllowed = "A";
        item->gender = "M";
        item->priceGameBuySell = "25";
        item->priceGameBuy = "100";
        return item;
    }

    // The bag: the records, a profile whose group announces expected rows (all of them by default)
    // and the bag's capacity; loaded rows already counted.
    void setBag(std::vector<std::shared_ptr<InventoryItem>> items, const std::string& numOfSlots = "100",
                int expected = -1, int loaded = -1) {
        if (expected < 0) expected = static_cast<int>(items.size());
        if (loaded < 0) loaded = expected;
        auto profile = std::make_shared<ProfileAndInventoryData>();
        profile->setRespond("0");
        profile->numOfSlots = numOfSlots;
        FieldList rows;
        for (int i = 0; i < expected; ++i) {
            FieldMap row;
            row.set("itemId", i < static_cast<int>(items.size()) ? items[i]->itemId.value_or("") : idOf(i));
            row.set("itemTempId", std::string("T0000"));
            row.set("itemQuantity", std::string("1"));
            rows.push_back(row);
        }
        profile->numItems = rows;
        store().setProfileAndInventoryData(profile);
        store().setInventoryItems(std::make_shared<InventoryItemList>(std::move(items)));
        store().setCountLoadInventoryComplete(loaded);
    }

    std::vector<std::shared_ptr<InventoryItem>> bag() { return *store().inventoryItems(); }

    void showScreen() {
        screen = std::make_shared<InventoryScreen>(requests);
        stage->addChildAt(screen, 0);
    }

    // Presses and releases the pointer on the centre of obj.
    void tap(const qor::DisplayObject& obj) {
        auto b = obj.getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Clicks a part without the pointer (parts under the window layer's dim are not hit-tested).
    static void click(const std::shared_ptr<qor::DisplayObject>& obj) {
        ASSERT_TRUE(obj);
        qor::MouseEvent e(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
        obj->dispatchEvent(e);
    }

    template <typename W>
    std::vector<std::shared_ptr<W>> open() const {
        std::vector<std::shared_ptr<W>> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto typed = std::dynamic_pointer_cast<W>(w)) out.push_back(typed);
        }
        return out;
    }
    std::shared_ptr<InventoryItemWindow> itemWindow() const {
        auto found = open<InventoryItemWindow>();
        return found.empty() ? nullptr : found.back();
    }
    std::string lastAlert() const {
        auto found = open<AlertWindow>();
        return found.empty() || !found.back()->notice() ? std::string() : found.back()->notice()->text();
    }
    size_t loadingWindows() const { return open<LoadingWindow>().size(); }

    // Taps the tile (on its page, which is shown first) and returns the item window it opened.
    std::shared_ptr<InventoryItemWindow> openItem(const std::shared_ptr<InventoryItem>& tile) {
        const auto at = std::find(bag().begin(), bag().end(), tile) - bag().begin();
        screen->pager()->moveToPage(static_cast<int>(at / 10) + 1, true);
        click(tile);
        return itemWindow();
    }

    // The reply of the last item frame, given as the text the server sent.
    void answerLast(const std::string& text) {
        ASSERT_FALSE(posted.empty());
        auto handler = posted.back().handler;
        handler(ReplyValue::reply(text));
    }

    std::string slotBadge(int page, int slot) {
        auto& s = screen->pages().at(page - 1)->normalItemContainer.at(slot - 1);
        return s.itemNumber ? s.itemNumber->text() : "?";
    }
    bool slotWaiting(int page, int slot) {
        auto& s = screen->pages().at(page - 1)->normalItemContainer.at(slot - 1);
        return s.loadingTxt && s.loadingTxt->visible();
    }
    std::shared_ptr<InventoryItem> slotTile(int page, int slot) {
        auto& s = screen->pages().at(page - 1)->normalItemContainer.at(slot - 1);
        if (!s.child || s.child->numChildren() == 0) return nullptr;
        return std::dynamic_pointer_cast<InventoryItem>(s.child->getChildAt(0));
    }

    ManualMainLoop clock;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<RecordingInventoryRequests> requests;
    std::shared_ptr<InventoryScreen> screen;
    std::vector<Posted> posted;
};
