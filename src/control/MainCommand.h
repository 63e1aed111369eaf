// MainCommand: the registry that holds the one instance of every command class in a named field,
// for the whole run (a logout keeps them). The first getInstance creates the nineteen commands,
// each with no arguments, in a fixed order that puts the store command first and makes the sound
// command subscribe before any screen or the shell. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "control/ally/AllyCommand.h"
#include "control/arena/ArenaCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "control/battle/BattleCommand.h"
#include "control/blacksmith/BlacksmithCommand.h"
#include "control/characterInfo/CharacterInfoCommand.h"
#include "control/chat/GetChatInfoCommand.h"
#include "control/downloadItem/DownLoadItemCommand.h"
#include "control/downloadMonster/DownLoadMonsterInfoCommand.h"
#include "control/facebook/FacebookCommand.h"
#include "control/fightMonster/FightMonsterCommand.h"
#include "control/forum/ForumCommand.h"
#include "control/game/GameCommand.h"
#include "control/guild/GuildCommand.h"
#include "control/init/InitCommand.h"
#include "control/item/ItemCommand.h"
#include "control/merchant/MerchantCommand.h"
#include "control/qorStore/QORStoreCommand.h"
#include "control/sound/SoundCommand.h"

class MainCommand {
public:
    static MainCommand& getInstance();

    MainCommand(const MainCommand&) = delete;
    MainCommand& operator=(const MainCommand&) = delete;

    // In declaration order; never null once getInstance has returned.
    std::unique_ptr<InitCommand> initCommand;
    std::unique_ptr<GameCommand> gameCommand;
    std::unique_ptr<DownLoadItemCommand> downloadItemCommand;
    std::unique_ptr<CharacterInfoCommand> characterInfoCommand;
    std::unique_ptr<GetChatInfoCommand> getChatInfoCommand;
    std::unique_ptr<DownLoadMonsterInfoCommand> downLoadMonsterInfoCommand;
    std::unique_ptr<ItemCommand> itemCommand;
    std::unique_ptr<FightMonsterCommand> fightMonsterCommand;
    std::unique_ptr<BlacksmithCommand> blacksmithCommand;
    std::unique_ptr<ArenaCommand> arenaCommand;
    std::unique_ptr<AllyCommand> allyCommand;
    std::unique_ptr<BattleCommand> battleCommand;
    std::unique_ptr<MerchantCommand> merchantCommand;
    std::unique_ptr<GuildCommand> guildCommand;
    std::unique_ptr<SoundCommand> soundCommand;
    std::unique_ptr<FacebookCommand> facebookCommand;
    std::unique_ptr<AuctionHouseCommand> auctionHouseCommand;
    std::unique_ptr<QORStoreCommand> qorStoreCommand;
    std::unique_ptr<ForumCommand> forumCommand;

    // The field names in the order the commands were created.
    const std::vector<std::string>& creationOrder() const { return creationOrder_; }

private:
    MainCommand();
    ~MainCommand();

    std::vector<std::string> creationOrder_;
};
