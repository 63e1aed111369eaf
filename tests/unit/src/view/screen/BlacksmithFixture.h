// BlacksmithFixture: the blacksmith screen on a stage under the window layer, on the manual clock,
// with the shipped art and start-up document and the signed-in player of TradeFixture. The five
// blacksmith requests go through the real command to a recording transport (so replies are cut by
// the shipped layouts); the profile request and the picture loaders are only recorded.
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/blacksmith/BlacksmithCommand.h"
#include "control/downloadItem/ItemRequest.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/ItemLoader.h"
#include "platform/display/MouseEvent.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/screen/BlacksmithRequests.h"
#include "view/screen/BlacksmithScreen.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"

// A request is noted as one text, a verb with a colon and then its arguments, before it goes on to
// the base class, so calls.back() tells what the screen asked for last. The profile request is the
// exception and stops here.
class RecordingBlacksmithRequests : public BlacksmithRequests {
public:
    std::vector<std::string> calls;

    void getUpgradeItemData(const std::string& id) override {
        calls.push_back("offer:" + id);
        BlacksmithRequests::getUpgradeItemData(id);
    }
    void upgradeItem(const std::string& id, const std::string& kind) override {
        calls.push_back("upgrade:" + id + kind);
        BlacksmithRequests::upgradeItem(id, kind);
    }
    void purchaseSocket(const std::string& id) override {
        calls.push_back("purchase:" + id);
        BlacksmithRequests::purchaseSocket(id);
    }
    void addGem(const std::string& id, const std::string& gem, const std::string& slot) override {
        calls.push_back("add:" + id + "," + gem + "," + slot);
        BlacksmithRequests::addGem(id, gem, slot);
    }
    void replaceGem(const std::string& id, const std::string& gem, const std::string& slot) override {
        calls.push_back("replace:" + id + "," + gem + "," + slot);
        BlacksmithRequests::replaceGem(id, gem, slot);
    }
    // The base class is not called, so no profile reply comes by itself; a test that goes on past
    // this point has to set the profile, the items and the loaded count.
    void getProfileAndInventory() override {
        calls.push_back("profile");
        // What the command does at once: the profile record and the bag are emptied.
        auto& store = MainData::getInstance();
        store.setCountLoadInventoryComplete(0);
        store.setProfileAndInventoryData(nullptr);
        store.setInventoryItems(nullptr);
    }
    std::shared_ptr<ItemLoader> itemLoader(const std::string& id) override {
        calls.push_back("picture:" + id);
        return BlacksmithRequests::itemLoader(id);
    }

    // rfind with position 0 can match just at the start of the text, so this counts entries that
    // begin with the prefix. With offer:1 and picture:B2002 noted, the prefix picture: gives 1.
    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

class BlacksmithFixture : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "items.xml", "inventory.xml", "blacksmith.xml"});
        MainCommand::getInstance().blacksmithCommand->setPost(recorder());
        // This transport drops the callback and returns an empty handle, so a picture asked for
        // through it stays pending. The transport it displaces is kept for TearDown.
        previousTransport = ItemRequest::setTransport(
            [](const std::string&, const std::string&, std::function<void(const ReplyValue&)>) {
                return std::shared_ptr<void>();
            });
        requests = std::make_shared<RecordingBlacksmithRequests>();
    }
    void TearDown() override {
        // Every part and class the code reaches is in the shipped art.
        EXPECT_EQ(logCount("no part named"), 0);
        EXPECT_EQ(logCount("defined by no loaded content module"), 0);
        // A test may have taken the screen off the stage or dropped it already, so both are asked
        // before removal.
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        MainCommand::getInstance().blacksmithCommand->setPost({});
        ItemRequest::setTransport(previousTransport);
        TradeFixture::TearDown();
    }

    static std::string trim(const Text& t) { return QORLogic::removeWhiteSpace(t.value_or("")); }

    // An item as the bag loader leaves it.
    static std::shared_ptr<InventoryItem> item(const std::string& id, const std::string& type, const std::string& gem1 = "00",
                                               const std::string& gem2 = "00", const std::string& quantity = "1") {
        auto i = std::make_shared<InventoryItem>();
        i->itemId = id;
        // Gems share one template id; another type is put in front of 1001, so B gives B1001.
        i->itemTempId = type == "1" ? "GE101" : type + "1001";
        i->itemType = type;
        // The first six characters are dropped: 100000002 is named Item 002. An id shorter than
        // six characters would make substr throw.
        i->itemName = "Item " + id.substr(6);
        i->level = "07";
        i->quality = "E";
        i->gem1SlotId = gem1;
        i->gem2SlotId = gem2;
        i->quantity = quantity;
        return i;
    }
    static std::shared_ptr<InventoryItem> balance(const std::string& id, const std::string& temp, const std::string& count) {
        // The type follows the template id, 3 for crystals and 4 for anything else, and the
        // template id that item() built from it is then overwritten.
        auto i = item(id, temp == InventoryItem::CRYSTAL_TEMP_ID ? "3" : "4", "00", "00", count);
        i->itemTempId = temp;
        return i;
    }

    void setBag(std::vector<std::shared_ptr<InventoryItem>> items, const std::string& slots = "100") {
        auto profile = std::make_shared<ProfileAndInventoryData>();
        profile->setRespond("0");
        profile->numOfSlots = slots;
        FieldList rows;
        for (const auto& i : items) {
            FieldMap row;
            row.set("itemId", i->itemId.value_or(""));
            rows.push_back(row);
        }
        profile->numItems = rows;
        store().setProfileAndInventoryData(profile);
        store().setInventoryItems(std::make_shared<InventoryItemList>(std::move(items)));
        // The count is set last, when the profile and the items are in place, because a screen
        // listening to it reads the bag at that moment. It comes from rows since items has been
        // moved from by now.
        store().setCountLoadInventoryComplete(static_cast<int>(rows.size()));
    }
    // This is the store's own list, not a copy: an erase or push_back shows in what the screen
    // reads next. The store must hold a bag, as after setBag.
    std::vector<std::shared_ptr<InventoryItem>>& bag() { return *store().inventoryItems(); }

    // Replaces the pointer only. A screen shown earlier stays on the stage unless the test removed
    // it first, which the tests with several cases do at the end of a case.
    void showScreen() {
        screen = std::make_shared<BlacksmithScreen>(requests);
        stage->addChildAt(screen, 0);
    }

    // The offer reply for the item, the defaults changed by values.
    std::string offerReply(const std::string& itemId, std::map<std::string, std::string> values = {}) {
        std::map<std::string, std::string> fields = {
            {"respond", "0"},           {"itemId", itemId},          {"socketMoney", "5000"},
            {"socketShard", "10"},      {"socketDragonBall", "2"},   {"socketChance", "30"},
            {"levelMoney", "15000"},    {"levelShard", "1200"},      {"levelDragonBall", "3"},
            {"levelChance", "55"},      {"lvlItemTempId", "B2002"},  {"lvlItemName", "Warden Helm"},
            {"lvlLevel", "008"},        {"lvlQuality", "U"},         {"qualityMoney", "20000"},
            {"qualityShard", "40"},     {"qualityDragonBall", "5"},  {"qualityChance", "4"},
            {"qualityItemTempId", "B3003"}, {"qualityItemName", "Circlet of Dusk"}, {"qualityQuality", "L"}};
        // A given value replaces the default of the same name and leaves the rest, so a
        // socketChance of 10 changes the chance and keeps the 5000 gold.
        for (const auto& [k, v] : values) fields[k] = v;
        return replyFor(BlacksmithCommand::OFFER_ENTRY, fields);
    }
    // Chooses the item and answers its offer request (when one is sent) with the offer.
    void choose(const std::shared_ptr<InventoryItem>& i, std::map<std::string, std::string> values = {}) {
        // A cached offer sends nothing, so sent does not grow and no reply is made up for a
        // request that is not there.
        const size_t before = sent.size();
        screen->setCurrentSelectedItem(i);
        if (sent.size() > before) answer(offerReply(trim(i->itemId), std::move(values)));
    }

    std::shared_ptr<qor::DisplayObject> partAt(const std::string& path) const {
        return screen->content->findByPath(path);
    }
    std::string textAt(const std::string& path) const {
        auto t = std::dynamic_pointer_cast<qor::TextField>(partAt(path));
        return t ? t->text() : "(missing " + path + ")";
    }
    uint32_t colourAt(const std::string& path) const {
        auto t = std::dynamic_pointer_cast<qor::TextField>(partAt(path));
        // 0 stands for a format without a colour, 0xDEAD for a missing text field, so the two
        // failures can be told apart.
        return t ? t->defaultTextFormat().color.value_or(0) : 0xDEAD;
    }
    bool shownAt(const std::string& path) const {
        auto p = partAt(path);
        return p && p->visible();
    }
    static void click(const std::shared_ptr<qor::DisplayObject>& obj) {
        // A failed ASSERT leaves only this helper; it keeps the null from being dereferenced,
        // while the calling test runs on.
        ASSERT_TRUE(obj);
        qor::MouseEvent e(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
        obj->dispatchEvent(e);
    }
    void tapButton(const std::string& name) { click(partAt("itemContainerScreen." + name)); }
    void tapUpgradePanel(const std::string& name) { click(partAt("upgradeScreen." + name)); }

    template <typename W>
    std::vector<std::shared_ptr<W>> open() const {
        std::vector<std::shared_ptr<W>> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto typed = std::dynamic_pointer_cast<W>(w)) out.push_back(typed);
        }
        return out;
    }
    size_t loadingWindows() const { return open<LoadingWindow>().size(); }
    // Confirms the question on top (expected to read question).
    void confirmTop(const std::string& question) {
        auto confirms = open<ConfirmWindow>();
        ASSERT_FALSE(confirms.empty()) << question;
        ASSERT_TRUE(confirms.back()->notice());
        // A wrong wording is noted without stopping, so the question is still confirmed and the
        // test goes on. onConfirm is called directly instead of clicking a button.
        EXPECT_EQ(confirms.back()->notice()->text(), question);
        confirms.back()->onConfirm();
    }
    static std::string notice(const std::string& key) {
        auto doc = MainData::getInstance().init();
        // pugixml gives empty nodes for a missing child, so an unknown key yields an empty string
        // instead of a crash.
        return doc->document_element().child("gameDescription").child("window").child("alertWindow").child(key.c_str())
            .text().get();
    }

    std::shared_ptr<RecordingBlacksmithRequests> requests;
    std::shared_ptr<BlacksmithScreen> screen;
    ItemRequest::Transport previousTransport;
};
