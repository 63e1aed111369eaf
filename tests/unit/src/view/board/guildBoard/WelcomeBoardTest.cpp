// The guild list and its rows with the shipped art: the two layouts by the player's guild, the
// rows a listing reply makes, the buttons with the guild state at the tap, the names sent, and
// what the list still hears after it left the stage or was destroyed.
#include <gtest/gtest.h>

#include "logic/FieldMap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/guildBoard/GuildListFixture.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/board/guildBoard/WelcomeGuildRenderer.h"

namespace {

using namespace guildlist;

// Holds one list at a time. The guild has to be set before openList, because the list chooses its
// layout when it is created.
class WelcomeBoardTest : public GuildListFixture {
  protected:
    // A failed assertion can end a test with the list still on the stage, so it is detached here
    // before the base fixture tears down. The parent check covers tests that have already removed
    // it.
    void TearDown() override {
        if (list && list->parent()) list->removeFromParent();
        list.reset();
        GuildListFixture::TearDown();
    }
    void openList() {
        list = std::make_shared<WelcomeBoard>();
        // Index 0 puts the list behind whatever the stage already holds.
        stage->addChildAt(list, 0);
    }
    bool visible(const char* part) const {
        auto p = list->artPart(part);
        // A missing part is reported as a failure and then counts as hidden, so the remaining
        // checks of the case still run.
        EXPECT_TRUE(p) << part;
        return p && p->visible();
    }
    void press(const char* part) {
        auto button = list->artPart(part);
        // The assertion leaves only this helper: the test that called it carries on, without the
        // tap.
        ASSERT_TRUE(button) << part;
        tap(*button);
    }
    void type(const std::string& text) {
        auto field = std::dynamic_pointer_cast<qor::TextField>(list->artPart("searchInput"));
        ASSERT_TRUE(field);
        field->setText(text);
    }

    // Null until openList and again after a case resets it, so openList comes before visible,
    // press and type.
    std::shared_ptr<WelcomeBoard> list;
};

TEST_F(WelcomeBoardTest, LaidOutOnceForThePlayersGuildAtItsCreation) {
    struct Case {
        const char* name;
        const char* guildName;
        bool field;
        double searchX;
        bool create;
        bool backToGuild;
    };
    // The blank name is the telling case: its first character is not the terminator, so setGuild
    // gets a guild id along with it, yet the layout for no guild is expected. The name without its
    // blanks decides, not the id.
    const Case cases[] = {
        {"no guild", "", false, WelcomeBoard::SEARCH_BUTTON_ALONE_X, true, false},
        {"blank guild name", "   ", false, WelcomeBoard::SEARCH_BUTTON_ALONE_X, true, false},
        {"in a guild", "Ember Circle", true, WelcomeBoard::SEARCH_BUTTON_AFTER_FIELD_X, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that the count of one listing request below belongs to this case alone.
        sent.clear();
        setGuild(*c.guildName ? "SG100202" : "", c.guildName);
        openList();
        EXPECT_EQ(visible("searchInput"), c.field);
        EXPECT_EQ(visible("inputBackground"), c.field);
        EXPECT_EQ(list->artPart("searchButton")->x(), c.searchX);
        EXPECT_TRUE(visible("searchButton"));
        EXPECT_TRUE(visible("homeButton"));
        EXPECT_EQ(visible("createGuildBtn"), c.create);
        EXPECT_EQ(visible("backToGuildBtn"), c.backToGuild);
        ASSERT_EQ(count("listingGuildData"), 1u);
        EXPECT_EQ(payloadOf(framesOf("listingGuildData")[0]), "C");
        EXPECT_TRUE(loadingShown());
        // A later change of guild does not lay the list out again.
        setGuild(*c.guildName ? "" : "SG100202", *c.guildName ? "" : "Ember Circle");
        // The guild has just been switched the other way, so a layout redone on the reply would
        // flip the create button.
        answerLatest("listingGuildData", listing({}));
        EXPECT_EQ(visible("createGuildBtn"), c.create);
        // TearDown detaches only the list the member holds at the end, so each case removes its
        // own.
        list->removeFromParent();
        list.reset();
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(WelcomeBoardTest, AListingReplyMakesOneRowPerGuildInReplyOrder) {
    openList();
    answerLatest("listingGuildData", listing({{"SG100045", "Night Market"},
                                              {"SG100120", "  Silver Oaks"},
                                              {"SG100201", "The Wardens of the Silver Gate"}}));
    EXPECT_FALSE(loadingShown());
    const auto& rows = list->rows();
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const char* name;
        const char* id;
        int index;
        int frame;
    };
    // The index counts from 1 and the frame follows it: odd rows stand on frame 2, even rows on
    // frame 1. The second name was sent with leading blanks and is expected without them.
    const Expected expected[] = {{"Night Market", "SG100045", 1, 2},
                                 {"Silver Oaks", "SG100120", 2, 1},
                                 {"The Wardens of the Silver Gate", "SG100201", 3, 2}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i]->guildNameTxt()->text(), expected[i].name) << "trimmed";
        EXPECT_EQ(rows[i]->row()->textOr("realmGuildID"), expected[i].id);
        EXPECT_EQ(rows[i]->itemIndex(), expected[i].index);
        EXPECT_EQ(rows[i]->art()->currentFrame(), expected[i].frame);
        EXPECT_FALSE(rows[i]->selected());
    }
    // Every later reply replaces the rows; a long list is listed whole.
    std::vector<std::pair<std::string, std::string>> many;
    // Starting from 10000 keeps the number at five digits, so the ids run from SG110000 to
    // SG110119 and all have the same width as those above.
    for (int i = 0; i < 120; ++i)
        many.push_back({"SG1" + std::to_string(10000 + i), "Guild " + std::to_string(i)});
    answerLatest("listingGuildData", listing(many));
    // Rows added to the earlier three would make 123. The scroll list is checked as well, since it
    // keeps its own array of rows.
    EXPECT_EQ(list->rows().size(), 120u);
    EXPECT_EQ(list->list()->rowArray().size(), 120u);
    EXPECT_EQ(list->rows()[0]->guildNameTxt()->text(), "Guild 0");
}

TEST_F(WelcomeBoardTest, ARowShowsItsNameAsPlainTextAndRaisesItsRecordOnRelease) {
    openList();
    answerLatest("listingGuildData", listing({{"SG100045", "<b>Night</b> &amp; Day"}}));
    ASSERT_EQ(list->rows().size(), 1u);
    auto row = list->rows()[0];
    // Tags and entities have to come through letter for letter: a name read as markup would lose
    // the <b> and turn &amp; into a single sign.
    EXPECT_EQ(row->guildNameTxt()->text(), "<b>Night</b> &amp; Day");
    row->dispatchEvent(qor::MouseEvent::ROLL_OVER);
    EXPECT_EQ(row->linkBtn()->currentFrame(), 2);
    row->dispatchEvent(qor::MouseEvent::ROLL_OUT);
    EXPECT_EQ(row->linkBtn()->currentFrame(), 1);
    listen(WelcomeGuildRenderer::VIEWING_GUILD_SELECTED);
    tap(*row);
    ASSERT_EQ(heard.size(), 1u);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload fails the assertion below.
    const auto* data = std::any_cast<FieldMap>(&heard[0].data);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->textOr("realmGuildID"), "SG100045");
    // The row adds its index to the record as text, counted from 1 like itemIndex.
    EXPECT_EQ(data->textOr(WelcomeGuildRenderer::ITEM_INDEX), "1");
}

// The list is created without a guild and the guild changes while it is open. The layout stays as
// it was, but the button looks at the guild on each tap: first it raises the event for the search
// window, then it sends the search itself.
TEST_F(WelcomeBoardTest, TheSearchButtonFollowsThePlayersGuildAtTheTap) {
    openList();
    answerLatest("listingGuildData", listing({}));
    int opened = 0;
    auto sub = list->addEventListener(WelcomeBoard::OPEN_SEARCH_GUILD_WINDOW, [&](qor::Event&) { ++opened; });
    press("searchButton");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(count("searchGuildRespondData"), 0u);
    // Now in a guild: the same button searches at once with the inline field's text.
    setGuild("SG100202", "Ember Circle");
    type("Ash Pact");
    press("searchButton");
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(count("searchGuildRespondData"), 1u);
    // "Ash Pact" has 8 characters, so 22 blanks fill the name up to 30.
    EXPECT_EQ(payloadOf(framesOf("searchGuildRespondData")[0]), "Ash Pact" + std::string(22, ' '));
    EXPECT_TRUE(loadingShown());
}

TEST_F(WelcomeBoardTest, NamesArePaddedToThirtyAndNeverCut) {
    struct Case {
        std::string typed;
        std::string sent;
    };
    // Blanks typed around a name count towards the 30 and stay: " Ash " is 5 long and gets 25
    // more. A name of 31 goes out whole, so 30 is a least width and not a limit.
    const Case cases[] = {
        {"Pacts", "Pacts" + std::string(25, ' ')},    {"", std::string(30, ' ')},
        {" Ash ", " Ash " + std::string(25, ' ')},    {std::string(30, 'x'), std::string(30, 'x')},
        {std::string(31, 'y'), std::string(31, 'y')},
    };
    for (const Case& c : cases) EXPECT_EQ(WelcomeBoard::nameField(c.typed), c.sent) << "[" << c.typed << "]";
}

TEST_F(WelcomeBoardTest, TheOtherButtonsRaiseTheirEvents) {
    struct Case {
        const char* guildName;
        const char* part;
        const char* event;
        bool onStore;
    };
    // The guild name picks the layout in which the button is visible. The onStore flag tells the
    // route of the event: true for one heard by the fixture's listener, false for one that bubbles
    // up to the stage.
    const Case cases[] = {
        {"", "createGuildBtn", GuildBoardEvents::OPEN_CREATE_NEW_WINDOW, true},
        {"Ember Circle", "backToGuildBtn", GuildBoardEvents::GO_TO_GUILD_INFO, true},
        {"", "homeButton", GuildBoardEvents::HOME_BUTTON_CLICK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Set before openList, as the list will not change its layout afterwards.
        setGuild(*c.guildName ? "SG100202" : "", c.guildName);
        openList();
        answerLatest("listingGuildData", listing({}));
        heard.clear();
        events.clear();
        listen(c.event);
        int bubbled = 0;
        auto sub = stage->addEventListener(c.event, [&](qor::Event&) { ++bubbled; });
        press(c.part);
        // Both routes are counted for every button, so an event raised on the wrong one, or on
        // both, fails.
        EXPECT_EQ(heard.size(), c.onStore ? 1u : 0u);
        EXPECT_EQ(bubbled, c.onStore ? 0 : 1) << "the home button's raise travels up from the list";
        list->removeFromParent();
        list.reset();
    }
}

TEST_F(WelcomeBoardTest, ALeftOrDestroyedListHearsNoListingReply) {
    struct Case {
        const char* name;
        void (*end)(WelcomeBoard&);
    };
    // Lambdas without captures convert to the plain function pointer in Case, so both ways of
    // ending a list run through the same checks.
    const Case cases[] = {
        {"left the stage", [](WelcomeBoard& l) { l.removeFromParent(); }},
        {"destroyed", [](WelcomeBoard& l) { l.destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openList();
        // The list ends while its listing request is still unanswered; the reply below then
        // arrives with nobody listening.
        c.end(*list);
        EXPECT_FALSE(list->listening());
        EXPECT_FALSE(list->parent());
        answerLatest("listingGuildData", listing({{"SG100045", "Night Market"}}));
        EXPECT_TRUE(list->rows().empty());
        list.reset();
        WindowLayer::getInstance()->closeAllWindow();
    }
    // A list never attached still fills itself until it is destroyed.
    auto unattached = std::make_shared<WelcomeBoard>();
    // This list was never added to the stage and still gets its row, so listening starts at
    // construction. With no removal from the stage to end it, destroy has to be called explicitly.
    answerLatest("listingGuildData", listing({{"SG100045", "Night Market"}}));
    EXPECT_EQ(unattached->rows().size(), 1u);
    unattached->destroy();
    EXPECT_FALSE(unattached->content);
}

}  // namespace
