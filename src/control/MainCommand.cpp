/*
 * Builds the command objects on the first getInstance() call and keeps them for the rest of the
 * run, noting each name in creationOrder_ as it goes.
 */
#include "control/MainCommand.h"

MainCommand& MainCommand::getInstance() {
    // The command constructors must not call getInstance(), since re-entering a static's
    // initialisation is undefined behaviour.
    static MainCommand instance;
    return instance;
}

MainCommand::MainCommand() {
    // The order matters: the store command obtains its record first, and the sound command
    // subscribes before anything created later.
    auto create = [this](auto& field, const char* name) {
        // The object type comes from the field's own smart pointer, so a new command needs just
        // its field and one create() line.
        field = std::make_unique<typename std::remove_reference_t<decltype(field)>::element_type>();
        creationOrder_.push_back(name);
    };
    create(qorStoreCommand, "qorStoreCommand");
    create(initCommand, "initCommand");
    create(gameCommand, "gameCommand");
    create(downloadItemCommand, "downloadItemCommand");
    create(characterInfoCommand, "characterInfoCommand");
    create(getChatInfoCommand, "getChatInfoCommand");
    create(downLoadMonsterInfoCommand, "downLoadMonsterInfoCommand");
    create(itemCommand, "itemCommand");
    create(battleCommand, "battleCommand");
    create(fightMonsterCommand, "fightMonsterCommand");
    create(merchantCommand, "merchantCommand");
    create(guildCommand, "guildCommand");
    create(blacksmithCommand, "blacksmithCommand");
    create(arenaCommand, "arenaCommand");
    create(allyCommand, "allyCommand");
    create(soundCommand, "soundCommand");
    create(facebookCommand, "facebookCommand");
    create(auctionHouseCommand, "auctionHouseCommand");
    create(forumCommand, "forumCommand");
}

// Members are destroyed in reverse order of declaration, whatever creationOrder_ holds.
MainCommand::~MainCommand() = default;
