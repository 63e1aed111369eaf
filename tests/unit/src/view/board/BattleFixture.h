// BattleFixture: a signed-in home screen (own id "SG1000042", a Warrior unless a test says
// otherwise) with the shipped battle art, a start-up document holding the alert texts the battle
// hand-offs read, and a recording BattleRequests in place of the command registry; helpers fill
// the battle records as a reply would and raise their notifications.
#pragma once
#include <string>
#include <vector>

#include "unit/src/view/screen/HomeScreenFixture.h"

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/BattlePageData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/SpecialDruidAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "model/login/LoginData.h"
#include "platform/display/MouseEvent.h"
#include "view/board/BattleRequests.h"
#include "view/window/AlertWindow.h"
#include "view/window/ConfirmWindow.h"

namespace battle {

// Lets battle tests run on the home screen without sending commands: requests are recorded as
// strings, and replies are played by filling a store record and raising its notification. SetUp
// signs the player in, loads the alert texts and swaps in the recorder, and TearDown puts the
// earlier requests object back. A test then taps a part with tap, reads battleRequests->calls for
// what was asked, calls reply for the answer, and looks at alerts or window for the outcome.
inline constexpr const char* OWN_ID = "SG1000042";
inline constexpr const char* FOE = "SG2000000009";

// Every request by name and arguments ("attack:SG2...", "special:SG2...:B").
class RecordingBattleRequests : public BattleRequests {
public:
    // In the order the requests were made, so comparing the whole list also catches repeats and
    // extra requests.
    std::vector<std::string> calls;
    void getBattlePageData() override { calls.push_back("page"); }
    void attackOtherPlayer(const std::string& id) override { calls.push_back("attack:" + id); }
    void castOtherPlayer(const std::string& id) override { calls.push_back("cast:" + id); }
    void stealOtherPlayer(const std::string& id) override { calls.push_back("steal:" + id); }
    void specialAttackOtherPlayer(const std::string& id, const std::string& letter) override {
        calls.push_back("special:" + id + ":" + letter);
    }
    // Unlike the other attacks, this one names no target, so the record has no id.
    void specialDruidAttackPlayer() override { calls.push_back("druid"); }
    // The brackets make blanks at either end of the name, or an empty name, visible in a failed
    // comparison.
    void searchAllyByName(const std::string& name) override { calls.push_back("search:[" + name + "]"); }
    void reviveOpponentInWar(const std::string& id) override { calls.push_back("revive:" + id); }
    void getMessageList() override { calls.push_back("messageList"); }
    void getProfileAndInventory() override { calls.push_back("profileAndInventory"); }
    void getHomeInfo() override { calls.push_back("homeInfo"); }
};

// Dispatches on the object directly, without a hit test, so covered or hidden parts can be tapped
// too. On null the ASSERT ends only this helper, not the calling test.
inline void tap(const std::shared_ptr<qor::DisplayObject>& obj, const char* type = qor::MouseEvent::CLICK) {
    ASSERT_TRUE(obj);
    qor::MouseEvent e(type, true, 0, 0, 0, 0);
    obj->dispatchEvent(e);
}

// A battle page row as the reply holds it (fixed widths, blanks kept).
inline FieldMap pageRow(const std::string& id, const std::string& name, const std::string& level,
                        const std::string& classType, const std::string& pro = "N") {
    FieldMap row;
    row.set("realmPlayerID", id);
    // Pads the name to 30 characters: a name of 4 gets 26 blanks, one of 30 or more is left as it
    // is. The comparison must come before the subtraction, which is unsigned and would wrap to a
    // huge count.
    row.set("pCharName", name + std::string(name.size() < 30 ? 30 - name.size() : 0, ' '));
    row.set("level", level);
    row.set("classType", classType);
    row.set("proPackInd", pro);
    row.set("helmTempID", std::string("AB123"));
    row.set("bodyArmourTempID", std::string("CD456"));
    return row;
}

}  // namespace battle

class BattleFixture : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        // Replaces the base fixture's choice of art, so the home screen's files are listed again
        // beside the battle ones.
        ShippedArt::use({"foundation.xml", "chat.xml", "lists.xml", "windows.xml", "home.xml", "hud.xml", "nav.xml", "inventory.xml",
                         "merchant.xml", "battle.xml"});
        auto doc = std::make_shared<pugi::xml_document>();
        doc->load_string(
            "<data><dbfile>home_test.db</dbfile><gameNumberInfo><weaponTotalNumber>10</weaponTotalNumber>"
            "</gameNumberInfo><gameDescription><window><alertWindow>"
            "<connectionTimeout>Lost connection.</connectionTimeout>"
            "<playerNotFound>Nobody by that name.</playerNotFound>"
            "<druidSpecial><respond1>Too tired to heal.</respond1></druidSpecial>"
            "<reviveOpponent><respond2>No crystal left.</respond2></reviveOpponent>"
            "</alertWindow></window></gameDescription></data>");
        // Holds texts for only some reply codes, respond1 for the druid special and respond2 for a
        // revival, so a test of another code has to supply its own text.
        store().setInit(doc);
        auto login = store().loginData();
        // The two parts joined, "SG1" and "000042", make up OWN_ID; change them together.
        login->realmId = "SG1";
        login->pCharId = "000042";
        battleRequests = std::make_shared<battle::RecordingBattleRequests>();
        // use returns the object it replaces. It is kept because the setting is shared, and later
        // tests would otherwise record into this one.
        previous = BattleRequests::use(battleRequests);
    }
    void TearDown() override {
        // Put back before the base fixture takes down the rest.
        BattleRequests::use(previous);
        HomeScreenFixture::TearDown();
    }

    // Alert texts open now, bottom first.
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            // Alerts that have no notice field are skipped, so the list can be shorter than the
            // number of alerts open.
            if (auto a = std::dynamic_pointer_cast<AlertWindow>(w); a && a->notice()) out.push_back(a->notice()->text());
        }
        return out;
    }
    template <typename W>
    std::shared_ptr<W> window() const {
        // Returns the first match in the layer's order, which is the lowest one when several are
        // open, and null when there is none.
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto found = std::dynamic_pointer_cast<W>(w)) return found;
        }
        return nullptr;
    }

    // Fills an action record as its reply would and raises its notification.
    template <typename R>
    void reply(const std::string& respond, const char* notification,
               std::function<void(R&)> more = nullptr) {
        // The store's own record is reset in place, so fields from an earlier reply cannot leak
        // into this one.
        auto record = recordFor<R>();
        *record = R();
        record->setRespond(respond);
        // Runs after the code is set and before the notification, so a test can fill in further
        // fields, or change the code, in time for the listeners. Left out, it is an empty function
        // and is skipped.
        if (more) more(*record);
        store().raise(notification);
    }
    template <typename R>
    std::shared_ptr<R> recordFor() {
        // if constexpr is needed because the branches return different pointer types, and a plain
        // if would have to compile them all for every R. The final branch serves the druid record;
        // any other unlisted type fails to compile there, as the pointer does not convert.
        if constexpr (std::is_same_v<R, AttackPlayerData>) return store().attackPlayerData();
        else if constexpr (std::is_same_v<R, CastPlayerData>) return store().castPlayerData();
        else if constexpr (std::is_same_v<R, StealPlayerData>) return store().stealPlayerData();
        else if constexpr (std::is_same_v<R, SpecialAttackPlayerData>) return store().specialAttackPlayerData();
        else return store().specialDruidAttackPlayerData();
    }

    // The same object that BattleRequests hands out during the test, kept with its full type so
    // that calls can be read.
    std::shared_ptr<battle::RecordingBattleRequests> battleRequests;
    std::shared_ptr<BattleRequests> previous;
};
