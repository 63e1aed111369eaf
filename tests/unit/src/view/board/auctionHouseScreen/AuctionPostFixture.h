// AuctionPostFixture: the posting, own-posts and vault screens on a stage under the window layer, on
// the manual clock, with the shipped art and start-up document and the signed-in player of
// TradeFixture. The auction requests go through the real command to a recording transport (so the
// frames are the ones that leave); the upgrade offer, the money collect and the profile request are
// only recorded, as are the thumbnail loaders.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "control/downloadItem/ItemRequest.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/character/InventoryItem.h"
#include "model/character/ProfileAndInventoryData.h"
#include "model/itemLoader/ItemLoader.h"
#include "model/trade/AuctionHouseData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/BaseScreen.h"
#include "view/board/auctionHouseScreen/AuctionPostRequests.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"

// Notes the requests of the posting, own-posts and vault screens and gives tests the means to fill
// the bag, show a screen, press its parts and answer its questions. The recorder writes a line for
// a request and then either hands it to the real base class, so that a frame leaves, or stops
// there. SetUp swaps the command's post function and the item transport, and TearDown undoes both.
// The part lookups go through the screen pointer, so show must run before tap, textAt or shownAt.
class RecordingAuctionPostRequests : public AuctionPostRequests {
  public:
    std::vector<std::string> calls;

    void getPostingFeeData(const std::string& id) override {
        calls.push_back("fees:" + id);
        AuctionPostRequests::getPostingFeeData(id);
    }
    void posting(const FieldMap& request) override {
        calls.push_back("post");
        AuctionPostRequests::posting(request);
    }
    void getUpgradeItemData(const std::string& id) override { calls.push_back("offer:" + id); }
    // The asking screen gets a null loader, so no picture arrives; the note in calls still tells
    // which item was wanted.
    std::shared_ptr<ItemLoader> itemLoader(const std::string& id) override {
        calls.push_back("picture:" + id);
        return nullptr;
    }
    void getCurrentPosts(const std::string& identity) override {
        calls.push_back("posts:" + identity);
        AuctionPostRequests::getCurrentPosts(identity);
    }
    void collectLockItem(const std::string& owner, const std::string& vaultId) override {
        calls.push_back("locked:" + owner + "," + vaultId);
        AuctionPostRequests::collectLockItem(owner, vaultId);
    }
    void collectUnlockItem(const std::string& vaultId) override {
        calls.push_back("unlocked:" + vaultId);
        AuctionPostRequests::collectUnlockItem(vaultId);
    }
    void collectVault() override { calls.push_back("money"); }
    void getProfileAndInventory() override { calls.push_back("profile"); }

    // Matches the beginning of an entry: "locked:" counts the calls for all owners and vault ids,
    // but not the "unlocked:" entries. Any longer entry that starts with the prefix is counted as
    // well.
    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
};

class AuctionPostFixture : public TradeFixture {
  protected:
    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "items.xml", "inventory.xml",
                         "blacksmith.xml", "auctionpost.xml"});
        // Frames of the real auction command end up in the fixture's sent list, which lastPayload
        // reads.
        MainCommand::getInstance().auctionHouseCommand->setPost(recorder());
        // The transport put in place returns an empty handle and drops the reply callback, so an
        // item download started by a screen does not finish. The one it replaces is kept for
        // TearDown.
        previousTransport = ItemRequest::setTransport(
            [](const std::string&, const std::string&, std::function<void(const ReplyValue&)>) {
                return std::shared_ptr<void>();
            });
        requests = std::make_shared<RecordingAuctionPostRequests>();
    }
    void TearDown() override {
        // Every part and class the code reaches is in the shipped art.
        EXPECT_EQ(logCount("no part named"), 0);
        EXPECT_EQ(logCount("defined by no loaded content module"), 0);
        // The screen leaves before the post function and the transport are changed back, so
        // whatever it does on leaving still meets the fixture's set-up.
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        // The command is reached through a shared instance that outlives this fixture, so the
        // recorder must not stay in it.
        MainCommand::getInstance().auctionHouseCommand->setPost({});
        ItemRequest::setTransport(previousTransport);
        TradeFixture::TearDown();
    }

    // An absent text reads as an empty one, so a test can compare without checking for a value
    // first.
    static std::string trim(const Text& t) { return QORLogic::removeWhiteSpace(t.value_or("")); }

    // An item as the bag loader leaves it.
    static std::shared_ptr<InventoryItem> item(const std::string& id, const std::string& type,
                                               const std::string& gem1 = "00",
                                               const std::string& gem2 = "00") {
        auto i = std::make_shared<InventoryItem>();
        i->itemId = id;
        // Both forms give the five characters of a template id: type "A" becomes "A1001", while
        // type "1" takes "GE101".
        i->itemTempId = type == "1" ? "GE101" : type + "1001";
        i->itemType = type;
        // Drops the first six characters of the id, so "100000005" is named "Item 005". An id
        // shorter than six characters would make substr throw.
        i->itemName = "Item " + id.substr(6);
        i->level = "07";
        i->quality = "E";
        i->classAllowed = "W";
        i->gem1SlotId = gem1;
        i->gem2SlotId = gem2;
        i->quantity = "1";
        return i;
    }
    // Starting at 100000000 keeps the id at nine digits for n from 0 up to 899999999; 5 gives
    // "100000005".
    static std::string itemId(int n) {
        std::string id = std::to_string(100000000 + n);
        return id;
    }

    // Fills the store as after a finished load: a profile whose rows carry just the item ids, the
    // items themselves, and a loaded count equal to the number of rows. An empty list gives a
    // loaded bag with nothing in it.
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
        // The count is taken from rows because items was moved from on the line above.
        store().setCountLoadInventoryComplete(static_cast<int>(rows.size()));
    }
    // Refers to the list the store holds, so a test can change the bag in place. A later setBag
    // puts in another list, so the reference should be fetched again after it.
    std::vector<std::shared_ptr<InventoryItem>>& bag() { return *store().inventoryItems(); }
    AuctionHouseData& model() { return *store().auctionHouseData(); }

    // Returns the typed pointer for the test and keeps a base pointer for the lookups and for
    // TearDown. Index 0 places the screen beneath the window layer.
    template <typename S>
    std::shared_ptr<S> show(std::shared_ptr<S> s) {
        screen = s;
        stage->addChildAt(screen, 0);
        return s;
    }

    std::shared_ptr<qor::DisplayObject> partAt(const std::string& path) const {
        return screen->content->findByPath(path);
    }
    // A part that is missing or is no text field gives a marked text with its path, so the
    // comparison fails readably instead of crashing.
    std::string textAt(const std::string& path) const {
        auto t = std::dynamic_pointer_cast<qor::TextField>(partAt(path));
        return t ? t->text() : "(missing " + path + ")";
    }
    bool shownAt(const std::string& path) const {
        auto p = partAt(path);
        return p && p->visible();
    }
    // Sends the click straight to the object without a pointer position, so the part need not be
    // reachable on the stage. A null object fails the test but returns only from this helper.
    static void click(const std::shared_ptr<qor::DisplayObject>& obj) {
        ASSERT_TRUE(obj);
        qor::MouseEvent e(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
        obj->dispatchEvent(e);
    }
    void tap(const std::string& path) { click(partAt(path)); }

    template <typename W>
    std::vector<std::shared_ptr<W>> open() const {
        std::vector<std::shared_ptr<W>> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto typed = std::dynamic_pointer_cast<W>(w)) out.push_back(typed);
        }
        return out;
    }
    size_t loadingWindows() const { return open<LoadingWindow>().size(); }
    // Answers the question on top (expected to read question).
    void answerTop(const std::string& question, bool yes = true) {
        // The last confirmation in the window layer's order is the one answered. A differing text
        // is a non-fatal failure, so the answer is still given and the test goes on.
        auto confirms = open<ConfirmWindow>();
        ASSERT_FALSE(confirms.empty()) << question;
        ASSERT_TRUE(confirms.back()->notice());
        EXPECT_EQ(confirms.back()->notice()->text(), question);
        if (yes)
            confirms.back()->onConfirm();
        else
            confirms.back()->onClosePopUpHandler();
    }
    // The payload of the last frame sent: what follows the head and the player's identity.
    std::string lastPayload() const {
        if (sent.empty()) return "(nothing sent)";
        // Skips 31 characters: command id 3, time stamp 8, hash 3, length 4 and identity 13. A
        // shorter frame would make substr throw.
        return sent.back().frame.substr(3 + 8 + 3 + 4 + 13);
    }
    // Walks the start-up document by name; a step that finds no node yields an empty text, not an
    // error.
    static std::string auctionText(const std::string& group, const std::string& key) {
        auto doc = MainData::getInstance().init();
        return doc->document_element()
            .child("gameDescription")
            .child("window")
            .child("alertWindow")
            .child("auctionHouse")
            .child(group.c_str())
            .child(key.c_str())
            .text()
            .get();
    }
    static std::string notice(const std::string& key) {
        auto doc = MainData::getInstance().init();
        return doc->document_element()
            .child("gameDescription")
            .child("window")
            .child("alertWindow")
            .child(key.c_str())
            .text()
            .get();
    }

    std::shared_ptr<RecordingAuctionPostRequests> requests;
    std::shared_ptr<BaseScreen> screen;
    ItemRequest::Transport previousTransport;
};
