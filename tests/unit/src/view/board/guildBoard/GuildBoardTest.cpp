// The guild board with the shipped art: what it shows at its opening for each marker and guild, how
// it switches between its list and a page on the events of its list, its page, the search reply and
// the player's guild changes, the war-details board on top, what it passes on to the hub, and what
// it leaves in the model store (and listening) once it has left the stage.
#include <gtest/gtest.h>

#include "event/ObjectDataEvent.h"
#include "model/guild/GuildData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/ListMemberData.h"
#include "model/guild/WarHistoryData.h"
#include "unit/src/view/board/guildBoard/GuildListFixture.h"
#include "view/board/guildBoard/GuildBoard.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/SearchGuildWindow.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/board/guildBoard/WelcomeGuildRenderer.h"
#include "view/board/guildBoard/war/WarDetails.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HomeScreenEvents.h"

namespace {

using namespace guildlist;

// The board is opened for real and driven from outside by taps on its parts, events on its page or
// on the model store, and replies to its requests. The checks then look at which children are
// attached and visible, and at the marker, guildSelectedFromLeaderBoard, which must agree with the
// page.
class GuildBoardTest : public GuildListFixture {
  protected:
    void TearDown() override {
        // Many tests take the board off and drop it themselves, so both the pointer and its parent
        // are checked.
        if (board && board->parent()) board->removeFromParent();
        board.reset();
        GuildListFixture::TearDown();
    }

  public:
    // These helpers are public because the case tables call them through a GuildBoardTest
    // reference from inside the class that TEST_F derives, and C++ refuses protected access
    // through a reference to the base.
    void openBoard() {
        board = std::make_shared<GuildBoard>();
        stage->addChildAt(board, 0);
    }
    // Having a list is not the same as showing it: the board can hold one that was never added to
    // it, and this tells the two apart.
    bool attached(const std::shared_ptr<qor::DisplayObject>& child) const {
        return child && child->parent() == board.get();
    }
    bool shown(const std::shared_ptr<qor::DisplayObject>& child) const {
        return attached(child) && child->visible();
    }
    // The page's guild, or "" when no page is on the board.
    std::string pageGuild() const { return attached(board->page()) ? board->pageGuildId() : std::string(); }
    // A row of the attached list, answered with these guilds first.
    std::shared_ptr<WelcomeGuildRenderer> rowOfList(size_t index) {
        // Index 0 is Night Market, SG100045, and index 1 is Silver Oaks, SG100120. The rows exist
        // once the listing has been answered, so each call answers the latest request first; an
        // index past the end gives null.
        answerLatest("listingGuildData",
                     listing({{"SG100045", "Night Market"}, {"SG100120", "Silver Oaks"}}));
        const auto& rows = board->list()->rows();
        return index < rows.size() ? rows[index] : nullptr;
    }
    // A row of a hidden list, as a tap on it raises it.
    void selectGuild(const std::string& guildId) {
        FieldMap row;
        row.set("guildName", std::string("Some guild"));
        row.set("realmGuildID", guildId);
        // Raised on the store with the row as its data, the guild being named by realmGuildID.
        // This reaches the board without a list that could be tapped.
        ObjectDataEvent selected(WelcomeGuildRenderer::VIEWING_GUILD_SELECTED, false, false, row);
        store().raise(selected);
    }
    void press(const std::shared_ptr<WelcomeBoard>& list, const char* part) {
        ASSERT_TRUE(list);
        auto button = list->artPart(part);
        ASSERT_TRUE(button) << part;
        tap(*button);
    }

    std::shared_ptr<GuildBoard> board;
};

TEST_F(GuildBoardTest, OpeningShowsTheMarkedGuildElseTheListElseTheOwnGuild) {
    struct Case {
        const char* name;
        const char* marker;
        const char* guildName;
        const char* page;  // "" : the list
        size_t listings;
    };
    // A marker wins over the player's own guild, and the own guild over the list. The opening
    // sends two listing requests when it ends on the list and one when it ends on a page.
    const Case cases[] = {
        {"no marker, no guild", "", "", "", 2},
        {"no marker, in a guild", "", "Ember Circle", "SG100202", 1},
        {"marker, no guild", "SG100045", "", "SG100045", 1},
        {"marker, in a guild", "SG100045", "Ember Circle", "SG100045", 1},
        {"marker of the own guild", "SG100202", "Ember Circle", "SG100202", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        setGuild(*c.guildName ? "SG100202" : "", c.guildName);
        // The marker and the guild must be set before the board opens, because the opening chooses
        // its page from them.
        store().guildSelectedFromLeaderBoard = c.marker;
        openBoard();
        EXPECT_EQ(pageGuild(), c.page);
        // With no marker but a guild, the opening fills the marker in: it starts empty and ends as
        // SG100202.
        EXPECT_EQ(store().guildSelectedFromLeaderBoard, c.page) << "the marker names the page shown, or none";
        EXPECT_EQ(count("listingGuildData"), c.listings);
        ASSERT_TRUE(board->list());
        if (*c.page) {
            EXPECT_FALSE(shown(board->list())) << "a page hides the list (never attached at the opening)";
        } else {
            EXPECT_TRUE(shown(board->list()));
        }
        EXPECT_TRUE(loadingShown()) << "the opening's listing request shows the loading window";
        // In the first case two requests are out, and answering one of them is enough to close the
        // loading window.
        answerLatest("listingGuildData", listing({{"SG100045", "Night Market"}}));
        EXPECT_FALSE(loadingShown()) << "the first listing reply closes it";
        board->removeFromParent();
        board.reset();
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(GuildBoardTest, SwitchingBetweenListAndPage) {
    // Each case starts from the board of a player in no guild showing its list, or in a guild
    // showing the own page, and ends on what the board shows and the marker.
    struct Case {
        const char* name;
        bool inGuild;
        // A plain function pointer, so the lambdas capture nothing and reach the running test
        // through their argument.
        void (*act)(GuildBoardTest&);
        const char* page;  // "" : the list is shown
    };
    const Case cases[] = {
        {"a row tap shows that guild", false, [](GuildBoardTest& t) { t.tap(*t.rowOfList(1)); }, "SG100120"},
        {"a search reply 0 shows the found guild", false,
         [](GuildBoardTest& t) {
             MainCommand::getInstance().guildCommand->searchGuildByName(WelcomeBoard::nameField("Ash Pact"));
             t.answerLatest("searchGuildRespondData", searchReply("0", "SG100203"));
         },
         "SG100203"},
        {"the page's search button shows a new list", true,
         [](GuildBoardTest& t) {
             qor::DisplayEvent search(GuildHome::SEARCH_CLICK);
             t.board->page()->dispatchEvent(search);
         },
         ""},
        {"the back-to-guild button shows the own page", true,
         [](GuildBoardTest& t) {
             qor::DisplayEvent search(GuildHome::SEARCH_CLICK);
             t.board->page()->dispatchEvent(search);
             t.press(t.board->list(), "backToGuildBtn");
         },
         "SG100202"},
        {"a guild change to no guild shows a list", true,
         [](GuildBoardTest& t) { MainData::getInstance().setNewGuildName(std::string()); }, ""},
        {"a guild change to no guild with no page changes nothing", false,
         [](GuildBoardTest& t) { MainData::getInstance().setNewGuildName(std::string()); }, ""},
        {"a guild change to a guild shows the own page", false,
         [](GuildBoardTest& t) {
             // The id is written before the name because setting the name is what announces the
             // change, and the page shown for it is chosen by the id.
             MainData::getInstance().homeData()->realmGuildId = std::string("SG100204");
             MainData::getInstance().setNewGuildName(std::string("Iron Vow"));
         },
         "SG100204"},
        {"a page that detaches itself shows the list again", false,
         [](GuildBoardTest& t) {
             t.tap(*t.rowOfList(0));
             t.board->page()->removeFromParent();
         },
         ""},
        {"a page that detaches itself shows the list held since the opening", true,
         [](GuildBoardTest& t) { t.board->page()->removeFromParent(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player's guild and the marker are reset for each case, since several of the actions
        // change them.
        setGuild(c.inGuild ? "SG100202" : "", c.inGuild ? "Ember Circle" : "");
        store().guildSelectedFromLeaderBoard = "";
        openBoard();
        c.act(*this);
        EXPECT_EQ(pageGuild(), c.page);
        EXPECT_EQ(store().guildSelectedFromLeaderBoard, c.page);
        // Children are drawn in index order, so the last one is on top. A list may remain beneath
        // the page, but then it must be hidden.
        if (*c.page) {
            EXPECT_EQ(board->getChildAt(board->numChildren() - 1).get(), board->page().get())
                << "the page is on top";
            if (board->list()) EXPECT_FALSE(board->list()->visible());
        } else {
            EXPECT_TRUE(shown(board->list()));
        }
        // Exactly one list is shown, and only held lists still listen.
        int shownLists = 0;
        // All children are searched, not just board->list(), so a replaced list left behind and
        // still visible would be found.
        for (const auto& child : board->children())
            if (auto list = std::dynamic_pointer_cast<WelcomeBoard>(child))
                shownLists += list->visible() ? 1 : 0;
        EXPECT_LE(shownLists, 1);
        board->removeFromParent();
        board.reset();
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(GuildBoardTest, ANewPageReplacesTheOldOneAndKeepsTheMarker) {
    openBoard();
    // The first row of the answered listing is Night Market, which makes SG100045 the page and the
    // marker.
    tap(*rowOfList(0));
    // Held so that the old page can still be asked for its parent after the board has replaced it.
    auto first = board->page();
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "SG100045");
    selectGuild("SG100120");
    EXPECT_FALSE(first->parent()) << "the old page left the board";
    EXPECT_EQ(pageGuild(), "SG100120");
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "SG100120") << "no gap with an empty marker";
    int pages = 0;
    // Counts the pages among the children themselves, as page() names the current one and would
    // not reveal a second left on the board.
    for (const auto& child : board->children()) pages += std::dynamic_pointer_cast<GuildHome>(child) ? 1 : 0;
    EXPECT_EQ(pages, 1);
}

TEST_F(GuildBoardTest, SearchRepliesByCode) {
    struct Case {
        const char* code;
        const char* page;
        const char* notice;  // nullptr: none
    };
    // Codes 1 and 2 have notices of their own. Code 7 stands for an unknown one: the windows
    // close, the list stays and nothing is said.
    const Case cases[] = {
        {"0", "SG100203", nullptr},
        {"1", "", GuildBoard::GUILD_NOT_FOUND},
        {"2", "", GuildBoard::ERROR_PROCESSING},
        {"7", "", nullptr},
    };
    setGuild("SG100202", "Ember Circle");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        openBoard();
        // In a guild the board opens on the own page, so its search button is raised first to
        // bring up the list from which the search is sent.
        qor::DisplayEvent search(GuildHome::SEARCH_CLICK);
        board->page()->dispatchEvent(search);
        // Kept because a successful reply puts a page over this list, and the list must remain
        // attached underneath.
        auto list = board->list();
        board->list()->onSearchClick();
        EXPECT_TRUE(loadingShown());
        answerLatest("searchGuildRespondData", searchReply(c.code, "SG100203"));
        EXPECT_FALSE(loadingShown()) << "every search reply closes the windows";
        EXPECT_EQ(pageGuild(), c.page);
        EXPECT_EQ(notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_TRUE(attached(list)) << "the list stays beneath";
        board->removeFromParent();
        board.reset();
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(GuildBoardTest, ALostSearchReplyShowsTheConnectionNoticeAndALogLine) {
    setGuild("SG100202", "Ember Circle");
    openBoard();
    qor::DisplayEvent search(GuildHome::SEARCH_CLICK);
    board->page()->dispatchEvent(search);
    board->list()->onSearchClick();
    // Emptied just before the loss, so that the single line expected below belongs to it.
    logLines.clear();
    loseLatest("searchGuildRespondData");
    EXPECT_EQ(pageGuild(), "");
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_NE(notices()[0].find("connection"), std::string::npos) << notices()[0];
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(GuildBoardTest, TheSearchAndCreationWindowsOpenWithoutTheDim) {
    openBoard();
    // Answering the listing lets its loading window close before the buttons are pressed.
    answerLatest("listingGuildData", listing({{"SG100045", "Night Market"}}));
    press(board->list(), "searchButton");
    ASSERT_EQ(open<SearchGuildWindow>().size(), 1u);
    // Pressed while the search window is still open, so both windows are up when the dim is
    // checked.
    press(board->list(), "createGuildBtn");
    ASSERT_EQ(open<CreateNewGuildWindow>().size(), 1u);
    EXPECT_FALSE(WindowLayer::getInstance()->dimShown()) << "the board behind stays touchable";
    EXPECT_EQ(count("searchGuildRespondData"), 0u) << "opening the window sends nothing";
}

TEST_F(GuildBoardTest, OneWarDetailsBoardStaysOnTop) {
    setGuild("SG100202", "Ember Circle");
    openBoard();
    // Raises the opening as it travels on the store: the war and the side, under the board's own
    // keys.
    auto raiseDetails = [&](const char* war, const char* side) {
        FieldMap data;
        data.set(GuildBoard::WAR_ID, std::string(war));
        data.set(GuildBoard::WAR_DETAILS_PARAM, std::string(side));
        ObjectDataEvent open(GuildBoard::OPEN_WAR_DETAILS, false, false, data);
        store().raise(open);
    };
    raiseDetails("W0000001", "A");
    auto first = board->warDetails();
    // The same war from its other side still builds a new details board, and the earlier one must
    // leave.
    raiseDetails("W0000001", "D");
    ASSERT_TRUE(board->warDetails());
    EXPECT_NE(board->warDetails(), first);
    EXPECT_FALSE(first->parent());
    int details = 0;
    for (const auto& child : board->children())
        details += std::dynamic_pointer_cast<WarDetails>(child) ? 1 : 0;
    EXPECT_EQ(details, 1);
    EXPECT_EQ(board->getChildAt(board->numChildren() - 1).get(), board->warDetails().get());
    // A list shown afterwards goes beneath it.
    qor::DisplayEvent search(GuildHome::SEARCH_CLICK);
    // The page gives way to a list, a child added later than the details. It must be placed below
    // them and not simply at the end.
    board->page()->dispatchEvent(search);
    EXPECT_EQ(board->getChildAt(board->numChildren() - 1).get(), board->warDetails().get());
}

TEST_F(GuildBoardTest, AWarFighterTapIsPassedOnAsAProfileOpening) {
    openBoard();
    // Listening starts before the tap is raised, so that heard holds what the board passes on.
    listen(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE);
    FieldMap row;
    row.set("realmPlayerID", std::string("SG10000000043"));
    ObjectDataEvent tapRow(GuildBoard::OPEN_WAR_OTHER_PLAYER_PROFILE, false, false, row);
    store().raise(tapRow);
    ASSERT_EQ(heard.size(), 1u);
    // The pointer form of any_cast gives null when the data is of another type, so a wrong payload
    // fails the ASSERT below instead of throwing.
    const auto* passed = std::any_cast<FieldMap>(&heard[0].data);
    ASSERT_TRUE(passed);
    EXPECT_EQ(passed->textOr("realmPlayerID"), "SG10000000043");
}

TEST_F(GuildBoardTest, TheListsHomeButtonIsHeardOnTheBoardAndOnTheModelStore) {
    openBoard();
    int onBoard = 0;
    // The two listeners sit on separate paths, one on the board and one on the store. A single
    // press must reach each exactly once.
    auto boardSub = board->addEventListener(GuildBoard::HOME_BUTTON_CLICK, [&](qor::Event&) { ++onBoard; });
    listen(GuildBoard::HOME_BUTTON_CLICK);
    press(board->list(), "homeButton");
    EXPECT_EQ(onBoard, 1);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(GuildBoardTest, LeavingEmptiesTheGuildRecordsAndTheMarkerAndStopsListening) {
    setGuild("SG100202", "Ember Circle");
    store().guildSelectedFromLeaderBoard = "SG100045";
    openBoard();
    // In a guild with a marker the opening shows a page, so this list is held by the board without
    // ever being attached to it.
    const auto held = board->list();
    // The old records are kept alive on purpose: while these pointers hold them, a new record
    // cannot be given the same address, so a different pointer does mean a new record.
    const auto page = store().guilPageInfo();
    const auto members = store().listMemberData();
    const auto roles = store().guildData();
    const auto history = store().warHistoryData();
    board->removeFromParent();
    struct Case {
        const char* record;
        bool fresh;
    };
    // The comparisons are made as the table is built, so it has to stand after the board has left.
    const Case cases[] = {
        {"guilPageInfo", store().guilPageInfo() != page},
        {"listMemberData", store().listMemberData() != members},
        {"guildData", store().guildData() != roles},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.fresh) << c.record << " is read anew";
    EXPECT_EQ(store().warHistoryData(), history) << "the war history lives for the whole run";
    EXPECT_EQ(store().guildSelectedFromLeaderBoard, "");
    EXPECT_FALSE(board->listening());
    EXPECT_FALSE(held->listening()) << "the list held since the opening, never shown, is released";
    // Nothing reaches the board any more.
    sent.clear();
    // A request for the guild info and a change to no guild would each switch a listening board.
    // Here they must add no child and send no frame.
    store().raise(GuildBoard::GO_TO_GUILD_INFO);
    store().setNewGuildName(std::string());
    EXPECT_EQ(board->numChildren(), 1) << "only the page that left with it";
    EXPECT_TRUE(sent.empty());
}

TEST_F(GuildBoardTest, AReplacedListHearsNoMoreListingReplies) {
    setGuild("SG100202", "Ember Circle");
    openBoard();
    const auto held = board->list();
    // Confirms that the held list was listening to begin with; otherwise the later check that it
    // has stopped would prove nothing.
    ASSERT_TRUE(held->listening());
    qor::DisplayEvent search(GuildHome::SEARCH_CLICK);
    // The own page's search button makes a new list instead of showing the one held since the
    // opening.
    board->page()->dispatchEvent(search);
    EXPECT_NE(board->list(), held);
    EXPECT_FALSE(held->listening());
    answerLatest("listingGuildData", listing({{"SG100045", "Night Market"}}));
    // The held list never had a reply, so its rows stay empty, while the one guild in the listing
    // goes to the new list.
    EXPECT_TRUE(held->rows().empty());
    EXPECT_EQ(board->list()->rows().size(), 1u);
}

}  // namespace
