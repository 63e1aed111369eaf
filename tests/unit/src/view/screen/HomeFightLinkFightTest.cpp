// The home screen's roads into a monster fight: the combat context the fight screen sees when it is
// built and the layer it lands in, the refused combat hosts, the engage and party-information
// codes, the summary and status screens and the polling around a fight, the mines' one-shot fight,
// a build without the fight screen, and a home screen that leaves in the middle of a road.
#include "unit/src/view/screen/HomeFightLinkFixture.h"

// ---- roads into a fight ----

TEST_F(HomeFightLinkTest, EveryRoadSetsTheContextBeforeTheFightIsBuiltAndPutsItInItsLayer) {
    // One way into a fight. Each row prepares the store, triggers the road and names the context
    // expected at the moment the fight screen is constructed, not later.
    struct Case {
        const char* name;
        std::function<void(HomeFightLinkTest&)> go;
        // What the probe recorded while being built. A context set only after construction would
        // fail here even if the store ended up right.
        SeenContext seen;
        bool inBigScreenLayer;
        const D* gone;  // the screen the road takes off first, or null
    };
    const Case cases[] = {
        {"a member's start",
         [](HomeFightLinkTest& t) {
             // The lobby is joined first because the start takes the server from the lobby's
             // information record, which is filled in here before the event is raised.
             t.joinLobby("0000000777", "SG1000099");
             fightlink::store().getLobbyInfoData()->serverIp = "10.0.0.5:8080";
             t.probe(HomeScreen::lobbyToPartyScreenInfo)->raise(LobbyToPartyScreenEvents::START_PARTY);
         },
         {"http://10.0.0.5:8080", "0000000777", "SG1000099"}, false, &HomeScreen::lobbyToPartyScreenInfo},
        {"a resumed fight, status S",
         [](HomeFightLinkTest& t) {
             // The status has to be stored before the reply arrives, since the reply is routed by
             // it. S and G both lead to the fight.
             fightlink::store().homeData()->combatStatus = "S";
             t.partyInfoReply("0", "fight.example:9100", "0000000888", "SG1000077");
         },
         {"http://fight.example:9100", "0000000888", "SG1000077"}, false, nullptr},
        {"a resumed fight, status G",
         [](HomeFightLinkTest& t) {
             fightlink::store().homeData()->combatStatus = "G";
             t.partyInfoReply("0", "[::1]:9101", "0000000889", "SG1000042");
         },
         {"http://[::1]:9101", "0000000889", "SG1000042"}, false, nullptr},
        {"an engage reply",
         [](HomeFightLinkTest& t) {
             fightlink::store().combatID = "0000004711";  // as the engage request leaves it
             // A foreign leader is stored on purpose: the expected context has the player's own
             // id, so the row fails if the engage road leaves the old one in place.
             fightlink::store().partyLeaderId = "SG1000099";
             t.engageReply("0", "127.0.0.1:9001");
         },
         {"http://127.0.0.1:9001", "0000004711", OWN_ID}, true, nullptr},
        {"a monster in the mines",
         [](HomeFightLinkTest& t) {
             // The mines have to be opened first, as that is what arms the watch for a monster.
             t.openMines();
             t.monsterInTheMines("127.0.0.1:9002", "0000000555");
         },
         {"http://127.0.0.1:9002", "0000000555", OWN_ID}, false, &HomeScreen::mineScreenInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each road gets a new home screen. The probe's list is static and outlives it, so it is
        // cleared by hand before signing in.
        leaveHome();
        FightProbe::built.clear();
        signIn();
        c.go(*this);
        // Exactly one fight, and asserted rather than expected because the next lines read element
        // 0.
        ASSERT_EQ(FightProbe::built.size(), 1u);
        EXPECT_EQ(FightProbe::built[0].combatServerIp, c.seen.combatServerIp);
        EXPECT_EQ(FightProbe::built[0].combatID, c.seen.combatID);
        EXPECT_EQ(FightProbe::built[0].partyLeaderId, c.seen.partyLeaderId);
        auto fight = shown(HomeScreen::fightMonsterScreenInfo);
        ASSERT_TRUE(fight);
        EXPECT_EQ(fight->x(), 0);
        EXPECT_EQ(fight->y(), 0);
        // Only the engage road uses the big screen layer. The others add the fight as the last
        // child of the home screen, which draws it on top.
        if (c.inBigScreenLayer) {
            EXPECT_EQ(fight->parent(), home->bigScreenLayer.get());
        } else {
            EXPECT_EQ(home->children().back(), fight) << "directly on the home screen, above every layer";
        }
        if (c.gone) EXPECT_FALSE(shown(*c.gone));
        EXPECT_FALSE(home->isOnLobby());
        EXPECT_FALSE(home->polling().running());
        // The hub otherwise polls once a second, so a timer left running would show up as about 6
        // requests here.
        EXPECT_EQ(recoveryRequestsOver(6000), 0) << "no polling while the fight is open";
    }
}

TEST_F(HomeFightLinkTest, ACombatServerThatIsNotHostAndPortOpensNoFight) {
    // In order: a path and query after the host, a scheme already in front, a port above 65535, a
    // space with no port, and nothing at all.
    const char* const hosts[] = {"evil.example/steal?x=1", "http://10.0.0.5:80", "10.0.0.5:99999", "two words", ""};
    // A road takes the host as a parameter, so every road can be tried with the same list of
    // refused values.
    struct Road {
        const char* name;
        std::function<void(HomeFightLinkTest&, const std::string&)> go;
    };
    const Road roads[] = {
        {"member's start",
         [](HomeFightLinkTest& t, const std::string& host) {
             t.joinLobby();
             fightlink::store().getLobbyInfoData()->serverIp = host;
             t.probe(HomeScreen::lobbyToPartyScreenInfo)->raise(LobbyToPartyScreenEvents::START_PARTY);
             EXPECT_FALSE(t.shown(HomeScreen::lobbyToPartyScreenInfo)) << "the started lobby goes all the same";
         }},
        {"resume",
         [](HomeFightLinkTest& t, const std::string& host) {
             fightlink::store().homeData()->combatStatus = "G";
             t.partyInfoReply("0", host, "0000000888", "SG1000077");
         }},
        {"engage", [](HomeFightLinkTest& t, const std::string& host) { t.engageReply("0", host); }},
        {"mines",
         [](HomeFightLinkTest& t, const std::string& host) {
             // Opening the mines again for each host rearms the watch; without it the reply would
             // open no fight whatever its host, and the check would prove nothing.
             t.openMines();
             // The store's setter puts the scheme in front of whatever it is given.
             t.monsterInTheMines(host, "0000000555");
         }},
    };
    for (const Road& road : roads) {
        // Four roads with five hosts make 20 pairs; the one skipped below leaves 19.
        for (const char* host : hosts) {
            // The dig reply checks its own server before storing it with the scheme in front.
            if (std::string(road.name) == "mines" && std::string(host).rfind("http://", 0) == 0) continue;
            SCOPED_TRACE(std::string(road.name) + " with \"" + host + "\"");
            leaveHome();
            WindowLayer::getInstance()->closeAllWindow();
            FightProbe::built.clear();
            signIn();
            // Cleared after signing in, so that a "refused" line counted below can only come from
            // the road.
            logLines.clear();
            // A known context from an earlier fight. It is read back through the getter because
            // the store adds the scheme, so the text given here would not compare equal.
            store().setCombatServerIp("127.0.0.1:7000");
            store().combatID = "0000000001";
            const std::string before = store().combatServerIp();
            road.go(*this, host);
            EXPECT_TRUE(FightProbe::built.empty());
            EXPECT_FALSE(shown(HomeScreen::fightMonsterScreenInfo));
            EXPECT_EQ(lastAlert(), HomeFightLink::NO_COMBAT_SERVER);
            EXPECT_GE(logCount("refused"), 1);
            // In the mines the reply has already written its server to the store when the road
            // looks at it, so the earlier address is gone by then. The other roads check first and
            // write afterwards.
            if (std::string(road.name) != "mines") {
                EXPECT_EQ(store().combatServerIp(), before) << "the context is left as it was";
            }
            EXPECT_TRUE(home->polling().running()) << "no fight: the hub keeps polling";
        }
    }
}

TEST_F(HomeFightLinkTest, EngageCodesWithoutAFightCloseTheLoadingWindowWithANotice) {
    struct Case {
        const char* code;
        const char* notice;
    };
    // Codes 1 and 2 have notices of their own; a code with no meaning here, such as 7, shares the
    // general notice with the empty code.
    const Case cases[] = {
        {"1", HomeFightLink::ENGAGE_FAILED},
        {"2", HomeFightLink::NOT_PARTY_LEADER},
        {"7", "No fight this time."},
        {"", "No fight this time."},  // no reply at all
    };
    signIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        WindowLayer::getInstance()->closeAllWindow();
        // The loading window is what a player sees while the engage request runs; opening it by
        // hand makes its closing observable.
        WindowLayer::getInstance()->openLoadingWindow();
        // The address is a good one in every row, so the code alone decides that no fight opens.
        engageReply(c.code, "127.0.0.1:9001");
        EXPECT_FALSE(openWindow<LoadingWindow>());
        EXPECT_EQ(lastAlert(), c.notice);
        EXPECT_TRUE(FightProbe::built.empty());
    }
    // "L": the record logs the player out; the hand-off adds nothing of its own.
    int logouts = 0;
    auto sub = store().subscribe(HomeScreen::ON_LOGOUT, [&](qor::Event&) { ++logouts; });
    WindowLayer::getInstance()->closeAllWindow();
    WindowLayer::getInstance()->openLoadingWindow();
    engageReply("L", "127.0.0.1:9001");
    EXPECT_EQ(logouts, 1);
    // The windows were closed just before, so an empty text means that no notice was added.
    EXPECT_EQ(lastAlert(), "");
    EXPECT_FALSE(home->polling().running()) << "the forced logout stops the polling";
}

TEST_F(HomeFightLinkTest, PartyInformationCodesAndStatuses) {
    showHome();
    // This home data marks a fight as still going on, and the screen answers by asking for the
    // party information once, without any tap.
    setHome(tenItems(), "W", "M", "A", "N", "P");
    ASSERT_TRUE(home->isContinueCombat());
    EXPECT_EQ(requests->count("getPartyInformationData"), 1);

    WindowLayer::getInstance()->openLoadingWindow();
    // Code 5 comes with a usable address and ids, so it is the code that stops the road. The
    // loading window has to close here as well.
    partyInfoReply("5", "127.0.0.1:9001", "0000000888", "SG1000077");
    EXPECT_FALSE(openWindow<LoadingWindow>());
    EXPECT_EQ(lastAlert(), HomeFightLink::PARTY_INFO_FAILED);
    WindowLayer::getInstance()->closeAllWindow();

    // With status N a successful reply leads nowhere: no window, no lobby and no fight. The
    // windows were closed above so that the count can be 0.
    store().homeData()->combatStatus = "N";
    partyInfoReply("0", "127.0.0.1:9001", "0000000888", "SG1000077");
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_FALSE(shown(HomeScreen::lobbyToPartyScreenInfo));
    EXPECT_TRUE(FightProbe::built.empty());

    // "P": the lobby of the reply's party, with the ids the lobby polls with.
    store().setLobbyData(nullptr);
    // The lobby data was emptied just before, so the ids checked below can only have come from
    // this reply.
    store().homeData()->combatStatus = "P";
    partyInfoReply("0", "127.0.0.1:9001", "0000000888", "SG1000077");
    EXPECT_TRUE(shown(HomeScreen::lobbyToPartyScreenInfo));
    EXPECT_TRUE(home->isOnLobby());
    EXPECT_EQ(store().lobbyData()->textOr("combatID"), "0000000888");
    EXPECT_EQ(store().lobbyData()->textOr("partyLeaderID"), "SG1000077");

    int logouts = 0;
    auto sub = store().subscribe(HomeScreen::ON_LOGOUT, [&](qor::Event&) { ++logouts; });
    // Code H ends in the logout event as L does on the engage road, and the hand-off must not add
    // the party information notice to it.
    partyInfoReply("H", "", "", "");
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(lastAlert(), "") << "the forced logout has its own notice";
}

// ---- after the fight ----

TEST_F(HomeFightLinkTest, PollingStopsAtAFightAndRestartsOnceWhenItIsOver) {
    signIn();
    // The base rate for the whole test: one recovery request a second, so 3000 ms give 3. Two
    // timer sets running together would give 6.
    EXPECT_EQ(recoveryRequestsOver(3000), 3);

    // A fight with a summary: polling comes back when the status screen closes, and only then.
    engageReply("0", "127.0.0.1:9001");
    auto fight = shown(HomeScreen::fightMonsterScreenInfo);
    ASSERT_TRUE(fight);
    // Handing the store its own record back is enough, as the setter raises its event even when
    // the record is the same.
    store().setFightMonsterSummaryData(store().fightMonsterSummaryData());
    auto summary = shown(HomeScreen::summaryScreenInfo);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->parent(), home->bigScreenLayer.get());
    // The fight leaves while the summary is already up. That order tells the hub that the player
    // is not back yet, so polling stays off.
    fight->leave();
    EXPECT_FALSE(home->polling().running()) << "a summary follows: not yet";
    EXPECT_EQ(recoveryRequestsOver(3000), 0);
    // The status screen is asked for before the summary leaves, so there is no moment in between
    // with neither screen open.
    summary->raise(SummaryScreenEvents::OPEN_COMBAT_STATUS_SCREEN);
    summary->leave();
    auto status = shown(HomeScreen::combatStatusScreenInfo);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->parent(), home->bigScreenLayer.get());
    // The market opens beneath the status screen, which stays.
    status->raise(CombatStatusScreenEvents::MARKET_CLICK);
    EXPECT_TRUE(shown(HomeScreen::marketScreenInfo));
    EXPECT_TRUE(status->parent());
    EXPECT_FALSE(home->polling().running());
    // Taken just before the close, so the check below sees exactly the one home data request that
    // closing the status screen sends.
    const int homeData = requests->count("getHomeInfo");
    status->leave();
    EXPECT_EQ(requests->count("getHomeInfo"), homeData + 1);
    EXPECT_TRUE(home->polling().running());
    EXPECT_TRUE(home->characterLayer->visible());
    EXPECT_TRUE(home->chatTabLayer->visible());
    EXPECT_EQ(recoveryRequestsOver(3000), 3) << "one timer set";

    // A successful run: the fight leaves with no summary, and polling comes back at once. The
    // summary that a run during the summary delay still hands over adds no second set.
    engageReply("0", "127.0.0.1:9001");
    fight = shown(HomeScreen::fightMonsterScreenInfo);
    ASSERT_TRUE(fight);
    ASSERT_FALSE(home->polling().running());
    // No summary has arrived at this point, so the leaving fight itself brings the hub back and
    // clears the mark of an unfinished fight.
    fight->leave();
    EXPECT_TRUE(home->polling().running());
    EXPECT_FALSE(home->isContinueCombat());
    // The summary arrives late, with polling already on. Closing its status screen runs the same
    // return path a second time, which must not start a second timer set.
    store().setFightMonsterSummaryData(store().fightMonsterSummaryData());
    shown(HomeScreen::summaryScreenInfo)->raise(SummaryScreenEvents::OPEN_COMBAT_STATUS_SCREEN);
    shown(HomeScreen::combatStatusScreenInfo)->leave();
    EXPECT_EQ(recoveryRequestsOver(3000), 3) << "still one timer set";
}

TEST_F(HomeFightLinkTest, AMonsterInTheMinesOpensAFightOnlyOncePerOpeningOfTheMines) {
    signIn();
    openMines();
    // Opening the mines sets the watch and the first monster clears it, so the watch belongs to
    // one opening and not to the home screen's whole life.
    EXPECT_TRUE(home->fightLink().watchingMinesFight());
    monsterInTheMines("127.0.0.1:9002", "0000000555");
    EXPECT_EQ(FightProbe::built.size(), 1u);
    EXPECT_FALSE(home->fightLink().watchingMinesFight());
    shown(HomeScreen::fightMonsterScreenInfo)->leave();
    // A new combat id, 556, so the reply is not ignored for being a repeat; it opens nothing
    // because the watch is off.
    monsterInTheMines("127.0.0.1:9002", "0000000556");
    EXPECT_EQ(FightProbe::built.size(), 1u) << "the mines were not opened again";
    openMines();
    monsterInTheMines("127.0.0.1:9002", "0000000557");
    // Asserted, since the next line reads the second entry. Its id, 557, shows that the ignored
    // 556 was not kept and opened later.
    ASSERT_EQ(FightProbe::built.size(), 2u);
    EXPECT_EQ(FightProbe::built[1].combatID, "0000000557");
}

// ---- leaving mid-road ----

TEST_F(HomeFightLinkTest, AHomeScreenThatLeftMidRoadIsReachedByNothing) {
    // A road cut in two: the first half runs with the home screen in place, the second after it
    // has been destroyed. The second half acts on the store and on objects that outlive the
    // screen.
    struct Case {
        const char* name;
        std::function<void(HomeFightLinkTest&)> before;  // the road up to where the hub leaves
        std::function<void(HomeFightLinkTest&)> after;   // what still arrives
    };
    const Case cases[] = {
        {"password window open",
         [](HomeFightLinkTest& t) {
             FieldMap party;
             party.set("_monsterCombatID", std::string("0000000321"));
             t.raiseOnStore(MonsterListBoardRenderEvents::CREATE_PARTY, party);
         },
         [](HomeFightLinkTest& t) {
             // Leaving may already have closed the window, so it is confirmed only if it is still
             // there; the late reply is delivered in either case.
             if (auto w = t.openWindow<CreatePartyWindow>()) w->onConfirm();
             fightlink::store().setCreatePartyData(reply("0"));
         }},
        {"native prompt open",
         [](HomeFightLinkTest& t) {
             t.useNativeDialogs();
             t.raiseOnStore(PartyListRendererEvents::JOIN_PRIVATE_PARTY, partyRow("0000000777", "SG1000099"));
         },
         [](HomeFightLinkTest& t) {
             // The answer goes to a native dialog whose prompt was opened by a home screen that no
             // longer exists, followed by the join reply it would have led to.
             t.dialogs->answerText(0, NativeTextInputWindow::SUBMIT_ANSWER, {"ab"});
             fightlink::store().setJoinPartyData(reply("0"));
         }},
        {"lobby shown",
         [](HomeFightLinkTest& t) { t.joinLobby(); },
         [](HomeFightLinkTest& t) {
             fightlink::store().getLobbyInfoData()->serverIp = "10.0.0.5:8080";
             // Raised on the lobby screen held by the test, since it can no longer be looked up
             // through the home screen.
             t.lobbyLeft->raise(LobbyToPartyScreenEvents::START_PARTY);
             t.partyInfoReply("0", "127.0.0.1:9001", "0000000888", "SG1000077");
         }},
        {"fight open",
         [](HomeFightLinkTest& t) { t.engageReply("0", "127.0.0.1:9001"); },
         [](HomeFightLinkTest& t) {
             fightlink::store().setFightMonsterSummaryData(fightlink::store().fightMonsterSummaryData());
             t.engageReply("0", "127.0.0.1:9001");
             t.monsterInTheMines("127.0.0.1:9002", "0000000555");
         }},
        {"status screen open",
         [](HomeFightLinkTest& t) {
             fightlink::store().setFightMonsterSummaryData(fightlink::store().fightMonsterSummaryData());
             t.shown(HomeScreen::summaryScreenInfo)->raise(SummaryScreenEvents::OPEN_COMBAT_STATUS_SCREEN);
         },
         [](HomeFightLinkTest& t) { t.engageReply("1", ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveHome();
        WindowLayer::getInstance()->closeAllWindow();
        // The native prompt row installs a provider; removing it keeps later rows on the game's
        // own windows.
        qor::NativeDialogs::setProvider(nullptr);
        FightProbe::built.clear();
        signIn();
        // Arms the mines watch in every row, so that the monster arriving late in the fight row
        // would have something to set off if the watch outlived the hub.
        openMines();
        c.before(*this);
        // Looked up before leaving, while the lobby can still be found; only the lobby row uses
        // it.
        lobbyLeft = probe(HomeScreen::lobbyToPartyScreenInfo);
        leaveHome();
        // Gone for good: whatever still arrives finds only ended subscriptions.
        home.reset();
        // The baseline is taken after the screen is gone, so requests and windows caused by
        // leaving are not charged to what arrives later.
        const size_t calls = requests->calls.size();
        const size_t fights = FightProbe::built.size();
        const int windows = windowsOpen();
        c.after(*this);
        // Six seconds would be enough for several polls if a timer had survived.
        loop.advance(6000);
        EXPECT_EQ(requests->calls.size(), calls) << "no request from a hub that left";
        EXPECT_EQ(FightProbe::built.size(), fights) << "no fight opened for it";
        // At most, not equal: confirming the password window may close it and lower the count.
        EXPECT_LE(windowsOpen(), windows) << "no window opened for it";
        lobbyLeft.reset();
    }
}

TEST_F(HomeFightLinkTest, WithoutAFightScreenInThisBuildARoadLogsOneLineAndTheHubGoesOn) {
    signIn();
    // The home screen registers its feature screens when it is built; take the fight screen away
    // afterwards to stand for a build that lacks it.
    ClassRegistry<BaseScreen>::instance().remove(HomeScreen::fightMonsterScreenInfo.className);
    // Cleared after the registry change, so the class name is counted only in lines written by the
    // roads below.
    logLines.clear();
    engageReply("0", "127.0.0.1:9001");
    EXPECT_EQ(logCount(HomeScreen::fightMonsterScreenInfo.className), 1);
    // A second road after the first failed shows that the missing screen did not leave the hub
    // stuck. It adds one line of its own, which brings the count to 2.
    openMines();
    monsterInTheMines("127.0.0.1:9002", "0000000555");
    EXPECT_EQ(logCount(HomeScreen::fightMonsterScreenInfo.className), 2);
    EXPECT_FALSE(home->screenIn(HomeScreen::fightMonsterScreenInfo));
    // Polling stops only for a fight that really opened. It goes on here at its usual rate, 2
    // requests in 2000 ms.
    EXPECT_TRUE(home->polling().running());
    EXPECT_EQ(recoveryRequestsOver(2000), 2);
}
