// The market board with the shipped art on the manual clock: its panels and back buttons, the list
// code and title of every category for each class, the rows of a reply, the loading window closed
// 500 ms after each reply while a notice stays, a lost list, and a board left or dropped while its
// list is asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "control/MainCommand.h"
#include "control/merchant/MerchantCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/home/HomeData.h"
#include "platform/display/MovieClip.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/control/merchant/MerchantRows.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/board/merchantBoard/MerchantBoard.h"
#include "view/board/merchantBoard/MerchantBoardRenderer.h"
#include "view/window/LoadingWindow.h"

using Panel = MerchantBoard::Panel;

namespace {

// shown() reports parts in this order and its result is compared as a whole, so expected lists
// must keep it too: "backToMerchantDetailButton" comes before "list".
const char* const TOGGLED[] = {"startForm",   "marketMenu",           "armoursMenu",
                               "weaponsMenu", "accessoriesMenu",      "backToMerchantButton",
                               "backToMerchantDetailButton", "list"};

}  // namespace

// Fixture that plays the market board by taps and hand-fed replies. Frames the merchant command
// sends land in sent through the recorder, answer() feeds back a reply, and the loop's clock moves
// only when a test advances it. A list is therefore a fixed sequence: tap a category, answer it,
// then let the smooth delay pass so that the loading window closes and the next tap can reach the
// board.
class MerchantBoardTest : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "inventory.xml", "merchant.xml"});
        // The command belongs to a singleton that outlives the test, so TearDown has to take the
        // recorder out again.
        MainCommand::getInstance().merchantCommand->setPost(recorder());
        // The class letter picks list codes and weapon names; tests that need another class
        // overwrite it before calling show().
        store().homeData()->className = "W";
        store().homeData()->level = "13";
    }
    void TearDown() override {
        // Some tests have already taken the board off the stage or dropped it, hence both checks.
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        MainCommand::getInstance().merchantCommand->setPost({});
        TradeFixture::TearDown();
    }

    // Replaces the board held by the fixture. A test that shows several boards removes the earlier
    // one from the stage first, because the stage would otherwise keep it.
    std::shared_ptr<MerchantBoard> show() {
        board = std::make_shared<MerchantBoard>();
        stage->addChildAt(board, 0);
        return board;
    }
    // A press and release at the middle of a part of the board, as the player taps it.
    void tap(const std::string& path) {
        // A dotted path names a part inside another, such as "startForm.merchantButton". The fatal
        // checks here end only this helper, so after a failed tap the test itself runs on.
        auto part = board->part(path);
        ASSERT_TRUE(part) << path;
        ASSERT_TRUE(part->visible()) << path;
        const auto b = part->getBounds(stage.get());
        // The press goes through the stage and not straight to the button, so a window lying over
        // the board keeps it from landing.
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const char* name : TOGGLED) {
            // A part that the art lacks counts as hidden, so it would show up as missing from the
            // expected list.
            if (board->part(name) && board->part(name)->visible()) out.push_back(name);
        }
        return out;
    }
    int loadingWindows() const {
        int n = 0;
        // The cast yields null for other kinds of window, which therefore add 0; notices do not
        // disturb the count.
        for (const auto& w : WindowLayer::getInstance()->windows()) n += bool(std::dynamic_pointer_cast<LoadingWindow>(w));
        return n;
    }
    // The list code of the last frame sent (its last two characters).
    std::string lastCode() const { return sent.empty() ? std::string() : sent.back().frame.substr(sent.back().frame.size() - 2); }
    std::vector<std::string> rowNames() const {
        std::vector<std::string> out;
        for (const auto& r : board->list()->rowArray()) {
            auto row = std::dynamic_pointer_cast<MerchantBoardRenderer>(r);
            // A row of another type still gets an entry, so counts stay true and the mismatch is
            // readable in the failure text.
            out.push_back(row ? row->itemNameTxt()->text() : "(not a merchant row)");
        }
        return out;
    }
    // Answers the list asked for last and lets the board's timer run out.
    void answerList(const std::vector<MerchantRow>& rows) {
        // The reply has to come before the clock moves, because the board starts its close timer
        // when the reply arrives.
        answer(merchantListReply(rows));
        loop.advance(MainData::timeOpenSmoothDelay);
    }

    std::shared_ptr<MerchantBoard> board;
};

TEST_F(MerchantBoardTest, StartsOnTheStartFormAndTheStoreButtonOnlyAnnouncesTheStore) {
    show();
    EXPECT_EQ(board->panel(), Panel::Start);
    EXPECT_EQ(board->title(), "Market");
    EXPECT_EQ(shown(), std::vector<std::string>{"startForm"});
    int moves = 0;
    auto sub = board->addEventListener(MerchantBoard::MOVE_TO_QOR_STORE, [&](qor::Event&) { ++moves; });
    tap("startForm.qorStoreButton");
    // The tap raises the event once and does nothing else: the panel stays on the start form and
    // no frame goes out.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(board->panel(), Panel::Start);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MerchantBoardTest, PanelsShowTheirOwnPartsAndBackButtonsLeadWhereTheyCameFrom) {
    using V = std::vector<std::string>;
    struct Step {
        const char* tap;
        Panel panel;
        const char* title;
        V parts;
    };
    // The steps form one walk, and each tap needs the panel that the step before it left open, so
    // rows cannot be reordered or removed singly. The daggers button is titled "Swords" because
    // SetUp makes the player class "W".
    const std::vector<Step> steps = {
        {"startForm.merchantButton", Panel::Merchant, "Merchant", V{"marketMenu"}},
        {"marketMenu.backToMarketButton", Panel::Start, "Market", V{"startForm"}},
        {"startForm.merchantButton", Panel::Merchant, "Merchant", V{"marketMenu"}},
        {"marketMenu.armoursButton", Panel::Armours, "Armours", V{"armoursMenu", "backToMerchantButton"}},
        {"armoursMenu.helmetsButton", Panel::List, "Helmets", V{"backToMerchantDetailButton", "list"}},
        {"backToMerchantDetailButton", Panel::Armours, "Armours", V{"armoursMenu", "backToMerchantButton"}},
        {"backToMerchantButton", Panel::Merchant, "Merchant", V{"marketMenu"}},
        {"marketMenu.weaponsButton", Panel::Weapons, "Weapons", V{"weaponsMenu", "backToMerchantButton"}},
        {"weaponsMenu.daggersButton", Panel::List, "Swords", V{"backToMerchantDetailButton", "list"}},
        {"backToMerchantDetailButton", Panel::Weapons, "Weapons", V{"weaponsMenu", "backToMerchantButton"}},
        {"backToMerchantButton", Panel::Merchant, "Merchant", V{"marketMenu"}},
        {"marketMenu.accessoriesButton", Panel::Accessories, "Accessories",
         V{"accessoriesMenu", "backToMerchantButton"}},
        {"accessoriesMenu.potionsButton", Panel::List, "Potions", V{"backToMerchantDetailButton", "list"}},
        {"backToMerchantDetailButton", Panel::Accessories, "Accessories",
         V{"accessoriesMenu", "backToMerchantButton"}},
        {"backToMerchantButton", Panel::Merchant, "Merchant", V{"marketMenu"}},
        // Back from the treasures leads to the merchant menu, without the category back button.
        {"marketMenu.treasuresButton", Panel::List, "Treasures", V{"backToMerchantDetailButton", "list"}},
        {"backToMerchantDetailButton", Panel::Merchant, "Merchant", V{"marketMenu"}},
    };
    show();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        // Taken before the tap so that a list step can be checked for exactly one new frame,
        // whatever earlier steps have sent.
        const size_t before = sent.size();
        tap(s.tap);
        EXPECT_EQ(board->panel(), s.panel);
        EXPECT_EQ(board->title(), s.title);
        EXPECT_EQ(shown(), s.parts);
        if (s.panel == Panel::List) {
            // The loading window covers the board until the reply; answer it so the next tap lands.
            EXPECT_EQ(sent.size(), before + 1);
            EXPECT_EQ(loadingWindows(), 1);
            answerList({});
            EXPECT_EQ(loadingWindows(), 0);
        }
    }
}

TEST_F(MerchantBoardTest, EveryCategorySendsItsListCodeForEachClass) {
    struct Case {
        const char* menu;
        const char* control;
        const char* classLetter;
        const char* code;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"armoursMenu", "bodyArmoursButton", "W", "WA", "Body Armours"},
        {"armoursMenu", "helmetsButton", "R", "RB", "Helmets"},
        {"armoursMenu", "glovesButton", "D", "DC", "Glovets"},
        {"armoursMenu", "bootsButton", "W", "WD", "Boots"},
        {"armoursMenu", "leggingsButton", "R", "RE", "Leggings"},
        {"weaponsMenu", "daggersButton", "W", "WH", "Swords"},
        {"weaponsMenu", "daggersButton", "R", "RJ", "Daggers"},
        {"weaponsMenu", "daggersButton", "D", "DI", "Staves"},
        {"accessoriesMenu", "necklacesButton", "D", "AF", "Necklaces"},
        {"accessoriesMenu", "ringsButton", "W", "AG", "Rings"},
        // Picks go by the class letter; the other accessories are sold to every class.
        {"accessoriesMenu", "picksButton", "W", "WK", "Picks"},
        {"accessoriesMenu", "picksButton", "D", "DK", "Picks"},
        {"accessoriesMenu", "potionsButton", "R", "A2", "Potions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.classLetter);
        // Set before the board is built and tapped, so the menu, the title and the code all follow
        // the class of this case.
        store().homeData()->className = c.classLetter;
        show();
        // Turns the menu's name into the button that opens it, for example "armoursMenu" into
        // "marketMenu.armoursButton".
        const std::string menuButton = std::string("marketMenu.") + (std::string(c.menu) == "armoursMenu" ? "armours"
                                                                    : std::string(c.menu) == "weaponsMenu"
                                                                        ? "weapons"
                                                                        : "accessories") + "Button";
        tap("startForm.merchantButton");
        tap(menuButton);
        // Frames of earlier cases are dropped, so the single frame below is the one this category
        // tap sent.
        sent.clear();
        tap(std::string(c.menu) + "." + c.control);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(lastCode(), c.code);
        EXPECT_EQ(sent.back().address, std::string(kGame) + "/qor/merchant_list.php");
        EXPECT_EQ(board->title(), c.title);
        // The reply and the delay close the loading window before the board goes, leaving nothing
        // pending for the next case.
        answerList({});
        board->removeFromParent();
    }
    // Treasures come from the merchant menu itself.
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    EXPECT_EQ(lastCode(), "A6");
}

TEST_F(MerchantBoardTest, TheWeaponsButtonNamesTheClasssWeapon) {
    // The art orders its frames R, W, D, so the button has to map the letter to a frame: "W" stops
    // on 2.
    for (const auto& [letter, frame] : std::vector<std::pair<std::string, int>>{{"R", 1}, {"W", 2}, {"D", 3}}) {
        store().homeData()->className = letter;
        show();
        tap("startForm.merchantButton");
        tap("marketMenu.weaponsButton");
        // part() hands back a general display object; the cast is needed to read the frame and
        // also proves that the type label is a clip.
        auto type = std::dynamic_pointer_cast<qor::MovieClip>(board->part("weaponsMenu.daggersButton.type"));
        ASSERT_TRUE(type);
        EXPECT_EQ(type->currentFrame(), frame) << letter;
        board->removeFromParent();
    }
}

TEST_F(MerchantBoardTest, AClassLetterOfNoClassAsksOnlyForTheListsEveryClassShares) {
    // With no class letter a class-bound code cannot be formed, so the armour tap sends nothing,
    // logs a line and stays on its panel. Necklaces use the shared code "AF" and still go out.
    store().homeData()->className = "";
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.armoursButton");
    tap("armoursMenu.bodyArmoursButton");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(board->panel(), Panel::Armours);
    EXPECT_GE(logCount("names no class"), 1);
    tap("backToMerchantButton");
    tap("marketMenu.accessoriesButton");
    tap("accessoriesMenu.necklacesButton");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(lastCode(), "AF");
}

TEST_F(MerchantBoardTest, ARepliesRowsReplaceThePreviousOnesAndTheLoadingWindowClosesLater) {
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.armoursButton");
    tap("armoursMenu.bodyArmoursButton");
    answerList({{"A1001", "  Padded Jerkin", "1", "70"}, {"A2002", "Ringmail Hauberk", "10", "520"}});
    // Names arrive filled with blanks to 30 characters, and the row shows them unchanged: "
    // Padded Jerkin" has 15 characters and gets 15 blanks, "Ringmail Hauberk" has 16 and gets 14.
    // The leading blanks survive too.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"  Padded Jerkin" + std::string(15, ' '),
                                                    "Ringmail Hauberk" + std::string(14, ' ')}));

    // A second category shows the first one's rows under the loading window until its reply.
    tap("backToMerchantDetailButton");
    tap("armoursMenu.helmetsButton");
    EXPECT_EQ(rowNames().size(), 2u);
    EXPECT_EQ(loadingWindows(), 1);
    // Uses answer() and not answerList(), so the clock stands still and the new rows can be seen
    // while the loading window is still open.
    answer(merchantListReply({{"B1001", "Iron Cap", "1", "70"}}));
    EXPECT_EQ(rowNames().size(), 1u);
    EXPECT_EQ(loadingWindows(), 1) << "the loading window stays for the smooth delay";
    // Stops 1 ms short of the delay and then adds that last millisecond, which pins the close to
    // the exact moment.
    loop.advance(MainData::timeOpenSmoothDelay - 1);
    EXPECT_EQ(loadingWindows(), 1);
    loop.advance(1);
    EXPECT_EQ(loadingWindows(), 0);

    // Leaving the list keeps its rows.
    tap("backToMerchantDetailButton");
    // Going back only hides the list. The one helmet row is still there, although it can no longer
    // be seen.
    EXPECT_EQ(rowNames().size(), 1u);
    EXPECT_FALSE(board->list()->visible());
}

TEST_F(MerchantBoardTest, AReplyCountOfZeroOrARefusalShowsWhatItCarries) {
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    // Puts a row in the list first, so that the empty reply after it has something to clear.
    answerList({{"TR601", "Sunken Coffer", "1", "70"}});
    ASSERT_EQ(rowNames().size(), 1u);
    tap("backToMerchantDetailButton");
    tap("marketMenu.treasuresButton");
    answerList({});
    EXPECT_TRUE(rowNames().empty());
    tap("backToMerchantDetailButton");
    tap("marketMenu.treasuresButton");
    // The reply carries the code "4" together with one row. The row is shown all the same and no
    // notice opens; the code leaves its trace only in the log.
    answer(merchantListReply({{"TR602", "Gilded Idol", "1", "70"}}, "4"));
    loop.advance(MainData::timeOpenSmoothDelay);
    EXPECT_EQ(rowNames().size(), 1u);
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_TRUE(notices().empty());
    EXPECT_GE(logCount("answered \"4\""), 1);
}

TEST_F(MerchantBoardTest, ALostListShowsTheConnectionNoticeWhichOutlivesTheLoadingWindow) {
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    // The list is filled before the failure, so the empty list at the end shows that a lost
    // request clears old rows.
    answerList({{"TR601", "Sunken Coffer", "1", "70"}});
    tap("backToMerchantDetailButton");
    tap("marketMenu.treasuresButton");
    // Counted just before the failure, so the difference at the end is what this one failure
    // logged: a single line.
    const int before = logCount("MerchantCommand");
    answerIOError();
    // The delayed close runs after a failure as well. It has to take down the loading window and
    // leave the connection notice standing.
    loop.advance(MainData::timeOpenSmoothDelay);
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_EQ(notices(),
              std::vector<std::string>{"The connection timed out. Please check your network and try again."});
    EXPECT_TRUE(rowNames().empty());
    EXPECT_EQ(logCount("MerchantCommand") - before, 1);
}

TEST_F(MerchantBoardTest, ABoardLeftOrDroppedWhileItsListIsAskedForHearsNoReply) {
    // Left the stage with the list asked for: its loading window goes with it and the reply reaches nothing.
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    // A second owner of the first board. It keeps that board alive when show() replaces the
    // member, until both references are reset further down.
    auto left = board;
    board->removeFromParent();
    EXPECT_EQ(loadingWindows(), 0);
    answer(merchantListReply({{"TR601", "Sunken Coffer", "1", "70"}}));
    // The reply came after the board had left, so it must neither fill the rows nor start a close
    // timer.
    EXPECT_TRUE(left->list()->rowArray().empty());
    EXPECT_EQ(left->pendingCloses(), 0u);

    // Left with the close timer running: the timer stops.
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    answer(merchantListReply({}));
    // The reply has started one timer that has not yet run out. Leaving the stage must cancel it,
    // since it would otherwise fire for a board no longer shown.
    EXPECT_EQ(board->pendingCloses(), 1u);
    board->removeFromParent();
    EXPECT_EQ(board->pendingCloses(), 0u);
    loop.advance(MainData::timeOpenSmoothDelay);

    // Dropped altogether: the reply and the timers find nothing (checked under ASan).
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    board->removeFromParent();
    // The fixture's reference is the last one to this third board, and left still holds the first.
    // With both gone, a callback that kept a plain pointer to its board would touch freed memory
    // in the calls below.
    board.reset();
    left.reset();
    answer(merchantListReply({{"TR601", "Sunken Coffer", "1", "70"}}));
    loop.advance(MainData::timeOpenSmoothDelay * 2);
    EXPECT_EQ(loadingWindows(), 0);
}

TEST_F(MerchantBoardTest, APurchaseNoticeShownBeforeTheDelayedCloseStaysUp) {
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    // The clock is not advanced here, so the close timer of the list is still running when the
    // purchase is answered.
    answer(merchantListReply({{"TR601", "Sunken Coffer", "1", "70"}}));
    // The purchase's reply comes within the smooth delay of the list's.
    MainCommand::getInstance().merchantCommand->buyItem("TR60101");
    // The purchase notice opens while the loading window is waiting to close. The delayed close
    // must pick out the loading window and not whatever window is open or on top.
    answer(replyFor(MerchantCommand::BUY_ENTRY, {{"respond", "0"}, {"currentGold", "930"}}));
    loop.advance(MainData::timeOpenSmoothDelay);
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{"Item has been added to your inventory."});
}

TEST_F(MerchantBoardTest, AListLaterThanTheLoadingWindowsLimitStillFillsTheListUnderItsNotice) {
    show();
    tap("startForm.merchantButton");
    tap("marketMenu.treasuresButton");
    // Passes the loading window's own time limit: it closes itself and leaves one notice, while
    // the list request stays open.
    loop.advance(30000);
    EXPECT_EQ(loadingWindows(), 0);
    ASSERT_EQ(notices().size(), 1u);
    // The text is taken from the window itself, so the last check proves that the same notice is
    // still the only one after the late reply, without fixing its wording here.
    const std::string timedOut = notices()[0];
    // The late reply still fills the list, and its delayed close finds no loading window left to
    // close.
    answerList({{"TR601", "Sunken Coffer", "1", "70"}});
    EXPECT_EQ(rowNames().size(), 1u);
    EXPECT_EQ(notices(), std::vector<std::string>{timedOut});
}
