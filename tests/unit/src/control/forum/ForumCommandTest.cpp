/*
 * Checks ForumCommand against a loopback server and ForumFeed on texts alone. The command tests
 * look at the addresses it builds, the requests that really arrive, and the store events and log
 * lines that follow; the base address comes from the start-up document and the player's name from
 * the login data, so tests change those two to steer it. Requests finish later on a running loop,
 * so each test waits with runUntil for a result, or with runFor when nothing is to happen. The
 * feed tests cover ordinary lists first and then refused, clipped and filtered input.
 */
#include <algorithm>

#include "Base64.h"
#include "control/forum/ForumCommand.h"
#include "control/forum/ForumFeed.h"
#include "model/social/SocialXml.h"
#include "platform/net/HttpClient.h"
#include "unit/src/model/social/SocialFixture.h"

namespace {
std::string pct(const std::string& s) { return qor::HttpClient::percentEncode(s); }
}  // namespace

class ForumCommandTest : public SocialFixture {
  protected:
    void SetUp() override {
        SocialFixture::SetUp();
        useForumAt(server.base());
        // A fixed fraction makes the addresses of first pages predictable.
        command.setRandomFraction([] { return 0.25; });
    }
    // The start-up document with the forum server at base.
    void useForumAt(const std::string& base) {
        // The command reads its base address from the document in the store, so changing the
        // server means installing a changed document.
        useDocument([base](pugi::xml_document& doc) {
            doc.child("data").child("forumServerAddress").text().set(base.c_str());
        });
    }
    void nameIs(const std::string& name) { store().loginData()->pCharName = name; }

    ForumCommand command;
};

TEST_F(ForumCommandTest, TheBaseAddressComesFromTheStartUpDocument) {
    // The blanks around the address and the slash at its end must go, or the joined path would
    // begin with two slashes.
    useForumAt(" http://forum.example:8080/ ");
    EXPECT_EQ(ForumCommand::forumBase(), "http://forum.example:8080");
    EXPECT_EQ(ForumCommand::forumInfoAddress(),
              "http://forum.example:8080/forum/mobilefeed.php?mode=forums&user=Elowen");
}

TEST_F(ForumCommandTest, NamesWithBlanksAmpersandsAndPlusReachTheServerIntact) {
    const std::string base = server.base();
    for (const std::string name : {"Ash Wren", "A&B=c", "x+y/z", "Ny\xC3\xA5"}) {
        SCOPED_TRACE(name);
        nameIs(name);
        EXPECT_EQ(ForumCommand::forumInfoAddress(),
                  base + "/forum/mobilefeed.php?mode=forums&user=" + pct(name));
        // Base64 text may hold plus, slash and equals signs, so it is percent-encoded as well: the
        // message "m" becomes bQ== and travels as bQ%3D%3D. An empty subject keeps its key with
        // nothing behind it.
        const std::string usr = Base64::encode(name);
        EXPECT_EQ(ForumCommand::postNewTopicAddress("3", "", "m"),
                  base + "/forum/mobileapi.php?mode=post&f=3&usr=" + pct(usr) + "&pwd=" + kOwnId +
                      "&sub=&msg=bQ%3D%3D");
        // The server decodes the query back into the very name and Base64 text.
        const size_t before = server.count();
        command.getForumInfo();
        command.postNewTopic("3", "", "m");
        ASSERT_TRUE(runUntil([&] { return server.count() >= before + 2; }));
        // The two requests can arrive in either order and earlier names' requests are still
        // listed, so each target is searched for by this name, in its encoded form.
        bool sawInfo = false, sawPost = false;
        for (const auto& seen : server.seen()) {
            if (seen.target == "/forum/mobilefeed.php?mode=forums&user=" + pct(name)) sawInfo = true;
            if (seen.target.find("&usr=" + pct(usr) + "&") != std::string::npos) sawPost = true;
        }
        EXPECT_TRUE(sawInfo);
        EXPECT_TRUE(sawPost);
    }
    // Blanks and ampersands never travel raw.
    nameIs("a b&c+d");
    // A raw ampersand would end the user value after "a b", and a raw plus could be read as a
    // blank.
    EXPECT_EQ(ForumCommand::forumInfoAddress().substr(base.size()),
              "/forum/mobilefeed.php?mode=forums&user=a%20b%26c%2Bd");
}

TEST_F(ForumCommandTest, PostingAddressesCarryBase64OfUtf8) {
    const std::string base = server.base();
    const std::string subject = "Caf\xC3\xA9 \xE2\x98\x85";
    EXPECT_EQ(ForumCommand::replyToTopicAddress("12", "345", subject, ""),
              base + "/forum/mobileapi.php?mode=reply&f=12&t=345&usr=" + pct(Base64::encode("Elowen")) +
                  "&pwd=" + kOwnId + "&sub=" + pct(Base64::encode(subject)) + "&msg=");
    // The nine UTF-8 bytes of the subject give twelve Base64 characters without padding. The fixed
    // text guards the encoder itself, which the other checks use on both sides.
    EXPECT_EQ(Base64::encode(subject), "Q2Fmw6kg4piF");
    nameIs("Quote\"Back\\slash");
    // Registration sends the name in double quotes with inner quotes and backslashes escaped, then
    // percent-encoded, and not as Base64 like the posting addresses.
    EXPECT_EQ(ForumCommand::registerForumAddress(), base + "/forum/mobileapi.php?mode=reg&usr=" +
                                                        pct("\"Quote\\\"Back\\\\slash\"") + "&pwd=" + kOwnId);
}

TEST_F(ForumCommandTest, FirstPagesCarryARandomFractionFurtherPagesNone) {
    const std::string link = server.base() + "/forum/mobilefeed.php?mode=topics&f=3";
    // count returns a reference, so these numbers go on rising while the loop runs.
    int& posts = count(MainData::UPDATE_POST_LIST);
    int& more = count(MainData::UPDATE_MORE_POST_LIST);
    int& comments = count(MainData::UPDATE_COMMENT_LIST);
    int& moreComments = count(MainData::UPDATE_MORE_COMMENT_LIST);
    server.reply("/forum/mobilefeed.php", "<feed pages=\"3\"/>");
    command.getPostList(link);
    command.getMorePostList(link + "&page=3");
    command.getCommentList(link + "&t=9");
    command.getMoreCommentList(link + "&t=9&page=2");
    ASSERT_TRUE(runUntil([&] { return posts == 1 && more == 1 && comments == 1 && moreComments == 1; }));
    std::vector<std::string> targets;
    for (const auto& seen : server.seen()) targets.push_back(seen.target);
    // Four requests are under way at once and may arrive in any order. Sorting makes the
    // comparison independent of that, so the expected list has to stay in sorted order too.
    std::sort(targets.begin(), targets.end());
    const std::vector<std::string> expected = {
        "/forum/mobilefeed.php?mode=topics&f=3&page=3",
        "/forum/mobilefeed.php?mode=topics&f=3&random=0.2500000000000000",
        "/forum/mobilefeed.php?mode=topics&f=3&t=9&page=2",
        "/forum/mobilefeed.php?mode=topics&f=3&t=9&random=0.2500000000000000",
    };
    EXPECT_EQ(targets, expected);
    EXPECT_EQ(store().postList(), "<feed pages=\"3\"/>");
    // Without a test source each first page still gets a fraction from 0 up to 1.
    command.setRandomFraction({});
    const std::string address = command.firstPageAddress(link);
    // "&random=" is eight characters long, so the number starts eight behind the place where it is
    // found.
    const double f = std::stod(address.substr(address.find("&random=") + 8));
    EXPECT_GE(f, 0.0);
    EXPECT_LT(f, 1.0);
}

TEST_F(ForumCommandTest, APostOrReplyReloadsItsListWhateverTheAnswer) {
    // The reloads take their addresses from these two links in the store: the first after a new
    // topic, the second after a reply.
    store().currentForumChildLink = server.base() + "/forum/mobilefeed.php?mode=topics&f=3";
    store().currentPostLink = server.base() + "/forum/mobilefeed.php?mode=posts&t=9";
    int& posts = count(MainData::UPDATE_POST_LIST);
    int& comments = count(MainData::UPDATE_COMMENT_LIST);
    server.reply("/forum/mobileapi.php", "refused");
    command.postNewTopic("3", "S", "M");
    // Waiting for the reload before replying fixes the order of the four requests, which the
    // indexes below depend on: post, topic list, reply, comment list.
    ASSERT_TRUE(runUntil([&] { return posts == 1; }));
    command.replyToTopic("3", "9", "S", "M");
    ASSERT_TRUE(runUntil([&] { return comments == 1; }));
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].target, "/forum/mobilefeed.php?mode=topics&f=3&random=0.2500000000000000");
    EXPECT_EQ(seen[3].target, "/forum/mobilefeed.php?mode=posts&t=9&random=0.2500000000000000");
}

TEST_F(ForumCommandTest, LinksOffTheForumHostAreNeverFetched) {
    const std::string base = server.base();
    // Each link breaks one condition: another host, the right host on another port, a forum
    // address that is only the user part before an @, another scheme, no host at all, a raw blank,
    // and an empty text.
    const std::string off[] = {
        "http://evil.example/forum/mobilefeed.php?x=1",
        "http://127.0.0.1:1/forum/mobilefeed.php?x=1",
        "http://127.0.0.1:" + std::to_string(server.base().size()) + "@evil.example/x?y",
        base + "@evil.example/forum?x=1",
        "file:///etc/passwd?x",
        "ftp://127.0.0.1/x?y",
        "/forum/mobilefeed.php?x=1",
        base + "/forum/mobile feed.php?x=1",
        "",
    };
    for (const std::string& link : off) {
        EXPECT_FALSE(ForumCommand::isOnForumHost(link)) << link;
        command.getPostList(link);
        command.getMorePostList(link);
        command.getCommentList(link);
        command.getMoreCommentList(link);
    }
    // Nothing can be waited for when nothing should arrive, so the loop simply runs for a while
    // before the server's count is read.
    runFor(100);
    EXPECT_EQ(server.count(), 0u);
    EXPECT_TRUE(ForumCommand::isOnForumHost(base + "/forum/mobilefeed.php?x=1"));
    // Scheme and host are compared without regard to case, and port 80 equals a missing port for
    // http.
    EXPECT_TRUE(ForumCommand::isOnForumHost("HTTP://forum.example:80/x", "http://Forum.Example"));
}

TEST_F(ForumCommandTest, ALostReplyStoresAnEmptyPageAndNoAddressIsLogged) {
    nameIs("Secret Name");
    ClosedPort dead;
    // The link has to lie on the same dead base as the forum address; otherwise the reload would
    // be refused as off the host and never reach the network.
    store().currentForumChildLink = dead.base() + "/forum/mobilefeed.php?mode=topics&f=3";
    useForumAt(dead.base());
    int& forums = count(MainData::UPDATE_FORUMS_DATA);
    int& posts = count(MainData::UPDATE_POST_LIST);
    // Setting the old list raises the event once, so the lost reply brings the count to two. The
    // old text also shows that the empty page really replaces what was there.
    store().setForumsData(std::string("<old/>"));
    command.getForumInfo();
    ASSERT_TRUE(runUntil([&] { return forums == 2; }));
    EXPECT_EQ(store().forumsData(), "");
    command.postNewTopic("3", "S", "M");
    ASSERT_TRUE(runUntil([&] { return posts == 1; }));
    EXPECT_EQ(store().postList(), "");
    EXPECT_GE(logCount("ForumCommand: the forum server did not answer"), 2);
    // Only the command's own lines are searched, for the player's id, the password key and the
    // encoded name.
    for (const std::string& line : logLines) {
        if (line.find("ForumCommand") == std::string::npos) continue;
        EXPECT_EQ(line.find(kOwnId), std::string::npos) << line;
        EXPECT_EQ(line.find("pwd="), std::string::npos) << line;
        EXPECT_EQ(line.find(Base64::encode("Secret Name")), std::string::npos) << line;
    }
}

TEST_F(ForumCommandTest, WithoutAForumServerNothingIsSent) {
    useDocument([](pugi::xml_document& doc) { doc.child("data").remove_child("forumServerAddress"); });
    int& forums = count(MainData::UPDATE_FORUMS_DATA);
    command.getForumInfo();
    command.postNewTopic("3", "S", "M");
    command.registerForum();
    runFor(100);
    // Just the list request has a listener to satisfy; posting and registering only log, which
    // makes three lines for the three calls.
    EXPECT_EQ(forums, 1);  // an empty list, at once
    EXPECT_EQ(server.count(), 0u);
    EXPECT_EQ(logCount("names no forum server"), 3);
}

TEST_F(ForumCommandTest, AReplyAfterTheCommandIsGoneReachesNothing) {
    int& forums = count(MainData::UPDATE_FORUMS_DATA);
    {
        ForumCommand gone;
        gone.getForumInfo();
    }
    // The request must have arrived before the silence counts for anything. The extra time then
    // lets its reply come back and find no command.
    ASSERT_TRUE(runUntil([&] { return server.count() == 1; }));
    runFor(100);
    EXPECT_EQ(forums, 0);
}

// ---- the feed reader ----

TEST(ForumFeedTest, ReadsTheThreeListsAndPages) {
    const std::string base = "http://forum.example";
    // The base is what the links of entries are checked against. The entity in the title comes out
    // as a plain ampersand.
    const ForumFeed sections = ForumFeed::read(
        "<?xml version=\"1.0\"?><feed pages=\"1\"><forum><link>http://forum.example/f?a=1</link><title>News "
        "&amp; notes"
        "</title><forumid>3</forumid></forum></feed>",
        base);
    ASSERT_EQ(sections.entries.size(), 1u);
    EXPECT_EQ(sections.pages, 1);
    EXPECT_EQ(sections.entries[0].title, "News & notes");
    EXPECT_EQ(sections.entries[0].forumid, "3");
    // The page count "03" is read as the number 3, and the markup inside the CDATA section is kept
    // as text. An entry without a link is kept as well.
    const ForumFeed replies = ForumFeed::read(
        "<feed pages=\"03\"><forum><content><![CDATA[<b>Hi</b> <img src=\"http://x/y.png\">]]></content>"
        "<statistics><Postedby>Ash</Postedby><PostedDate>Dec 3</PostedDate></statistics></forum></feed>",
        base);
    ASSERT_EQ(replies.entries.size(), 1u);
    EXPECT_EQ(replies.pages, 3);
    EXPECT_EQ(replies.entries[0].content, "<b>Hi</b> <img src=\"http://x/y.png\">");
    EXPECT_EQ(replies.entries[0].postedBy, "Ash");
    EXPECT_EQ(replies.entries[0].postedDate, "Dec 3");
}

TEST(ForumFeedTest, HostileFeedsAreReadWithinBounds) {
    const std::string base = "http://forum.example";
    struct Case {
        const char* what;
        std::string text;
        size_t entries;
        int64_t pages;
        bool refused;
    };
    std::string many = "<feed pages=\"2\">";
    // Five entries over the limit: the surplus is left out, but the feed is not refused and keeps
    // its page count.
    for (size_t i = 0; i < ForumFeed::MAX_ENTRIES + 5; ++i) many += "<forum><title>t</title></forum>";
    many += "</feed>";
    // A refused feed has no entries and no pages, and its refusal text is not empty. Odd values
    // alone do not refuse a feed: a missing or negative page count becomes 0, a huge one
    // MAX_PAGES, and an entry whose link leaves the host is dropped by itself.
    const Case cases[] = {
        {"a document type with nested entities",
         "<!DOCTYPE f [<!ENTITY a \"xxxxxxxxxx\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]><feed "
         "pages=\"1\"><forum><title>&b;"
         "</title></forum></feed>",
         0, 0, true},
        {"an external entity", "<!DOCTYPE f SYSTEM \"file:///etc/passwd\"><feed><forum/></feed>", 0, 0, true},
        {"longer than the bound", "<feed>" + std::string(SocialXml::MAX_BYTES, ' ') + "<forum/></feed>", 0, 0,
         true},
        {"not XML", "<feed><forum>", 0, 0, true},
        {"the error object's empty text", "", 0, 0, true},
        {"links off the host are dropped",
         "<feed pages=\"1\"><forum><link>http://evil.example/f?a</link><title>x</title></forum>"
         "<forum><link>javascript:alert(1)</link></forum>"
         "<forum><link>http://forum.example@evil.example/f?a</link></forum>"
         "<forum><link>http://forum.example/f?a=2</link><title>kept</title></forum></feed>",
         1, 1, false},
        {"missing and garbled pages", "<feed><forum/></feed>", 1, 0, false},
        {"negative pages", "<feed pages=\"-4\"/>", 0, 0, false},
        {"huge pages", "<feed pages=\"99999999999999999999999\"/>", 0, ForumFeed::MAX_PAGES, false},
        {"too many entries", many, ForumFeed::MAX_ENTRIES, 2, false},
    };
    for (const Case& c : cases) {
        const ForumFeed feed = ForumFeed::read(c.text, base);
        EXPECT_EQ(feed.entries.size(), c.entries) << c.what;
        EXPECT_EQ(feed.pages, c.pages) << c.what;
        EXPECT_EQ(!feed.refusal.empty(), c.refused) << c.what;
    }
    // Index 5 is the case with the dropped links, so a new case belongs behind it or this number
    // must change. The title shows that the entry kept is the right one.
    const ForumFeed kept = ForumFeed::read(cases[5].text, base);
    ASSERT_EQ(kept.entries.size(), 1u);
    EXPECT_EQ(kept.entries[0].title, "kept");
}
