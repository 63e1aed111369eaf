// The arena fight end to end: the headless client signs in against the stand-in servers, the
// combat context is put in the model store as the arena lobby leaves it (the combat server, the
// fight's id and its leader), and the arena fight screen is built by its class name and added to
// the home screen at the origin. A small combat server of this test, on loopback, answers the
// status polls with an arena fight of four fighters and the attacks with their blows; the player
// picks an opponent, aims a physical attack with the power bar, and the fight ends on a status
// whose status is "0". The picture arena-fight.png shows the fight under way.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/combat/CombatStatusPayload.h"
#include "e2e/home/HubJourneyFixture.h"
#include "engine/utils/ClassRegistry.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "standin/WireLayout.h"
#include "view/characterInfo/CharacterInfo.h"
#include "view/combatArena/ArenaFightLog.h"
#include "view/combatArena/ArenaPowerBar.h"
#include "view/screen/CombatArenaScreen.h"

namespace {

constexpr const char* kFight = "A000000031";
constexpr const char* kLeader = "SG10000000011";

// A combat server of this test: every reply is the status document of the arena fight as it stands.
class ArenaCombatServer {
  public:
    struct Seen {
        std::string path, body;
    };

    ArenaCombatServer() {
        auto answer = [this](const httplib::Request& req, httplib::Response& res) {
            std::string payload;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                seen_.push_back({req.path, req.body});
                payload = documentFor(req.path);
            }
            // A combat server takes a moment per round; the client polls back to back.
            std::this_thread::sleep_for(
                std::chrono::milliseconds(req.path == "/combat/status.php" ? 120 : 40));
            standin::ReplyFields fields;
            fields.set("respond", "0").set("payLoad", payload);
            res.set_content(standin::WireLayout::fromLists("3,8,4,1,1000",
                                                           "commandId,timeStamp,messLength,respond,payLoad")
                                .build(fields, req.body.substr(0, 3)),
                            "text/plain");
        };
        server_.Post(R"(/combat/.*)", answer);
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~ArenaCombatServer() {
        server_.stop();
        thread_.join();
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    void finish() { finished_ = true; }
    std::vector<Seen> seen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }
    int count(const std::string& path) {
        int n = 0;
        for (const auto& s : seen()) n += s.path == path;
        return n;
    }

  private:
    static std::string player(const std::string& id, const std::string& name, const char* cls,
                              const char* sex, int hp, int en) {
        return "<player pID=\"" + id + "\" name=\"" + name + "\" lvl=\"14\" class=\"" + cls + "\" sex=\"" +
               sex + "\" maxHp=\"900\" hp=\"" + std::to_string(hp) + "\" maxEn=\"300\" en=\"" +
               std::to_string(en) + "\"/>";
    }
    std::string stats() const {
        const int round = rounds_;
        return "<stats>" + player("SG10000000005", "Brannoc", "W", "M", 900 - 40 * round, 260) +
               player(kLeader, "Sylvra", "D", "F", 820 - 25 * round, 180) +
               player("SG10000000012", "Korvash", "R", "M", 610, 90) +
               player("SG10000000013", "Ithria", "W", "F", 400 - 10 * round, 240) + "</stats>";
    }
    static std::string messages(const std::vector<std::pair<const char*, std::string>>& list) {
        std::string out = "<msgList count=\"" + std::to_string(list.size()) + "\">";
        for (const auto& [attributes, value] : list) {
            out += "<msg " + std::string(attributes) + " value=\"" + value + "\"/>";
        }
        return out + "</msgList>";
    }
    std::string documentFor(const std::string& path) {
        const std::string left = std::to_string(std::max(0, 178 - rounds_));
        if (path == "/combat/physic_attack.php") {
            ++rounds_;
            return "<combat status=\"1\" timeLeft=\"" + left + "\">" + stats() + messages({}) + "</combat>";
        }
        if (finished_) {
            const std::string specials = CombatStatusPayload::SPECIALS_ATTRIBUTE;
            return "<combat status=\"0\" timeLeft=\"0\">" + stats() +
                   messages({{"type=\"9\"", "The arena closes: time is up."},
                             {"type=\"4\" pID=\"SG10000000005\" xp=\"320\" gold=\"150\" lvlUp=\"0\"",
                              "Brannoc earns 320 experience and 150 gold."}}) +
                   "<summary><char pID=\"SG10000000005\" name=\"Brannoc\" dI=\"410\" dS=\"160\" att=\"4\" "
                   "cast=\"0\" " + specials + "=\"1\"/><char pID=\"SG10000000011\" name=\"Sylvra\" dI=\"160\" "
                   "dS=\"300\" att=\"1\" cast=\"3\" " + specials + "=\"0\"/></summary></combat>";
        }
        ++polls_;
        std::vector<std::pair<const char*, std::string>> list;
        if (polls_ == 1) {
            list = {
                {"type=\"3\"", "The arena fight begins. Four fighters enter the sand."},
                {"type=\"2\" src=\"P\" hit=\"1\" sty=\"MAG\"", "Sylvra casts Thorn Lash on Brannoc for 40."},
                {"type=\"2\" src=\"M\" hit=\"1\"", "Korvash strikes Ithria from the shadows for 55."}};
        } else if (polls_ == 2) {
            list = {{"type=\"5\" success=\"1\"", "Brannoc drinks a healing draught."},
                    {"type=\"9\"", "Ithria is badly wounded!"}};
        } else if (rounds_ > 0 && !blowLogged_) {
            blowLogged_ = true;
            list = {{"type=\"2\" src=\"P\" hit=\"1\" sty=\"PHY\"",
                     "Brannoc strikes Sylvra with full force for 150."}};
        }
        return "<combat status=\"1\" timeLeft=\"" + left + "\">" + stats() + messages(list) + "</combat>";
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Seen> seen_;
    std::atomic<bool> finished_{false};
    int polls_ = 0;
    int rounds_ = 0;
    bool blowLogged_ = false;
};

}  // namespace

class ArenaFightHarnessE2E : public HubJourneyFixture {
  protected:
    ArenaFightHarnessE2E() : HubJourneyFixture("e2e-screens/arena-harness") {}

    // A press and release on the middle of a display object, through the stage's pointer path.
    void tapOn(const qor::DisplayObject& object) {
        const auto box = object.getBounds(&ui->stage());
        ui->stage().pointerDown(box.x + box.width / 2, box.y + box.height / 2);
        ui->stage().pointerUp(box.x + box.width / 2, box.y + box.height / 2);
    }

    ArenaCombatServer combat;
};

TEST_F(ArenaFightHarnessE2E, ArenaFightAgainstALoopbackCombatServerEndsOnAFinishedStatus) {
    ASSERT_TRUE(signIn("warrior@qorvandel.test"));
    auto home = shell->homeScreen;
    ASSERT_TRUE(home);

    // What the arena lobby leaves in the store when its arena starts.
    store().setCombatServerIp(combat.host());
    store().combatID = std::string(kFight);
    store().partyLeaderId = std::string(kLeader);

    auto created = ClassRegistry<BaseScreen>::instance().create(CombatArenaScreen::CLASS_NAME);
    auto screen = std::dynamic_pointer_cast<CombatArenaScreen>(created);
    ASSERT_TRUE(screen);
    screen->setPosition(0, 0);
    home->addChild(screen);

    ASSERT_TRUE(ui->waitFor([&] { return !screen->isWaiting() && screen->otherCharacterArray().size() == 3; },
                            10000));
    ASSERT_TRUE(ui->waitFor([&] { return screen->log().lines().size() >= 5; }, 10000));
    EXPECT_EQ(screen->myCharacterInfo()->characterName(), "Brannoc");
    const auto& foes = screen->otherCharacterArray();
    EXPECT_EQ(foes[0]->pId, kLeader);

    // Pick the first opponent, start the runner and strike as it crosses the bar.
    tapOn(*foes[0]);
    EXPECT_EQ(screen->target(), kLeader);
    tapOn(*screen->buttons().clip(FightButtons::Button::Attack));
    ASSERT_TRUE(screen->powerBar().isMoving());
    ASSERT_TRUE(ui->waitFor([&] { return screen->powerBar().place() > 40; }, 3000));
    tapOn(*screen->buttons().clip(FightButtons::Button::Attack));
    ASSERT_TRUE(ui->waitFor([&] { return combat.count("/combat/physic_attack.php") == 1; }, 5000));
    std::string attack;
    for (const auto& s : combat.seen()) {
        if (s.path == "/combat/physic_attack.php") attack = s.body;
    }
    EXPECT_EQ(attack.substr(0, 3), "308");
    EXPECT_NE(attack.find(std::string(kLeader) + kFight + kLeader), std::string::npos) << attack;
    ASSERT_TRUE(ui->waitFor([&] { return screen->log().lines().size() >= 6; }, 10000));
    ASSERT_TRUE(ui->waitFor([&] { return screen->buttons().ready(FightButtons::Button::Attack); }, 5000));
    ui->settle(700);
    ui->screenshot("arena-fight.png");

    // The fight ends on the server's word: the summary goes over after the delay and the screen goes.
    combat.finish();
    ASSERT_TRUE(ui->waitFor([&] { return !screen->isOnCombat(); }, 10000));
    EXPECT_EQ(store().fightMonsterSummaryData()->textOr("xpReward"), "320");
    EXPECT_TRUE(ui->waitForEvent(store(), MainData::UPDATE_FIGHT_MONSTER_SUMMARY_DATA, 5000));
    EXPECT_FALSE(screen->parent());
    const int polls = combat.count("/combat/status.php");
    ui->settle(800);
    EXPECT_EQ(combat.count("/combat/status.php"), polls) << "no poll after the fight has ended";
}
