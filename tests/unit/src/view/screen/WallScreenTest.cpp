// The wall screen: what it asks for when made, the own and another player's wall, the rows' order
// and texts, posting, block and unblock by reply code, deleting, Reply, the poster's name link, and
// leaving the stage with requests still out.
#include <gtest/gtest.h>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/screen/WallFixture.h"
#include "view/screen/ElementMessageWall.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"
#include "view/window/PostToWallWindow.h"

namespace {

class WallScreenTest : public WallFixture {
protected:
    // A row of another type would come out as null but keep its place. The copy shares ownership
    // of the rows, so they stay alive while a test holds it.
    std::vector<std::shared_ptr<ElementMessageWall>> rows() const {
        std::vector<std::shared_ptr<ElementMessageWall>> out;
        for (const auto& row : screen->list()->rowArray())
            out.push_back(std::dynamic_pointer_cast<ElementMessageWall>(row));
        return out;
    }
    // A missing alert gives a text of its own, so a failed comparison shows that no window was
    // open.
    std::string alertText() const {
        auto alert = window<AlertWindow>();
        return alert && alert->notice() ? alert->notice()->text() : "<no alert>";
    }
    // Another player's wall with one message of his, after its reply.
    void openOtherWall(bool blocked = false) {
        // The selection, and the blacklist when blocked, are in the store before the screen opens,
        // as they would be when a player comes from elsewhere. The opening read and blacklist
        // requests are cleared at the end, so calls() starts empty for the test proper.
        store().wallSelectedId = OTHER;
        store().wallSelectedName = "Brannoc";
        if (blocked) answerBlacklist("<msg pID=\"" + std::string(OTHER) + "\" name=\"Brannoc\"/>", "1");
        openScreen();
        answerWall(OTHER, "Brannoc", msg("5", OTHER, "Brannoc", "1699990000", "hi"));
        requests->calls.clear();
    }
    const std::vector<std::string>& calls() const { return requests->calls; }
};

TEST_F(WallScreenTest, ItAsksForTheSelectedWallAndBlacklistUnderTheLoadingWindow) {
    for (const std::string selected : {"", OTHER}) {
        SCOPED_TRACE(selected);
        store().wallSelectedId = selected;
        requests->calls.clear();
        openScreen();
        // The selected id goes into both requests unchanged, whether empty or set, and the wall is
        // asked for first.
        EXPECT_EQ(calls(), (std::vector<std::string>{"read:" + selected, "blacklist:" + selected}));
        EXPECT_TRUE(window<LoadingWindow>());
        // Until a wall reply has come the screen does not know whose wall it shows, so neither
        // button is offered.
        EXPECT_FALSE(screen->postButton()->visible());
        EXPECT_FALSE(screen->blockButton()->visible());
        screen->removeFromParent();
        // Without this the loading window of the first pass could satisfy the check in the second.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(WallScreenTest, OwnAndOtherWalls) {
    struct Case {
        const char* what;
        std::string owner, ownerName;
        bool blocked;
        // When this is false, blockLabel is not compared, so the "Block" in the own wall's case
        // has no effect.
        bool blockShown;
        const char* blockLabel;
        bool deletes;
        std::string title;
    };
    const Case cases[] = {
        {"own wall", OWN, "Elowen", false, false, "Block", true, "Elowen's Wall"},
        {"another's wall", OTHER, "Brannoc", false, true, "Block", false, "Brannoc's Wall"},
        {"a blocked player's wall", OTHER, "Brannoc", true, true, "UnBlock", false, "Brannoc's Wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the list of the case before; the next listOfBlacklistData() call gives one to fill
        // again.
        store().setListOfBlacklistData(nullptr);
        // This answer comes before the screen exists, so the "UnBlock" label has to be read from
        // the stored list and not from the event.
        if (c.blocked) answerBlacklist("<msg pID=\"" + std::string(OTHER) + "\" name=\"Brannoc\"/>", "1");
        // No wall is selected in this test, so own or another's is decided by the owner in the
        // reply.
        openScreen();
        // A message of the viewer, one of the owner and one of a third player.
        answerWall(c.owner, c.ownerName,
                   msg("1", OWN, "Elowen", "1699999000", "mine") + msg("2", OTHER, "Brannoc", "1699999100", "his") +
                       msg("3", "SG10000000009", "Wren", "1699999200", "hers"));
        // The wall reply alone closes the loading window; no blacklist reply has come since the
        // screen opened.
        EXPECT_FALSE(window<LoadingWindow>());
        EXPECT_TRUE(screen->postButton()->visible());
        EXPECT_EQ(screen->blockButton()->visible(), c.blockShown);
        if (c.blockShown) EXPECT_EQ(screen->blockLabel(), c.blockLabel);
        EXPECT_EQ(screen->title()->text(), c.title);
        const auto list = rows();
        ASSERT_EQ(list.size(), 3u);
        for (const auto& row : list) {
            // Delete goes by the owner of the wall, not by the poster: on Brannoc's wall the
            // viewer's own message 1 has no Delete button, while on his own wall all three rows
            // have one.
            EXPECT_EQ(row->deleteButton()->visible(), c.deletes) << row->messageId();
            EXPECT_TRUE(row->replyButton()->visible());
        }
        screen->removeFromParent();
    }
}

TEST_F(WallScreenTest, RowsAreNewestFirstWithCleanTextsAndAgeTexts) {
    openScreen();
    // Dates compare as text, as the wall sends them; ids 99 and 100 come in id order from the store.
    answerWall(OWN, "Elowen",
               msg("99", OTHER, "Brannoc", std::to_string(NOW - 1), "it&amp;apos;s &amp;#9731;snow&amp;#x1F600;!") +
                   msg("100", OTHER, "Brannoc", std::to_string(NOW + 50), "from the future") +
                   "<msg mID=\"101\" pID=\"SG10000000009\" name=\"Wren\" value=\"undated\"/>" +
                   msg("102", OTHER, "Brannoc", std::to_string(NOW - 7200), "two hours"));
    const auto list = rows();
    ASSERT_EQ(list.size(), 4u);
    // The dates are 1699999999 for 99, 1700000050 for 100, none for 101 and 1699992800 for 102.
    // Newest first gives 100, 99, 102, and the undated message goes last.
    EXPECT_EQ(list[0]->messageId(), "100");
    EXPECT_EQ(list[1]->messageId(), "99");
    EXPECT_EQ(list[2]->messageId(), "102");
    EXPECT_EQ(list[3]->messageId(), "101");
    // Ages are NOW minus the date. For 100 that is -50, and a date ahead of the clock reads "Just
    // now" rather than a negative age.
    EXPECT_EQ(list[0]->timePass(), "Just now");
    EXPECT_EQ(list[1]->timePass(), "1 second ago");
    // 7200 seconds are two full hours. The undated row below has no age to count and reads
    // "Never".
    EXPECT_EQ(list[2]->timePass(), "2 hours ago");
    EXPECT_EQ(list[3]->timePass(), "Never");
    // The text is decoded twice. Reading the XML turns "&amp;apos;" into "&apos;", and cleaning
    // the message turns that into an apostrophe. The numeric references for 9731 and 1F600 are
    // dropped, which leaves "it's snow!".
    EXPECT_EQ(list[1]->message(), "it's snow!");
    EXPECT_EQ(list[1]->messageField()->text(), "it's snow!");
    EXPECT_EQ(list[1]->timeField()->text(), "1 second ago");
    // Rows grow with their text, so a long message gives a taller row.
    auto longRow = std::make_shared<ElementMessageWall>();
    // Filled directly, without a list or a stage, so the height read next comes from this call.
    // The text is 284 characters long.
    longRow->setContentMessage(OTHER, "Brannoc", "7", std::string(280, 'w') + " end", "Just now", false);
    EXPECT_GT(longRow->height(), list[0]->height() + 20);
}

TEST_F(WallScreenTest, HostilePosterNamesStayTextAndTheLinkOnlyOpensTheProfile) {
    std::vector<std::string> opened;
    // The callback writes into opened through a reference, so sub is declared after it and is
    // destroyed first when the test ends.
    auto sub = store().subscribe(ElementMessageWall::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const auto* player = data ? data->dataAs<FieldMap>() : nullptr;
        // The two fallbacks keep an event without a FieldMap apart from one whose map lacks the
        // id.
        opened.push_back(player ? player->textOr("realmPlayerID") : "(no map)");
    });
    openScreen();
    // Both strings are the values expected after the XML is read. The poster holds a quote and a
    // bracket that would end an href attribute if it were pasted into markup as it stands.
    const std::string name = "<a href=\"http://x\">Evil</a>&amp;<b>";
    const std::string poster = "SG1\"><a href=\"event:SG10000000002";
    wall().userIDWall = OWN;
    wall().userNameWall = "Elowen";
    // Written with the attribute escapes the wall document would carry.
    wall().setWallMessageXml("<wall><msg mID=\"1\" pID=\"SG1&quot;&gt;&lt;a href=&quot;event:SG10000000002\" "
                             "name=\"&lt;a href=&quot;http://x&quot;&gt;Evil&lt;/a&gt;&amp;amp;&lt;b&gt;\" "
                             "date=\"1\" value=\"&lt;b&gt;plain&lt;/b&gt;\"/></wall>");
    const auto list = rows();
    ASSERT_EQ(list.size(), 1u);
    // Unlike a message text, the name is not decoded a second time: "&amp;amp;" in the document is
    // "&amp;" once read, and it is shown that way.
    EXPECT_EQ(list[0]->userNamePost(), name);
    EXPECT_EQ(list[0]->nameField()->text(), name);
    EXPECT_EQ(list[0]->messageField()->text(), "<b>plain</b>");
    // The whole name is one link, and its value is the poster's identity whole.
    EXPECT_EQ(list[0]->nameField()->linkAt({6, 10}), "event:" + poster);
    tapAt(list[0]->nameField()->getBounds(stage.get()).x + 6, list[0]->nameField()->getBounds(stage.get()).y + 10);
    ASSERT_EQ(opened.size(), 1u);
    // The "event:" in front of the link is taken off, but the second "event:" inside the poster's
    // identity must survive.
    EXPECT_EQ(opened[0], poster);
    // A value that is not the row's poster opens nothing.
    list[0]->onNameLink("SG10000000002");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(WallScreenTest, PostingBlankTextLimitsAndReplies) {
    openOtherWall();
    tap(*screen->postButton());
    auto first = screen->postWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->messageTxt()->text(), "");
    // The field has the focus as soon as the window opens, so typing needs no tap first.
    EXPECT_EQ(stage->focus(), first->messageTxt().get());
    // Typing stops at 300 characters.
    first->messageTxt()->insertTyped(std::string(310, 'a'));
    // Of the 310 letters typed, the last ten are dropped; the rest stay.
    EXPECT_EQ(first->messageTxt()->length(), 300);
    // A second Post replaces the window by an empty one (the window covers the button, so the
    // screen is asked directly).
    screen->onPostButton();
    auto second = screen->postWindow();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    // The test still holds the first window through its own pointer, so it can ask it whether it
    // was closed.
    EXPECT_TRUE(first->isClosed());
    EXPECT_EQ(second->messageTxt()->text(), "");
    // Blanks only: a notice, the window stays, nothing is sent.
    second->messageTxt()->setText("   \t ");
    second->onPost();
    EXPECT_EQ(alertText(), PostToWallWindow::BLANK_NOTICE);
    EXPECT_FALSE(second->isClosed());
    // openOtherWall cleared the opening requests, so any entry here would come from the blank
    // post.
    EXPECT_TRUE(calls().empty());
    // Closes the notice and the post window together; otherwise they would cover the button tapped
    // next.
    WindowLayer::getInstance()->closeAllWindow();

    tap(*screen->postButton());
    screen->postWindow()->messageTxt()->setText("  hello there ");
    screen->postWindow()->onPost();
    // Blanks at both ends are cut, while the one between the words stays. The post goes to the
    // wall's owner.
    EXPECT_EQ(calls(), std::vector<std::string>{std::string("post:") + OTHER + ":hello there"});
    // Stays up until the answer to the post, raised below, takes it away.
    EXPECT_TRUE(window<LoadingWindow>());
    // Accepted: the wall is read again under the owner's name.
    store().wallSelectedName = "";
    // The selected name was emptied just before, so finding "Brannoc" afterwards proves that the
    // screen wrote it back from the wall it shows.
    store().raise(WallDataConsts::POST_MESSAGE_COMPLETE);
    EXPECT_EQ(calls().back(), std::string("read:") + OTHER);
    EXPECT_EQ(store().wallSelectedName, "Brannoc");
    // Gone with the answer to the post, without waiting for the reply to the new read.
    EXPECT_FALSE(window<LoadingWindow>());
}

TEST_F(WallScreenTest, RefusedPostsShowTheReasonOrAPlainNotice) {
    openOtherWall();
    struct Case {
        // An any, because the event may carry no reason at all; the last case passes an empty one.
        std::any reason;
        // True expects the reason in a ConfirmWindow, false the fixed notice in an AlertWindow.
        bool question;
        // A question mark is added unless the reason already ends in one, so "Too fast?" stays as
        // it is. An empty, blank or absent reason gives the fixed notice.
        std::string shown;
    };
    const Case cases[] = {
        {std::string("You are blocked by this player"), true, "You are blocked by this player?"},
        {std::string("Too fast?"), true, "Too fast?"},
        {std::string(""), false, WallScreen::POST_REFUSED_NOTICE},
        {std::string("   "), false, WallScreen::POST_REFUSED_NOTICE},
        {std::any(), false, WallScreen::POST_REFUSED_NOTICE},
    };
    for (const Case& c : cases) {
        // No post was sent in this test, so the loading window is opened by hand to show that a
        // refusal closes it.
        WindowLayer::getInstance()->openLoadingWindow();
        WallMessageEvent refused(WallDataConsts::POST_MESSAGE_FAIL, c.reason);
        store().raise(refused);
        EXPECT_FALSE(window<LoadingWindow>());
        if (c.question) {
            auto confirm = window<ConfirmWindow>();
            ASSERT_TRUE(confirm);
            EXPECT_EQ(confirm->notice()->text(), c.shown);
        } else {
            EXPECT_FALSE(window<ConfirmWindow>());
            EXPECT_EQ(alertText(), c.shown);
        }
        // window() returns the first match, so a window left open here could be taken for the next
        // case's.
        WindowLayer::getInstance()->closeAllWindow();
    }
    // A refusal neither sends the post again nor reads the wall again.
    EXPECT_TRUE(calls().empty());
}

TEST_F(WallScreenTest, BlockAndUnblockSwitchTheLabelOnlyWhenTheServerTookThem) {
    struct Case {
        const char* what;
        bool blocked;
        // Only "0" counts as taken. A refusal code, an empty code and no code at all leave the
        // label as it was and show the notice.
        const char* code;  // null: an answer without a code
        std::string request;
        const char* labelAfter;
        const char* notice;
    };
    const Case cases[] = {
        {"block taken", false, "0", std::string("block:") + OTHER, "UnBlock", nullptr},
        {"block refused", false, "3", std::string("block:") + OTHER, "Block", WallScreen::BLOCK_REFUSED_NOTICE},
        {"block lost", false, "", std::string("block:") + OTHER, "Block", WallScreen::BLOCK_REFUSED_NOTICE},
        {"unblock taken", true, "0", std::string("unblock:") + OTHER, "Block", nullptr},
        {"unblock refused", true, "1", std::string("unblock:") + OTHER, "UnBlock", WallScreen::UNBLOCK_REFUSED_NOTICE},
        {"unblock without a code", true, nullptr, std::string("unblock:") + OTHER, "UnBlock",
         WallScreen::UNBLOCK_REFUSED_NOTICE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have left a list naming this player, which would give the next case
        // the wrong starting label.
        store().setListOfBlacklistData(nullptr);
        openOtherWall(c.blocked);
        ASSERT_EQ(screen->blockLabel(), c.blocked ? "UnBlock" : "Block");
        tap(*screen->blockButton());
        EXPECT_EQ(calls(), std::vector<std::string>{c.request});
        // Disabled and dimmed while the request is out, so a second tap cannot send it twice.
        EXPECT_FALSE(screen->blockButton()->mouseEnabled());
        EXPECT_DOUBLE_EQ(screen->blockButton()->alpha(), WallScreen::BUSY_ALPHA);
        // The other request's answer is not this one's.
        WallMessageEvent other(c.blocked ? WallDataConsts::ADD_AN_USER_TO_BLACK_LIST
                                         : WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST,
                               std::string("0"));
        // The opposite event carries the success code on purpose: a screen that listened to both
        // would take it as its own answer and free the button.
        store().raise(other);
        EXPECT_FALSE(screen->blockButton()->mouseEnabled());
        const char* answer =
            c.blocked ? WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST : WallDataConsts::ADD_AN_USER_TO_BLACK_LIST;
        WallMessageEvent answered(answer, c.code ? std::any(std::string(c.code)) : std::any());
        store().raise(answered);
        EXPECT_EQ(screen->blockLabel(), c.labelAfter);
        // The button comes back after a refusal too, so the player can try again.
        EXPECT_TRUE(screen->blockButton()->mouseEnabled());
        EXPECT_DOUBLE_EQ(screen->blockButton()->alpha(), 1);
        // Taken or refused, the answer is followed by a new blacklist request, this time with an
        // empty identity instead of the wall's.
        EXPECT_EQ(calls().back(), "blacklist:");
        if (c.notice)
            EXPECT_EQ(alertText(), c.notice);
        else
            EXPECT_FALSE(window<AlertWindow>());
        // A second answer finds nobody listening.
        const size_t sent = calls().size();
        store().raise(answered);
        // The number of requests is compared, not the last one, because a repeated "blacklist:"
        // entry would look the same through back().
        EXPECT_EQ(calls().size(), sent);
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
    }
}

TEST_F(WallScreenTest, TheBlockLabelFollowsABlacklistThatArrivesAfterTheWall) {
    openOtherWall();
    EXPECT_EQ(screen->blockLabel(), "Block");
    answerBlacklist("<msg pID=\"" + std::string(OTHER) + "\" name=\"Brannoc\"/>", "1");
    // No block request was sent here; the arrival of the list is enough for the screen to work out
    // the label again.
    EXPECT_EQ(screen->blockLabel(), "UnBlock");
}

TEST_F(WallScreenTest, DeletingAsksFirstAndSendsOnlyOnConfirm) {
    openScreen();
    answerWall(OWN, "Elowen", msg("41", OTHER, "Brannoc", "1699999000", "a") + msg("42", OWN, "Elowen", "1699999100", "b"));
    requests->calls.clear();
    auto list = rows();
    ASSERT_EQ(list.size(), 2u);
    // Rows are newest first, so 42 is at index 0 and the older 41 at index 1.
    tap(*list[1]->deleteButton());
    // The id is kept on the screen while the question is open, and confirming sends that id.
    EXPECT_EQ(screen->pendingDeleteId(), "41");
    auto question = window<ConfirmWindow>();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->notice()->text(), WallDataConsts::DELETE_MESSAGE_TEXT);
    // Closing the question without confirming sends nothing, and the message stays on the wall.
    question->onClosePopUpHandler();
    EXPECT_TRUE(calls().empty());
    tap(*list[0]->deleteButton());
    // Looked up again, since the first question is closed and this is a new window. The request
    // must name 42, not the 41 that was asked about before.
    window<ConfirmWindow>()->onConfirm();
    EXPECT_EQ(calls(), std::vector<std::string>{"delete:42"});
}

TEST_F(WallScreenTest, ReplyOpensThePostersWallInTheSameScreen) {
    openOtherWall();
    auto list = rows();
    ASSERT_EQ(list.size(), 1u);
    tap(*list[0]->replyButton());
    // Exactly one request: changing walls in the same screen reads the new wall but does not ask
    // for the blacklist again.
    EXPECT_EQ(calls(), std::vector<std::string>{std::string("read:") + OTHER});
    EXPECT_EQ(store().wallSelectedId, OTHER);
    EXPECT_EQ(store().wallSelectedName, "Brannoc");
    // Opening a screen shows the loading window, but Reply reads the wall without it.
    EXPECT_FALSE(window<LoadingWindow>());
    // A poster without an identity: nothing.
    requests->calls.clear();
    answerWall(OTHER, "Brannoc", "<msg mID=\"6\" name=\"Ghost\" date=\"1\" value=\"boo\"/>");
    tap(*rows()[0]->replyButton());
    // Without a pID there is no wall to read, so the tap is dropped instead of asking for an empty
    // owner.
    EXPECT_TRUE(calls().empty());
    // Replying to the player's own message shows his own wall, with Delete buttons.
    answerWall(OTHER, "Brannoc", msg("7", OWN, "Elowen", "1", "me"));
    tap(*rows()[0]->replyButton());
    EXPECT_EQ(calls().back(), std::string("read:") + OWN);
    answerWall(OWN, "Elowen", msg("7", OWN, "Elowen", "1", "me"));
    // The screen turns into an own wall through the reply alone: the same WallScreen object now
    // hides Block and offers Delete.
    EXPECT_TRUE(screen->isOwnWall());
    EXPECT_FALSE(screen->blockButton()->visible());
    EXPECT_TRUE(rows()[0]->deleteButton()->visible());
}

TEST_F(WallScreenTest, TapsThatEndADragDoNotReachTheRows) {
    openScreen();
    std::string many;
    // Each message is one second older than the one before, so the list keeps the order of i and
    // row 0 is message 100. Thirty rows give the list something to scroll.
    for (int i = 0; i < 30; ++i) many += msg(std::to_string(100 + i), OTHER, "Brannoc", std::to_string(NOW - i), "m");
    answerWall(OWN, "Elowen", many);
    requests->calls.clear();
    auto button = rows()[0]->replyButton();
    // Taken before the drag. The finger starts 20 below the top edge of this box and ends 20 above
    // it.
    const auto b = button->getBounds(stage.get());
    // The finger drags the list up and lets go over the same button, which moved with it.
    stage->pointerDown(b.x + 5, b.y + 20);
    // Four moves of 10 each carry the finger up by 40. The loop advances before every move, so the
    // list sees a drag spread over time and not one jump.
    for (int step = 1; step <= 4; ++step) {
        loop.advance(30);
        stage->pointerMove(b.x + 5, b.y + 20 - 10 * step);
    }
    stage->pointerUp(b.x + 5, b.y - 20);
    EXPECT_TRUE(calls().empty());
    // Once the list rests, a plain tap replies.
    for (int i = 0; i < 200 && screen->list()->isRecentMoving(); ++i) loop.advance(40);
    ASSERT_FALSE(screen->list()->isRecentMoving());
    // Measured anew because the rows have moved. The fourth row is used since the drag may have
    // pushed the first ones out of view.
    const auto at = rows()[3]->replyButton()->getBounds(stage.get());
    tapAt(at.x + at.width / 2, at.y + at.height / 2);
    EXPECT_EQ(calls(), std::vector<std::string>{std::string("read:") + OTHER});
}

TEST_F(WallScreenTest, RepliesAfterTheWallLeftReachNoView) {
    // The player is already blocked, so the tap below sends an unblock, and its answer is the
    // REMOVE event raised later.
    openOtherWall(true);
    tap(*screen->blockButton());
    tap(*screen->postButton());
    auto post = screen->postWindow();
    // The unblock is still unanswered and a post window was asked for when this reply comes, so
    // the screen leaves with rows and a request outstanding.
    answerWall(OTHER, "Brannoc", msg("5", OTHER, "Brannoc", "1", "hi"));
    ASSERT_EQ(rows().size(), 1u);
    // A weak pointer, because a shared one held by the test would keep the row alive and make the
    // last check meaningless.
    std::weak_ptr<ElementMessageWall> row = rows()[0];
    // The map must exist now, or finding it gone after the removal would prove nothing.
    ASSERT_TRUE(store().dicMIdMessageWall);

    screen->removeFromParent();
    // The fixture still owns the screen, so it is leaving the stage, not destruction, that empties
    // the list and the shared store entries.
    EXPECT_TRUE(screen->list()->rowArray().empty());
    EXPECT_FALSE(store().dicMIdMessageWall);
    EXPECT_FALSE(store().listOfBlacklistData()->checkUserInBlockList(OTHER)) << "a new, empty blacklist";
    requests->calls.clear();
    // Every reply still out finds no screen: no row, no window, no request.
    answerWall(OTHER, "Brannoc", msg("8", OTHER, "Brannoc", "1", "late"));
    WallMessageEvent unblocked(WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST, std::string("0"));
    store().raise(unblocked);
    WallMessageEvent refused(WallDataConsts::POST_MESSAGE_FAIL, std::string("late"));
    // While the screen was on the stage this reason would have opened a ConfirmWindow, which is
    // looked for below.
    store().raise(refused);
    store().raise(WallDataConsts::POST_MESSAGE_COMPLETE);
    answerBlacklist("", "0");
    EXPECT_TRUE(screen->list()->rowArray().empty());
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(window<ConfirmWindow>());
    EXPECT_FALSE(window<AlertWindow>());
    // A post window still open hands its text to nobody.
    if (post && !post->isClosed()) {
        post->messageTxt()->setText("after");
        post->onPost();
    }
    EXPECT_TRUE(calls().empty());
    screen.reset();
    // With the screen gone, the row must go too. A row still alive would mean that something else,
    // such as a listener, holds on to it.
    EXPECT_FALSE(row.lock());
}

}  // namespace
