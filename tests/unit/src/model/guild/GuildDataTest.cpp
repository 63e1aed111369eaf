/*
 * Fills a GuildData cache from three member lists and checks the role lookups, then checks how
 * MainData hands the cache out. addRealmIDReference takes admins, members and applicants in that
 * order and replaces all three roles at once; the checkIs methods then look an id up in one role
 * each. MainData is a singleton shared by the whole test program, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "model/BaseQORData.h"
#include "model/MainData.h"
#include "model/MainDataTypes.h"
#include "model/guild/GuildData.h"

namespace {
// Builds one member list in the form of parsed reply rows. The id under realmPlayerID is what the
// lookups use; the padded name is the same in each row and must not affect them.
FieldList rows(std::initializer_list<const char*> ids) {
    FieldList list;
    for (const char* id : ids) {
        FieldMap row;
        row.set("realmPlayerID", std::string(id));
        row.set("pChar_Name", std::string("Name                          "));
        list.push_back(std::move(row));
    }
    return list;
}
}  // namespace

// The role cache is no reply record: no reply code of its own, nothing that logs out.
static_assert(!std::is_base_of_v<BaseQORData, GuildData>);

class GuildDataTest : public ::testing::Test {
  protected:
    // Reset on both sides: before, so no login or cache from another test is seen, and after, so
    // none is left behind.
    void SetUp() override { MainData::getInstance().resetForTests(); }
    void TearDown() override { MainData::getInstance().resetForTests(); }
};

TEST_F(GuildDataTest, EachMemberListReplacesTheRolesOfTheOneBefore) {
    GuildData cache;
    const char* owner = "SG10000000001";
    const char* admin = "SG10000000002";
    cache.addRealmIDReference(rows({owner, admin}), rows({"SG10000000003"}), rows({"SG10000000004"}));
    EXPECT_TRUE(cache.checkIsAdmin(owner)) << "the owner is listed among the admins";
    EXPECT_TRUE(cache.checkIsAdmin(admin));
    // The admin moves to the members and the applicant list is empty. Had the cache merged the
    // lists, the id would now hold two roles and the old applicant would remain.
    cache.addRealmIDReference(rows({owner}), rows({admin}), {});
    EXPECT_FALSE(cache.checkIsAdmin(admin)) << "dropped from the admins";
    EXPECT_TRUE(cache.checkIsMember(admin));
    EXPECT_FALSE(cache.checkIsMember("SG10000000003"));
    EXPECT_FALSE(cache.checkIsApplicant("SG10000000004"));
    // Comparing the whole vector also catches a duplicate owner, which the lookups alone would
    // miss.
    EXPECT_EQ(cache.adminRealmIDs, (std::vector<std::string>{owner}));
}

TEST_F(GuildDataTest, LookupsCompareExactText) {
    GuildData cache;
    cache.addRealmIDReference(rows({"SG10000000002"}), rows({"SG10000000003"}), rows({"SG10000000004"}));
    struct Case {
        std::string id;
        bool admin, member, applicant;
    };
    // Ids are neither trimmed nor folded to one case, so callers must pass the id exactly as the
    // row carried it.
    const Case cases[] = {
        {"SG10000000002", true, false, false},
        {"SG10000000003", false, true, false},
        {"SG10000000004", false, false, true},
        {"SG10000000002 ", false, false, false},  // a padded id is another id
        {"sg10000000002", false, false, false},
        {"SG1000000000", false, false, false},  // a prefix is not the id
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cache.checkIsAdmin(c.id), c.admin) << "'" << c.id << "'";
        EXPECT_EQ(cache.checkIsMember(c.id), c.member) << "'" << c.id << "'";
        EXPECT_EQ(cache.checkIsApplicant(c.id), c.applicant) << "'" << c.id << "'";
    }
    // A row without an id gives an empty one: it matches the empty id only.
    FieldList noId(1);
    // The single row has no fields at all, yet it still takes a place in the admin list, as empty
    // text.
    cache.addRealmIDReference(noId, {}, {});
    EXPECT_TRUE(cache.checkIsAdmin(""));
}

TEST_F(GuildDataTest, TheViewerIsTheSignedInPlayerAndTheStoreCreatesOneFreshCache) {
    auto login = MainData::getInstance().loginData();
    login->realmId = std::string("SG1");
    login->pCharId = std::string("0000000005");
    // The viewer's id is the two login parts joined: "SG1" + "0000000005".
    EXPECT_EQ(GuildData::getMainPlayerRealmId(), "SG10000000005");

    auto cache = MainData::getInstance().guildData();
    EXPECT_FALSE(cache->isGuildOwner());
    EXPECT_TRUE(cache->adminRealmIDs.empty());
    cache->setIsGuildOwner(true);
    cache->viewingMemberGuildRealmID = "SG100120";
    // Repeated reads return the same object, so flags set through one caller are seen by the next.
    EXPECT_EQ(MainData::getInstance().guildData(), cache);
    // The guild board drops it when it leaves; the next read starts empty.
    MainData::getInstance().setGuildData(nullptr);
    // After the reset to null, the read creates a new cache, so neither the owner flag nor the
    // viewed guild carries over.
    EXPECT_FALSE(MainData::getInstance().guildData()->isGuildOwner());
    EXPECT_EQ(MainData::getInstance().guildData()->viewingMemberGuildRealmID, "");
}
