// The stand-in's profile of another player, read back through the client's parser: a guild member
// with worn items of several qualities, a player with no guild and empty slots, an unknown player
// and an unknown asker.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace {

using standin::GameRole;
using GameRoleProfileTest = WorldFixture;

std::string trimmed(const FieldMap& m, const char* name) { return standin::WireText::trimmed(m.textOr(name)); }

TEST_F(GameRoleProfileTest, AnswersFromTheWorldsCharacters) {
    GameRole role(*world);
    auto ask = [&](const std::string& asker, const std::string& target) {
        return wire("otherPlayerProfileData",
                    role.otherPlayerProfile(request("otherPlayerProfileData", asker, target)));
    };
    // A guild member wearing six items.
    const FieldMap elowen = ask("SG10000000005", "SG10000000001");
    EXPECT_EQ(trimmed(elowen, "respond"), "0");
    EXPECT_EQ(trimmed(elowen, "opponentID"), "SG10000000001");
    EXPECT_EQ(trimmed(elowen, "opponentName"), "Elowen");
    EXPECT_EQ(trimmed(elowen, "className"), "D");
    EXPECT_EQ(trimmed(elowen, "gender"), "F");
    EXPECT_EQ(trimmed(elowen, "realmGuildID"), "SG100120");
    EXPECT_EQ(trimmed(elowen, "guildName"), "Silver Oaks");
    EXPECT_EQ(trimmed(elowen, "elitePackIndicator"), "Y");
    EXPECT_EQ(trimmed(elowen, "helmTmpID"), "B3003");
    EXPECT_EQ(trimmed(elowen, "rightWeaponTmpID"), "J3003");
    EXPECT_EQ(trimmed(elowen, "gauntletsTmpID"), "0") << "an empty slot";
    EXPECT_EQ(trimmed(elowen, "percent_Mag_Def_Base").size(), 3u) << "percentages keep three digits";
    const long withAllies = std::stol(trimmed(elowen, "physicalAttackDerivedWithAllies"));
    EXPECT_GT(withAllies, std::stol(trimmed(elowen, "physicalAttackDerived"))) << "guild mates add their share";
    EXPECT_FALSE(trimmed(elowen, "goldHireValue").empty());

    // No guild: the guild number is 00000.
    const FieldMap thornwick = ask("SG10000000005", "SG10000000002");
    EXPECT_EQ(trimmed(thornwick, "realmGuildID").substr(3, 5), "00000");
    EXPECT_EQ(trimmed(thornwick, "helmTmpID"), "0");

    // An opponent of the battle page (no account signs in with it) wears templates of its own.
    const FieldMap orrin = ask("SG10000000005", "SG20000000002");
    EXPECT_EQ(trimmed(orrin, "respond"), "0");
    EXPECT_EQ(trimmed(orrin, "opponentName"), "Orrin");
    EXPECT_EQ(trimmed(orrin, "className"), "R");
    EXPECT_EQ(trimmed(orrin, "level"), "10");
    EXPECT_EQ(trimmed(orrin, "bodyAmourTmpID"), "A1001");
    EXPECT_EQ(trimmed(orrin, "rightWeaponTmpID"), "J1001");
    EXPECT_EQ(trimmed(orrin, "helmTmpID"), "0") << "an empty slot";

    // Nobody by that identity, a malformed one, or an asker the World does not know.
    EXPECT_EQ(trimmed(ask("SG10000000005", "SG19999999999"), "respond"), "1");
    EXPECT_EQ(trimmed(ask("SG10000000005", "X"), "respond"), "1");
    EXPECT_EQ(trimmed(ask("SG19999999999", "SG10000000001"), "respond"), "1");
}

}  // namespace
