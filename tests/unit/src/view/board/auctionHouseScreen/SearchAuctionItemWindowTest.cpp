// The auction search window with the shipped art, opened from the home page's search button: the
// frames its searches send (byte for byte), its tabs starting afresh, the name entry's limit, cancel,
// and the home the reply brings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/auctionHouseScreen/AuctionScreenFixture.h"
#include "view/board/auctionHouseScreen/AuctionHouseHome.h"
#include "view/board/auctionHouseScreen/AuctionSearchControl.h"
#include "view/board/auctionHouseScreen/ItemTypeSearchControl.h"
#include "view/board/auctionHouseScreen/SearchAuctionItemWindow.h"

namespace {

// Expected frames are fixed-width, so their unfilled positions are spelled out with this: a blank
// name field is blanks(30), and the six letters of "Dragon" need blanks(24) after them.
std::string blanks(size_t n) { return std::string(n, ' '); }

}  // namespace

// Every test starts with an auction board on the stage whose opening listing has already been
// answered. The tests then go the way a player would: openSearch() taps the home's button, tapIn()
// taps parts of the window by their path, and the frames sent are compared as text.
class SearchAuctionItemWindowTest : public AuctionScreenFixture {
  protected:
    void SetUp() override {
        AuctionScreenFixture::SetUp();
        board = std::make_shared<AuctionBoard>();
        stage->addChildAt(board, 0);
        // The opening is answered first and the record of sent frames emptied after it. Searches
        // go out under the same code 601, so a frame left over from the opening would spoil the
        // counts of exactly one below.
        answerTo("601", listingReply("0", {}));
        sent.clear();
    }
    void TearDown() override {
        // The board leaves the stage and is released before the base fixture is taken down, so
        // whatever it does on leaving still finds that fixture in place.
        if (board->parent()) board->removeFromParent();
        board.reset();
        AuctionScreenFixture::TearDown();
    }
    // Looked up afresh on each call because a listing reply puts a new home on the board. A
    // pointer kept across a reply would still name the old one.
    std::shared_ptr<AuctionHouseHome> home() const {
        return std::dynamic_pointer_cast<AuctionHouseHome>(board->auctionHouseScreen);
    }
    // The check here is an EXPECT because gtest's ASSERT macros need a function returning void. If
    // the window does not open, the failure is recorded and the helper still goes on to return
    // what it has.
    std::shared_ptr<SearchAuctionItemWindow> openSearch() {
        tapObject(home()->artPart("openSearchWindow"));
        auto window = home()->searchWindow();
        EXPECT_TRUE(window && window->parent());
        loop.advance(600);  // the window's opening
        return window;
    }
    // A dotted path reaches into a panel, as in "itemTypeSearchOption.checkBox_G". The ASSERT
    // leaves this helper alone, so after a missing part the test records the failure and continues
    // with its next step.
    void tapIn(const std::shared_ptr<SearchAuctionItemWindow>& window, const char* path) {
        auto part = window->artPart(path);
        ASSERT_TRUE(part) << path;
        tapObject(part);
    }
    // The ticked boxes of a panel, by instance name.
    std::vector<std::string> ticked(const std::shared_ptr<SearchAuctionItemWindow>& window,
                                    const char* panel) {
        std::vector<std::string> out;
        auto p = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(window->artPart(panel));
        for (const auto& child : p->children()) {
            auto box = std::dynamic_pointer_cast<qor::MovieClip>(child);
            // A box counts as ticked when it stands on frame 2. Names are collected in the panel's
            // child order, so the expected lists (kind, gender, class) depend on that order as
            // well as on the ticks.
            if (box && box->currentFrame() == 2) out.push_back(box->name());
        }
        return out;
    }

    std::shared_ptr<AuctionBoard> board;
};

// All cases run on one board and none is answered, so each must clear away its own frames and
// windows before the next opens the search again.
TEST_F(SearchAuctionItemWindowTest, SearchesSendTheirCriteriaByteForByte) {
    using Taps = std::vector<const char*>;
    // The length is four hex digits counting what follows it. The player id takes 13 characters,
    // so "1a" gives 15, or 000F; a kind search adds 3 + 30 + 2 and a name search 1 + 34, both
    // making 48, or 0030.
    struct Case {
        const char* what;
        Taps taps;
        std::string length;
        std::string payload;
        const char* criteria;
    };
    // A kind payload is the criteria digit, a blank, the kind, thirty blanks where a name would
    // stand, then gender and class: ring, female and druid give "2 G", the blanks and "FD". A
    // later tick in a group replaces the earlier one, so c followed by j sends j alone.
    const Case cases[] = {
        {"search at once: category a", {}, "000F", "1a", "1"},
        {"category c", {"auctionItemSearchOption.checkbox_c"}, "000F", "1c", "1"},
        {"category c, then j",
         {"auctionItemSearchOption.checkbox_c", "auctionItemSearchOption.checkbox_j"},
         "000F",
         "1j",
         "1"},
        {"the kind tab untouched: A, M, W", {"itemTypeButton"}, "0030", "2 A" + blanks(30) + "MW", "2"},
        {"kind ring, female, druid",
         {"itemTypeButton", "itemTypeSearchOption.checkBox_G", "itemTypeSearchOption.genderCheckBox_F",
          "itemTypeSearchOption.classCheckBox_D"},
         "0030",
         "2 G" + blanks(30) + "FD",
         "2"},
        {"kind gem, rogue",
         {"itemTypeButton", "itemTypeSearchOption.checkBox_1", "itemTypeSearchOption.classCheckBox_R"},
         "0030",
         "2 1" + blanks(30) + "MR",
         "2"},
        {"an empty name", {"itemNameButton"}, "0030", "3" + blanks(34), "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        auto window = openSearch();
        for (const char* tap : c.taps) tapIn(window, tap);
        tapIn(window, "searchButton");
        // This must stop the case on failure, since the next line indexes the first frame.
        ASSERT_EQ(framesOf("601").size(), 1u);
        EXPECT_EQ(body(framesOf("601")[0]), c.length + "SG10000000005" + c.payload);
        EXPECT_EQ(model().currentSearchCriteria, c.criteria);
        EXPECT_FALSE(window->parent()) << "the window closed at once";
        EXPECT_EQ(loadingWindows(), 1);
        // With no reply coming, the loading window would otherwise stay open into the next case
        // and upset its count of one.
        WindowLayer::getInstance()->closeAllWindow();
    }
}

// Text goes in through the stage's focus rather than by setting the field, because the limit being
// tested is the one on typing.
TEST_F(SearchAuctionItemWindowTest, NamesAreTypedUpToThirtyCharactersAndSentPaddedToThirty) {
    auto window = openSearch();
    tapIn(window, "itemNameButton");
    auto input = std::dynamic_pointer_cast<qor::TextField>(window->artPart("itemNameSearchOption.inputName"));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->maxChars(), 30);
    stage->setFocus(input.get());
    stage->textInput("Dragon");
    // The name stays in the entry when the tab is left and chosen again.
    tapIn(window, "auctionItemBtn");
    tapIn(window, "itemNameButton");
    EXPECT_EQ(input->text(), "Dragon");
    tapIn(window, "searchButton");
    ASSERT_EQ(framesOf("601").size(), 1u);
    // After the digit 3 come four blanks and then the name, left-aligned in thirty characters: 6
    // letters and 24 blanks. The empty name in the table above has the same shape, its 34 blanks
    // being 4 + 30.
    EXPECT_EQ(body(framesOf("601")[0]),
              "0030SG10000000005"
              "3" +
                  blanks(4) + "Dragon" + blanks(24));

    // The first search was never answered, so its loading window is closed and its frame dropped;
    // index 0 then means the second search. The window is a new one too, which is why the entry is
    // fetched again.
    WindowLayer::getInstance()->closeAllWindow();
    sent.clear();
    window = openSearch();
    tapIn(window, "itemNameButton");
    input = std::dynamic_pointer_cast<qor::TextField>(window->artPart("itemNameSearchOption.inputName"));
    stage->setFocus(input.get());
    // These are 36 characters, 26 letters and 10 digits, so the thirty that fit end at the digit
    // 3.
    const std::string typed = "abcdefghijklmnopqrstuvwxyz0123456789";
    stage->textInput(typed);
    EXPECT_EQ(input->text(), typed.substr(0, 30)) << "a 31st character cannot be typed";
    tapIn(window, "searchButton");
    // A name of full width gets no trailing blanks, and the length stays 0030.
    EXPECT_EQ(body(framesOf("601")[0]),
              "0030SG10000000005"
              "3" +
                  blanks(4) + typed.substr(0, 30));
}

// Unlike the name entry, which keeps its text, the ticks of the category and kind tabs are lost
// whenever their tab is chosen, even if it was already the current one.
TEST_F(SearchAuctionItemWindowTest, TabsStartAfreshFromTheirDefaults) {
    auto window = openSearch();
    EXPECT_EQ(window->currentTab(), SearchAuctionItemWindow::Tab::Category);
    EXPECT_EQ(ticked(window, "auctionItemSearchOption"), std::vector<std::string>{"checkbox_a"});
    // The tab buttons show their state by alpha: the chosen one is opaque and the others fully
    // transparent. A transparent tab must still take taps, as the switch to itemTypeButton below
    // relies on.
    EXPECT_DOUBLE_EQ(window->artPart("auctionItemBtn")->alpha(), 1);
    EXPECT_DOUBLE_EQ(window->artPart("itemTypeButton")->alpha(), 0);
    EXPECT_TRUE(window->artPart("auctionItemSearchOption")->visible());
    EXPECT_FALSE(window->artPart("itemTypeSearchOption")->visible());
    EXPECT_FALSE(window->artPart("itemNameSearchOption")->visible());

    tapIn(window, "auctionItemSearchOption.checkbox_c");
    EXPECT_EQ(ticked(window, "auctionItemSearchOption"), std::vector<std::string>{"checkbox_c"});
    tapIn(window, "itemTypeButton");
    EXPECT_FALSE(window->artPart("auctionItemSearchOption")->visible());
    EXPECT_DOUBLE_EQ(window->artPart("auctionItemBtn")->alpha(), 0);
    EXPECT_EQ(ticked(window, "itemTypeSearchOption"),
              (std::vector<std::string>{"checkBox_A", "genderCheckBox_M", "classCheckBox_W"}));
    // The kind panel holds three independent groups. Changing the kind and the gender must leave
    // the class at its default W.
    tapIn(window, "itemTypeSearchOption.checkBox_H");
    tapIn(window, "itemTypeSearchOption.genderCheckBox_F");
    EXPECT_EQ(ticked(window, "itemTypeSearchOption"),
              (std::vector<std::string>{"checkBox_H", "genderCheckBox_F", "classCheckBox_W"}));
    // The chosen tab tapped again starts afresh.
    tapIn(window, "itemTypeButton");
    EXPECT_EQ(ticked(window, "itemTypeSearchOption"),
              (std::vector<std::string>{"checkBox_A", "genderCheckBox_M", "classCheckBox_W"}));
    // Category c was ticked before the tab was left, so coming back must show a again. The frame
    // below confirms that the reset reaches what is sent and not just the art: "1a", not "1c".
    tapIn(window, "auctionItemBtn");
    EXPECT_EQ(ticked(window, "auctionItemSearchOption"), std::vector<std::string>{"checkbox_a"});
    tapIn(window, "searchButton");
    EXPECT_EQ(body(framesOf("601")[0]),
              "000FSG10000000005"
              "1a");
}

TEST_F(SearchAuctionItemWindowTest, CancelSendsNothingAndLeavesTheHomeAsItWas) {
    // Held so that the last check can compare identity: after a cancel the board must still show
    // this very home, not one rebuilt to look the same.
    const auto shown = home();
    auto window = openSearch();
    // A choice is changed first, so that the cancel has something to discard.
    tapIn(window, "auctionItemSearchOption.checkbox_d");
    tapIn(window, "cancelButton");
    EXPECT_FALSE(window->parent());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_EQ(home(), shown);
}

// The search layout differs from the ordinary one in its middle title, which reads "Listing" again
// where the ordinary home has "Hottest".
TEST_F(SearchAuctionItemWindowTest, ASearchReplyBuildsANewHomeInTheSearchLayout) {
    Row sword;
    struct Case {
        const char* what;
        std::vector<Row> first, newest;
        std::vector<std::string> notices;
        std::vector<std::string> titles;
    };
    // Each case places one sword in total, in the first group or among the newest, so one item row
    // is expected both times. An empty first group brings the notice even though the newest group
    // has a row.
    const Case cases[] = {
        {"found", {sword}, {}, {}, {"Listing", "Listing", "Newest"}},
        {"nothing in the first group",
         {},
         {sword},
         {AuctionHouseHome::NOTHING_FOUND},
         {"Listing", "Listing", "Newest"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = openSearch();
        tapIn(window, "searchButton");
        answerTo("601", listingReply("0", c.first, {}, c.newest));
        EXPECT_EQ(notices(), c.notices);
        std::vector<std::string> titles;
        int rows = 0;
        for (const auto& row : home()->list()->rowArray()) {
            auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(row);
            auto title =
                art ? std::dynamic_pointer_cast<qor::TextField>(art->findByPath("titleTxt")) : nullptr;
            // A row whose art has a titleTxt is a section title; anything else is counted as an
            // item row.
            if (title) {
                titles.push_back(title->text());
            } else {
                ++rows;
            }
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(rows, 1);
        WindowLayer::getInstance()->closeAllWindow();
    }
    // The listing button brings the standard titles back.
    tapObject(home()->artPart("listingBtn"));
    answerTo("601", listingReply("0", {}));
    std::vector<std::string> titles;
    for (const auto& row : home()->list()->rowArray()) {
        auto art = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(row);
        if (auto t = std::dynamic_pointer_cast<qor::TextField>(art->findByPath("titleTxt")))
            titles.push_back(t->text());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Listing", "Hottest", "Newest"}));
    // The first group is empty here too, but the ordinary listing shows no notice for it; that
    // belongs to searches.
    EXPECT_TRUE(notices().empty());
}
