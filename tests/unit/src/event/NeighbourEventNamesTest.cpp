/*
 * Pins the exact text of event names and constants whose spelling is irregular, together with two
 * chat history heights. A table pairs each constant with its expected text and one loop compares
 * them. The remaining headers are included without a case of their own, which still makes them
 * compile together in one translation unit.
 */
#include <gtest/gtest.h>
#include <string>
#include "view/board/BattleOtherPlayerProfileEvents.h"
#include "view/board/BattlePageBoardEvents.h"
#include "view/board/LeaderBoardEvents.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/board/MonsterListBoardRenderEvents.h"
#include "view/board/PartyListRendererEvents.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/merchantBoard/MerchantBoardEvents.h"
#include "view/board/merchantBoard/MerchantBoardRendererEvents.h"
#include "view/board/qorStore/QORStoreScreenEvents.h"
#include "view/character/CharacterConstants.h"
#include "view/chat/ChatHistoryEvents.h"
#include "view/chat/ChatTabEvents.h"
#include "view/chat/ToggleChatHistoryEvents.h"
#include "view/screen/ArenaListScreenEvents.h"
#include "view/screen/CombatStatusScreenEvents.h"
#include "view/screen/CurrentEquipItemEvents.h"
#include "view/screen/EquippedItemScreenEvents.h"
#include "view/screen/ForumScreenEvents.h"
#include "view/screen/HireAllyScreenEvents.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/screen/InventoryScreenEvents.h"
#include "view/screen/LobbyToArenaScreenEvents.h"
#include "view/screen/LobbyToPartyScreenEvents.h"
#include "view/screen/MinesScreenEvents.h"
#include "view/screen/MyAlliesScreenEvents.h"
#include "view/screen/OtherAllyScreenEvents.h"
#include "view/screen/ProfileScreenEvents.h"
#include "view/screen/SelectBattleOrArenaScreenEvents.h"
#include "view/screen/SummaryScreenEvents.h"
#include "view/screen/WallScreenEvents.h"
#include "view/window/CreateArenaWindowEvents.h"
#include "view/window/SearchHireAllyWindowEvents.h"
#include "model/battle/OtherPlayerProfileData.h"
#include "model/character/EquipmentData.h"
#include "model/social/WallDataConsts.h"

namespace {

// Names that look like slips but are what the listeners and the servers expect; a tidy-up that
// "corrects" one of them silently disconnects a screen from its event.
TEST(NeighbourEventNames, IrregularNamesStayAsTheyAre) {
    struct Case {
        // Held as std::string so that EXPECT_EQ compares characters; with a plain pointer on both
        // sides it would compare addresses.
        std::string actual;
        const char* expected;
    };
    // The slips differ in kind: HOME_BUTTON_CLICK has a different value in each of two classes,
    // ROUGE_MALE is misspelt in its name but not in its value, and UPDATE_BOOTS_IMAGE repeats a
    // word in its value. The BACK_TO_HOME_SCREEN row compares two constants with each other, so it
    // checks that they agree and not what they say.
    const Case cases[] = {
        {OtherAllyScreenEvents::HOME_BUTTON_CLICK, "allyHomeButtonClick"},
        {MyAlliesScreenEvents::HOME_BUTTON_CLICK, "homeButtonClick"},
        {SearchHireAllyWindowEvents::SEARCH_BY_NAME, "searchByDragonName"},
        {LeaderBoardRendererEvents::OPEN_GUILD_BOARD_SCREEN, "showGuildBoard"},
        {EquipmentData::UPDATE_BOOTS_IMAGE, "updateBootsImageImage"},
        {OtherPlayerProfileData::GET_OTHER_PLAYER_PROFILE_DATA_COMPLETE, "OtherPlayerProfileDataComplete"},
        {CharacterConstants::ROUGE_MALE, "rogueMale"},
        {AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN, SelectBattleOrArenaScreenEvents::BACK_TO_HOME_SCREEN},
        {WallDataConsts::DELETE, "Delete"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // name that changed.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(ToggleChatHistoryEvents::SMALL_HEIGHT, 70);
    EXPECT_EQ(ToggleChatHistoryEvents::LARGE_HEIGHT, 644);
}

}  // namespace
