/*
 * Drives the store's wall controller against a ReplyServer and checks both directions: the frames
 * it sends, and what each reply does to the wall list, the table by id, the blacklist and the
 * events. A test sets a reply, makes a call, then turns the real loop until an event counter or
 * the server's request count moves. Replies are set by path and all wall commands share one path,
 * so a test must set the next reply before the call that needs it. Where nothing should happen
 * there is no event to wait for, so the loop runs for a fixed time instead.
 */
#include <cstdio>

#include "event/WallMessageEvent.h"
#include "model/social/ListOfBlacklistData.h"
#include "model/social/SocialXml.h"
#include "model/social/WallDataConsts.h"
#include "model/social/WallMessageControler.h"
#include "unit/src/model/social/SocialFixture.h"
#include "view/screen/HomeScreenEvents.h"

namespace {
constexpr const char* kWall = "/chat/wall.php";
constexpr const char* kOther = "SG10000000007";
// A wall-server reply: head (16 characters) and the document.
std::string reply(const std::string& code, const std::string& document) {
    // The fixed part is 15 characters: "358", the stamp "W553F100" and "0000". The code is the
    // 16th, so it must be exactly one character, or the document would no longer start at the
    // 17th. The same "358" head also serves replies to posts, deletes and blacklist calls.
    return "358W553F1000000" + code + document;
}
// Two messages share the id 99, and the second of them has no date, new or pID attribute. That one
// document covers sorting, duplicate ids, missing attributes and the decoding of &amp;.
const char* kWallXml =
    "<?xml version=\"1.0\"?><wall balance=\"7\" firstID=\"99\" lastID=\"100\" type=\"playerWall\" "
    "count=\"3\">"
    "<msg date=\"1700000000\" mID=\"99\" name=\"Ash\" new=\"Y\" pID=\"SG10000000002\" value=\"first &amp; "
    "best\"/>"
    "<msg date=\"1700000100\" mID=\"100\" name=\"Wren\" new=\"N\" pID=\"SG10000000003\" value=\"later\"/>"
    "<msg mID=\"99\" name=\"Ash\" value=\"again\"/>"
    "</wall>";
}  // namespace

class WallMessageControlerTest : public SocialFixture {
  protected:
    WallMessageControler& wall() { return *store().wallMessageController(); }
    // Sends through call and returns what reached the server.
    ReplyServer::Seen sent(const std::function<void()>& call) {
        // The count is taken before the call, so the wait ends on this call's own request and
        // back() is that request. This holds only while nothing else is sending, which is why
        // callers finish one request before starting the next.
        const size_t before = server.count();
        call();
        EXPECT_TRUE(runUntil([&] { return server.count() == before + 1; }));
        return server.seen().back();
    }
};

TEST_F(WallMessageControlerTest, TheSixRequestsSendTheirFramesToTheWallLink) {
    struct Case {
        const char* what;
        const char* commandId;
        std::function<void(WallMessageControler&)> call;
        std::string body;
    };
    const std::string own = kOwnId;
    // Each body opens with the player's own id. A wall read, a blacklist read and a post then name
    // a target, which is the own id again when the call gives none, and a wall read ends in "L". A
    // delete carries the message id straight after the own id.
    const Case cases[] = {
        {"own wall read", "358", [](auto& w) { w.getAllMessageInWall(); }, own + own + "L"},
        {"other wall read", "358", [](auto& w) { w.getAllMessageInWall(kOther); }, own + kOther + "L"},
        {"own blacklist", "366", [](auto& w) { w.getListOfBlackList(); }, own + own},
        {"post on another's wall", "360", [](auto& w) { w.postMessageOnWall("hi \xC3\xA9", kOther); },
         own + kOther + "hi \xC3\xA9"},
        {"post on the own wall", "360", [](auto& w) { w.postMessageOnWall("x"); }, own + own + "x"},
        {"block", "368", [](auto& w) { w.addAnUserToBlackList(kOther); }, own + kOther},
        {"unblock", "370", [](auto& w) { w.removeAnUserToBlackList(kOther); }, own + kOther},
        // Last: its reply is followed by a read of the own wall.
        {"delete: no target", "362", [](auto& w) { w.deleteMessageOnWall("100"); }, own + "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto seen = sent([&] { c.call(wall()); });
        EXPECT_EQ(seen.path, kWall);
        // The stamp comes from the clock, so it is read back from the request and the expected
        // frame is built around it. Offsets in a frame: command id 0 to 2, stamp 3 to 10, hash 11
        // to 13, length 14 to 17, body from 18.
        const std::string stamp = seen.body.substr(3, 8);
        const std::string expected = frame(c.commandId, stamp, c.body);
        // Everything but the hash is exact; the generic sender hashes its stamp or the second before.
        EXPECT_EQ(seen.body.substr(0, 11) + seen.body.substr(14),
                  expected.substr(0, 11) + expected.substr(14));
        char previous[16];
        // Steps the stamp back by one while keeping its "W" and seven upper-case hex digits:
        // "W553F100" becomes "W553F0FF". The padding matters because the hash is taken over the
        // text of the stamp.
        std::snprintf(previous, sizeof previous, "W%07X", QORLogic::convertHexToDec(stamp.substr(1)) - 1);
        const std::string hash = seen.body.substr(11, 3);
        EXPECT_TRUE(hash == QORLogic::createHash(stamp, kKey) || hash == QORLogic::createHash(previous, kKey))
            << hash;
    }
    // The delete's length counts the own ids and the message id only.
    runFor(50);
    const auto all = server.seen();
    // Index 7 is the delete, the eighth request; back() could already be the wall read that
    // follows it. The own id has 13 characters and "100" has 3, so the length is 16, written as
    // "0010" in hex.
    EXPECT_EQ(all[7].body.substr(14, 4), "0010");
}

TEST_F(WallMessageControlerTest, EmptyArgumentsSendNothing) {
    wall().postMessageOnWall("");
    wall().postMessageOnWall("", kOther);
    wall().deleteMessageOnWall("");
    wall().addAnUserToBlackList("");
    wall().removeAnUserToBlackList("");
    // A request that should not exist can only be ruled out by giving the loop time to deliver it.
    runFor(100);
    EXPECT_EQ(server.count(), 0u);
}

TEST_F(WallMessageControlerTest, TheWallReadSetsTheOwner) {
    store().wallSelectedName = "Brannoc";
    wall().getAllMessageInWall(kOther);
    // Checked without running the loop: the owner is set by the call itself, not by the reply.
    // Another player's name comes from wallSelectedName, the own name from the sign-in record.
    EXPECT_EQ(wall().userIDWall, kOther);
    EXPECT_EQ(wall().userNameWall, "Brannoc");
    wall().getAllMessageInWall();
    EXPECT_EQ(wall().userIDWall, kOwnId);
    EXPECT_EQ(wall().userNameWall, "Elowen");
}

TEST_F(WallMessageControlerTest, AWallReplyFillsTheStoreSortedByIdAsText) {
    int& done = count(WallDataConsts::GET_ALL_MESSAGE_IN_WALL_RESPOND);
    server.reply(kWall, reply("0", kWallXml));
    wall().getAllMessageInWall();
    ASSERT_TRUE(runUntil([&] { return done == 1; }));
    const auto* list = wall().wallMessageArray();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    // "99" sorts above "100" as text; both 99s stay in the list.
    EXPECT_EQ((*list)[0].mID, "99");
    // Entries with equal ids keep their document order: index 0 is "first & best" and index 1 is
    // the "again" message, which has no date.
    EXPECT_EQ((*list)[1].mID, "99");
    EXPECT_EQ((*list)[2].mID, "100");
    EXPECT_EQ((*list)[0].value, "first & best");
    EXPECT_EQ((*list)[0].isNew, "Y");
    EXPECT_EQ((*list)[1].date, "");  // a missing attribute reads as ""
    EXPECT_EQ(wall().balance(), "7");
    EXPECT_EQ(wall().lastID(), "100");
    // The stamp is characters 4 to 11 of the reply head, not anything from the document.
    EXPECT_EQ(wall().currentTimeRecieved(), "W553F100");
    // The table by id holds the later of the two 99s.
    ASSERT_TRUE(store().dicMIdMessageWall);
    EXPECT_EQ(store().dicMIdMessageWall->size(), 2u);
    EXPECT_EQ(store().dicMIdMessageWall->at("99")->textOr("value"), "again");
}

TEST_F(WallMessageControlerTest, EmptyBrokenOrHostileWallsLeaveAnEmptyListAndStillAnnounce) {
    struct Case {
        const char* what;
        std::string document;
    };
    // The bad documents fail in different ways: valid but without messages, cut off, carrying a
    // document type, over the size bound, and empty. All must end in the same state, an empty list
    // that exists and an empty table.
    const Case cases[] = {
        {"no messages", "<wall balance=\"1\" count=\"0\"/>"},
        {"not XML", "<wall><msg mID=\"1\""},
        {"a document type with entities",
         "<!DOCTYPE w [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><w><msg mID=\"1\" "
         "value=\"&b;\"/></w>"},
        {"longer than the bound", "<w>" + std::string(SocialXml::MAX_BYTES, ' ') + "<msg mID=\"1\"/></w>"},
        {"nothing", ""},
    };
    int& done = count(WallDataConsts::GET_ALL_MESSAGE_IN_WALL_RESPOND);
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first loads a good wall, so the empty list afterwards proves that the bad
        // reply cleared it and not that it was never filled. That makes two announcements per
        // case, hence expected grows by 2.
        server.reply(kWall, reply("0", kWallXml));
        wall().getAllMessageInWall();
        ASSERT_TRUE(runUntil([&] { return done == expected + 1; }));
        ASSERT_FALSE(wall().wallMessageArray()->empty());
        server.reply(kWall, reply("0", c.document));
        wall().getAllMessageInWall();
        ASSERT_TRUE(runUntil([&] { return done == expected + 2; }));
        expected += 2;
        ASSERT_TRUE(wall().wallMessageArray());
        EXPECT_TRUE(wall().wallMessageArray()->empty());
        EXPECT_TRUE(store().dicMIdMessageWall->empty());
    }
}

TEST_F(WallMessageControlerTest, LAndHInAWallReplyDoNotLogOut) {
    // On a record's respond field "H" does raise this event, so the test guards against wall
    // replies being passed through that same check.
    int& logouts = count(HomeScreenEvents::ON_LOGOUT);
    int& done = count(WallDataConsts::GET_ALL_MESSAGE_IN_WALL_RESPOND);
    int& posted = count(WallDataConsts::POST_MESSAGE_FAIL);
    for (const char* code : {"L", "H"}) {
        server.reply(kWall, reply(code, kWallXml));
        wall().getAllMessageInWall();
        wall().getListOfBlackList();
        wall().postMessageOnWall("hello");
    }
    // A read with either code still announces its wall, and a post with either code counts as
    // refused. The blacklist calls are not part of this condition, so the extra 50 ms gives their
    // replies time to arrive.
    ASSERT_TRUE(runUntil([&] { return done == 2 && posted == 2; }));
    runFor(50);
    EXPECT_EQ(logouts, 0);
}

TEST_F(WallMessageControlerTest, BlacklistRepliesByCount) {
    int& complete = count(WallDataConsts::GET_LIST_OF_BLACK_LIST_COMPLETE);
    auto answer = [&](const std::string& document) {
        // Waits on the server's request count and then a fixed time, not on the complete event,
        // because the count "0" reply raises none and would run into the timeout.
        const size_t before = server.count();
        server.reply(kWall, reply("0", document));
        wall().getListOfBlackList();
        ASSERT_TRUE(runUntil([&] { return server.count() == before + 1; }));
        runFor(50);
    };
    answer(
        "<b count=\"2\" src=\"playerWall\" type=\"blackList\"><msg pID=\"SG10000000002\" name=\"Ash\"/>"
        "<msg pID=\"SG10000000003\" name=\"\"/><msg pID=\"SG10000000004\" name=\"Beyond\"/></b>");
    EXPECT_EQ(complete, 1);
    // Fetched once and used after each later reply, so the replies must update this same object
    // and not put a new one in the store.
    auto list = store().listOfBlacklistData();
    ASSERT_TRUE(list->table());
    // The second entry takes up a place in the table although its name is empty; only the lookup
    // treats it as not blocked.
    EXPECT_EQ(list->table()->size(), 2u);  // the first count entries only
    EXPECT_TRUE(list->checkUserInBlockList("SG10000000002"));
    EXPECT_FALSE(list->checkUserInBlockList("SG10000000003"));  // an empty name is not blocked
    EXPECT_FALSE(list->checkUserInBlockList("SG10000000004"));
    EXPECT_FALSE(list->checkUserInBlockList(""));
    // Count "0": nothing changes, not even the earlier table, and no event.
    answer("<b count=\"0\" src=\"x\" type=\"y\"><msg pID=\"SG10000000009\" name=\"Zed\"/></b>");
    EXPECT_EQ(complete, 1);
    EXPECT_TRUE(list->checkUserInBlockList("SG10000000002"));
    EXPECT_FALSE(list->checkUserInBlockList("SG10000000009"));
    // A count beyond the children reads what is there.
    answer("<b count=\"999999999999999999999\"><msg pID=\"SG10000000009\" name=\"Zed\"/></b>");
    // The count is too large for a 64-bit integer, yet the one child is still read. The new table
    // replaces the old one instead of adding to it, so the entry from the first reply is gone.
    EXPECT_EQ(complete, 2);
    EXPECT_TRUE(list->checkUserInBlockList("SG10000000009"));
    EXPECT_FALSE(list->checkUserInBlockList("SG10000000002"));
}

TEST_F(WallMessageControlerTest, ALostBlacklistEmptiesTheTableAndAnnounces) {
    int& complete = count(WallDataConsts::GET_LIST_OF_BLACK_LIST_COMPLETE);
    server.reply(kWall, reply("0", "<b count=\"1\"><msg pID=\"SG10000000002\" name=\"Ash\"/></b>"));
    wall().getListOfBlackList();
    ASSERT_TRUE(runUntil([&] { return complete == 1; }));
    ClosedPort dead;
    // Changes only the sign-in record, so the controller has to take the server address from there
    // at each send and not keep an earlier one.
    pointAt(dead.base());
    wall().getListOfBlackList();
    ASSERT_TRUE(runUntil([&] { return complete == 2; }));
    EXPECT_FALSE(store().listOfBlacklistData()->checkUserInBlockList("SG10000000002"));
}

TEST_F(WallMessageControlerTest, PostRepliesAndTheRefusalReasonFromThe17thCharacter) {
    std::vector<std::string> reasons;
    int& complete = count(WallDataConsts::POST_MESSAGE_COMPLETE);
    // Subscribes directly instead of using count(), because the reason travels in the event's
    // data. A missing text is recorded as "(no text)" to keep it apart from an empty reason, which
    // is a valid result.
    auto sub = store().subscribe(WallDataConsts::POST_MESSAGE_FAIL, [&](qor::Event& e) {
        auto* wallEvent = dynamic_cast<WallMessageEvent*>(&e);
        ASSERT_TRUE(wallEvent);
        const auto* reason = wallEvent->dataAs<std::string>();
        reasons.push_back(reason ? *reason : "(no text)");
    });
    struct Case {
        std::string reply;
        std::string reason;  // "" with complete for an accepted post
        bool accepted;
    };
    // The reason is found both when msg is the root and when it sits inside another element. An
    // empty or unreadable document gives an empty reason, and the post is still announced as
    // refused.
    const Case cases[] = {
        {reply("0", ""), "", true},
        {reply("3", "<r><msg value=\"You are blocked &amp; muted\"/></r>"), "You are blocked & muted", false},
        {reply("3", "<msg value=\"Too fast\"/>"), "Too fast", false},
        {reply("4", ""), "", false},
        {reply("4", "not a document"), "", false},
    };
    int accepted = 0;
    for (const Case& c : cases) {
        server.reply(kWall, c.reply);
        const size_t before = reasons.size();
        wall().postMessageOnWall("hello");
        ASSERT_TRUE(runUntil([&] {
            // Adds both outcomes, so a wrong outcome ends the wait at once and fails in the checks
            // instead of timing out. In the second case accepted is 1 and before is 0, so the wait
            // is for 2: one completed post and one refusal.
            return complete + static_cast<int>(reasons.size()) == accepted + static_cast<int>(before) + 1;
        }));
        if (c.accepted) {
            ++accepted;
        } else {
            EXPECT_EQ(reasons.back(), c.reason) << c.reply;
        }
    }
    EXPECT_EQ(complete, 1);
    // A post the chat server never answered counts as refused with an empty reason.
    ClosedPort dead;
    pointAt(dead.base());
    const size_t before = reasons.size();
    wall().postMessageOnWall("hello");
    ASSERT_TRUE(runUntil([&] { return reasons.size() == before + 1; }));
    EXPECT_EQ(reasons.back(), "");
}

TEST_F(WallMessageControlerTest, DeleteReadsTheOwnWallAgainWhateverTheCode) {
    int& done = count(WallDataConsts::GET_ALL_MESSAGE_IN_WALL_RESPOND);
    store().wallSelectedName = "Brannoc";
    wall().getAllMessageInWall(kOther);
    // Showing another player's wall first makes the later change of userIDWall visible. No reply
    // has been set yet, and the read still announces.
    ASSERT_TRUE(runUntil([&] { return done == 1; }));
    server.reply(kWall, reply("5", kWallXml));
    wall().deleteMessageOnWall("99");
    ASSERT_TRUE(runUntil([&] { return done == 2; }));
    const auto seen = server.seen();
    // The three requests are the read of the other wall, the delete, and the read that the
    // delete's reply set off. Code "5" does not stop that read.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].body.substr(0, 3), "358");
    EXPECT_EQ(seen[2].body.substr(18), std::string(kOwnId) + kOwnId + "L");
    EXPECT_EQ(wall().userIDWall, kOwnId);
}

TEST_F(WallMessageControlerTest, EachUnblockReplyRemovesTheIdentityItSent) {
    int& blocked = count(WallDataConsts::ADD_AN_USER_TO_BLACK_LIST);
    int& removed = count(WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST);
    int& complete = count(WallDataConsts::GET_LIST_OF_BLACK_LIST_COMPLETE);
    server.reply(kWall, reply("0",
                              "<b count=\"2\"><msg pID=\"SG10000000002\" name=\"Ash\"/>"
                              "<msg pID=\"SG10000000003\" name=\"Wren\"/></b>"));
    wall().getListOfBlackList();
    ASSERT_TRUE(runUntil([&] { return complete == 1; }));
    server.reply(kWall, reply("0", ""));
    // All four calls go out before the loop runs, so their replies are outstanding together.
    // userNameRemoveFromBlackList() holds only the last identity, "SG10000000099"; a reply that
    // used it would leave the two real entries in the table.
    wall().addAnUserToBlackList(kOther);
    wall().removeAnUserToBlackList("SG10000000002");
    wall().removeAnUserToBlackList("SG10000000003");
    wall().removeAnUserToBlackList("SG10000000099");  // not in the table: still announced
    EXPECT_EQ(wall().userNameRemoveFromBlackList(), "SG10000000099");
    ASSERT_TRUE(runUntil([&] { return blocked == 1 && removed == 3; }));
    const auto list = store().listOfBlacklistData();
    EXPECT_FALSE(list->checkUserInBlockList("SG10000000002"));
    EXPECT_FALSE(list->checkUserInBlockList("SG10000000003"));
    // Cleared once the replies are in, so no identity is left over from a finished unblock.
    EXPECT_EQ(wall().userNameRemoveFromBlackList(), "");
}

TEST_F(WallMessageControlerTest, AReplyForAReleasedStoreReachesNothing) {
    int& done = count(WallDataConsts::GET_ALL_MESSAGE_IN_WALL_RESPOND);
    server.reply(kWall, reply("0", kWallXml));
    // No pointer to the controller is kept here, since that could keep it alive past the next
    // line. It is released before the loop runs, so the reply can only come in afterwards.
    store().wallMessageController()->getAllMessageInWall();
    store().setWallMessageController(nullptr);  // the store made before is released
    // The request still reaches the server after the release. That makes the zero below
    // meaningful: a reply was due and was dropped.
    ASSERT_TRUE(runUntil([&] { return server.count() == 1; }));
    runFor(100);
    EXPECT_EQ(done, 0);
}

TEST_F(WallMessageControlerTest, BlockAndUnblockAnswersCarryTheirCodeAndARefusedUnblockKeepsTheEntry) {
    std::vector<std::string> answers;
    auto record = [&](qor::Event& e) {
        auto* wallEvent = dynamic_cast<WallMessageEvent*>(&e);
        const auto* code = wallEvent ? wallEvent->dataAs<std::string>() : nullptr;
        // Writes the event and its code as one text. "(none)" marks an event without text data,
        // which differs from an empty code, where the line just ends in "=".
        answers.push_back(e.type() + "=" + (code ? *code : "(none)"));
    };
    auto blockSub = store().subscribe(WallDataConsts::ADD_AN_USER_TO_BLACK_LIST, record);
    auto unblockSub = store().subscribe(WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST, record);
    int& complete = count(WallDataConsts::GET_LIST_OF_BLACK_LIST_COMPLETE);
    server.reply(kWall, reply("0", "<b count=\"1\"><msg pID=\"SG10000000002\" name=\"Ash\"/></b>"));
    wall().getListOfBlackList();
    ASSERT_TRUE(runUntil([&] { return complete == 1; }));

    server.reply(kWall, reply("2", ""));
    wall().addAnUserToBlackList(kOther);
    // Each answer is awaited before the next call, so the order in answers is fixed and the
    // indexes below are dependable.
    ASSERT_TRUE(runUntil([&] { return answers.size() == 1; }));
    wall().removeAnUserToBlackList("SG10000000002");
    ASSERT_TRUE(runUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], std::string(WallDataConsts::ADD_AN_USER_TO_BLACK_LIST) + "=2");
    EXPECT_EQ(answers[1], std::string(WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST) + "=2");
    EXPECT_TRUE(store().listOfBlacklistData()->checkUserInBlockList("SG10000000002"));

    // No answer at all is no code either.
    ClosedPort dead;
    pointAt(dead.base());
    wall().removeAnUserToBlackList("SG10000000002");
    ASSERT_TRUE(runUntil([&] { return answers.size() == 3; }));
    // The event does carry a text, but an empty one, so a listener can tell an unanswered unblock
    // from a refused one, here "=2". In both cases the entry stays in the table.
    EXPECT_EQ(answers[2], std::string(WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST) + "=");
    EXPECT_TRUE(store().listOfBlacklistData()->checkUserInBlockList("SG10000000002"));
}
