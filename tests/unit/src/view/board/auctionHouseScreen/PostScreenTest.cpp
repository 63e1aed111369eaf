// The posting screen with the shipped art: the pages of postable items and their locks, the chosen
// item's details and sockets, the fees reply (another item's ignored, a lost one refused), the post
// frames as they leave with the asks and periods of the fees and of the ask editor, the refusals to
// post, the post replies' notices and what a success does, and nothing after the screen has left.
#include <gtest/gtest.h>

#include "AuctionPostFixture.h"
#include "model/home/HomeData.h"
#include "model/trade/GetPostingFeesData.h"
#include "model/trade/PostingItemRespondData.h"
#include "model/trade/UpgradeItemData.h"
#include "platform/display/MovieClip.h"
#include "scrollControl/ItemContainerVosk.h"
#include "view/MyButton.h"
#include "view/board/auctionHouseScreen/EditPostingFeeWindow.h"
#include "view/board/auctionHouseScreen/PostScreen.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/window/AlertWindow.h"

// A test fills the bag, shows the screen and chooses an item directly on it. The replies for fees
// and posts are put into the model, where the screen picks them up, and the results are read from
// the texts, the recorded requests, the notices and the frames sent. A post needs this order: an
// item, its fees, then a confirmed question.
class PostScreenTest : public AuctionPostFixture {
  protected:
    std::shared_ptr<PostScreen> post() { return std::static_pointer_cast<PostScreen>(screen); }
    void showPostScreen() { show(std::make_shared<PostScreen>(requests)); }

    // The fees reply as the command stores it.
    void feesReply(const std::string& itemId, const std::string& respond = "0", const std::string& dg = "5",
                   const std::string& crystals = "10", const std::string& gold = "1000") {
        // The cost of posting is the same in every reply, while the minimums come from the caller,
        // because those are the values that become the asks.
        auto fees = std::make_shared<GetPostingFeesData>();
        fees->setRespond(respond);
        fees->dragonBallsPost = "2";
        fees->crystalsPost = "3";
        fees->goldsPost = "1500";
        fees->dragonBallsMin = dg;
        fees->crystalsMin = crystals;
        fees->goldsMin = gold;
        // The screen compares this id with the chosen item's and ignores the whole reply when they
        // differ.
        fees->itemID = itemId;
        model().setGetPostingFeesData(fees);
    }
    // The gold differs from the 250000 that the reply test puts into the profile, so an update is
    // visible.
    void postReply(const std::string& respond) {
        auto reply = std::make_shared<PostingItemRespondData>();
        reply->setRespond(respond);
        reply->gold = "248760";
        model().setPostingItemRespondData(reply);
    }
    // Chooses the item and answers its fees.
    void choose(const std::shared_ptr<InventoryItem>& i) {
        // The choice has to come first: fees that arrive for an item not yet chosen are ignored.
        post()->setCurrentSelectedItem(i);
        feesReply(trim(i->itemId));
    }
    // Taps post and confirms the fee question.
    void confirmPost() {
        tap("postItem");
        auto confirms = open<ConfirmWindow>();
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_FALSE(confirms.empty());
        confirms.back()->onConfirm();
    }
    // Only the keys passed in reach the map, so a key left out stands for a field the editor left
    // empty.
    void edit(std::map<std::string, std::string> values) {
        auto map = std::make_shared<FieldMap>();
        for (const auto& [k, v] : values) map->set(k, v);
        model().setEditPostingData(map);
    }
    // Keeps the frames that begin with the post command and cuts off the 31 characters up to the
    // end of the identity. What remains is the item id, the three asks and the period.
    std::vector<std::string> postFrames() const {
        std::vector<std::string> out;
        for (const auto& s : sent)
            if (s.frame.rfind("606", 0) == 0) out.push_back(s.frame.substr(3 + 8 + 3 + 4 + 13));
        return out;
    }
};

TEST_F(PostScreenTest, PagesHoldThePostableItemsInBagOrderAndLockPastTheBag) {
    struct Case {
        const char* slots;
        int firstLocked;  // 11: none
    };
    // A page holds ten slots and a page opened in part counts as open. With 35 slots, pages 1 to 4
    // are open and 5 is the first locked one; with 36 it is the same; with 100 no page is locked.
    const std::vector<Case> cases = {{"20", 3}, {"30", 4}, {"35", 5}, {"36", 5}, {"100", 11}};
    std::vector<std::shared_ptr<InventoryItem>> items;
    // 35 postable items between unpostable ones: potions, balances, ore, treasure and a pick.
    for (int n = 1; n <= 35; ++n) items.push_back(item(itemId(n), n % 7 == 0 ? "1" : "A"));
    // All six go in at index 3, ahead of most postable items. If one of them were listed, every
    // later item would move on by a slot and the checks on page 4 would fail.
    for (const char* type : {"2", "3", "4", "5", "6", "K"})
        items.insert(items.begin() + 3, item(itemId(90), type));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        setBag(items, c.slots);
        showPostScreen();
        ASSERT_EQ(post()->pages().size(), 10u);
        for (int p = 1; p <= 10; ++p)
            EXPECT_EQ(post()->pages()[p - 1]->locked->visible(), p >= c.firstLocked) << p;
        screen->removeFromParent();
    }
    // The bag of the last case, with 100 slots, is still in place.
    showPostScreen();
    const auto& listed = post()->listedItems();
    ASSERT_EQ(listed.size(), 35u);
    EXPECT_EQ(trim(listed[30]->itemId), itemId(31));
    // Page 4 holds items 31 to 35 in its first five slots.
    const auto& page4 = post()->pages()[3]->normalItemContainer;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(page4[k].child->getChildAt(0), listed[30 + k]) << k;
    // Items 31 to 35 fill indexes 0 to 4, so the sixth slot has to be empty.
    EXPECT_EQ(page4[5].child->numChildren(), 0);

    // A hundred and one postable items: the first hundred shown.
    std::vector<std::shared_ptr<InventoryItem>> many;
    for (int n = 1; n <= 101; ++n) many.push_back(item(itemId(n), "B"));
    // The screen is already showing, so this also checks that a changed bag rebuilds the pages.
    setBag(many);
    EXPECT_EQ(post()->listedItems().size(), 101u);
    // Page 10, slot 10 is item 100, at index 99. The 101st stays in the list of items but has no
    // slot to appear in.
    EXPECT_EQ(post()->pages()[9]->normalItemContainer[9].child->getChildAt(0), many[99]);
}

TEST_F(PostScreenTest, ASwipeMovesTheCounterAndARebuildKeepsThePage) {
    setBag({item(itemId(1), "A")});
    showPostScreen();
    EXPECT_EQ(textAt("pageNumber"), "1/10");
    // The event is sent straight to the pager, in place of a drag.
    qor::Event next(ItemContainerVosk::MOVE_NEXT);
    post()->pager()->dispatchEvent(next);
    EXPECT_EQ(textAt("pageNumber"), "2/10");
    store().setCountLoadInventoryComplete(1);
    // currentPage counts from 1 and the pager's index from 0, so page 2 goes with index 1. A
    // rebuild has to keep the two in step.
    EXPECT_EQ(post()->currentPage, 2);
    EXPECT_EQ(post()->pager()->currentIndex, 1);
}

TEST_F(PostScreenTest, ChoosingAnItemShowsItAndAsksForItsFeesAndAMissingOffer) {
    // The sword has an open socket without a gem and one holding gem 03. The ring's first socket
    // is dimmed, and its second has the value of an open one but stays hidden, because a ring
    // shows a single socket.
    auto sword = item(itemId(1), "A", "YY", "03");
    auto ring = item(itemId(2), "G", "00", "YY");
    setBag({sword, ring});
    showPostScreen();
    EXPECT_FALSE(shownAt("gemContainerBackground1")) << "no socket before a choice";
    post()->setCurrentSelectedItem(sword);
    EXPECT_EQ(textAt("itemName"), "Item 001");
    EXPECT_EQ(textAt("itemLevel"), "Level 7");
    EXPECT_EQ(textAt("itemClass"), "Class: Warrior (W) ");
    EXPECT_EQ(textAt("itemQuality"), "Quality: Epic");
    EXPECT_TRUE(shownAt("bigItemContainer.background.purple"));
    EXPECT_FALSE(shownAt("bigItemContainer.background.red"));
    EXPECT_EQ(partAt("gemContainerBackground1")->alpha(), 1.0) << "an open socket";
    EXPECT_FALSE(shownAt("gemContainerBackground1.gem.g01"));
    EXPECT_EQ(partAt("gemContainerBackground2")->alpha(), 1.0);
    EXPECT_TRUE(shownAt("gemContainerBackground2.gem.g03"));
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"offer:" + itemId(1), "fees:" + itemId(1)}));
    EXPECT_EQ(loadingWindows(), 1u);
    // Choosing an item marks the request as not ready to post until that item's fees arrive.
    EXPECT_EQ(post()->postItemRequest().textOr(PostScreen::DATA_ENOUGH), "0");

    // A ring has one socket; an offer already cached is not asked for again.
    (*store().upgradeItemData())[itemId(2)] = std::make_shared<UpgradeItemData>();
    // Clears the sword's calls, so that the comparison covers the ring alone.
    requests->calls.clear();
    post()->setCurrentSelectedItem(ring);
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"fees:" + itemId(2)}));
    EXPECT_TRUE(shownAt("gemContainerBackground1"));
    EXPECT_EQ(partAt("gemContainerBackground1")->alpha(), PostScreen::SOCKET_DIM_ALPHA);
    EXPECT_FALSE(shownAt("gemContainerBackground2"));
}

TEST_F(PostScreenTest, TheFeesReplyOfTheChosenItemShowsTheFeesAndSetsTheAsks) {
    auto sword = item(itemId(1), "A");
    setBag({sword, item(itemId(2), "B")});
    showPostScreen();
    post()->setCurrentSelectedItem(sword);
    // The values differ from those of the next reply, so any part of this one that got through
    // would show.
    feesReply(itemId(2), "0", "9", "9", "9999");
    EXPECT_EQ(post()->postItemRequest().textOr(PostScreen::DATA_ENOUGH), "0") << "another item's fees";
    EXPECT_EQ(loadingWindows(), 1u) << "ignored wholly";
    feesReply(itemId(1), "0", "05", "10", "1000");
    EXPECT_EQ(loadingWindows(), 0u);
    EXPECT_EQ(textAt("postingDGFeeTxt"), " x2");
    EXPECT_EQ(textAt("postingCrystalFeeTxt"), " x3");
    EXPECT_EQ(textAt("postingGoldFee"), " 1,500");
    EXPECT_EQ(textAt("minDGFeeTxt"), " x5");
    EXPECT_EQ(textAt("minGoldFeeTxt"), " 1,000");
    const FieldMap& request = post()->postItemRequest();
    EXPECT_EQ(request.textOr(PostScreen::DATA_ENOUGH), "1");
    // The ask keeps the reply's digits as they came, while the label above turns 05 into x5. The
    // gold ask likewise has no thousands separator.
    EXPECT_EQ(request.textOr(AuctionHouseCommand::DRAGON_BALL_ASKING), "05");
    EXPECT_EQ(request.textOr(AuctionHouseCommand::GOLD_ASKING), "1000");
    EXPECT_EQ(textAt("expriesTxt"), "Expires: 12");

    // Code "1": its notice, the fields shown all the same.
    feesReply(itemId(1), "1", "", "", "");
    EXPECT_EQ(notices(), (std::vector<std::string>{auctionText("GetPostingFee", "respond1")}));
    EXPECT_EQ(textAt("minDGFeeTxt"), " x0");
    EXPECT_EQ(request.textOr(AuctionHouseCommand::GOLD_ASKING), "1000") << "empty minimums leave the asks";
}

TEST_F(PostScreenTest, PostFramesCarryTheAsksOfTheFeesOrOfTheEditorInTheirWidths) {
    auto sword = item(itemId(1), "A");
    setBag({sword});
    showPostScreen();
    choose(sword);
    confirmPost();
    // Dragon balls and crystals are padded to four digits, so 5 becomes 0005 and 10 becomes 0010.
    // The gold goes out unpadded and the last character is the period.
    ASSERT_EQ(postFrames(), (std::vector<std::string>{itemId(1) + "0005" + "0010" + "1000" + "1"}));
    EXPECT_EQ(loadingWindows(), 1u);
    // The first post has no answer yet, so confirming again sends nothing. The reply that follows,
    // though a refusal, opens the way for the next post.
    confirmPost();
    EXPECT_EQ(postFrames().size(), 1u) << "one post at a time";
    postReply("6");
    EXPECT_EQ(notices(), (std::vector<std::string>{auctionText("PostItem", "respond6")}));
    WindowLayer::getInstance()->closeAllWindow();

    edit({{AuctionHouseData::EDIT_EXPIRY_TIME, "3"},
          {AuctionHouseData::EDIT_DRAGON_BALLS, "12"},
          {AuctionHouseData::EDIT_CRYSTALS, "0"},
          {AuctionHouseData::EDIT_GOLDS, "2500"}});
    EXPECT_EQ(textAt("minDGFeeTxt"), " x12");
    EXPECT_EQ(textAt("minCrystalFeeTxt"), " x0");
    EXPECT_EQ(textAt("minGoldFeeTxt"), " 2,500");
    // One period is twelve hours: 1 gives 12, 3 gives 36 and 4 gives 48.
    EXPECT_EQ(textAt("expriesTxt"), "Expires: 36");
    // A gold field left empty keeps the gold ask; asks that no post can carry are left out.
    edit({{AuctionHouseData::EDIT_EXPIRY_TIME, "4"},
          {AuctionHouseData::EDIT_DRAGON_BALLS, "12345"},
          {AuctionHouseData::EDIT_CRYSTALS, "1x"}});
    EXPECT_EQ(textAt("minGoldFeeTxt"), " 2,500");
    confirmPost();
    // Five digits do not fit the four-character field and 1x is not a number, so 12 and 0 from the
    // first edit stay, as does the gold of 2500. The period is judged separately and changes to 4.
    EXPECT_EQ(postFrames().back(), itemId(1) + "0012" + "0000" + "2500" + "4");
    EXPECT_EQ(textAt("expriesTxt"), "Expires: 48");
}

TEST_F(PostScreenTest, NothingIsPostedWithoutAnItemAndItsAsks) {
    auto sword = item(itemId(1), "A");
    setBag({sword});
    showPostScreen();
    tap("postItem");
    // The question is asked even with nothing chosen, with zeros for the costs; the check for an
    // item and its asks comes only after the answer.
    answerTop(PostScreen::confirmQuestion(" x0", " x0", " 0") + "?");
    edit({{AuctionHouseData::EDIT_EXPIRY_TIME, "2"}, {AuctionHouseData::EDIT_GOLDS, "500"}});
    confirmPost();
    EXPECT_TRUE(postFrames().empty()) << "an edit without an item";
    post()->setCurrentSelectedItem(sword);
    confirmPost();
    EXPECT_TRUE(postFrames().empty()) << "an item whose fees have not come";
    // The question shows zeros again: the 500 gold edited before the item was chosen has not
    // become part of the cost.
    tap("postItem");
    answerTop(PostScreen::confirmQuestion(" x0", " x0", " 0") + "?", false);
    EXPECT_TRUE(postFrames().empty());
}

TEST_F(PostScreenTest, PostRepliesShowTheirNoticesAndASuccessBringsAFreshScreen) {
    struct Case {
        const char* respond;
        std::string notice;
        bool success;
    };
    const std::vector<Case> cases = {
        {"7", auctionText("PostItem", "respond7"), false},
        {"A", PostScreen::POST_FAILED, false},
        {"", "", false},  // lost: the connection notice
        {"0", auctionText("PostItem", "respond0"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.respond);
        auto sword = item(itemId(1), "A");
        setBag({sword, item(itemId(2), "B")});
        showPostScreen();
        // Showing the screen may already have made requests or raised events; both records are
        // cleared, so that the counts below belong to the post.
        requests->calls.clear();
        record(AuctionHouseData::ON_OPEN_POST_SCREEN);
        raised.clear();
        store().homeData()->gold = "250000";
        choose(sword);
        confirmPost();
        postReply(c.respond);
        const auto shown = notices();
        ASSERT_EQ(shown.size(), 1u);
        if (c.notice.empty()) {
            EXPECT_EQ(shown[0], notice("connectionTimeout"));
        } else {
            EXPECT_EQ(shown[0], c.notice);
        }
        // A success takes the posted sword out of the bag and leaves the other item; a refused or
        // lost post leaves both.
        EXPECT_EQ(bag().size(), c.success ? 1u : 2u);
        EXPECT_EQ(requests->count("profile"), c.success ? 1 : 0);
        EXPECT_EQ(trim(store().homeData()->gold), c.success ? "248760" : "250000")
            << "the gold the reply reports";
        // The listing refresh under the screen closes every window: a success notice comes back once.
        WindowLayer::getInstance()->closeAllWindow();
        // Runs the work put off until the next turn without moving the clock, which is when the
        // success notice is opened again.
        loop.advance(0);
        EXPECT_EQ(notices().size(), c.success ? 1u : 0u);
        EXPECT_EQ(count(AuctionHouseData::ON_OPEN_POST_SCREEN), 0);
        if (c.success) {
            // The event for a fresh screen waits until the player closes the notice, hence the
            // count of 0 just before and 1 just after.
            click(open<AlertWindow>().back()->closeButton());
            EXPECT_EQ(count(AuctionHouseData::ON_OPEN_POST_SCREEN), 1);
        }
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
        events.clear();
    }
}

TEST_F(PostScreenTest, TheAskEditorTakesDigitsAndTicksOnePeriod) {
    // The empty crystal ask stays an empty field and is not turned into 0. The period starts at 1.
    auto window = std::make_shared<EditPostingFeeWindow>("5", "", "1000");
    auto& editor = *window;
    ASSERT_TRUE(editor.dragonBallNumber() && editor.goldNumber());
    EXPECT_EQ(editor.dragonBallNumber()->text(), "5");
    EXPECT_EQ(editor.crystalNumber()->text(), "");
    // Four digits are the width of the dragon ball ask in the post frame, so the field cannot take
    // a number too long to send.
    EXPECT_EQ(editor.dragonBallNumber()->maxChars(), 4);
    EXPECT_EQ(editor.goldNumber()->maxChars(), 9);
    EXPECT_EQ(editor.goldNumber()->restrict(), std::optional<std::string>("0-9"));
    EXPECT_EQ(editor.currentPeriod(), 1);
    // Frame 2 is the ticked box and frame 1 the empty one, so ticking period 3 has to put period 1
    // back to frame 1.
    EXPECT_EQ(editor.currentCheckBox()->currentFrame(), 2);
    click(editor.content->findByPath("expiryTime_3"));
    EXPECT_EQ(editor.currentPeriod(), 3);
    EXPECT_EQ(
        std::dynamic_pointer_cast<qor::MovieClip>(editor.content->findByPath("expiryTime_1"))->currentFrame(),
        1);
    editor.goldNumber()->setText("");
    editor.onOk();
    const auto map = model().editPostingData();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->textOr(AuctionHouseData::EDIT_EXPIRY_TIME), "3");
    EXPECT_EQ(map->textOr(AuctionHouseData::EDIT_DRAGON_BALLS), "5");
    // Crystals were empty from the start and the gold was cleared by hand; both are left out of
    // the map instead of being stored as empty values.
    EXPECT_FALSE(map->contains(AuctionHouseData::EDIT_CRYSTALS));
    EXPECT_FALSE(map->contains(AuctionHouseData::EDIT_GOLDS));
}

TEST_F(PostScreenTest, AfterTheScreenHasLeftRepliesChangeNothing) {
    auto sword = item(itemId(1), "A");
    setBag({sword});
    showPostScreen();
    choose(sword);
    // The post is still waiting for its answer when the screen leaves.
    confirmPost();
    screen->removeFromParent();
    WindowLayer::getInstance()->closeAllWindow();
    // On a showing screen this reply would remove the sword, ask for the profile and open a
    // notice, and the fees reply with code 1 would open another. The checks below find none of
    // these.
    postReply("0");
    feesReply(itemId(1), "1");
    store().setCountLoadInventoryComplete(1);
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(bag().size(), 1u);
    EXPECT_EQ(requests->count("profile"), 0);
}
