// HomeRequests: every server request and service call the home screen makes, in one place: the
// home data, the ten slot pictures, the profile and inventory, the bag pictures, the recovery
// poll, the chat and unread-counter requests, the party information of a resumed fight, the
// creation and joining of a party lobby, the background music and the picture database, the event log, the forum list and the player
// search. The home screen holds one; the default one goes to
// the command registry (HomeCommandRequests), tests hand in their own. Main thread only.
#pragma once
#include <string>

class HomeRequests {
public:
    virtual ~HomeRequests() = default;

    virtual void getHomeInfo() = 0;
    // slot: index into HomeScreen::SLOTS (helm first, right weapon last).
    virtual void getSlotPicture(int slot, const std::string& itemId) = 0;
    virtual void getProfileAndInventory() = 0;
    virtual void getDownloadInventoryItem() = 0;
    virtual void getRecoveryInfo() = 0;
    virtual void getMessageStatus() = 0;
    virtual void getWorldChat(const std::string& sinceId) = 0;
    virtual void getGuildChat(const std::string& realmGuildId, const std::string& sinceId) = 0;
    virtual void getPartyChat(const std::string& sinceId) = 0;
    virtual void getPartyInformationData() = 0;
    // A new party lobby on lobbyData's combatID, and the joining of lobbyData's party; password is
    // the 4-character wire field (4 blanks: a public party). Never logged.
    virtual void createParty(const std::string& password) = 0;
    virtual void joinParty(const std::string& password) = 0;
    virtual void playBackgroundSound() = 0;
    virtual void openDatabase(const std::string& fileName) = 0;
    // The event log's message list, and the delete of one of its messages.
    virtual void getMessageList() = 0;
    virtual void deleteEventMessage(const std::string& messageId) = 0;
    // The forum's section list.
    virtual void getForumInfo() = 0;
    // A player search by name; nameField is already the 30-character field.
    virtual void searchAllyByName(const std::string& nameField) = 0;
};
