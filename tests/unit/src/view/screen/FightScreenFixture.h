// FightScreenFixture: the monster fight screen with its shipped art on the manual clock. Its combat
// calls go through a real FightMonsterCommand whose frames reach a recording transport (answered by
// the test, or never); its profile, hunt-board and home calls are recorded. Status documents are
// written by small helpers. The signed-in player is SG10000000001, with an empty bag loaded.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/fightMonster/FightMonsterCommand.h"
#include "model/ForcedLogoutNotice.h"
#include "model/combat/GetCombatStatusData.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/view/characterInfo/CombatCardsFixture.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/fightMonster/FightMonsterRequests.h"
#include "view/screen/FightMonsterScreen.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"

class FightScreenFixture : public CombatCardsFixture {
protected:
    // Equals the realm id followed by the character id that SetUp() signs in with, SG1 and
    // 0000000001. Fighters and messages with this id are therefore the player's own.
    static constexpr const char* kMe = "SG10000000001";

    // One request as the transport saw it. It is open until answer() marks it answered or the
    // command stops it.
    struct Sent {
        std::string address;
        HTTPRequest::Callback reply;
        // Shared with the stop function given to the command, which must still reach the flag
        // after the vector of requests has grown and moved its elements.
        std::shared_ptr<bool> stopped = std::make_shared<bool>(false);
        bool answered = false;
    };

    // Combat calls to the test's command; the other calls recorded.
    struct Requests : FightMonsterRequests {
        // Not owned. SetUp() points it at the fixture's command, which has to live for as long as
        // a screen may call through it.
        FightMonsterCommand* command = nullptr;
        std::vector<std::string> calls;
        void getCombatStatus() override { command->getCombatStatus(); }
        void stopCombatStatus() override { command->stopCombatStatus(); }
        bool statusPending() const override { return command->statusPending(); }
        void physicAttack() override { command->physicAttack(); }
        void magicAttack() override { command->magicAttack(); }
        void specialAttack() override { command->specialAttack(); }
        void useItem(const std::string& id) override { command->useItem(id); }
        void runAway() override { command->runAway(); }
        void getProfileAndInventory() override { calls.push_back("getProfileAndInventory"); }
        void openHuntSelectionBoard() override { calls.push_back("openHuntSelectionBoard"); }
        void getHomeInfo() override { calls.push_back("getHomeInfo"); }
        // Counts over the whole test and over all its screens, so a test that opens a second
        // screen has to reckon with the calls of the first.
        int count(const std::string& call) const {
            int n = 0;
            for (const auto& c : calls) n += c == call;
            return n;
        }
    };

    void SetUp() override {
        CombatCardsFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "hud.xml", "lists.xml", "combatCards.xml", "fight.xml"});
        auto login = store().loginData();
        login->realmId = std::string("SG1");
        login->pCharId = std::string("0000000001");
        login->hashKey = std::string("KEY9");
        store().setCombatServerIp("combat.test:9000");
        store().partyLeaderId = std::string(kMe);
        store().combatID = std::string("C000000042");
        // The hub has loaded the bag before a fight opens (empty until a test fills it).
        store().profileAndInventoryData()->numItems = FieldList{};
        // Empty handlers keep a forced logout from reaching anything real. They are global, so
        // TearDown() puts the defaults back.
        ForcedLogoutNotice::setHandlers({[] {}, [](const std::string&) {}});
        command = std::make_unique<FightMonsterCommand>();
        // Replaces the network: the address and callback are kept, the body is dropped and nothing
        // is answered until a test does so. The function returned is what the command calls to
        // stop the request.
        command->setPost([this](const std::string& address, const std::string&, HTTPRequest::Callback cb) {
            sent.push_back({address, std::move(cb)});
            // Copied out of the vector before the lambda captures it, since a reference to the
            // element would dangle after the next push_back.
            std::shared_ptr<bool> stopped = sent.back().stopped;
            return [stopped] { *stopped = true; };
        });
        requests->command = command.get();
        stage->addChild(WindowLayer::getInstance());
    }
    void TearDown() override {
        // The order matters. A screen still on the stage stops its poll through the command as it
        // leaves, so the command is destroyed after the screen has gone and the clock has run out
        // the remaining timers.
        stage->removeChildren();
        screen.reset();
        clock.advance(60000);
        command.reset();
        ForcedLogoutNotice::resetHandlers();
        CombatCardsFixture::TearDown();
    }

    std::shared_ptr<FightMonsterScreen> show() {
        // Replaces the fixture's pointer but does not take an earlier screen off the stage; the
        // caller removes that first. Each new screen sends a status of its own.
        screen = std::make_shared<FightMonsterScreen>(requests);
        stage->addChild(screen);
        return screen;
    }

    // The requests sent to a link ("/combat/status.php"), and those of them still unanswered.
    std::vector<size_t> sentTo(const std::string& link, bool openOnly = false) const {
        std::vector<size_t> out;
        for (size_t i = 0; i < sent.size(); ++i) {
            const auto& s = sent[i];
            // Matches the end of the address, so the server part does not matter. The length is
            // compared first because the subtraction is unsigned and would wrap for a shorter
            // address.
            const bool match = s.address.size() >= link.size() &&
                               s.address.compare(s.address.size() - link.size(), link.size(), link) == 0;
            if (match && (!openOnly || (!s.answered && !*s.stopped))) out.push_back(i);
        }
        return out;
    }
    size_t statusCount() const { return sentTo("/combat/status.php").size(); }
    size_t openStatus() const { return sentTo("/combat/status.php", true).size(); }

    // Answers the last request sent to the link with the reply code and document (or a transport
    // failure for code "IO").
    void answer(const std::string& link, const std::string& code, const std::string& doc = "") {
        // An unmet assertion leaves this helper and not the calling test, which goes on with its
        // next line.
        auto open = sentTo(link, true);
        ASSERT_FALSE(open.empty()) << "nothing open at " << link;
        Sent& s = sent[open.back()];
        // Marked before the callback runs, because handling a status sends the next one at once
        // and the old request must not count as open by then.
        s.answered = true;
        // Copied for the same reason: the callback may append to the request list, which can move
        // its elements while the stored callback is still running.
        auto reply = s.reply;
        if (code == "IO")
            reply(ReplyValue::ioError());
        else
            reply(ReplyValue::reply("301W553F1000000" + code + doc));
    }
    // Takes the document first and the code second, the reverse of answer(), since most calls
    // differ in the document.
    void status(const std::string& doc, const std::string& code = "0") { answer("/combat/status.php", code, doc); }

    // A status document: root status and time left, the monster, fighters and messages.
    static std::string fighter(const std::string& id, const std::string& name = "Ayla", const std::string& hp = "250") {
        // The level has a leading zero on purpose, so that a test can see it read as the number
        // 12.
        return "<player pID=\"" + id + "\" name=\"" + name + "\" lvl=\"012\" class=\"W\" sex=\"M\" maxHp=\"500\" hp=\"" +
               hp + "\" maxEn=\"400\" en=\"100\"/>";
    }
    // The attributes go in as they are, so the caller escapes any markup in them.
    static std::string msg(const std::string& attributes) { return "<msg " + attributes + "/>"; }
    // The count attribute follows the number of messages. The default monster has spaces around
    // its id and a leading zero in its level, which the panel test relies on.
    static std::string doc(const std::string& rootStatus, const std::string& players, const std::vector<std::string>& msgs = {},
                           const std::string& monster = R"(<monster dID=" M0042 " lvl="07" maxHp="1000" hp="250"/>)",
                           const std::string& summary = "") {
        std::string list;
        for (const auto& m : msgs) list += m;
        return "<combat status=\"" + rootStatus + "\" timeLeft=\"65\"><stats>" + monster + players +
               "</stats><msgList count=\"" + std::to_string(msgs.size()) + "\">" + list + "</msgList>" + summary +
               "</combat>";
    }
    // A running fight, root status "1", with the signed-in player as the one fighter.
    static std::string solo(const std::vector<std::string>& msgs = {}) { return doc("1", fighter(kMe), msgs); }

    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            // Windows of other kinds and alerts without a notice are passed over, so an empty
            // result does not mean that no window is open.
            if (auto a = std::dynamic_pointer_cast<AlertWindow>(w); a && a->notice()) out.push_back(a->notice()->text());
        }
        return out;
    }
    // Gives the first confirmation in the layer, or null when there is none; callers that use the
    // result directly rely on the press having opened it.
    std::shared_ptr<ConfirmWindow> openConfirm() const {
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto c = std::dynamic_pointer_cast<ConfirmWindow>(w)) return c;
        }
        return nullptr;
    }
    // Taps the clip whatever frame it is on, which lets a test press a disabled button.
    void press(FightButtons::Button b) {
        auto clip = screen->buttons().clip(b);
        ASSERT_TRUE(clip);
        tap(*clip);
    }
    int frameOf(FightButtons::Button b) { return screen->buttons().clip(b)->currentFrame(); }

    // Declared first and so destroyed last, after the command and the screen that are timed by it.
    ManualMainLoop clock;
    std::unique_ptr<FightMonsterCommand> command;
    std::vector<Sent> sent;
    // Shared with each screen that show() makes, so the recorded calls can still be read after a
    // screen has gone.
    std::shared_ptr<Requests> requests = std::make_shared<Requests>();
    std::shared_ptr<FightMonsterScreen> screen;
};
