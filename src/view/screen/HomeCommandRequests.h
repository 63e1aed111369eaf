// HomeCommandRequests: the home screen's requests sent through the command registry's commands
// (game, download, character, chat, fight, sound, forum, allies) and the picture database. Holds nothing.
// Main thread only.
#pragma once
#include "view/screen/HomeRequests.h"

class HomeCommandRequests : public HomeRequests {
public:
    void getHomeInfo() override;
    void getSlotPicture(int slot, const std::string& itemId) override;
    void getProfileAndInventory() override;
    void getDownloadInventoryItem() override;
    void getRecoveryInfo() override;
    void getMessageStatus() override;
    void getWorldChat(const std::string& sinceId) override;
    void getGuildChat(const std::string& realmGuildId, const std::string& sinceId) override;
    void getPartyChat(const std::string& sinceId) override;
    void getPartyInformationData() override;
    void createParty(const std::string& password) override;
    void joinParty(const std::string& password) override;
    void playBackgroundSound() override;
    void openDatabase(const std::string& fileName) override;
    void getMessageList() override;
    void deleteEventMessage(const std::string& messageId) override;
    void getForumInfo() override;
    void searchAllyByName(const std::string& nameField) override;
};
