// The stand-in's hunt: which monsters a character may hunt, the offered fights, the details reply
// as the client cuts it, the engage codes, the seed file's checks and the drawn pictures.
#include <SDL.h>
#include <SDL_image.h>

#include "WorldFixture.h"
#include "standin/DownloadRole.h"
#include "standin/GameRole.h"
#include "standin/MonsterTable.h"
#include "standin/WireText.h"

using standin::GameRole;
using standin::MonsterTable;

namespace {

std::string trimmed(const FieldMap& m, const char* name) {
    return standin::WireText::trimmed(m.textOr(name));
}

// Width and height of decoded picture bytes (0 x 0 when they do not decode).
std::pair<int, int> decodedSize(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if (!s) return {0, 0};
    const std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

}  // namespace

using GameRoleHuntTest = WorldFixture;

TEST_F(GameRoleHuntTest, TheListHoldsTheMonstersUpToFiveLevelsAboveWithStableOffers) {
    GameRole role(*world);
    struct Case {
        const char* player;
        int level;
        size_t monsters;
    };
    // Seeded levels 14, 6 and 3; monsters at levels 1 3 5 7 9 11 13 15 18 22 27 35.
    for (const Case& c :
         {Case{"SG10000000001", 14, 9}, Case{"SG10000000002", 6, 6}, Case{"SG10000000006", 3, 4}}) {
        SCOPED_TRACE(c.player);
        const FieldMap m = wire("huntMonsterData", role.huntList(request("huntMonsterData", c.player)));
        EXPECT_EQ(trimmed(m, "respond"), "0");
        const FieldList* rows = m.list("monsterNumber");
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), c.monsters);
        std::set<std::string> combatIds;
        for (const FieldMap& row : *rows) {
            const auto monster = world->monsters().find(row.textOr("MonsterTemplateId"));
            ASSERT_TRUE(monster) << row.textOr("MonsterTemplateId");
            EXPECT_LE(monster->level, c.level + MonsterTable::LIST_LEVELS_ABOVE);
            EXPECT_EQ(row.textOr("combatId").size(), 10u);
            combatIds.insert(row.textOr("combatId"));
        }
        EXPECT_EQ(combatIds.size(), c.monsters) << "one fight id per monster";
        // Asking again offers the same fights.
        const FieldMap again = wire("huntMonsterData", role.huntList(request("huntMonsterData", c.player)));
        EXPECT_EQ(again.list("monsterNumber")->front().textOr("combatId"), rows->front().textOr("combatId"));
    }
    EXPECT_EQ(role.huntList(request("huntMonsterData", "SG19999999999")).text["respond"], "1");
}

TEST_F(GameRoleHuntTest, DetailsReadBackThroughTheClientParser) {
    GameRole role(*world);
    const FieldMap m =
        wire("monsterInfoData", role.monsterInfo(request("monsterInfoData", "SG10000000001", "MO007")));
    EXPECT_EQ(trimmed(m, "respond"), "0");
    EXPECT_EQ(trimmed(m, "monsterTmpID"), "MO007");
    EXPECT_EQ(trimmed(m, "monsterName"), "Stone Troll");
    EXPECT_EQ(m.textOr("level"), "013");
    EXPECT_EQ(trimmed(m, "permanentHP"), "7800");
    EXPECT_EQ(trimmed(m, "maxGold"), "200");
    // An unknown template carries no id, so no row takes it for its own.
    const auto unknown = role.monsterInfo(request("monsterInfoData", "SG10000000001", "ZZ999"));
    EXPECT_EQ(unknown.text.at("respond"), "1");
    EXPECT_EQ(unknown.text.count("monsterTmpID"), 0u);
}

TEST_F(GameRoleHuntTest, EngageCodes) {
    GameRole role(*world);
    const std::string player = "SG10000000001";  // level 14, energy 34
    std::map<std::string, std::string> offer;    // template id to combat id
    auto list = role.huntList(request("huntMonsterData", player));
    for (const auto& row : list.groups["monsterNumber"])
        offer[row.at("MonsterTemplateId")] = row.at("combatId");
    auto engage = [&](const std::string& who, const std::string& combatId) {
        return role.engageMonster(request("engageMonsterData", who, combatId), "127.0.0.1:4711");
    };
    // A fight at most 3 levels above: engaged on the named combat server, once.
    const auto ok = engage(player, offer["MO007"]);
    EXPECT_EQ(ok.text.at("respond"), "0");
    EXPECT_EQ(ok.text.at("serverIP"), "127.0.0.1:4711");
    const auto fight = world->monsters().fight(offer["MO007"]);
    ASSERT_TRUE(fight);
    EXPECT_EQ(fight->playerId, player);
    EXPECT_EQ(fight->monsterId, "MO007");
    EXPECT_EQ(engage(player, offer["MO007"]).text.at("respond"), "3") << "an offer is engaged once";
    // Listed but too high (18 > 14 + 3).
    EXPECT_EQ(engage(player, offer["MO009"]).text.at("respond"), "1");
    // Another player's offer, a made-up id, a dead character.
    EXPECT_EQ(engage("SG10000000002", offer["MO001"]).text.at("respond"), "3");
    EXPECT_EQ(engage(player, "0000000000").text.at("respond"), "3");
    EXPECT_EQ(engage("SG10000000008", offer["MO001"]).text.at("respond"), "3");
    // Not enough energy: the rule of the table.
    MonsterTable& table = world->monsters();
    const auto offers = table.huntList("SG10000000004", 9);
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(table.engage("SG10000000004", offers.front().second.combatId, 9, 0),
              MonsterTable::Engaged::NotEnoughEnergy);
    EXPECT_EQ(table.engage("SG10000000004", offers.front().second.combatId, 9, 2), MonsterTable::Engaged::Ok);
}

TEST_F(GameRoleHuntTest, TheSeedFileIsChecked) {
    const std::string good =
        R"({"id": "MX001", "name": "N", "level": 2, "hp": 10, "xp": [1, 2], "gold": [1, 2], "energy": 1)";
    struct Case {
        std::string json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"monsters": [)" + good + "}, " + good + "}]}", "appears twice"},
        {R"({"monsters": [{"id": "MX1", "name": "N", "level": 2, "hp": 10, "xp": [1, 2], "gold": [1, 2], "energy": 1}]})",
         "5 characters"},
        {R"({"monsters": [)" + good + R"(, "colour": "red"}]})", "#RRGGBB"},
        {R"({"monsters": [)" + good + R"(, "shape": "cube"}]})", "unknown shape"},
        {R"({"monsters": [{"id": "MX001", "name": "N", "level": 0, "hp": 10, "xp": [1, 2], "gold": [1, 2], "energy": 1}]})",
         "level"},
        {R"({"monsters": [{"id": "MX001"}]})", ""},
        {"not json", ""},
    };
    for (const Case& c : cases) {
        MonsterTable table;
        std::string reason;
        EXPECT_FALSE(table.loadText(c.json, reason)) << c.json;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_EQ(world->monsters().all().size(), 12u);
}

TEST_F(GameRoleHuntTest, MonsterPicturesAreJpegsThatDifferPerMonster) {
    standin::DownloadRole role(*world);
    const auto a = role.monsterPicture("/monster/MO001/image2.jpg");
    const auto b = role.monsterPicture("/monster/MO012/image2.jpg");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->contentType, "image/jpeg");
    EXPECT_EQ(decodedSize(a->bytes), std::make_pair(200, 200));
    EXPECT_NE(a->bytes, b->bytes);
    for (const char* path : {"/monster/ZZ999/image2.jpg", "/monster/MO001/image.png", "/monster/MO001",
                             "/monster//image2.jpg", "/monster/../item/x/image2.jpg"}) {
        EXPECT_FALSE(role.monsterPicture(path)) << path;
    }
}
