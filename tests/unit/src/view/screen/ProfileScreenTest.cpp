/*
 * Checks how the profile screen turns one server reply into fourteen texts, and that it takes them
 * only from the answer to its own request. The reply tests first record an answer, then put the
 * screen on the stage, which sends the request, and run the loop until the screen stops waiting.
 * The answer lands in a store record that other requests empty and refill, so some tests send a
 * second request through the character command and watch that the texts on screen do not follow
 * it.
 */
#include "control/characterInfo/CharacterInfoCommand.h"
#include "model/character/ProfileAndInventoryData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/screen/ItemScreensFixture.h"
#include "view/screen/ProfileScreen.h"

class ProfileScreenTest : public ItemScreensFixture {
  protected:
    void TearDown() override {
        // Some tests have already taken the screen off the stage or released it, and NumberForms
        // never creates one, so both the pointer and the parent are tested.
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        ItemScreensFixture::TearDown();
    }

    void show() {
        screen = std::make_shared<ProfileScreen>();
        stage->addChildAt(screen, 0);
    }
    // A failed or lost reply ends the waiting too, so true means that the request is over, not
    // that figures were shown.
    bool answered() {
        return runUntil([&] { return !screen->isWaiting(); });
    }
    // A missing part yields a marker text in place of a null access. The marker is not empty, so
    // it also makes allEmpty() fail and names the part in the message.
    std::string shown(const std::string& part) const {
        auto t = screen->statistic(part);
        return t ? t->text() : "(no part " + part + ")";
    }
    bool allEmpty() const {
        for (const auto& part : ProfileScreen::statisticParts()) {
            if (!shown(part).empty()) return false;
        }
        return true;
    }

    std::shared_ptr<ProfileScreen> screen;
};

TEST_F(ProfileScreenTest, NumberForms) {
    struct Case {
        double value;
        const char* separators;
        const char* plain;
    };
    // Separators start at four digits, so 999 stays as it is and 1000 becomes "1,000". Negative
    // numbers get none: -1500 stays "-1500". The separated form rounds 2.5 to "3", while the plain
    // form keeps the fraction.
    for (const Case& c :
         {Case{1234567, "1,234,567", "1234567"}, Case{999, "999", "999"}, Case{1000, "1,000", "1000"},
          Case{-1500, "-1500", "-1500"}, Case{0, "0", "0"}, Case{2.5, "3", "2.5"}}) {
        EXPECT_EQ(ProfileScreen::withSeparators(c.value), c.separators) << c.value;
        EXPECT_EQ(ProfileScreen::plain(c.value), c.plain) << c.value;
    }
    // Leading zeros and surrounding blanks are ignored, the sign is kept, and text that is empty
    // or does not start as a number gives 0.
    for (const auto& [text, number] : std::vector<std::pair<std::string, double>>{
             {"0000120", 120}, {"05", 5}, {"", 0}, {"  42 ", 42}, {"x1", 0}, {"-7", -7}}) {
        EXPECT_EQ(ProfileScreen::numberOf(text), number) << "\"" << text << "\"";
    }
}

TEST_F(ProfileScreenTest, FillsTheFourteenTextsFromItsOwnReply) {
    standin::ReplyFields f;
    f.set("respond", "0")
        .set("phyAttWithAllies", "123456")
        .set("physicAttackDerived", "100000")
        .set("phyDefWithAllies", "999")
        .set("physicDefDerived", "1200")
        .set("magAttWithAllies", "1000")
        .set("magicAttackDerived", "")
        .set("magDefWithAllies", "000450")
        .set("magicDefDerived", "450")
        .set("percentPhysicAttackBase", "05")
        .set("percentPhysicDefBase", "12")
        .set("percentMagicAttackBase", "")
        .set("percentMagicDefBase", "100")
        .set("criticalDerived", "7")
        .set("honorPoints", "0000120");
    record("profileAndInventoryData", f);
    show();
    EXPECT_TRUE(loadingShown());
    EXPECT_TRUE(allEmpty());
    ASSERT_TRUE(answered());
    // The allies' share is the value with allies minus the player's own: 123456 - 100000 gives
    // "23,456", and 999 - 1200 gives "-201". An empty own value counts as 0, so 1000 stays whole.
    // Percentages lose their leading zero and get a " %" suffix.
    const std::pair<const char*, const char*> expected[] = {
        {"physicalAttack_Txt", "123,456"},    {"alliesPhysicalAttack_Txt", "23,456"},
        {"physicalDefense_Txt", "999"},       {"alliesPhysicalDefense_Txt", "-201"},
        {"magicalAttack_Txt", "1,000"},       {"alliesMagicalAttack_Txt", "1,000"},
        {"magicaldefense_Txt", "450"},        {"alliesMagicaldefense_Txt", "0"},
        {"percenPhysicalAttack_Txt", "5 %"},  {"perphysicalDefense_Txt", "12 %"},
        {"perMagicalAttack_Txt", "0 %"},      {"perMagicalDefenseAttack_Txt", "100 %"},
        {"percenCriticallAttack_Txt", "7 %"}, {"Honor_txt", "120"},
    };
    // Ties the table to the screen's own list of parts, so a part added there without an expected
    // text here fails the test.
    ASSERT_EQ(std::size(expected), ProfileScreen::statisticParts().size());
    for (const auto& [part, text] : expected) EXPECT_EQ(shown(part), text) << part;
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(screen->screenDataLoaded());
    EXPECT_EQ(profileRequests(), 1);
}

TEST_F(ProfileScreenTest, AFailedReplyShowsANoticeAndNoZeros) {
    struct Case {
        const char* what;
        bool deadServer;
        const char* code;
    };
    for (const Case& c : {Case{"refused", false, "2"}, Case{"lost", true, ""}}) {
        SCOPED_TRACE(c.what);
        store().raise(HomeScreenEvents::ON_LOGOUT);  // nothing earlier to fall back on
        if (c.deadServer) {
            // Points the request at a port where no server answers, so it fails without any reply
            // code.
            store().loginData()->gameServerAddress = "http://127.0.0.1:1";
        } else {
            // The refused reply does carry a figure, "0" for the honor points. The text must still
            // stay empty, so that a refusal cannot be mistaken for real zeros.
            record("profileAndInventoryData",
                   standin::ReplyFields().set("respond", c.code).set("honorPoints", "0"));
        }
        show();
        ASSERT_TRUE(answered());
        EXPECT_TRUE(allEmpty());
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(notices(), std::vector<std::string>{ProfileScreen::FAILED_NOTICE});
        // Notices and screen are removed before the next case, which expects exactly one notice
        // and puts a new screen on the stage.
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
    }
}

TEST_F(ProfileScreenTest, OtherScreensProfileRequestsChangeNothingOnceItsOwnIsShown) {
    record("profileAndInventoryData", standin::ReplyFields().set("respond", "0").set("honorPoints", "77"));
    show();
    ASSERT_TRUE(answered());
    EXPECT_EQ(shown("Honor_txt"), "77");
    // Another screen asks again: the record is emptied at once, then refilled with other figures.
    record("profileAndInventoryData", standin::ReplyFields().set("respond", "0").set("honorPoints", "5"));
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
    EXPECT_EQ(shown("Honor_txt"), "77");
    // Waits on the store's record and not on the screen, because the screen has stopped waiting
    // and would report an answer at once.
    ASSERT_TRUE(runUntil(
        [&] { return store().profileAndInventoryData()->respond() == std::optional<std::string>("0"); }));
    EXPECT_EQ(shown("Honor_txt"), "77");
    EXPECT_FALSE(loadingShown());
}

TEST_F(ProfileScreenTest, ANewerRequestBeforeItsReplyIsWaitedForNotShownAsZeros) {
    record("profileAndInventoryData", standin::ReplyFields().set("respond", "0").set("honorPoints", "31"));
    show();
    // The inventory asks again before the screen's reply: the emptied record is not a reply.
    MainCommand::getInstance().characterInfoCommand->getProfileAndInventory();
    // The loop has not run since show(), so neither request can have been answered. The emptied
    // record has no code, and the screen must read that as still waiting and not as a failure.
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_TRUE(allEmpty());
    EXPECT_TRUE(notices().empty());
    ASSERT_TRUE(answered());
    EXPECT_EQ(shown("Honor_txt"), "31");
    EXPECT_TRUE(notices().empty());
}

TEST_F(ProfileScreenTest, AReplyAfterTheScreenLeftReachesNoReleasedScreen) {
    record("profileAndInventoryData", standin::ReplyFields().set("respond", "0").set("honorPoints", "9"));
    show();
    std::weak_ptr<ProfileScreen> weak = screen;
    screen->removeFromParent();
    screen.reset();
    // The request is still open here, so this shows that it does not own the screen; a strong
    // reference in its handler would keep the screen alive.
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(runUntil(
        [&] { return store().profileAndInventoryData()->respond() == std::optional<std::string>("0"); }));
    // Runs the loop a little longer after the reply has landed, so that handlers queued behind it
    // also get their turn.
    runFor(50);
}

TEST_F(ProfileScreenTest, ThePanelIsTheListsOneRowAndTheInventoryButtonAsksToMove) {
    show();
    ASSERT_TRUE(screen->list());
    ASSERT_EQ(screen->list()->rowArray().size(), 1u);
    const auto& panel = screen->list()->rowArray()[0];
    EXPECT_EQ(panel->name(), "rightMenuChild");
    EXPECT_EQ(panel->x(), 0);
    EXPECT_EQ(panel->y(), 0);
    int moves = 0;
    auto sub =
        screen->addEventListener(ProfileScreen::MOVE_TO_INVENTORY_SCREEN, [&](qor::Event&) { ++moves; });
    // The loading window from show() is still open and lies over the screen; it is closed so that
    // the tap can reach the button.
    WindowLayer::getInstance()->closeAllWindow();
    tap(*ArtLibrary::part<qor::DisplayObject>(screen->content, "inventoryButton", "test"));
    EXPECT_EQ(moves, 1);
}
