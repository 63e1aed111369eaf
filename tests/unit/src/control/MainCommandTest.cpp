/*
 * Checks the registry that owns the game's commands: what it creates, in which order, and that
 * asking for it again returns the same objects. The order matters because commands subscribe to
 * the shared MainData store, and an earlier subscriber hears an event first. The registry and the
 * store are singletons that these tests do not reset, so state left by one test is visible to the
 * next.
 */
#include "control/MainCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MainData.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "model/trade/QORStoreData.h"

namespace {

TEST(MainCommand, CreatesTheNineteenCommandsOnceInTheirOrder) {
    MainCommand& registry = MainCommand::getInstance();
    const std::vector<std::string> expected = {
        "qorStoreCommand", "initCommand", "gameCommand", "downloadItemCommand", "characterInfoCommand",
        "getChatInfoCommand", "downLoadMonsterInfoCommand", "itemCommand", "battleCommand",
        "fightMonsterCommand", "merchantCommand", "guildCommand", "blacksmithCommand", "arenaCommand",
        "allyCommand", "soundCommand", "facebookCommand", "auctionHouseCommand", "forumCommand"};
    EXPECT_EQ(registry.creationOrder(), expected);

    // These addresses are kept to compare with later. They stand in another order than the
    // creation list above, so the indexes used below count in this array: 3 is
    // characterInfoCommand and 14 is soundCommand.
    const void* fields[] = {
        registry.initCommand.get(), registry.gameCommand.get(), registry.downloadItemCommand.get(),
        registry.characterInfoCommand.get(), registry.getChatInfoCommand.get(),
        registry.downLoadMonsterInfoCommand.get(), registry.itemCommand.get(), registry.fightMonsterCommand.get(),
        registry.blacksmithCommand.get(), registry.arenaCommand.get(), registry.allyCommand.get(),
        registry.battleCommand.get(), registry.merchantCommand.get(), registry.guildCommand.get(),
        registry.soundCommand.get(), registry.facebookCommand.get(), registry.auctionHouseCommand.get(),
        registry.qorStoreCommand.get(), registry.forumCommand.get()};
    for (const void* field : fields) EXPECT_NE(field, nullptr);

    // A logout must leave the registry and its commands in place.
    MainData::getInstance().raise("onLogout");
    MainCommand& again = MainCommand::getInstance();
    EXPECT_EQ(&again, &registry);
    EXPECT_EQ(again.soundCommand.get(), fields[14]);
    EXPECT_EQ(again.characterInfoCommand.get(), fields[3]);
    EXPECT_EQ(again.creationOrder().size(), 19u) << "nothing is created a second time";
}

TEST(MainCommand, StoreCommandHoldsARecordOfTheStore) {
    EXPECT_NE(MainCommand::getInstance().qorStoreCommand->qorStoreData(), nullptr);
}

TEST(MainCommand, SoundCommandListensBeforeAnyLaterSubscriber) {
    // Makes sure the commands exist and have subscribed, even when this test runs alone.
    MainCommand::getInstance();
    MainData& store = MainData::getInstance();
    for (const char* name : {MainData::UPDATE_APP_DOMAIN_DATA, AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE,
                             CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE, StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE,
                             SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE}) {
        EXPECT_TRUE(store.hasListener(name)) << name;
    }

    // The sound command builds its library inside its own listener; a listener subscribed later
    // already finds it built.
    SoundCommand& sound = *MainCommand::getInstance().soundCommand;
    bool builtWhenShellHears = false;
    // The flag is taken during the dispatch. Read after the setter returned, it would say nothing
    // about which listener ran first.
    auto shell = store.subscribe(MainData::UPDATE_APP_DOMAIN_DATA,
                                 [&](qor::Event&) { builtWhenShellHears = sound.libraryBuilt(); });
    // Storing the value just read is enough to announce the update; without the event the flag
    // would stay false.
    store.setAplicationDomainData(store.aplicationDomainData());
    EXPECT_TRUE(builtWhenShellHears);
}

}  // namespace
