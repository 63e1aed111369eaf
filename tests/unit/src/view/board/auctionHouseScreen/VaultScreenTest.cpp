// The auction vault with the shipped art: the locked and unlocked sections and their rows, the money,
// the item collects' questions and frames, the money collect's replies (its own only) and what a
// success does, and nothing after the screen has left.
#include <gtest/gtest.h>

#include "AuctionPostFixture.h"
#include "model/home/HomeData.h"
#include "model/itemLoader/BattleItemLoader.h"
#include "model/social/CollectVaultData.h"
#include "model/trade/GetAHVaultsData.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/board/auctionHouseScreen/VaultRenderer.h"
#include "view/board/auctionHouseScreen/VaultScreen.h"

namespace {

// The owner and the item template are the same in every row, so rows differ by vault id, name,
// quantity, quality and lock. The lock is "Y" for the locked section and "N" for the unlocked one;
// the owner id matters in the collect test, which checks that it stays out of the frame.
FieldMap vaultRow(const std::string& vaultId, const std::string& name, const std::string& lock,
                  const std::string& quantity = "0001", const std::string& quality = "N") {
    FieldMap row;
    row.set("vaultID", vaultId);
    row.set("itemOwnerRealmPlayerID", std::string("SG10000000077"));
    row.set("itemTemplateID", std::string("A1001"));
    row.set("itemName", name);
    row.set("itemQuality", quality);
    row.set("quantity", quantity);
    row.set("lockIndicator", lock);
    return row;
}

}  // namespace

// The screen is fed through the model store and watched through the fixture's request recorder.
// Tests therefore see both the call the screen made, in requests->calls, and the frame that went
// out, in sent.
class VaultScreenTest : public AuctionPostFixture {
  protected:
    std::shared_ptr<VaultScreen> vault() { return std::static_pointer_cast<VaultScreen>(screen); }
    // The record goes into the store before the screen is built, so the screen finds it at its
    // opening. Call this before vault(), rows() or row(), which all work on the screen shown here.
    void showVault(FieldList rows, const std::string& money = "1000") {
        auto record = std::make_shared<GetAHVaultsData>();
        record->setRespond("0");
        record->numItems = std::move(rows);
        record->money = money;
        model().setGetAHVaultsData(record);
        show(std::make_shared<VaultScreen>(requests));
    }
    // The list's rows as text: titles as they read, item rows as "row:" and their name.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const auto& r : vault()->list()->rowArray()) {
            if (auto item = std::dynamic_pointer_cast<VaultRenderer>(r)) {
                out.push_back("row:" + QORLogic::removeWhiteSpace(item->row()->textOr("itemName")));
            } else if (auto title = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(r)) {
                auto t = std::dynamic_pointer_cast<qor::TextField>(title->findByPath("titleTxt"));
                out.push_back(t ? t->text() : "(no title)");
            }
        }
        return out;
    }
    // The index counts section titles as well as items. With a single unlocked row the list is
    // "Lock Item (0)", "Unlock Item (1)", row, so the item is at 2; the index of a title gives
    // null, and one past the end throws.
    std::shared_ptr<VaultRenderer> row(size_t index) {
        return std::dynamic_pointer_cast<VaultRenderer>(vault()->list()->rowArray().at(index));
    }
    // The reply is put straight into the store with no request behind it, which lets a test
    // deliver one the screen never asked for.
    void collectReply(const std::string& respond, const std::string& gold = "500") {
        auto reply = std::make_shared<CollectVaultData>();
        reply->setRespond(respond);
        reply->gold = gold;
        store().setCollectVaultData(reply);
    }
};

TEST_F(VaultScreenTest, LockedRowsComeFirstUnderTheirTitleThenTheUnlockedOnes) {
    // The rows are given with an unlocked one first to show that the sections, not the arrival
    // order, decide the position; within a section the order is kept. The row marked "X" belongs
    // to neither, so five rows in give 3 + 1 out.
    showVault({vaultRow("700000001", "Copper Band", "N"), vaultRow("700000002", "Warden Helm", "Y"),
               vaultRow("700000003", "Twin Fangs", "Y"), vaultRow("700000004", "Oathbreaker", "Y"),
               vaultRow("700000005", "Odd Entry", "X")});
    EXPECT_EQ(rows(), (std::vector<std::string>{"Lock Item (3)", "row:Warden Helm", "row:Twin Fangs",
                                                "row:Oathbreaker", "Unlock Item (1)", "row:Copper Band"}));
    EXPECT_EQ(textAt("vaultMoney"), "1,000");
    screen->removeFromParent();
    // An empty vault still shows both titles with a count of 0, and empty money reads "0" rather
    // than a blank.
    showVault({}, "");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Lock Item (0)", "Unlock Item (0)"}));
    EXPECT_EQ(textAt("vaultMoney"), "0");
    screen->removeFromParent();
    // Three digits are the largest amount without a separator, the counterpart of "1,000" above.
    showVault({}, "999");
    EXPECT_EQ(textAt("vaultMoney"), "999");
}

TEST_F(VaultScreenTest, ARowShowsItsNameQuantityAndQualityColour) {
    showVault({vaultRow("700000001", "Ruby Shard                    ", "N", "0002", "D")});
    // Index 2 is the first item here, since the empty locked section still puts its title above
    // the unlocked one.
    auto r = row(2);
    ASSERT_TRUE(r);
    auto frame = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(r->getChildAt(0));
    ASSERT_TRUE(frame);
    auto text = [&](const char* name) {
        return std::dynamic_pointer_cast<qor::TextField>(frame->findByPath(name))->text();
    };
    // The four-digit quantity "0002" loses its leading zeros and is shown with a blank in front of
    // the 2.
    EXPECT_EQ(text("qualityTxt"), " 2");
    EXPECT_EQ(QORLogic::removeWhiteSpace(text("itemNameTxt")), "Ruby Shard");
    EXPECT_TRUE(frame->findByPath("bigItemContainer.background.red")->visible());
    EXPECT_FALSE(frame->findByPath("bigItemContainer.background.green")->visible());
    ASSERT_TRUE(r->thumbnail());
    EXPECT_DOUBLE_EQ(r->thumbnail()->scaleX(), VaultRenderer::THUMBNAIL_SCALE);
}

TEST_F(VaultScreenTest, CollectingARowAsksFirstAndSendsThatRowsCollect) {
    showVault({vaultRow("700000001", "Copper Band", "N"), vaultRow("700000002", "Warden Helm", "Y")});
    // Both positions follow from the sections: locked title, Warden Helm, unlocked title, Copper
    // Band. They are the reverse of the order in which the rows were given.
    auto locked = row(1), unlocked = row(3);
    locked->onCollect();
    // Declining comes first, while nothing has been sent, so an empty record proves that the tap
    // alone does not collect.
    answerTop(VaultScreen::CONFIRM_LOCKED, false);
    EXPECT_TRUE(sent.empty()) << "declined";
    locked->onCollect();
    answerTop(VaultScreen::CONFIRM_LOCKED);
    // The screen hands the owner and the vault id to the request, but the frame carries the vault
    // id alone. The section picks the code: 610 for a locked row, 611 for an unlocked one.
    EXPECT_EQ(requests->calls.back(), "locked:SG10000000077,700000002");
    EXPECT_EQ(lastPayload(), "700000002") << "the owner is not sent";
    EXPECT_EQ(sent.back().frame.substr(0, 3), "610");
    EXPECT_EQ(loadingWindows(), 1u);
    // The locked collect is left unanswered, so its loading window is cleared before the second
    // question is opened.
    WindowLayer::getInstance()->closeAllWindow();
    unlocked->onCollect();
    answerTop(VaultScreen::CONFIRM_UNLOCKED);
    EXPECT_EQ(sent.back().frame.substr(0, 3), "611");
    EXPECT_EQ(lastPayload(), "700000001");
}

TEST_F(VaultScreenTest, TheMoneyCollectAnswersItsOwnReplyByItsCode) {
    struct Case {
        const char* respond;
        std::string notice;
        const char* gold;
        const char* money;
    };
    // Code 0 adds the reply's 500 to the player's 1000 and empties the vault display; every other
    // row leaves both amounts alone. Code 5 has no notice of its own and shows its number, and an
    // empty code reads as a lost connection.
    const std::vector<Case> cases = {
        {"0", notice("collectVaultSuccess"), "1500", "0"},  {"1", notice("emptyVault"), "1000", "1,000"},
        {"2", notice("insufficientSlot"), "1000", "1,000"}, {"5", "collect vault fail 5", "1000", "1,000"},
        {"", notice("connectionTimeout"), "1000", "1,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.respond);
        // Set again for each case because the successful one raises it to 1500.
        store().homeData()->gold = "1000";
        requests->calls.clear();
        showVault({});
        // Even a successful reply must do nothing before the button is tapped, as the screen
        // answers just the collect it sent itself.
        collectReply("0");
        EXPECT_TRUE(notices().empty()) << "a collect this screen did not send";
        tap("collectionVaultMoneyBtn");
        // The second tap comes while the first collect is still waiting and must not send another.
        tap("collectionVaultMoneyBtn");
        EXPECT_EQ(requests->count("money"), 1) << "one collect at a time";
        EXPECT_EQ(loadingWindows(), 1u);
        collectReply(c.respond);
        EXPECT_EQ(loadingWindows(), 0u);
        EXPECT_EQ(notices(), (std::vector<std::string>{c.notice}));
        EXPECT_EQ(trim(store().homeData()->gold), c.gold);
        EXPECT_EQ(textAt("vaultMoney"), c.money);
        // A fresh profile is requested after a success and after no other code.
        EXPECT_EQ(requests->count("profile"), std::string(c.respond) == "0" ? 1 : 0);
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
    }
}

TEST_F(VaultScreenTest, AfterTheScreenHasLeftNothingAnswers) {
    store().homeData()->gold = "1000";
    showVault({vaultRow("700000001", "Copper Band", "N")});
    tap("collectionVaultMoneyBtn");
    // The row is kept in hand and its question opened before the screen leaves, so a collect of
    // money and a question are both still pending when it does.
    auto r = row(2);
    r->onCollect();
    screen->removeFromParent();
    // The question outlives the screen and can still be confirmed. The confirmation must not turn
    // into an unlocked collect, and the late money reply must not change the gold.
    open<ConfirmWindow>().back()->onConfirm();
    collectReply("0");
    EXPECT_EQ(trim(store().homeData()->gold), "1000");
    EXPECT_EQ(requests->count("unlocked"), 0);
    EXPECT_TRUE(notices().empty());
}
