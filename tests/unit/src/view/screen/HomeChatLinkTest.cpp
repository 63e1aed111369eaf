/*
 * Drives the home screen's chat link from both ends. Server replies go in as a code and an XML
 * payload on a channel's record in the store, and their effect is read from the waiting batch, the
 * chat panel, the since ids, the open windows and the log. Taps and typed lines go the other way
 * and are read back as recorded request strings. The home screen has to be shown before the panel
 * is touched, and the window layer is a single shared instance, so notices left open by one step
 * count in the next.
 */
#include "view/screen/HomeChatLink.h"

#include <vector>

#include "event/ObjectDataEvent.h"
#include "model/login/LoginData.h"
#include "model/social/MessageStatusData.h"
#include "platform/display/MouseEvent.h"
#include "unit/src/view/screen/HomeScreenFixture.h"
#include "view/chat/ToggleChatHistory.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/ChatInput.h"
#include "view/homeComp/ChatTab.h"
#include "view/screen/HomeHudLink.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"

using Texts = std::vector<std::string>;

class HomeChatLinkTest : public HomeScreenFixture {
protected:
    // The ids go in after the base set-up, which prepares the store. Joined they give "SG1" +
    // "0000000001" = "SG10000000001", the pID by which the profile test marks a line as the
    // player's own.
    void SetUp() override {
        HomeScreenFixture::SetUp();
        auto login = store().loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
    }
    // Dereferences the link's panel, which is empty once the home screen has left; a test that
    // goes on after leaveHome must keep its own pointer.
    ChatTab& panel() { return *home->chatLink().chatTab(); }
    HomeChatLink& link() { return home->chatLink(); }
    // The value is pasted into the attribute as it is, so callers escape it themselves. The
    // default pid differs from the signed-in player's; an empty one makes a line without a sender.
    static std::string msg(const std::string& value, const std::string& mid, const std::string& pid = "SG10000000003") {
        return "<msg value=\"" + value + "\" name=\"Vessa\" pID=\"" + pid + "\" date=\"1700000000\" mID=\"" + mid + "\"/>";
    }
    // A chat reply of a channel: its code and payload assigned to the record, which raises its event.
    void reply(std::shared_ptr<MessageStatusData> record, void (MainData::*set)(std::shared_ptr<MessageStatusData>),
               const std::string& code, const std::string& payload) {
        // Code and payload must be in place before the setter runs, because its listeners read
        // both while the event is being raised.
        record->setRespond(code);
        record->payloadField = payload;
        (store().*set)(record);
    }
    void world(const std::string& code, const std::string& payload) {
        reply(store().worldChatData(), &MainData::setWorldChatData, code, payload);
    }
    void party(const std::string& code, const std::string& payload) {
        reply(store().partyChatData(), &MainData::setPartyChatData, code, payload);
    }
    // Counts alert windows only: the cast gives null for other window types, which adds 0.
    int alerts() {
        int n = 0;
        for (const auto& w : WindowLayer::getInstance()->windows()) n += bool(std::dynamic_pointer_cast<AlertWindow>(w));
        return n;
    }
    // The lobby record is stored before the flag is raised, so whatever reacts to the flag finds
    // the party's ids. Raising the flag also moves the panel to the party channel.
    void enterLobby() {
        auto lobby = std::make_shared<FieldMap>();
        lobby->set("partyLeaderID", std::string("SG10000000005"));
        lobby->set("combatID", std::string("0000004711"));
        store().setLobbyData(lobby);
        home->setIsOnLobby(true);
    }
};

TEST_F(HomeChatLinkTest, AWorldReplyBecomesTheWaitingBatchAndItsLastIdTheSinceId) {
    showHome();
    struct Case {
        const char* name;
        std::string code, payload;
        Texts waiting;      // the batch left in newWorldChat
        std::string since;  // currentMID after the reply
        Texts small;        // the panel's two-line store
    };
    // The rows run in order on one home screen and build on each other. After a, b, c the two-line
    // store holds b and c; "it's ok" then pushes b out. The since id is that of the last line, 14,
    // not the highest, 15. The parser turns &amp;apos; into &apos;, which the link then turns into
    // an apostrophe.
    const Case cases[] = {
        {"ids in document order, the last one wins", "0",
         "<msgs>" + msg("a", "12") + msg("b", "15") + msg("c", "14") + "</msgs>", {"a", "b", "c"}, "14", {"b", "c"}},
        {"apostrophes come back, numeric references go", "0",
         "<msgs>" + msg("it&amp;apos;s &amp;#9733;ok", "20") + "</msgs>", {"it's ok"}, "20", {"c", "it's ok"}},
        {"no lines: the batch is emptied, nothing else", "0", "<msgs/>", {}, "20", {"c", "it's ok"}},
        {"not a document: nothing changes", "0", "<msgs><msg", {}, "20", {"c", "it's ok"}},
        {"a failed read: nothing changes", "3", "<msgs>" + msg("x", "99") + "</msgs>", {}, "20", {"c", "it's ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world(c.code, c.payload);
        // For the last two rows an empty batch is what the row before left behind, so the
        // unchanged since id and small store carry the check.
        Texts waiting;
        for (const auto& l : *store().newWorldChat()) waiting.push_back(l.textOr("content"));
        EXPECT_EQ(waiting, c.waiting);
        EXPECT_EQ(link().currentMID(), c.since);
        Texts small;
        for (const auto& l : panel().smallChatArray(ChatTab::WORLD_CHAT)) small.push_back(l.textOr("content"));
        EXPECT_EQ(small, c.small);
    }
    // With an empty pID the line is printed under [Update], and the name "Vessa" does not appear.
    world("0", "<msgs>" + msg("restart at noon", "30", "") + "</msgs>");
    EXPECT_EQ(panel().smallChatLines().back(), "[Update] restart at noon");
    EXPECT_EQ(store().newWorldChat()->front().textOr("timeEllapse"), "Just now");
}

TEST_F(HomeChatLinkTest, ChannelTapsAskOrRefuseAndOnlyAnAcceptedTapSelects) {
    struct Case {
        const char* name;
        std::string guild;
        bool lobby;
        const char* button;
        Texts asked;
        const char* alert;  // the notice, or null
        const char* selected;
    };
    // A refused tap sends nothing and leaves the world channel selected. In the accepted world and
    // guild taps the announcement is asked for twice, once by the tap and once by the selection
    // that follows it.
    const Case cases[] = {
        {"world: the selection asks for the announcement once more", "SG1001200", false, ChatTab::WORLD,
         {"getWorldChat:", "getWorldAnnoucement", "getWorldAnnoucement"}, nullptr,
         ChatTab::WORLD},
        {"guild without a guild", "SG1000000", false, ChatTab::GUILD, {}, "You are not in a guild yet.",
         ChatTab::WORLD},
        {"guild", "SG1001200", false, ChatTab::GUILD,
         {"getGuildChat:SG1001200:", "getGuildAnnouncement:SG1001200", "getGuildAnnouncement:SG1001200"}, nullptr,
         ChatTab::GUILD},
        {"party without a lobby", "SG1001200", false, ChatTab::PARTY, {}, HomeChatLink::NOT_IN_PARTY,
         ChatTab::WORLD},
        {"party in a lobby", "SG1001200", true, ChatTab::PARTY, {"getPartyChat:"}, nullptr, ChatTab::PARTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guildId = c.guild;
        showHome();
        setHome({});
        if (c.lobby) enterLobby();
        // Entering a lobby has already selected the party channel, so each case is put back on
        // world first. That selection sends requests itself, which is why the recorder is cleared
        // only afterwards.
        panel().setCurrentChatSelected(panel().worldChatBtn);
        chatRequests->calls.clear();
        // This window makes the count below meaningful: if the tap left it open, the result would
        // be 1 or 2 instead of 0 or 1.
        WindowLayer::getInstance()->openAlertWindow("an earlier notice");
        panel().buttonNamed(c.button)->dispatchEvent(qor::MouseEvent::CLICK, true);
        EXPECT_EQ(chatRequests->calls, c.asked);
        EXPECT_EQ(panel().selectedChannel(), c.selected);
        ASSERT_EQ(alerts(), c.alert ? 1 : 0) << "the tap closes the earlier windows";
        if (c.alert) {
            auto alert = std::dynamic_pointer_cast<AlertWindow>(WindowLayer::getInstance()->windows().back());
            EXPECT_EQ(alert->notice()->text(), c.alert);
        }
        leaveHome();
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(HomeChatLinkTest, ATypedLineGoesToTheSelectedChannel) {
    showHome();
    setHome({});
    // The lobby is what lets a party line be sent; outside one the channel is refused.
    enterLobby();
    const std::pair<const char*, std::string> cases[] = {
        {ChatTab::WORLD, "sendWorldChat:hello"},
        {ChatTab::GUILD, "sendGuildChat:SG1001200:hello"},
        {ChatTab::PARTY, "sendPartyChat:hello"},
    };
    for (const auto& [button, sent] : cases) {
        panel().setCurrentChatSelected(panel().buttonNamed(button));
        // Selecting a channel may ask for its announcement; clearing here leaves only what the
        // typed line sends.
        chatRequests->calls.clear();
        panel().chatInputText->setText("hello");
        panel().chatInputText->onSend();
        EXPECT_EQ(chatRequests->calls, (Texts{sent}));
    }
}

TEST_F(HomeChatLinkTest, TheFullHeightHidesTheHubAndOnlyAChangeOfHeightShowsItAgain) {
    showHome();
    auto hud = home->characterTab().panel();
    // False means the full height. The figure, background, head-up display and party tab all have
    // to go, since the panel then covers the hub.
    panel().setIsCollapse(false);
    EXPECT_FALSE(home->background->visible());
    EXPECT_FALSE(home->characterLayer->visible());
    EXPECT_FALSE(hud->visible());
    EXPECT_FALSE(home->partyTabLayer->visible());
    panel().setIsCollapse(true);
    EXPECT_TRUE(home->background->visible());
    EXPECT_TRUE(home->characterLayer->visible());
    EXPECT_TRUE(hud->visible());
    EXPECT_TRUE(home->partyTabLayer->visible());
    // A screen hid the figure; selecting a channel announces the small height again and must not
    // put the figure back over that screen.
    home->hideUnderLayer();
    panel().setCurrentChatSelected(panel().guildChatBtn);
    EXPECT_FALSE(home->characterLayer->visible());
}

TEST_F(HomeChatLinkTest, TappingASenderOpensTheOwnOrTheOtherProfile) {
    showHome();
    std::vector<std::string> opened;
    auto own = store().subscribe(HomeScreen::OPEN_PROFILE_SCREEN, [&](qor::Event&) { opened.push_back("own"); });
    auto other = store().subscribe(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        // Anything but a field map in the event is recorded as "?", so a wrong payload shows up in
        // the comparison instead of crashing the test.
        auto* d = dynamic_cast<ObjectDataEvent*>(&e);
        const auto* m = d ? d->dataAs<FieldMap>() : nullptr;
        opened.push_back(m ? m->textOr("realmPlayerID") : "?");
    });
    // The panel starts at full height; otherwise the last check, that it has collapsed, would hold
    // from the start.
    panel().setIsCollapse(false);
    world("0", "<msgs>" + msg("mine", "1", "SG10000000001") + msg("hers", "2") + "</msgs>");
    auto& history = *panel().worldChatHistory;
    ASSERT_EQ(history.rowCount(), 2u);
    history.nameHolder(0)->dispatchEvent(qor::MouseEvent::MOUSE_UP, true);
    history.nameHolder(1)->dispatchEvent(qor::MouseEvent::MOUSE_UP, true);
    EXPECT_EQ(opened, (Texts{"own", "SG10000000003"}));
    EXPECT_TRUE(panel().isCollapse()) << "the panel collapses before another player's profile opens";
}

TEST_F(HomeChatLinkTest, ADeadChatServerUnderThePollClosesNoWindowAndLogsOnce) {
    passGate();
    auto confirm = std::make_shared<ConfirmWindow>();
    WindowLayer::getInstance()->openWindow(confirm);
    logLines.clear();
    // Every world read of the next 30 s is lost.
    requests->holdReplies = true;
    // Six steps of 5 s. Each lets the poll send its read and then delivers an empty code, the sign
    // of a lost reply, with the payload left as it was.
    for (int t = 0; t < 30000; t += 5000) {
        loop.advance(5000);
        world("", store().worldChatData()->payloadField.value_or(""));
    }
    // One fewer than the six steps, so the test does not depend on where in its period the poll
    // starts.
    EXPECT_GE(requests->count("getWorldChat:"), 5);
    EXPECT_TRUE(confirm->stage()) << "the player's window stays open";
    int chatLines = 0;
    for (const auto& l : logLines) chatLines += l.find("world chat") != std::string::npos;
    EXPECT_EQ(chatLines, 1) << "one line for the whole run of failures";
    // One success ends the run of failures, so the next loss is logged again. The log is not
    // cleared in between: 1 line from the first run and 1 from the second make 2.
    world("0", "<msgs/>");
    world("", "");
    chatLines = 0;
    for (const auto& l : logLines) chatLines += l.find("world chat read failed") != std::string::npos;
    EXPECT_EQ(chatLines, 2) << "a new run after a success is logged again";
}

TEST_F(HomeChatLinkTest, APartyFailureShowsItsNoticeOncePerRunAndOnlyInALobby) {
    showHome();
    party("5", "");
    EXPECT_EQ(alerts(), 0) << "not in a lobby: nothing at all";
    enterLobby();
    party("5", "");
    party("5", "");
    EXPECT_EQ(alerts(), 1);
    // Closing the first notice lets the count of 1 at the end stand for a new one.
    WindowLayer::getInstance()->closeAllWindow();
    party("0", "<msgs>" + msg("go", "7") + "</msgs>");
    EXPECT_EQ(link().currentPartyMID(), "7");
    party("5", "");
    EXPECT_EQ(alerts(), 1) << "again after a success";
}

TEST_F(HomeChatLinkTest, TheLobbyAndThePollFollowThePanelsSelection) {
    passGate();
    // Requests made while passing the gate are dropped, so each count below is exactly one 5 s
    // poll of the selected channel.
    requests->calls.clear();
    loop.advance(5000);
    EXPECT_EQ(requests->count("getWorldChat:"), 1);
    enterLobby();
    EXPECT_EQ(panel().selectedChannel(), ChatTab::PARTY);
    loop.advance(5000);
    EXPECT_EQ(requests->count("getPartyChat:"), 1);
    panel().setCurrentChatSelected(panel().guildChatBtn);
    loop.advance(5000);
    EXPECT_EQ(requests->count("getGuildChat:SG1001200:"), 1);
    home->setIsOnLobby(false);
    EXPECT_EQ(panel().selectedChannel(), ChatTab::GUILD) << "leaving a lobby changes only a party selection";
    // The panel is put on party directly, without a tap, while the home screen is out of the
    // lobby. Setting the flag to false once more, though it is false already, still moves the
    // selection back to world.
    panel().setCurrentChatSelected(panel().partyChatBtn);
    home->setIsOnLobby(false);
    EXPECT_EQ(panel().selectedChannel(), ChatTab::WORLD);
}

TEST_F(HomeChatLinkTest, ShowHideRequestsANewSignInAndALeftHomeScreen) {
    store().setNewWorldChat(std::make_shared<FieldList>(1, FieldMap()));
    showHome();
    EXPECT_TRUE(store().newWorldChat()->empty()) << "a new home screen starts with nothing waiting";
    // The string comes after true on purpose: the tab is visible by then, so the row shows that
    // data which is not a bool hides it.
    for (const auto& [data, shown] : {std::pair<std::any, bool>{false, false}, {true, true}, {std::string("x"), false}}) {
        ObjectDataEvent state(HomeScreen::CHANGE_CHAT_TAB_STATE, false, false, data);
        store().raise(state);
        EXPECT_EQ(home->chatTabLayer->visible(), shown);
    }
    // Holding the panel keeps it alive past the home screen, so the test can see that it was
    // detached and that the late reply did not reach it.
    auto kept = home->chatLink().chatTab();
    leaveHome();
    EXPECT_FALSE(home->chatLink().chatTab());
    EXPECT_FALSE(kept->parent());
    // A reply that arrives after the home screen left reaches no view.
    world("0", "<msgs>" + msg("late", "50") + "</msgs>");
    EXPECT_TRUE(kept->smallChatArray(ChatTab::WORLD_CHAT).empty());
    EXPECT_EQ(home->chatLink().currentMID(), "");
}
