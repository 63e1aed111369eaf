// MainDataProperties: the one table of the model store's 110 properties, in the order of the
// store's property list, and the types their values have. MainData expands it into its accessors
// and its event-name constants; the tests expand it to check every row.
//
//   MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event)
//     Type       the held value: std::shared_ptr<T> for records, maps, lists and models; Text for texts
//     firstRead  creates: a read that finds nothing creates the empty default and holds it
//                none:    a read gives nothing until a value is assigned
//     event      RAISES(CONSTANT, "name"): every write raises it after storing, also for nothing and
//                for the same value; SILENT: writes raise nothing
//   MAIN_DATA_SPECIAL(Type, name, setter, event)
//     a property with rules of its own; its accessors are written out in MainData.h
//
// Main thread only.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "logic/FieldMap.h"
#include "logic/Record.h"

namespace pugi {
// Held by init. Only declared, since a shared_ptr to an incomplete type can be stored and copied;
// users of the table are thus spared the pugixml header. The row is none, so readers must expect
// null until the document is set.
class xml_document;
}
namespace qor {
// Held by main and root, both none rows: a read before the assignment gives null. The plain fields
// of MainData use the type too, as a weak pointer for the stage and a shared one for a button.
class DisplayObject;
}

// Element type of allInventoryItemRequest. The first read creates an empty list, never a request,
// and adding to or removing from that list raises no event.
class MainRequest;
// Value type of the map allItemInfo, keyed by text. Looking up an absent key with operator[] would
// insert a null loader, so use find when only testing.
class ItemLoader;

// Held by aplicationDomainData, spelled with one p, while its event constant is
// UPDATE_APP_DOMAIN_DATA; search for both spellings when tracing its use.
class ApplicationDomainData;
// Held by loadingData. The row is silent, so replacing the record tells no one; code that follows
// it has to read it again.
class LoadingData;
// Held by loginData, a creating row. Its type must be default constructible, as must every record
// created on read, because the getter calls make_shared without arguments.
class LoginData;
// Held by homeData, and also the storage behind newGuildName. The two writes raise different
// events: setNewGuildName changes guildName in the held record and raises only
// PLAYER_GUILD_CHANGE, while setHomeData raises only UPDATE_HOME_DATA, even if the new record
// names another guild. Code that shows the guild name may need both.
class HomeData;
// Held by recoveryData. As with every creating row, null cannot mean "no reply yet": after
// setRecoveryData(nullptr) the event is raised, and a listener that reads the property gets a new
// empty record.
class RecoveryData;
// Held by profileAndInventoryData. setCountLoadInventoryComplete compares its count with the
// length of numItems here, so this record should be stored before pictures are counted; while
// numItems is unset, the count is kept but no event is raised.
class ProfileAndInventoryData;
// Held by useItemData. The reply for an item used in combat is a separate property,
// useItemOnCombatData, with another type and event.
class UseItemData;
// Held by equipItemData. Assigning the same record again still raises updateEquipItemData, so its
// listeners must tolerate repeats.
class EquipItemData;
// Held by discardAllItemData. Its event follows the assignment; editing the held record in place
// raises nothing.
class DiscardAllItemData;
// Held by sellItemData, whose setter and event also leave out the word Game found in the type
// name.
class SellGameItemData;
// Held by equipmentData, a silent row, unlike the similarly named equipItemData, which raises an
// event on each write.
class EquipmentData;
// Element type of inventoryItems and weaponItem. Assigning a new inventoryItems list raises
// UPDATE_INVENTORY_ITEM, but appending to the held list does not; weaponItem is silent in both
// cases. An item may sit in both lists, since they hold shared pointers.
class InventoryItem;
// Shared by six properties: getCombatStatusData, runFromCombatData, physicAttackMonsterData,
// magicAttackMonsterData, specialAttackMonsterData and useItemOnCombatData. Each has its own slot
// and event, so writing one leaves the other five as they were, and a listener must read the
// property that matches the event it heard.
class GetCombatStatusData;
// Held by getLobbyInfoData. The arena lobby has its own type and property, getLobbyArenaInfoData,
// with a different event.
class GetLobbyInfoData;
// Held by getPartyInfoData, where the property name shortens Information to Info.
class GetPartyInformationData;
// Held by huntMonsterData. Silent, so whoever stores the reply must also tell the screen that
// shows it.
class HuntMonsterData;
// Held by engageMonsterData, silent and created on read; an empty record may simply mean that
// nothing has been stored.
class EngageMonsterData;
// Held by partyListBoardData, the last of three silent monster and party records in a group where
// most rows raise events.
class PartyListBoardData;
// Held by minesController, a special row. NO_SETTER only fills the setter column: the expansions
// drop it, and the getter is written by hand in MainData.cpp, so changing this row does not change
// the accessor.
class MinesController;
// Held by diggingController under the same rule. With no setter, a pointer kept by a caller stays
// the store's own object until resetForTests.
class DiggingController;
// Held by battlePageData, the first of eight silent rows for player battles.
class BattlePageData;
// Held by attackPlayerData. Unlike the attacks on monsters, which raise an event per kind, the
// attacks on players are stored silently.
class AttackPlayerData;
// Held by castPlayerData in its own slot, so storing it leaves the last attack record in place.
class CastPlayerData;
// Held by stealPlayerData; silent, and created empty on the first read.
class StealPlayerData;
// Held by specialAttackPlayerData.
class SpecialAttackPlayerData;
// Held by specialDruidAttackPlayerData, apart from specialAttackPlayerData; a write to one is not
// visible through the other.
class SpecialDruidAttackPlayerData;
// Held by otherPlayerProfileData. The player's own profile is a different type in
// profileAndInventoryData, and only that one raises an event when written.
class OtherPlayerProfileData;
// Held by battleSelectionData, the last of the silent battle rows; the arena rows after it raise
// events.
class BattleSelectionData;
// Held by getLobbyArenaInfoData. The property name itself begins with get, so the setter is
// setGetLobbyArenaInfoData; the other get properties follow the same pattern.
class GetLobbyArenaInfoData;
// Held by getArenaListData, and raises updateGetArenaListData on each write.
class GetArenaListData;
// Held by leaderBoardData. Silent, unlike the arena rows just before it.
class LeaderBoardData;
// Shared by five properties: messageStatusData, messageListData, worldChatData, guildChatData and
// partyChatData. Each has its own slot and event, so a world chat reply does not disturb the guild
// chat. The lines in newWorldChat, newGuildChat and newPartyChat are separate lists that raise
// nothing.
class MessageStatusData;
// Held by wordAnnoucementData. The property says word where the type and event say World, and all
// of them spell Annoucement without the second n; the names must be used exactly so.
class WorldAnnoucementData;
// Held by getAlliesInfoData, and raises updateGetAlliesInfoData on each write.
class GetAlliesInfoData;
// Held by collectVaultData. It has a slot of its own, so storing it does not refresh
// getVaultInfoData.
class CollectVaultData;
// Held by hireAllyData. Writing it raises only its own event and leaves getAlliesInfoData and
// getHireAlliesListData unchanged.
class HireAllyData;
// Held by dropAllyData, likewise separate from the ally list.
class DropAllyData;
// Held by getVaultInfoData, and raises updateGetVaultInfoData on each write.
class GetVaultInfoData;
// Held by getHireAlliesListData; here the property has the get prefix and the type does not.
class HireAlliesListData;
// Held by wallMessageController, spelled with a double l, unlike the type. In contrast to the
// mines and digging controllers it has a setter, so a pointer kept by a caller can end up
// differing from the one in the store.
class WallMessageControler;
// Held by listOfBlacklistData, a silent row.
class ListOfBlacklistData;
// Held by allMessageData, also silent; messageListData is a different property and does raise an
// event.
class AllMessageData;
// Held by guildData. It is not the source of newGuildName, which reads HomeData, so storing this
// record does not change that name.
class GuildData;
// Held by listMemberData; silent.
class ListMemberData;
// Held by guilPageInfo, spelled without the d; its setter is setGuilPageInfo.
class GuildPageInfoData;
// Held by warHistoryData; silent, like the other guild records.
class WarHistoryData;
// Value type of the map held by upgradeItemData. The event is raised when the whole map is
// assigned, not when an entry is added or replaced in it.
class UpgradeItemData;
// Held by upgradeItemRespondData as a single record, not a map, so a later reply replaces the
// earlier one.
class UpgradeItemRespondData;
// Held by purchaseSocketData, and raises updatePurchaseSocketData on each write.
class PurchaseSocketData;
// Shared by addGemData and replaceGemData, which have separate slots and events; hearing one says
// nothing about the other.
class AddGemData;
// Held by auctionHouseData; silent, so its reader needs another signal that a new record has
// arrived.
class AuctionHouseData;
// Held by qorStoreData, the last row of the table. A row added after it needs a continuation
// backslash on the present last row, or the macro ends too early.
class QORStoreData;

// Value types of the properties that are not records or models.
using XmlDocumentPtr = std::shared_ptr<pugi::xml_document>;
using DisplayObjectPtr = std::shared_ptr<qor::DisplayObject>;
using FieldMapPtr = std::shared_ptr<FieldMap>;
using FieldMapById = std::unordered_map<std::string, FieldMapPtr>;
using InventoryItemList = std::vector<std::shared_ptr<InventoryItem>>;
using PendingRequestList = std::vector<std::shared_ptr<MainRequest>>;
using TextList = std::vector<std::string>;
// The chat lines of one chat reply, one field map (attribute name to text) per line.
using ChatLineList = FieldList;
using UpgradeItemDataById = std::unordered_map<std::string, std::shared_ptr<UpgradeItemData>>;
using ItemLoaderById = std::unordered_map<std::string, std::shared_ptr<ItemLoader>>;

// clang-format off
#define MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL) \
    /* start-up, sign-in and home hub */ \
    MAIN_DATA_PROPERTY(XmlDocumentPtr, init, setInit, none, SILENT) \
    MAIN_DATA_PROPERTY(Text, path, setPath, none, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<ApplicationDomainData>, aplicationDomainData, setAplicationDomainData, creates, RAISES(UPDATE_APP_DOMAIN_DATA, "updateAppDomainData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<LoadingData>, loadingData, setLoadingData, creates, SILENT) \
    MAIN_DATA_PROPERTY(Text, fbEmail, setFbEmail, none, SILENT) \
    MAIN_DATA_PROPERTY(Text, authenticationCode, setAuthenticationCode, none, SILENT) \
    MAIN_DATA_PROPERTY(Text, accessToken, setAccessToken, none, SILENT) \
    MAIN_DATA_PROPERTY(Text, expireDate, setExpireDate, none, SILENT) \
    MAIN_DATA_PROPERTY(Text, uId, setUId, none, SILENT) \
    MAIN_DATA_PROPERTY(Text, avatar, setAvatar, none, SILENT) \
    MAIN_DATA_PROPERTY(DisplayObjectPtr, main, setMain, none, SILENT) \
    MAIN_DATA_PROPERTY(DisplayObjectPtr, root, setRoot, none, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<LoginData>, loginData, setLoginData, creates, RAISES(UPDATE_LOGIN_DATA, "updateLoginData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<HomeData>, homeData, setHomeData, creates, RAISES(UPDATE_HOME_DATA, "updateHomeData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<RecoveryData>, recoveryData, setRecoveryData, creates, RAISES(UPDATE_RECOVERY_DATA, "updateRecoveryData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<TextList>, textInputDialogData, setTextInputDialogData, none, SILENT) \
    /* character, items and equipment */ \
    MAIN_DATA_PROPERTY(std::shared_ptr<ProfileAndInventoryData>, profileAndInventoryData, setProfileAndInventoryData, creates, RAISES(UPDATE_PROFILE_AND_INVENTORY_DATA, "updateProfileAndInventoryData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<UseItemData>, useItemData, setUseItemData, creates, RAISES(UPDATE_USE_ITEM_DATA, "updateUseItemData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<EquipItemData>, equipItemData, setEquipItemData, creates, RAISES(UPDATE_EQUIP_ITEM_DATA, "updateEquipItemData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<DiscardAllItemData>, discardAllItemData, setDiscardAllItemData, creates, RAISES(UPDATE_DISCARD_ALL_ITEM_DATA, "updateDiscardAllItemData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<SellGameItemData>, sellItemData, setSellItemData, creates, RAISES(UPDATE_SELL_ITEM_DATA, "updateSellItemData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<FieldMapById>, tempItemInfo, setTempItemInfo, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<FieldMapById>, downLoadItemInfo, setDownLoadItemInfo, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<EquipmentData>, equipmentData, setEquipmentData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<InventoryItemList>, inventoryItems, setInventoryItems, creates, RAISES(UPDATE_INVENTORY_ITEM, "updateInventoryItem")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<InventoryItemList>, weaponItem, setWeaponItem, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<PendingRequestList>, allInventoryItemRequest, setAllInventoryItemRequest, creates, SILENT) \
    MAIN_DATA_SPECIAL(int, countLoadWeaponComplete, setCountLoadWeaponComplete, RAISES(LOAD_WEAPON_COMPLETE, "loadWeaponComplete")) \
    MAIN_DATA_SPECIAL(int, countLoadWeaponThumbnailComplete, setCountLoadWeaponThumbnailComplete, RAISES(LOAD_WEAPON_THUMBNAIL_COMPLETE, "loadWeaponThumbnailComplete")) \
    MAIN_DATA_SPECIAL(int, countLoadInventoryComplete, setCountLoadInventoryComplete, RAISES(LOAD_INVENTORY_COMPLETE, "loadInventoryComplete")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, itemImg, setItemImg, creates, SILENT) \
    MAIN_DATA_PROPERTY(FieldMapPtr, allInventoryItem, setAllInventoryItem, creates, SILENT) \
    MAIN_DATA_PROPERTY(FieldMapPtr, saveAllImg, setSaveAllImg, creates, SILENT) \
    MAIN_DATA_PROPERTY(FieldMapPtr, storeItem, setStoreItem, creates, SILENT) \
    /* combat: monster hunting, parties, fights and mines */ \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetCombatStatusData>, getCombatStatusData, setGetCombatStatusData, creates, RAISES(UPDATE_GET_COMBAT_STATUS_DATA, "updateGetCombatStatusData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetCombatStatusData>, runFromCombatData, setRunFromCombatData, creates, RAISES(UPDATE_RUN_FROM_COMBAT_DATA, "updateRunFromCombatData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetCombatStatusData>, physicAttackMonsterData, setPhysicAttackMonsterData, creates, RAISES(UPDATE_PHYSIC_ATTACK_MONSTER_DATA, "updatePhysicAttackMonsterData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetCombatStatusData>, magicAttackMonsterData, setMagicAttackMonsterData, creates, RAISES(UPDATE_MAGIC_ATTACK_MONSTER_DATA, "updateMagicAttackMonsterData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetCombatStatusData>, specialAttackMonsterData, setSpecialAttackMonsterData, creates, RAISES(UPDATE_SPECIAL_ATTACK_MONSTER_DATA, "updateSpecialAttackMonsterData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetCombatStatusData>, useItemOnCombatData, setUseItemOnCombatData, creates, RAISES(UPDATE_USE_ITEM_ON_COMBAT_DATA, "updateUseItemOnCombatData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetLobbyInfoData>, getLobbyInfoData, setGetLobbyInfoData, creates, RAISES(UPDATE_GET_LOBBY_INFO_DATA, "updateGetLobbyInfoData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, joinPartyData, setJoinPartyData, creates, RAISES(UPDATE_JOIN_PARTY_DATA, "updateJoinPartyData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, createPartyData, setCreatePartyData, creates, RAISES(UPDATE_CREATE_PARTY_DATA, "updateCreatePartyData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, kickPlayerData, setKickPlayerData, creates, RAISES(UPDATE_KICK_PLAYER_DATA, "updateKickPlayerData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, abadonPartyData, setAbadonPartyData, creates, RAISES(UPDATE_ABADON_PARTY_DATA, "updateAbadonPartyData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetPartyInformationData>, getPartyInfoData, setGetPartyInfoData, creates, RAISES(UPDATE_GET_PARTY_INFO_DATA, "updateGetPartyInfoData")) \
    MAIN_DATA_SPECIAL(FieldMapPtr, fightMonsterSummaryData, setFightMonsterSummaryData, RAISES(UPDATE_FIGHT_MONSTER_SUMMARY_DATA, "updateFightMonsterSummaryData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<HuntMonsterData>, huntMonsterData, setHuntMonsterData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<EngageMonsterData>, engageMonsterData, setEngageMonsterData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<PartyListBoardData>, partyListBoardData, setPartyListBoardData, creates, SILENT) \
    MAIN_DATA_PROPERTY(FieldMapPtr, lobbyData, setLobbyData, none, SILENT) \
    MAIN_DATA_SPECIAL(std::string, combatServerIp, setCombatServerIp, SILENT) \
    MAIN_DATA_SPECIAL(std::shared_ptr<MinesController>, minesController, NO_SETTER, SILENT) \
    MAIN_DATA_SPECIAL(std::shared_ptr<DiggingController>, diggingController, NO_SETTER, SILENT) \
    /* player battles, arena lobbies and leaderboards */ \
    MAIN_DATA_PROPERTY(std::shared_ptr<BattlePageData>, battlePageData, setBattlePageData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<AttackPlayerData>, attackPlayerData, setAttackPlayerData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<CastPlayerData>, castPlayerData, setCastPlayerData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<StealPlayerData>, stealPlayerData, setStealPlayerData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<SpecialAttackPlayerData>, specialAttackPlayerData, setSpecialAttackPlayerData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<SpecialDruidAttackPlayerData>, specialDruidAttackPlayerData, setSpecialDruidAttackPlayerData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<OtherPlayerProfileData>, otherPlayerProfileData, setOtherPlayerProfileData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<BattleSelectionData>, battleSelectionData, setBattleSelectionData, creates, SILENT) \
    MAIN_DATA_PROPERTY(FieldMapPtr, createArenaData, setCreateArenaData, creates, RAISES(UPDATE_CREATE_ARENA_DATA, "updateCreateArenaData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, startArenaData, setStartArenaData, creates, RAISES(UPDATE_START_ARENA_DATA, "updateStartArenaData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetLobbyArenaInfoData>, getLobbyArenaInfoData, setGetLobbyArenaInfoData, creates, RAISES(UPDATE_GET_LOBBY_ARENA_INFO_DATA, "updateGetLobbyArenaInfoData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, abadonArenaData, setAbadonArenaData, creates, RAISES(UPDATE_ABADON_ARENA_DATA, "updateAbadonArenaData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetArenaListData>, getArenaListData, setGetArenaListData, creates, RAISES(UPDATE_GET_ARENA_LIST_DATA, "updateGetArenaListData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, joinArenaData, setJoinArenaData, creates, RAISES(UPDATE_JOIN_ARENA_DATA, "updateJoinArenaData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, readyUncheckArenaData, setReadyUncheckArenaData, creates, RAISES(UPDATE_READY_UNCHECK_ARENA_DATA, "updateReadyUncheckArenaData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<LeaderBoardData>, leaderBoardData, setLeaderBoardData, creates, SILENT) \
    /* social */ \
    MAIN_DATA_PROPERTY(std::shared_ptr<MessageStatusData>, messageStatusData, setMessageStatusData, creates, RAISES(UPDATE_MESSAGE_STATUS_DATA, "updateMessageStatusData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<WorldAnnoucementData>, wordAnnoucementData, setWordAnnoucementData, creates, RAISES(UPDATE_WORLD_ANNOUCEMENT_DATA, "updateWorldAnnoucementData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<MessageStatusData>, messageListData, setMessageListData, creates, RAISES(UPDATE_MESSAGE_LIST_DATA, "updateMessageListData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<MessageStatusData>, worldChatData, setWorldChatData, creates, RAISES(UPDATE_WORLD_CHAT_DATA, "updateWorldChatData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<MessageStatusData>, guildChatData, setGuildChatData, creates, RAISES(UPDATE_GUILD_CHAT_DATA, "updateGuildChatData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<MessageStatusData>, partyChatData, setPartyChatData, creates, RAISES(UPDATE_PARTY_CHAT_DATA, "updatePartyChatData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, sendWorldChatData, setSendWorldChatData, creates, RAISES(UPDATE_SEND_WORLD_CHAT_DATA, "updateSendWorldChatData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, sendGuildChatData, setSendGuildChatData, creates, RAISES(UPDATE_SEND_GUILD_CHAT_DATA, "updateSendGuildChatData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, sendPartyChatData, setSendPartyChatData, creates, RAISES(UPDATE_SEND_PARTY_CHAT_DATA, "updateSendPartyChatData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<ChatLineList>, newWorldChat, setNewWorldChat, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<ChatLineList>, newGuildChat, setNewGuildChat, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<ChatLineList>, newPartyChat, setNewPartyChat, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetAlliesInfoData>, getAlliesInfoData, setGetAlliesInfoData, creates, RAISES(UPDATE_GET_ALLIES_INFO_DATA, "updateGetAlliesInfoData")) \
    MAIN_DATA_PROPERTY(FieldMapPtr, searchPlayerData, setSearchPlayerData, creates, RAISES(UPDATE_SEARCH_PLAYER_DATA, "updateSearchPlayerData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<CollectVaultData>, collectVaultData, setCollectVaultData, creates, RAISES(UPDATE_COLLECT_VAULT_DATA, "updateCollectVaultData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<HireAllyData>, hireAllyData, setHireAllyData, creates, RAISES(UPDATE_HIRE_ALLY_DATA, "updateHireAllyData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<DropAllyData>, dropAllyData, setDropAllyData, creates, RAISES(UPDATE_DROP_ALLY_DATA, "updateDropAllyData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GetVaultInfoData>, getVaultInfoData, setGetVaultInfoData, creates, RAISES(UPDATE_GET_VAULT_INFO_DATA, "updateGetVaultInfoData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<HireAlliesListData>, getHireAlliesListData, setGetHireAlliesListData, creates, RAISES(UPDATE_GET_HIRE_ALLIES_LIST_DATA, "updateGetHireAlliesListData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<WallMessageControler>, wallMessageController, setWallMessageController, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<ListOfBlacklistData>, listOfBlacklistData, setListOfBlacklistData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<AllMessageData>, allMessageData, setAllMessageData, creates, SILENT) \
    MAIN_DATA_PROPERTY(Text, forumsData, setForumsData, none, RAISES(UPDATE_FORUMS_DATA, "updateForumsData")) \
    MAIN_DATA_PROPERTY(Text, postList, setPostList, none, RAISES(UPDATE_POST_LIST, "updatePostList")) \
    MAIN_DATA_PROPERTY(Text, morePostList, setMorePostList, none, RAISES(UPDATE_MORE_POST_LIST, "updateMorePostList")) \
    MAIN_DATA_PROPERTY(Text, commentList, setCommentList, none, RAISES(UPDATE_COMMENT_LIST, "updateCommentList")) \
    MAIN_DATA_PROPERTY(Text, moreCommentList, setMoreCommentList, none, RAISES(UPDATE_MORE_COMMENT_LIST, "updateMoreCommentList")) \
    /* guilds and guild wars */ \
    MAIN_DATA_PROPERTY(std::shared_ptr<GuildData>, guildData, setGuildData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<ListMemberData>, listMemberData, setListMemberData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<GuildPageInfoData>, guilPageInfo, setGuilPageInfo, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<WarHistoryData>, warHistoryData, setWarHistoryData, creates, SILENT) \
    MAIN_DATA_SPECIAL(Text, newGuildName, setNewGuildName, RAISES(PLAYER_GUILD_CHANGE, "playerGuildChange")) \
    /* trade and crafting */ \
    MAIN_DATA_PROPERTY(std::shared_ptr<UpgradeItemDataById>, upgradeItemData, setUpgradeItemData, creates, RAISES(UPDATE_UPGRADE_ITEM_DATA, "updateUpgradeItemData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<UpgradeItemRespondData>, upgradeItemRespondData, setUpgradeItemRespondData, creates, RAISES(UPDATE_UPGRADE_ITEM_RESPOND_DATA, "updateUpgradeItemRespondData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<PurchaseSocketData>, purchaseSocketData, setPurchaseSocketData, creates, RAISES(UPDATE_PURCHASE_SOCKET_DATA, "updatePurchaseSocketData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<AddGemData>, addGemData, setAddGemData, creates, RAISES(UPDATE_ADD_GEM_DATA, "updateAddGemData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<AddGemData>, replaceGemData, setReplaceGemData, creates, RAISES(UPDATE_REPLACE_GEM_DATA, "updateReplaceGemData")) \
    MAIN_DATA_PROPERTY(std::shared_ptr<ItemLoaderById>, allItemInfo, setAllItemInfo, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<AuctionHouseData>, auctionHouseData, setAuctionHouseData, creates, SILENT) \
    MAIN_DATA_PROPERTY(std::shared_ptr<QORStoreData>, qorStoreData, setQorStoreData, creates, SILENT)
// clang-format on
