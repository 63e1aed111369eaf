/*
 * Drives a GuildHome page on a stage and checks what it shows, what it requests and where its
 * buttons lead. A test makes a page, which sends a page-info request, then feeds in replies and
 * reads the page's parts or the recorded requests. The order of replies matters, because a
 * page-info reply is what makes the page ask for its announcement. Windows, the store and the
 * guild command are reached through shared instances, so tests that loop over cases close windows
 * and empty the board before the next round.
 */
#include "model/guild/GuildPageInfoData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/board/guildBoard/GuildPageFixture.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/MemberBoard.h"
#include "view/board/guildBoard/UpdateAnnouncementWindow.h"
#include "view/board/guildBoard/war/InWar.h"
#include "view/board/guildBoard/war/WarHistory.h"
#include "view/board/guildBoard/war/WarStatus.h"
#include "view/screen/HomeBattleLink.h"
#include "view/window/WindowText.h"

namespace {

// Holds one board and the latest page. makePage replaces the page pointer but leaves an earlier
// page on the board, where it would still hear replies, so loops call board->removeChildren()
// between cases.
class GuildHomeTest : public GuildPageFixture {
  protected:
    void SetUp() override {
        GuildPageFixture::SetUp();
        board = std::make_shared<qor::Sprite>();
        // Index 0 puts the board beneath whatever the stage already holds, so that windows opened
        // during a test lie above the page.
        stage->addChildAt(board, 0);
    }
    // A page of the guild on the board.
    std::shared_ptr<GuildHome> makePage(const std::string& guildId = kOwnGuild) {
        page = std::make_shared<GuildHome>(guildId);
        board->addChild(page);
        return page;
    }
    // A page of the guild with its page record and announcement shown.
    void shownPage(const std::string& admin, const std::string& text = "Rally at dusk",
                   const std::string& guildId = kOwnGuild) {
        // The page must exist before its replies arrive, and the page record comes before the
        // announcement because the first reply triggers the second request. The "0" code marks a
        // good announcement read.
        makePage(guildId);
        pageInfo(guildId, "Wardens", "We hold the gate.", admin);
        announcement("0", text);
    }
    template <typename T = qor::DisplayObject>
    std::shared_ptr<T> part(const std::string& path) {
        // The path starts at the art of the current page, with a dot leading into a nested part. A
        // part fetched before makePage still belongs to the earlier page.
        return ArtLibrary::part<T>(page->content, path, GuildHome::ART_CLASS);
    }
    std::string label() { return part<qor::TextField>("guildNameTxt")->text(); }
    std::string tickerText() { return part<qor::TextField>("annouceMentMovie.announcementContent")->text(); }
    double tickerX() { return part("annouceMentMovie.announcementContent")->x(); }
    double maskRight() {
        auto mask = part("annouceMentMovie.announcementMask");
        // Measured in the same parent as tickerX(), so the two values can be compared without
        // converting coordinates.
        return mask->x() + mask->width();
    }
    template <typename T>
    int childrenOf() const {
        int n = 0;
        // Counts direct children alone; the comparison adds 1 for a child of type T and 0 for
        // others.
        for (const auto& child : page->children()) n += std::dynamic_pointer_cast<T>(child) != nullptr;
        return n;
    }

    std::shared_ptr<qor::Sprite> board;
    std::shared_ptr<GuildHome> page;
};

TEST_F(GuildHomeTest, CreationAsksForItsGuildAndShowsTheWarPanelOnItsPlaceWithoutInWarButton) {
    // Uses a guild other than the player's own, so the payload check shows that the id came from
    // the constructor argument.
    makePage(kOtherGuild);
    auto reads = sentTo("guildPageInfoData");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(payloadOf(*reads[0]), kOtherGuild);
    EXPECT_FALSE(loadingShown()) << "the board's loading window covers the first read";
    EXPECT_FALSE(part("inWarBtn")->visible());
    auto area = part("warStatusArea");
    ASSERT_TRUE(page->warStatus());
    EXPECT_EQ(page->warStatus()->parent(), page.get());
    EXPECT_EQ(page->warStatus()->x(), area->x());
    EXPECT_EQ(page->warStatus()->y(), area->y());
    EXPECT_GT(page->getChildIndex(page->warStatus().get()), page->getChildIndex(page->content.get()))
        << "above the art";
}

TEST_F(GuildHomeTest, TheNameLabelIsTheTrimmedUpperCaseNameOrOthersGuild) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // The name is trimmed, upper-cased and given the suffix: "  dragons \t" becomes "dragons",
    // then "DRAGONS", then "DRAGONS'S GUILD". A name with nothing left after trimming becomes
    // OTHER, while the blank inside "Ember Circle" stays.
    const Case cases[] = {
        {"dragons", "DRAGONS'S GUILD"},
        {"  dragons \t", "DRAGONS'S GUILD"},
        {"Ember Circle", "EMBER CIRCLE'S GUILD"},
        {"", "OTHER'S GUILD"},
        {"   ", "OTHER'S GUILD"},
    };
    for (const auto& c : cases) EXPECT_EQ(GuildHome::guildLabel(c.name), c.shown) << "[" << c.name << "]";
    // Through a reply: blanks from the wire do not count.
    makePage();
    pageInfo(kOwnGuild, " dragons");
    EXPECT_EQ(label(), "DRAGONS'S GUILD");
    pageInfo(kOwnGuild, "");
    EXPECT_EQ(label(), "OTHER'S GUILD");
}

TEST_F(GuildHomeTest, EachPageInfoReplyClosesWindowsAsksTheAnnouncementAndShowsTheDescriptionOnce) {
    makePage();
    for (const auto* description :
         {"First words.", "Second words, longer than the first ones were.", " Third. "}) {
        // Opened by hand in each round, so that its disappearance can be put down to the reply
        // that follows.
        WindowLayer::getInstance()->openLoadingWindow();
        pageInfo(kOwnGuild, "Wardens", description);
        EXPECT_FALSE(loadingShown());
    }
    // Three page-info replies give three announcement requests, even though none of them is
    // answered here.
    auto reads = sentTo("announcementData");
    ASSERT_EQ(reads.size(), 3u);
    // The request carries the guild id directly followed by the letter L, with no separator.
    EXPECT_EQ(payloadOf(*reads.back()), std::string(kOwnGuild) + "L");
    const auto& rows = page->descriptionList()->rowArray();
    ASSERT_EQ(rows.size(), 1u) << "one text, the previous content replaced";
    EXPECT_EQ(rows[0], page->descriptionText());
    EXPECT_EQ(page->descriptionText()->text(), "Third.");
    EXPECT_EQ(page->descriptionText()->y(), 0) << "at the top of its area";
}

TEST_F(GuildHomeTest, ALongDescriptionWrapsInsideItsWidthAndTheListScrollsOverItsHeight) {
    makePage();
    pageInfo(kOwnGuild, "Wardens", "One line.");
    // The width and height of a single line are taken first as the yardstick for the long text
    // below.
    const double width = page->descriptionText()->width();
    const double oneLine = page->descriptionText()->height();
    std::string words;
    for (int i = 0; i < 30; ++i) words += "Guard the gate by night and the roads by day. ";
    // The repeated sentence is 46 characters long, so the cut at 300 keeps six whole sentences
    // (276 characters) and the 24 characters "Guard the gate by night ".
    pageInfo(kOwnGuild, "Wardens", words.substr(0, 300));
    EXPECT_EQ(page->descriptionText()->width(), width);
    EXPECT_GT(page->descriptionText()->height(), 3 * oneLine) << "wrapped at words, grown downward";
    EXPECT_EQ(page->descriptionList()->containerChildHeight(), page->descriptionText()->height())
        << "the scroll range of the one text";
}

TEST_F(GuildHomeTest, RepliesForAnotherGuildLeaveThePageAndItsCopyOfTheRecordAlone) {
    makePage();
    pageInfo(kOwnGuild, "Wardens", "We hold the gate.", "Y");
    announcement("0", "Rally at dusk");
    // Counted after the page's own announcement request, so the later check isolates what the
    // foreign replies cause.
    const auto announcementReads = sentTo("announcementData").size();
    // Another page (or panel) asks for another guild: the store's record is refilled.
    MainCommand::getInstance().guildCommand->getGuildPageInfo(kOtherGuild);
    pageInfo(kOtherGuild, "Night Market", "Cheap goods.", "N");
    MainCommand::getInstance().guildCommand->getAnnouncement(kOtherGuild, "L");
    announcement("0", "Market day");
    EXPECT_EQ(label(), "WARDENS'S GUILD");
    EXPECT_EQ(page->descriptionText()->text(), "We hold the gate.");
    EXPECT_EQ(page->currentAnnouncement(), "Rally at dusk");
    // The one extra request is the explicit getAnnouncement call above. Had the page accepted the
    // foreign page info, it would have sent another and the count would be two higher.
    EXPECT_EQ(sentTo("announcementData").size(), announcementReads + 1) << "only the test's own read";
    ASSERT_TRUE(page->pageRecord());
    EXPECT_EQ(QORLogic::removeWhiteSpace(page->pageRecord()->guildName), "Wardens");
    // The store now holds the other guild while the page still holds its own, which shows that the
    // page does not share the store's record. Trimming removes the outer blanks and keeps the one
    // inside "Night Market".
    EXPECT_EQ(QORLogic::removeWhiteSpace(store().guilPageInfo()->guildName), "Night Market");
}

TEST_F(GuildHomeTest, TheAdminRightUnlocksBothEditors) {
    struct Case {
        const char* admin;
        double alpha;
        bool editors;
    };
    // An empty admin flag counts as no right, the same as "N": the button is half transparent and
    // neither editor opens.
    for (const Case& c : {Case{"Y", 1.0, true}, Case{"N", 0.5, false}, Case{"", 0.5, false}}) {
        shownPage(c.admin);
        auto button = part("updateInfoBtn");
        EXPECT_EQ(button->alpha(), c.alpha) << c.admin;
        tap(*button);
        EXPECT_EQ(open<UpdateGuildInfoWindow>().size(), c.editors ? 1u : 0u) << c.admin;
        // Clears the first editor so that the next tap reaches the page and not a window above it.
        WindowLayer::getInstance()->closeAllWindow();
        tap(*part("annouceMentMovie"));
        EXPECT_EQ(open<UpdateAnnouncementWindow>().size(), c.editors ? 1u : 0u) << c.admin;
        WindowLayer::getInstance()->closeAllWindow();
        // Takes this round's page off the board, so the next case has a single page listening for
        // replies.
        board->removeChildren();
    }
}

TEST_F(GuildHomeTest, TheTickerRunsFromTheMaskEdgeThreeUnitsAFrameAndRestartsForEachAnnouncement) {
    shownPage("N", "Rally at dusk");
    EXPECT_EQ(tickerText(), "Guild Announcement: Rally at dusk");
    EXPECT_TRUE(page->isTickerRunning());
    EXPECT_EQ(tickerX(), maskRight()) << "just outside the band";
    frames(10);
    // Ten frames at three units each move the text 30 units to the left.
    EXPECT_EQ(tickerX(), maskRight() - 30);
    // A new announcement starts again from the right edge, with one mover.
    MainCommand::getInstance().guildCommand->getAnnouncement(kOwnGuild, "L");
    announcement("0", "Feast tonight");
    EXPECT_EQ(tickerX(), maskRight());
    frames(4);
    // Four frames give 12 units. A second mover left over from the first announcement would make
    // it 24.
    EXPECT_EQ(tickerX(), maskRight() - 12);
    // The whole text passes, then comes back.
    int passed = 4;
    // The counter starts at the 4 frames already run. The exact comparison works because a restart
    // puts the text back on the mask edge itself, and the limit of 3000 keeps a ticker that never
    // returns from looping forever.
    while (tickerX() != maskRight() && passed < 3000) {
        frames(1);
        ++passed;
    }
    EXPECT_LT(passed, 3000) << "the text never came back";
}

TEST_F(GuildHomeTest, AnEmptyAnnouncementIsStillButTappableAndAFailedReadStopsTheTaps) {
    shownPage("Y", "");
    EXPECT_FALSE(page->isTickerRunning());
    // A good read of an empty text still shows the prefix, unlike the failed read further down,
    // which blanks the whole field.
    EXPECT_EQ(tickerText(), "Guild Announcement: ");
    frames(5);
    EXPECT_EQ(tickerX(), maskRight());
    tap(*part("annouceMentMovie"));
    ASSERT_EQ(open<UpdateAnnouncementWindow>().size(), 1u) << "an admin can still write one";
    WindowLayer::getInstance()->closeAllWindow();

    MainCommand::getInstance().guildCommand->getAnnouncement(kOwnGuild, "L");
    // The "1" code makes this a failed read, so the text that comes with it must not appear.
    announcement("1", "ignored");
    EXPECT_EQ(tickerText(), "");
    EXPECT_FALSE(page->isTickerRunning());
    tap(*part("annouceMentMovie"));
    EXPECT_TRUE(open<UpdateAnnouncementWindow>().empty()) << "no taps until a good read";
}

TEST_F(GuildHomeTest, TappingTheTickerAgainReplacesTheEditorWhichStartsWithTheAnnouncement) {
    shownPage("Y", "Rally at dusk");
    tap(*part("annouceMentMovie"));
    // Holding the first editor keeps it alive, so the later comparison cannot pass or fail because
    // a new window reuses its address.
    auto first = page->announcementEditor();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->announcementTxt->text(), "Rally at dusk");
    // The ticker is under the dim while the editor is up: close it, then tap again.
    first->close();
    tap(*part("annouceMentMovie"));
    EXPECT_NE(page->announcementEditor(), first);
    EXPECT_EQ(open<UpdateAnnouncementWindow>().size(), 1u);
}

TEST_F(GuildHomeTest, APostedAnnouncementIsFetchedAgainAndShownFromTheRightEdge) {
    shownPage("Y", "Rally at dusk");
    tap(*part("annouceMentMovie"));
    auto editor = page->announcementEditor();
    // The outer blanks are there to be trimmed: the payload checked below ends in "Feast at the
    // gate" without them.
    editor->announcementTxt->setText("  Feast at the gate  ");
    editor->onUpdateClick();
    EXPECT_TRUE(loadingShown());
    auto posts = sentTo("postAnnouncementData");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(payloadOf(*posts[0]), std::string(kOwnGuild) + "Feast at the gate");
    // Taken after the post but before its answer, so the one added request is caused by the
    // successful reply.
    const auto reads = sentTo("announcementData").size();
    answerLast("postAnnouncementData", reply("postAnnouncementData", "0"));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(tickerText(), "") << "emptied until the new one arrives";
    EXPECT_FALSE(page->isTickerRunning());
    ASSERT_EQ(sentTo("announcementData").size(), reads + 1);
    EXPECT_EQ(payloadOf(*sentTo("announcementData").back()), std::string(kOwnGuild) + "L");
    // The page shows the text it reads back, not the text it posted, so the ticker stays empty
    // until this reply arrives.
    announcement("0", "Feast at the gate");
    EXPECT_EQ(tickerText(), "Guild Announcement: Feast at the gate");
    EXPECT_EQ(tickerX(), maskRight());
}

TEST_F(GuildHomeTest, AFailedOrLostPostKeepsTheOldTextAndSaysSo) {
    struct Case {
        const char* what;
        bool lost;
        const char* code;
        std::string notice;
    };
    // Both failures must leave the old announcement running and differ just in the notice. The
    // code is unused in the "no reply" case, where an I/O error is delivered in place of a reply.
    const Case cases[] = {
        {"refused", false, "1", GuildHome::POST_FAILED},
        {"no reply", true, "",
         WindowText::get("alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER)},
    };
    for (const auto& c : cases) {
        shownPage("Y", "Rally at dusk");
        tap(*part("annouceMentMovie"));
        page->announcementEditor()->announcementTxt->setText("Feast");
        page->announcementEditor()->onUpdateClick();
        if (c.lost) {
            sentTo("postAnnouncementData").back()->reply(ReplyValue::ioError());
        } else {
            answerLast("postAnnouncementData", reply("postAnnouncementData", c.code));
        }
        ASSERT_EQ(notices().size(), 1u) << c.what;
        // The first 20 characters of the expected notice are searched for anywhere in the notice
        // shown.
        EXPECT_NE(notices()[0].find(c.notice.substr(0, 20)), std::string::npos)
            << c.what << ": " << notices()[0];
        EXPECT_EQ(tickerText(), "Guild Announcement: Rally at dusk") << c.what;
        EXPECT_TRUE(page->isTickerRunning()) << c.what;
        // Removes the notice as well, since the next case again expects exactly one.
        WindowLayer::getInstance()->closeAllWindow();
        board->removeChildren();
    }
}

TEST_F(GuildHomeTest, APostReplyThePageDidNotAskForIsLeftAlone) {
    shownPage("Y", "Rally at dusk");
    WindowLayer::getInstance()->openLoadingWindow();
    // The post is for the page's own guild but was sent through the command and not by the page's
    // editor. Even the refusal that follows must therefore raise no notice and must leave the
    // loading window, which belongs to someone else, open.
    MainCommand::getInstance().guildCommand->insertGuildAnnouncement(kOwnGuild, "from elsewhere");
    answerLast("postAnnouncementData", reply("postAnnouncementData", "1"));
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(loadingShown());
    EXPECT_TRUE(page->isTickerRunning());
}

TEST_F(GuildHomeTest, TheDescriptionEditorOfAnotherGuildsPageWritesThatGuildAndThePageReadsItAgain) {
    shownPage("Y", "Rally", kOtherGuild);
    tap(*part("updateInfoBtn"));
    auto editors = open<UpdateGuildInfoWindow>();
    ASSERT_EQ(editors.size(), 1u);
    editors[0]->newGuildNameTxt->setText("Cheap goods");
    editors[0]->onUpdateClick();
    auto updates = sentTo("updateGuildInfoRespondData");
    ASSERT_EQ(updates.size(), 1u);
    // The guild id fills the first 8 characters of the payload, ahead of the new description.
    EXPECT_EQ(payloadOf(*updates[0]).substr(0, 8), kOtherGuild) << "the page's guild, not the player's own";
    const auto reads = sentTo("guildPageInfoData").size();
    answerLast("updateGuildInfoRespondData", reply("updateGuildInfoRespondData", "0"));
    EXPECT_EQ(notices(), std::vector<std::string>{UpdateGuildInfoWindow::SUCCESS_NOTICE});
    // A successful update does not change the page by itself: the page asks for its record again,
    // and the new description appears with that reply.
    ASSERT_EQ(sentTo("guildPageInfoData").size(), reads + 1);
    EXPECT_EQ(payloadOf(*sentTo("guildPageInfoData").back()), kOtherGuild);
    pageInfo(kOtherGuild, "Night Market", "Cheap goods", "Y");
    EXPECT_EQ(page->descriptionText()->text(), "Cheap goods");
    EXPECT_EQ(notices(), std::vector<std::string>{UpdateGuildInfoWindow::SUCCESS_NOTICE})
        << "the re-read leaves the notice up";
}

TEST_F(GuildHomeTest, ARefusedUpdateOrAnUpdateOfAnotherGuildIsNotReadAgain) {
    shownPage("Y");
    // One baseline serves both halves of the test: neither the refused update nor the other
    // guild's successful one may add a page-info request.
    const auto reads = sentTo("guildPageInfoData").size();
    tap(*part("updateInfoBtn"));
    open<UpdateGuildInfoWindow>()[0]->onUpdateClick();
    answerLast("updateGuildInfoRespondData", reply("updateGuildInfoRespondData", "2"));
    EXPECT_EQ(notices(), std::vector<std::string>{UpdateGuildInfoWindow::FAILED_NOTICE});
    // Another guild's editor (another page, earlier) succeeds: this page has nothing to re-read.
    auto other = std::make_shared<UpdateGuildInfoWindow>(kOtherGuild);
    WindowLayer::getInstance()->openWindow(other);
    other->onUpdateClick();
    answerLast("updateGuildInfoRespondData", reply("updateGuildInfoRespondData", "0"));
    EXPECT_EQ(sentTo("guildPageInfoData").size(), reads);
}

TEST_F(GuildHomeTest, TheInWarButtonAppearsOnTheWarEventStaysAndOpensTheBoardWithACopyOfTheRecord) {
    shownPage("N");
    // The page hears this event from the store, and the button, hidden at creation, appears
    // without a new reply.
    store().raise(GuildHome::OPEN_IN_WAR_BOARD);
    auto button = part("inWarBtn");
    EXPECT_TRUE(button->visible());
    // The war ends: the page is read again, the button stays.
    pageInfo(kOwnGuild, "Wardens", "We hold the gate.");
    EXPECT_TRUE(button->visible());
    tap(*button);
    auto inWar = page->inWarBoard();
    ASSERT_TRUE(inWar);
    EXPECT_EQ(inWar->parent(), page.get());
    EXPECT_EQ(page->getChildIndex(inWar.get()), page->numChildren() - 1) << "above the page";
    // Sent from the war board itself, as its back button would do. The page answers by removing
    // the board, and the local pointer keeps it alive for the check of its parent.
    qor::DisplayEvent back(InWar::BACK_BUTTON_CLICK);
    inWar->dispatchEvent(back);
    EXPECT_EQ(inWar->parent(), nullptr);
    EXPECT_TRUE(button->visible());
}

TEST_F(GuildHomeTest, MembersHideTheArtUntilTheyLeaveAndTheNextTapMakesANewBoard) {
    shownPage("N");
    tap(*part("membersBtn"));
    // Kept so that the second board can be told apart from the first by address.
    auto first = page->memberBoard();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), page.get());
    EXPECT_EQ(page->getChildIndex(first.get()), page->numChildren() - 1) << "above the page";
    EXPECT_FALSE(page->content->visible());
    // The board is removed directly, with no call on the page, so the page must notice the removal
    // by itself to show its art again.
    first->removeFromParent();
    EXPECT_TRUE(page->content->visible());
    tap(*part("membersBtn"));
    EXPECT_NE(page->memberBoard(), first);
    EXPECT_EQ(childrenOf<MemberBoard>(), 1);
}

TEST_F(GuildHomeTest, WarHistoryAndSearchGoAboveOrOutOfThePage) {
    shownPage("N");
    tap(*part("warHistoryBtn"));
    EXPECT_EQ(childrenOf<WarHistory>(), 1);
    int searches = 0;
    // For search the page opens nothing that is checked here; it raises an event on itself, and
    // this listener counts it.
    auto sub = page->addEventListener(GuildHome::SEARCH_CLICK, [&](qor::Event&) { ++searches; });
    tap(*part("searchButton"));
    EXPECT_EQ(searches, 1);
}

TEST_F(GuildHomeTest, TheBackButtonLeavesByTheWayTheBoardWasOpened) {
    // Where the page ends up after the tap: off the stage but still inside the removed board,
    // taken off the board, or still on it.
    enum class After { BoardGone, PageDetached, PageStays };
    struct Case {
        const char* what;
        bool hubListensOnStore;  // opened from the leaderboard or a profile
        const char* guildName;
        After after;
        int bubbled;
    };
    // The tap first raises the event on the store. If a listener there removes the board, the page
    // stops, so nothing bubbles even though the player has a guild. Otherwise an empty guild name
    // makes the page detach itself, and a filled one makes it send the event up through the board,
    // once.
    const Case cases[] = {
        {"hub removes the board at the first raise", true, "The Wardens", After::BoardGone, 0},
        {"player in no guild: back to the list", false, "", After::PageDetached, 0},
        {"player in a guild: the hub hears it from the page", false, "The Wardens", After::PageStays, 1},
    };
    for (const auto& c : cases) {
        // Set before the tap because the page picks its way out by the player's guild name, not by
        // the guild it shows.
        store().homeData()->guildName = std::string(c.guildName);
        shownPage("N");
        int bubbled = 0;
        qor::SubscriptionBag subs;
        subs += board->addEventListener(GuildBoardEvents::HOME_BUTTON_CLICK, [&](qor::Event&) { ++bubbled; });
        if (c.hubListensOnStore) {
            // Removes the board while the page is still handling the tap, so the page has to check
            // that it is on the stage before going on.
            subs += store().subscribe(GuildBoardEvents::HOME_BUTTON_CLICK,
                                      [&](qor::Event&) { board->removeFromParent(); });
        }
        tap(*part("backButton"));
        switch (c.after) {
            case After::BoardGone:
                EXPECT_FALSE(page->onStage()) << c.what;
                EXPECT_EQ(page->parent(), board.get()) << c.what << ": the page goes with the board";
                break;
            case After::PageDetached:
                EXPECT_EQ(page->parent(), nullptr) << c.what;
                break;
            case After::PageStays:
                EXPECT_EQ(page->parent(), board.get()) << c.what;
                break;
        }
        EXPECT_EQ(bubbled, c.bubbled) << c.what;
        // Ends the store listener, which would otherwise remove the board in the next case too.
        subs.clear();
        // The first case leaves the board off the stage. It goes back to the bottom so that the
        // next page is shown and can be tapped.
        if (!board->parent()) stage->addChildAt(board, 0);
        board->removeChildren();
    }
}

TEST_F(GuildHomeTest, APageThatLeftStopsItsTickerAndHearsNoMoreReplies) {
    shownPage("Y", "Rally at dusk");
    tap(*part("annouceMentMovie"));
    page->announcementEditor()->announcementTxt->setText("Feast");
    // The post is left unanswered on purpose, so that the page leaves while it is still waiting
    // for the reply.
    page->announcementEditor()->onUpdateClick();
    const auto reads = sentTo("announcementData").size();
    board->removeChild(page);
    EXPECT_FALSE(page->isTickerRunning());
    EXPECT_FALSE(page->pageRecord());
    WindowLayer::getInstance()->closeAllWindow();
    // For a page still on the board this refusal would bring up the failure notice.
    answerLast("postAnnouncementData", reply("postAnnouncementData", "1"));
    MainCommand::getInstance().guildCommand->getGuildPageInfo(kOwnGuild);
    // The reply is for the page's own guild, so what keeps the page from taking it is that it has
    // left. The old description and the unchanged request count show that it did not react.
    pageInfo(kOwnGuild, "Renamed", "New words.", "Y");
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(sentTo("announcementData").size(), reads);
    EXPECT_EQ(page->descriptionText()->text(), "We hold the gate.");
    // The war event is tested as well, since it comes through the store directly and not as a
    // reply.
    store().raise(GuildHome::OPEN_IN_WAR_BOARD);
    EXPECT_FALSE(part("inWarBtn")->visible());
}

}  // namespace
