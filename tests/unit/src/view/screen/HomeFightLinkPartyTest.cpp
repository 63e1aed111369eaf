// The home screen's party roads: the password and pick-axe prompts of the create and join roads and
// what they send, the create and join replies, the lobby and its flag with the chat channel, and
// the lobby endings (the leader's start, a resumed lobby ending before its fight).
#include "platform/sound/SoundSystem.h"
#include "view/homeComp/ChatTab.h"
#include "unit/src/view/screen/HomeFightLinkFixture.h"

// ---- prompts and what they send ----

TEST_F(HomeFightLinkTest, CreateAndJoinAskForTheRightPromptsAndSendThePaddedPassword) {
    enum class Road { Create, JoinPublic, JoinPrivate };
    // The hint is compared in the native password prompt alone, so in-game rows leave it empty.
    // The sent text is looked up among the recorded requests.
    struct Case {
        const char* name;
        Road road;
        bool native;
        bool pickAxe;
        std::optional<std::string> typed;  // none: no password prompt expected
        bool pickAxeAsked;
        const char* hint;
        const char* sent;
        bool loading;
    };
    // The password field is four characters wide: "ab" goes out as "ab" plus two blanks, "secret"
    // is cut to "secr", and an empty entry becomes four blanks, which is also what a public join
    // sends.
    const Case cases[] = {
        {"create in the window, two characters", Road::Create, false, false, "ab", false, "", "createParty:[ab  ]", true},
        {"create with the pick axe asks no confirmation", Road::Create, false, true, "wxyz", false, "",
         "createParty:[wxyz]", true},
        {"create natively, blank: a public party", Road::Create, true, false, "", false,
         HomeFightLink::CREATE_PASSWORD_HINT, "createParty:[    ]", true},
        {"create natively, longer than the field: cut", Road::Create, true, false, "secret", false,
         HomeFightLink::CREATE_PASSWORD_HINT, "createParty:[secr]", true},
        {"public join: four blanks, no loading window", Road::JoinPublic, false, false, std::nullopt, false, "",
         "joinParty:[    ]", false},
        {"public join with the pick axe: confirmed first", Road::JoinPublic, true, true, std::nullopt, true, "",
         "joinParty:[    ]", false},
        {"private join in the window", Road::JoinPrivate, false, false, "k", false, "", "joinParty:[k   ]", true},
        {"private join with the pick axe: confirmation, then password", Road::JoinPrivate, true, true, "7a", true,
         HomeFightLink::JOIN_PASSWORD_HINT, "joinParty:[7a  ]", true},
        {"private join with the pick axe, in-game windows", Road::JoinPrivate, false, true, "qq", true, "",
         "joinParty:[qq  ]", true},
    };
    // The audio device opens on a helper thread that logs when it is done; let it finish first.
    qor::SoundSystem::main().silent();
    std::vector<std::string> logged;
    // The sink refers to the local vector, so the last line of the test hands logging back before
    // that vector is destroyed.
    auto previousSink = qor::Log::setSink([&](qor::LogLevel, std::string_view line) { logged.emplace_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveHome();
        // The window layer is a singleton. Without this, the loading window left by the "secret"
        // row would still be open in the public join row, which expects none.
        WindowLayer::getInstance()->closeAllWindow();
        qor::NativeDialogs::setProvider(nullptr);
        dialogs.reset();
        // A native row gets a provider of its own, so the count and the indexes of its shown
        // dialogs start from zero.
        if (c.native) useNativeDialogs();
        signIn();
        // The store outlives a row, so the flag is written in both directions; otherwise a true
        // from one row would bring up the question in the next.
        store().isUsingPickAxe = c.pickAxe;
        auto row = partyRow("0000000777", "SG1000099");
        if (c.road == Road::Create) {
            // A create starts from a monster, not from a party row: the map carries the monster's
            // combat id, which is expected further down as the lobby's combatID next to the
            // player's own id as leader.
            FieldMap party;
            party.set("_monsterCombatID", std::string("0000000321"));
            raiseOnStore(MonsterListBoardRenderEvents::CREATE_PARTY, party);
        } else {
            raiseOnStore(c.road == Road::JoinPublic ? PartyListRendererEvents::JOIN_PUBLIC_PARTY
                                                    : PartyListRendererEvents::JOIN_PRIVATE_PARTY,
                         row);
        }
        // The pick-axe question, when asked, comes before anything is sent.
        if (c.pickAxeAsked) {
            EXPECT_EQ(requests->count("joinParty"), 0);
            if (c.native) {
                // Exactly one dialog at this point also proves that a private join holds its
                // password prompt back until the question is answered.
                ASSERT_EQ(dialogs->shown.size(), 1u);
                EXPECT_EQ(dialogs->shown[0].alert.message, "Pick axe in hand, go on?");
                // The second argument is the button: 0 goes on here, while the cancelling test
                // dismisses the same question with 1.
                dialogs->answerAlert(0, 0);
            } else {
                auto confirm = openWindow<ConfirmWindow>();
                ASSERT_TRUE(confirm);
                EXPECT_EQ(confirm->notice()->text(), "Pick axe in hand, go on?");
                confirm->onConfirm();
            }
        } else {
            EXPECT_FALSE(openWindow<ConfirmWindow>());
        }
        // An absent value and an empty one differ: nullopt means no prompt may come, while ""
        // means the prompt comes and is submitted blank.
        if (c.typed) {
            EXPECT_EQ(requests->count("createParty") + requests->count("joinParty"), 0) << "nothing before the password";
            if (c.native) {
                // The prompt is the last dialog shown: number 1 after a pick-axe question, number
                // 0 on a create, which asks no question.
                const auto& prompt = dialogs->shown.back().textInput;
                EXPECT_EQ(prompt.title, HomeFightLink::PASSWORD_TITLE);
                ASSERT_EQ(prompt.fields.size(), 1u);
                EXPECT_EQ(prompt.fields[0].name, "password");
                EXPECT_TRUE(prompt.fields[0].password);
                EXPECT_EQ(prompt.fields[0].prompt, c.hint);
                dialogs->answerText(dialogs->shown.size() - 1, NativeTextInputWindow::SUBMIT_ANSWER, {*c.typed});
            } else {
                auto window = openWindow<CreatePartyWindow>();
                ASSERT_TRUE(window);
                window->password()->setText(*c.typed);
                window->onConfirm();
            }
        }
        // Adding both roads catches a request sent twice as well as one sent on the wrong road.
        EXPECT_EQ(requests->count("createParty") + requests->count("joinParty"), 1);
        // The brackets in the recorded call make the trailing blanks part of the match, so a
        // missing pad character fails here.
        EXPECT_EQ(requests->count(c.sent), 1) << requests->calls.back();
        EXPECT_EQ(bool(openWindow<LoadingWindow>()), c.loading);
        if (c.road == Road::Create) {
            EXPECT_EQ(store().lobbyData()->textOr("combatID"), "0000000321");
            EXPECT_EQ(store().lobbyData()->textOr("partyLeaderID"), OWN_ID);
        } else {
            // This compares pointers, so a copy of the row with equal fields would fail.
            EXPECT_EQ(store().lobbyData(), row) << "a join keeps the tapped row itself";
        }
        // An empty password is left out because find("") matches at position 0 of any line. The
        // search is by substring over the lines of earlier rows too, so for the row that types "k"
        // no collected line may contain that letter.
        if (c.typed && !c.typed->empty()) {
            for (const auto& line : logged) EXPECT_EQ(line.find(*c.typed), std::string::npos) << line;
        }
    }
    qor::Log::setSink(std::move(previousSink));
}

TEST_F(HomeFightLinkTest, ACancelledPromptOrRefusedPickAxeSendsNothing) {
    struct Case {
        const char* name;
        bool native;
        const char* event;
        std::function<void(HomeFightLinkTest&)> cancel;
    };
    // The native create row hands over "ab" with answer 0 instead of SUBMIT_ANSWER, so typed text
    // alone must not lead to a request.
    const Case cases[] = {
        {"create window cancelled", false, MonsterListBoardRenderEvents::CREATE_PARTY,
         [](HomeFightLinkTest& t) { t.openWindow<CreatePartyWindow>()->onCancel(); }},
        {"native create prompt cancelled", true, MonsterListBoardRenderEvents::CREATE_PARTY,
         [](HomeFightLinkTest& t) { t.dialogs->answerText(0, 0, {"ab"}); }},
        {"pick axe refused before a public join", false, PartyListRendererEvents::JOIN_PUBLIC_PARTY,
         [](HomeFightLinkTest& t) { t.openWindow<ConfirmWindow>()->onClosePopUpHandler(); }},
        {"native pick-axe question dismissed", true, PartyListRendererEvents::JOIN_PRIVATE_PARTY,
         [](HomeFightLinkTest& t) { t.dialogs->answerAlert(0, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveHome();
        WindowLayer::getInstance()->closeAllWindow();
        qor::NativeDialogs::setProvider(nullptr);
        if (c.native) useNativeDialogs();
        signIn();
        // The pick axe is on in all rows, so the join rows stop at the question; the create rows
        // go straight to their password prompt.
        store().isUsingPickAxe = true;
        // Wrapping one side in std::string compares the text; two plain char pointers would
        // compare addresses.
        if (std::string(c.event) == MonsterListBoardRenderEvents::CREATE_PARTY) {
            FieldMap party;
            party.set("_monsterCombatID", std::string("0000000321"));
            raiseOnStore(c.event, party);
        } else {
            raiseOnStore(c.event, partyRow("0000000777", "SG1000099"));
        }
        // The callbacks use the window or dialog without a null check, so the prompt must already
        // be up when the raise above returns.
        c.cancel(*this);
        EXPECT_EQ(requests->count("createParty") + requests->count("joinParty"), 0);
        EXPECT_EQ(windowsOpen(), 0);
        EXPECT_TRUE(store().lobbyData()) << "only the lobby data changed";
    }
}

// ---- replies and the lobby ----

TEST_F(HomeFightLinkTest, CreateAndJoinRepliesShowOneLobbyOrTheirNotice) {
    signIn();
    struct Case {
        bool create;
        const char* code;
        bool lobby;
        const char* notice;
    };
    // Only "0" opens a lobby. A create turns other codes, a blank one included, into one notice; a
    // join has texts for "3" and "4" and stays silent on "9".
    const Case cases[] = {
        {true, "0", true, ""},   {true, "3", false, "Create party failed"}, {true, " ", false, "Create party failed"},
        {false, "0", true, ""},  {false, "3", false, "This party is full."}, {false, "4", false, "Wrong password."},
        {false, "9", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.create ? "create " : "join ") + c.code);
        // All rows share one hub, so the lobby of a "0" row has to go first or the next failing
        // code would seem to have opened one. The check after it shows that removal also clears
        // the flag.
        home->removeScreen(HomeScreen::lobbyToPartyScreenInfo);
        ASSERT_FALSE(home->isOnLobby());
        WindowLayer::getInstance()->openLoadingWindow();
        auto before = probe(HomeScreen::lobbyToPartyScreenInfo);
        if (c.create) store().setCreatePartyData(reply(c.code));
        else store().setJoinPartyData(reply(c.code));
        EXPECT_FALSE(openWindow<LoadingWindow>()) << "every reply closes the windows";
        // lastAlert gives an empty string when no alert is open, so the rows with an empty notice
        // also prove that none was raised.
        EXPECT_EQ(lastAlert(), c.notice);
        EXPECT_EQ(bool(shown(HomeScreen::lobbyToPartyScreenInfo)), c.lobby);
        EXPECT_EQ(home->isOnLobby(), c.lobby);
        WindowLayer::getInstance()->closeAllWindow();
    }
    // A second "0" replaces the lobby: one lobby, a new one, in the small-screen layer at the origin.
    store().setJoinPartyData(reply("0"));
    // Holding the first lobby keeps it alive after the replacement, so its missing parent can
    // still be read.
    auto first = shown(HomeScreen::lobbyToPartyScreenInfo);
    store().setCreatePartyData(reply("0"));
    auto second = shown(HomeScreen::lobbyToPartyScreenInfo);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(second->parent(), home->smallScreenLayer.get());
    EXPECT_EQ(second->x(), 0);
    EXPECT_EQ(second->y(), 0);
    int lobbies = 0;
    // The comparison with a std::string checks the text of the name, and its result adds 0 or 1.
    // Other children of the layer are not counted.
    for (const auto& child : home->smallScreenLayer->children()) lobbies += child->kindName() == std::string("RoadProbe");
    EXPECT_EQ(lobbies, 1);
    EXPECT_TRUE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), ChatTab::PARTY);
}

TEST_F(HomeFightLinkTest, TheLobbyFlagFollowsTheLobbyAndPicksTheChatChannelThePollAsksFor) {
    signIn();
    loop.advance(HomePolling::CHAT_DELAY_MS);
    EXPECT_EQ(requests->count("getPartyChat:"), 0);
    joinLobby();
    EXPECT_EQ(home->currentChatSelected(), ChatTab::PARTY);
    // The world count is taken once the lobby is up, so the checks below measure only what the
    // next chat delays add.
    const int world = requests->count("getWorldChat:");
    loop.advance(HomePolling::CHAT_DELAY_MS);
    EXPECT_EQ(requests->count("getPartyChat:"), 1) << "the party channel is the one polled in a lobby";
    EXPECT_EQ(requests->count("getWorldChat:"), world);
    // Whoever takes the lobby off (here the lobby itself, as on "D" or an accepted abandon).
    probe(HomeScreen::lobbyToPartyScreenInfo)->leave();
    // The flag and the channel are read before the clock moves, so they have to change with the
    // removal itself and not at the next poll.
    EXPECT_FALSE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), ChatTab::WORLD);
    loop.advance(HomePolling::CHAT_DELAY_MS);
    EXPECT_EQ(requests->count("getWorldChat:"), world + 1);
    EXPECT_EQ(requests->count("getPartyChat:"), 1);
}

// ---- lobby endings and the resume flag ----

TEST_F(HomeFightLinkTest, LobbiesGoOnTheLeadersStartAndAResumedOneEndingWithoutAFightStopsResuming) {
    // The creator's lobby also goes when the creator's fight starts.
    signIn();
    store().setCreatePartyData(reply("0"));
    auto lobby = shown(HomeScreen::lobbyToPartyScreenInfo);
    ASSERT_TRUE(lobby);
    // The engage reply built by the fixture carries a code and a host but no combat id, so the id
    // has to be in the store beforehand.
    store().combatID = "0000000321";
    engageReply("0", "127.0.0.1:9001");
    auto fight = shown(HomeScreen::fightMonsterScreenInfo);
    ASSERT_TRUE(fight);
    lobby->raise(LobbyToPartyScreenEvents::START_PARTY_LEADER);
    EXPECT_FALSE(lobby->parent());
    EXPECT_FALSE(home->isOnLobby());
    EXPECT_EQ(home->currentChatSelected(), ChatTab::WORLD);
    EXPECT_TRUE(fight->parent()) << "the leader's fight stays";
    // The leader's start takes off the lobby and must not build a second fight, since the engage
    // reply has already opened one.
    EXPECT_EQ(FightProbe::built.size(), 1u);

    struct Case {
        const char* name;
        bool fightFirst;  // the leader's engage opened the fight before the lobby went
        bool stillResuming;
    };
    for (const Case& c : {Case{"abandoned", false, false}, Case{"the leader's fight started", true, true}}) {
        SCOPED_TRACE(c.name);
        leaveHome();
        requests = std::make_shared<RecordingHomeRequests>();
        showHome();
        // Ending in "P", this home data makes the party information reply below open a lobby
        // rather than a fight.
        setHome(tenItems(), "W", "M", "A", "N", "P");
        partyInfoReply("0", "127.0.0.1:9001", "0000000888", OWN_ID);
        auto resumed = shown(HomeScreen::lobbyToPartyScreenInfo);
        ASSERT_TRUE(resumed);
        ASSERT_TRUE(home->isContinueCombat());
        // The hub may have asked for its home data while it was being shown, so the later check
        // uses the difference.
        const int homeRequests = requests->count("getHomeInfo");
        if (c.fightFirst) {
            // The order decides the outcome: with the fight open before the lobby goes, resuming
            // continues; a lobby that goes with no fight open ends it.
            engageReply("0", "127.0.0.1:9001");
            resumed->raise(LobbyToPartyScreenEvents::START_PARTY_LEADER);
        } else {
            resumed->leave();
        }
        EXPECT_FALSE(resumed->parent());
        EXPECT_FALSE(home->isOnLobby());
        EXPECT_EQ(home->isContinueCombat(), c.stillResuming);
        // No longer resuming: the hub asks for its home data again, so the figure is drawn.
        EXPECT_EQ(requests->count("getHomeInfo") - homeRequests, c.stillResuming ? 0 : 1);
        if (c.fightFirst) {
            // The fight leaving is what ends resuming in this case.
            shown(HomeScreen::fightMonsterScreenInfo)->leave();
            EXPECT_FALSE(home->isContinueCombat()) << "until the fight screen leaves";
        }
    }
}
