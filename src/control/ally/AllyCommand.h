// AllyCommand: the command of the allies, vault, hiring and player-search requests to the game
// server. Each allies reply is cut by its start-up document entry (group counts decimal or
// hexadecimal as the entry's reply has them), copied into the record its model-store property holds
// and assigned to the property again, which raises the property's event; the callers judge the
// codes. A reply that never arrived clears the record's code, so no caller takes it for a success.
// The player search is the standard game-server frame of the entry searchPlayerData
// (GameServerSender); its reply, cut with decimal group counts, is stored as a new plain field map
// exactly as received in the model store's searchPlayerData, whose setter raises
// "updateSearchPlayerData" (a plain map: "L" and "H" in it force nothing); a transport failure
// arrives as a map whose fields are all empty. Creating the command has no other effect.
// Main thread only.
#pragma once
#include <memory>
#include <string>

#include "control/battle/GameServerSender.h"
#include "control/game/CommandSender.h"

class MainData;

class AllyCommand {
public:
    // The searched name's field: NAME_WIDTH characters as the wire counts them.
    static constexpr int NAME_WIDTH = 30;

    AllyCommand();

    // The allies of playerId, or the own ones for "" (then the frame carries the own ids; for
    // another player the id alone stands where the own ids would).
    void getAlliesInfo(const std::string& playerId = "");
    // The dragon balls and crystals waiting in the allies' vault.
    void getVaultInfo();
    // A page of hireable players at a dragon-ball cost; both sent as given.
    void getHireAlliesList(const std::string& cost = "0001", const std::string& page = "01");
    // Takes what the vault holds.
    void collectVault();
    // Hires the player of that id.
    void hireAlly(const std::string& playerId);
    // Drops the ally of that id.
    void dropAlly(const std::string& allyId);

    // The frame of an entry with its payload, built now (also used by the tests): the standard
    // frame, or with shortFrame the one without the own ids, whose length counts the payload alone.
    static std::string allyFrame(const std::string& entryName, const std::string& payload, bool shortFrame = false);

    // Searches a player by name. A name shorter than 30 characters (as the wire counts them) gets
    // blanks in front of it up to 30; a name of 30 or more goes as it is, neither padded nor cut
    // (the frame's length field counts it whole).
    void searchAllyByName(const std::string& name);

    // The name as searchAllyByName sends it.
    static std::string nameField(const std::string& name);
    // A field of exactly 30 characters: the name filled with blanks on the left, or cut to its
    // first 30 (a character that would not fit whole is left out and its place filled with a
    // blank). For callers that shape a fixed field themselves before searching.
    static std::string fittedNameField(const std::string& name);

    // Replaces how the player search's frames are posted (tests); an empty function restores the default.
    void setPost(GameServerSender::Post post);

private:
    template <typename R>
    void request(const char* entryName, const std::string& payload, bool shortFrame, bool hexCounts,
                 std::shared_ptr<R> (MainData::*get)(), void (MainData::*set)(std::shared_ptr<R>));
    void searchAllyByNameRespond(const ReplyValue& reply);

    CommandSender sender_{"AllyCommand"};
    GameServerSender searchSender_;
};
