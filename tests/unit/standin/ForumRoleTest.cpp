// The stand-in's forum over real HTTP on loopback with the shipped seed: the three feeds and their
// pages (a section of three topic pages, a topic of two reply pages holding a remote picture and a
// link), posting a topic and a reply by a World character and what the feed shows after, refusals
// (another player's identity, empty or garbled texts, unknown places), and the switches on the six
// page names. Log lines never carry the query.
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "standin/ForumRole.h"
#include "standin/ForumTable.h"
#include "unit/standin/WorldFixture.h"

namespace {
// Percent-encodes a query value byte by byte, so 0xC3 becomes "%C3". Base64 text needs this
// because a bare '+' in a query is commonly read as a blank.
std::string pct(const std::string& v) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned: isalnum is undefined for negative values, and a negative
    // shift result would index in front of the digit table.
    for (unsigned char c : v) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') out += char(c);
        else out += '%', out += hex[c >> 4], out += hex[c & 15];
    }
    return out;
}
// Encodes three bytes as four characters and pads a shorter rest with '='. For "m", 0x6D, n is
// 0x6D0000; its top six bits are 27, 'b', the next six are 16, 'Q', and the result is "bQ==".
std::string b64(const std::string& in) {
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // The casts keep bytes above 127 from being extended with their sign, which would spill
        // ones into the neighbouring positions.
        const uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        out += {a[n >> 18], a[(n >> 12) & 63], a[(n >> 6) & 63], a[n & 63]};
    }
    if (in.size() - i == 1) {
        const uint32_t n = uint8_t(in[i]) << 16;
        out += {a[n >> 18], a[(n >> 12) & 63], '=', '='};
    } else if (in.size() - i == 2) {
        const uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        out += {a[n >> 18], a[(n >> 12) & 63], a[(n >> 6) & 63], '='};
    }
    return out;
}
// One parsed feed page. The defaults tell the cases apart: not answered at all, answered without a
// page count (-1), and answered with an empty page (0). Each forum element adds one entry to each
// list, so the same index means the same element throughout.
struct Feed {
    bool answered = false;
    int pages = -1;
    std::string code;
    std::vector<std::string> titles, links, contents, ids;
};
}  // namespace

// Runs the forum role on a real server with a freshly loaded table for each test, so what one test
// posts is not there for the next. Requests go over HTTP, while the table can also be asked
// directly to see what was stored.
class ForumRoleTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        std::string reason;
        ASSERT_TRUE(table.loadDirectory(QOR_SOURCE_DIR "/standin/world", reason)) << reason;
        role = std::make_unique<standin::ForumRole>(*world, table);
        // The sink is set and the role installed before the server starts, so the first request
        // already finds its pages and its log. The mutex is needed because requests are served
        // away from the test's thread.
        server.setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
        role->install(server);
        port = server.start(0);
        ASSERT_GT(port, 0);
    }
    // The server must stop before the members go, since its sink writes to logLines and its pages
    // use role and table.
    void TearDown() override { server.stop(); }

    std::string host() const { return "127.0.0.1:" + std::to_string(port); }
    httplib::Result get(const std::string& target) {
        httplib::Client client("127.0.0.1", port);
        return client.Get(target.c_str());
    }
    Feed feed(const std::string& query) {
        Feed f;
        auto res = get(std::string(standin::ForumRole::FEED_PAGE) + "?" + query);
        if (!res) return f;
        f.answered = true;
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(res->body.c_str())) << res->body;
        const pugi::xml_node root = doc.document_element();
        // A missing attribute gives -1, which keeps it apart from a page count of 0.
        f.pages = root.attribute("pages").as_int(-1);
        f.code = root.attribute("code").value();
        for (pugi::xml_node forum : root.children("forum")) {
            f.titles.push_back(forum.child_value("title"));
            f.links.push_back(forum.child_value("link"));
            f.contents.push_back(forum.child("content").text().get());
            f.ids.push_back(forum.child_value("topicid"));
        }
        return f;
    }
    // The API page's answer code ("" when none came).
    std::string api(const std::string& mode, const std::string& place, const std::string& name,
                    const std::string& identity, const std::string& sub, const std::string& msg) {
        // mode and place go in as they are, so place brings its own parameters such as
        // "&f=2&t=205". The name and the texts are sent as base64, the identity only
        // percent-encoded.
        auto res = get(std::string(standin::ForumRole::API_PAGE) + "?mode=" + mode + place + "&usr=" + pct(b64(name)) +
                       "&pwd=" + pct(identity) + "&sub=" + pct(b64(sub)) + "&msg=" + pct(b64(msg)));
        if (!res) return {};
        pugi::xml_document doc;
        doc.load_string(res->body.c_str());
        // The parse result is not checked: a body that is not XML has no result element and yields
        // "", the same as no answer.
        return doc.child("result").attribute("code").value();
    }
    // The path and query of a feed link, which must lead back to this host.
    std::string targetOf(const std::string& link) {
        const std::string prefix = "http://" + host();
        EXPECT_EQ(link.rfind(prefix, 0), 0u) << link;
        // Keeps what follows the question mark, such as "mode=topics&f=2", ready to be passed to
        // feed() again.
        return link.substr(link.find("?") + 1);
    }

    standin::ForumTable table;
    std::unique_ptr<standin::ForumRole> role;
    standin::StandinServer server;
    int port = -1;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_F(ForumRoleTest, TheFeedsAndTheirPages) {
    const Feed sections = feed("mode=forums&user=" + pct("Elowen"));
    ASSERT_EQ(sections.titles.size(), 4u);
    EXPECT_EQ(sections.pages, 1);
    EXPECT_EQ(sections.titles[1], "Tavern talk");
    const std::string tavern = targetOf(sections.links[1]);
    EXPECT_EQ(tavern, "mode=topics&f=2");

    struct Page {
        int page;
        size_t topics;
    };
    // The section's 20 topics fill pages of 8, 8 and 4. A page past the end has no topics but
    // still reports 3 pages, and the random parameter changes nothing.
    for (const Page& p : {Page{1, 8}, Page{2, 8}, Page{3, 4}, Page{4, 0}}) {
        const Feed topics = feed(tavern + "&random=0.25&page=" + std::to_string(p.page));
        EXPECT_EQ(topics.titles.size(), p.topics) << "page " << p.page;
        EXPECT_EQ(topics.pages, 3) << "page " << p.page;
    }
    const Feed first = feed(tavern + "&random=0.5");
    ASSERT_FALSE(first.titles.empty());
    EXPECT_EQ(first.titles[0], "Welcome to the realm");
    const std::string welcome = targetOf(first.links[0]);
    // Without a page parameter the first page is meant, so this and the next request together
    // fetch the topic's 4 + 3 = 7 entries.
    const Feed replies1 = feed(welcome + "&random=0.5");
    const Feed replies2 = feed(welcome + "&page=2");
    EXPECT_EQ(replies1.pages, 2);
    EXPECT_EQ(replies1.contents.size(), 4u);
    EXPECT_EQ(replies2.contents.size(), 3u);
    std::string all;
    for (const auto& c : replies1.contents) all += c;
    EXPECT_NE(all.find("<img src=\"http://pictures.qorvandel.example/banner.png\""), std::string::npos);
    EXPECT_NE(all.find("<a href=\"http://qorvandel.example/forum/rules\">"), std::string::npos);

    // Unknown places give an empty page.
    for (const char* q : {"mode=topics&f=99", "mode=replies&f=2&t=99", "mode=replies&f=1&t=200"}) {
        const Feed none = feed(q);
        EXPECT_TRUE(none.answered) << q;
        EXPECT_TRUE(none.titles.empty() && none.contents.empty()) << q;
        // An unknown place reports 0 pages, unlike a page number past the end of a known section,
        // which keeps the section's count.
        EXPECT_EQ(none.pages, 0) << q;
    }
}

TEST_F(ForumRoleTest, PostsByAWorldCharacterShowOnTheFirstPage) {
    const std::string elowen = "SG10000000001";
    EXPECT_EQ(api("post", "&f=2", "Elowen", elowen, "Caf\xC3\xA9 tonight?", "Who <b>comes</b>?"), "0");
    Feed topics = feed("mode=topics&f=2");
    ASSERT_FALSE(topics.titles.empty());
    EXPECT_EQ(topics.titles[0], "Caf\xC3\xA9 tonight?");
    // The id is kept because the reply below pushes this topic from first place to second, where
    // the last check looks for it.
    const std::string newTopic = topics.ids[0];
    const Feed own = feed(targetOf(topics.links[0]));
    ASSERT_EQ(own.contents.size(), 1u);
    EXPECT_EQ(own.contents[0], "Who <b>comes</b>?");

    EXPECT_EQ(api("reply", "&f=2&t=205", "Elowen", elowen, "Re: x", "Me too"), "0");
    topics = feed("mode=topics&f=2");
    EXPECT_EQ(topics.ids[0], "205") << "a replied topic moves to the head";
    // The newest reply comes first on the topic's first page. at() throws on an empty page where
    // an index would be undefined.
    EXPECT_EQ(feed("mode=replies&f=2&t=205").contents.at(0), "Me too");

    struct Refusal {
        const char* what;
        std::string mode, place, name, identity, sub, msg, code;
    };
    // The codes fall into three groups: "2" for an identity that does not fit a player, "3" for an
    // empty subject or message, "1" for a section or topic that does not exist.
    const Refusal refusals[] = {
        {"another player's identity", "post", "&f=2", "Elowen", "SG10000000003", "s", "m", "2"},
        {"no such player", "post", "&f=2", "Nobody", "SG19999999999", "s", "m", "2"},
        {"an empty message", "post", "&f=2", "Elowen", elowen, "s", "", "3"},
        {"an empty subject", "post", "&f=2", "Elowen", elowen, "", "m", "3"},
        {"an unknown section", "post", "&f=77", "Elowen", elowen, "s", "m", "1"},
        {"an unknown topic", "reply", "&f=2&t=1", "Elowen", elowen, "s", "m", "1"},
        {"a reply with an empty message", "reply", "&f=2&t=205", "Elowen", elowen, "s", "", "3"},
    };
    const size_t topicsBefore = table.topics("2", 1)->pages;
    for (const Refusal& r : refusals) EXPECT_EQ(api(r.mode, r.place, r.name, r.identity, r.sub, r.msg), r.code) << r.what;
    // Built by hand because api() would encode the texts correctly. "%%%" is no valid escape and
    // '*' is not in the base64 alphabet, so neither text can be decoded.
    auto garbled = get(std::string(standin::ForumRole::API_PAGE) + "?mode=post&f=2&usr=" + pct(b64("Elowen")) +
                       "&pwd=" + elowen + "&sub=%%%&msg=not*base64");
    ASSERT_TRUE(garbled);
    EXPECT_NE(garbled->body.find("code=\"3\""), std::string::npos) << garbled->body;
    EXPECT_EQ(table.topics("2", 1)->pages, int(topicsBefore));
    // The new topic is still second, behind the one replied to, so no refused post has been put in
    // front of it.
    EXPECT_EQ(feed("mode=topics&f=2").ids[1], newTopic) << "nothing refused was stored";

    std::lock_guard<std::mutex> lock(logMutex);
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("pwd"), std::string::npos) << line;
        EXPECT_EQ(line.find(elowen), std::string::npos) << "the identity is the page's password: " << line;
        // The name travels as base64, so that form is looked for. Six letters encode to eight
        // characters without padding, so percent-encoding leaves it unchanged and it would be
        // found if a query were logged.
        EXPECT_EQ(line.find(b64("Elowen")), std::string::npos) << line;
    }
}

TEST_F(ForumRoleTest, TheSwitchesReachEveryForumPage) {
    for (const char* page : {standin::ForumRole::LIST, standin::ForumRole::TOPICS, standin::ForumRole::REPLIES,
                             standin::ForumRole::POST, standin::ForumRole::REPLY, standin::ForumRole::REGISTER}) {
        EXPECT_TRUE(server.forceFromOption(std::string(page) + "=9")) << page;
        EXPECT_TRUE(server.delayFromOption(std::string(page) + "=0")) << page;
        // The forced answer is removed before the next page is tried, so the checks below begin
        // with no forced code left over.
        server.clearOverride(page);
    }
    ASSERT_TRUE(server.forceFromOption("forumTopics=9"));
    const Feed forced = feed("mode=topics&f=2");
    // The forced code comes with an empty feed of 0 pages, in place of the section's real topics.
    EXPECT_EQ(forced.code, "9");
    EXPECT_TRUE(forced.titles.empty());
    EXPECT_EQ(forced.pages, 0);
    EXPECT_EQ(feed("mode=forums&user=x").titles.size(), 4u) << "the other pages answer as before";

    ASSERT_TRUE(server.forceFromOption("forumPost=5"));
    EXPECT_EQ(api("post", "&f=3", "Elowen", "SG10000000001", "Forced", "m"), "5");
    server.clearOverride("forumPost");
    // The topics page must be freed before the next check, which reads the feed; while forced it
    // has no titles and at(0) would throw.
    server.clearOverride("forumTopics");
    EXPECT_EQ(feed("mode=topics&f=3").titles.at(0), "The Iron Wolves declare war") << "a forced refusal stores nothing";

    server.makeDead("forumList");
    // A dead page gives no reply at all, which leaves answered false; that differs from a forced
    // code, which is still a page.
    EXPECT_FALSE(feed("mode=forums&user=x").answered);
    server.clearOverride("forumList");
    EXPECT_TRUE(feed("mode=forums&user=x").answered);
    // Other GET paths still reach the file handlers.
    auto missing = get("/forum/elsewhere.php?mode=forums");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST(ForumBase64Test, DecodesStandardBase64AndRefusesTheRest) {
    // Nine bytes, among them a two-byte and a three-byte character, fill twelve characters
    // exactly, so this case needs no padding; the next one needs two signs.
    EXPECT_EQ(standin::ForumRole::decodeBase64("Q2Fmw6kg4piF"), std::optional<std::string>("Caf\xC3\xA9 \xE2\x98\x85"));
    EXPECT_EQ(standin::ForumRole::decodeBase64("bQ=="), std::optional<std::string>("m"));
    // Empty input decodes to an empty text and is not a decoding failure, so the refusal of empty
    // messages has to be a check of its own.
    EXPECT_EQ(standin::ForumRole::decodeBase64(""), std::optional<std::string>(""));
    // In turn: a length that is no multiple of four, padding in the middle, data after the
    // padding, a character outside the alphabet, and five characters with one left over.
    for (const char* bad : {"bQ=", "b=Q=", "bQ==bQ==", "a*bc", "abcde"}) {
        EXPECT_FALSE(standin::ForumRole::decodeBase64(bad)) << bad;
    }
}
